// Windows start-up. Arguments and Path arrive as UTF-16 and reach the rules
// as UTF-8: the ANSI code page would turn each character outside it into
// '?', and two different directories would compare equal.
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "env_copy.h"
#include "exit_status.h"
#include "utf8_from_utf16.h"

int main(int argc, char *argv[]);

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

// The C runtime has split the command line by its own rules.
extern "C" int wmain(int argc, wchar_t *wargv[])
{
	char **argv = static_cast<char **>(
		malloc((static_cast<size_t>(argc) + 1) * sizeof *argv));
	if (argv == nullptr)
		return status_no_memory;
	for (int i = 0; i < argc; i++)
		if ((argv[i] = utf8_from_utf16(wargv[i])) == nullptr)
			return status_no_memory;
	argv[argc] = nullptr;
	return main(argc, argv);
}
