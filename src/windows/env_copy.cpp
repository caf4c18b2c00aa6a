// Path as Windows keeps it, in UTF-16, handed on as UTF-8.
#include "env_copy.h"

#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "utf8_from_utf16.h"

// Windows names its variables without regard to case, and calls this one
// Path: the system's own lookup finds it under any spelling.
enum env_result env_copy(const char *name, char **copy)
{
	size_t n = strlen(name);
	wchar_t *wname =
		static_cast<wchar_t *>(malloc((n + 1) * sizeof *wname));
	if (wname == nullptr)
		return env_no_memory;
	for (size_t i = 0; i <= n; i++)
		wname[i] = static_cast<unsigned char>(
			name[i]); // names here are ASCII

	DWORD size = GetEnvironmentVariableW(wname, nullptr, 0);
	wchar_t *value =
		size != 0 ? static_cast<wchar_t *>(malloc(size * sizeof *value))
			  : nullptr;
	// One thread: the value is still as long as the first call said.
	if (value != nullptr)
		GetEnvironmentVariableW(wname, value, size);
	free(wname);
	if (size == 0)
		return env_undefined;
	if (value == nullptr)
		return env_no_memory;
	*copy = utf8_from_utf16(value);
	free(value);
	return *copy != nullptr ? env_copied : env_no_memory;
}
