/* Windows start-up. Arguments and PATH arrive as UTF-16 and reach the rules
   as UTF-8, so that every character keeps its own bytes: the ANSI code page
   would turn each character outside it into '?', and two different
   directories would compare equal. */
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "env_copy.h"
#include "exit_status.h"

int main(int argc, char *argv[]);

/* UTF-8 of a zero-terminated UTF-16 text, in memory of its own, or NULL. A
   lone surrogate, which file names may hold, is encoded like any other code
   point, so that different texts never give the same bytes. */
static char *utf8(const wchar_t *w)
{
	size_t size = 1;
	for (const wchar_t *p = w; *p != 0; p++)
		size += *p < 0x80 ? 1 : *p < 0x800 ? 2 : 3;
	char *s = malloc(size), *d = s;
	if (s == NULL)
		return NULL;

	for (; *w != 0; w++) {
		unsigned long c = *w;
		if (c >= 0xD800 && c < 0xDC00 && w[1] >= 0xDC00 &&
		    w[1] < 0xE000) {
			c = 0x10000 + ((c - 0xD800) << 10) + (w[1] - 0xDC00);
			w++;
		}
		if (c < 0x80) {
			*d++ = (char)c;
		} else if (c < 0x800) {
			*d++ = (char)(0xC0 | c >> 6);
			*d++ = (char)(0x80 | (c & 0x3F));
		} else if (c < 0x10000) {
			*d++ = (char)(0xE0 | c >> 12);
			*d++ = (char)(0x80 | (c >> 6 & 0x3F));
			*d++ = (char)(0x80 | (c & 0x3F));
		} else {
			*d++ = (char)(0xF0 | c >> 18);
			*d++ = (char)(0x80 | (c >> 12 & 0x3F));
			*d++ = (char)(0x80 | (c >> 6 & 0x3F));
			*d++ = (char)(0x80 | (c & 0x3F));
		}
	}
	*d = 0;
	return s;
}

/* Windows names its variables without regard to case, and calls this one
   Path: the system's own lookup finds it under any spelling. */
enum env_result env_copy(const char *name, char **copy)
{
	wchar_t *wname = malloc((strlen(name) + 1) * sizeof *wname);
	if (wname == NULL)
		return env_no_memory;
	for (size_t i = 0; i == 0 || name[i - 1] != 0; i++)
		wname[i] = (unsigned char)name[i]; /* names here are ASCII */

	DWORD size = GetEnvironmentVariableW(wname, NULL, 0);
	if (size == 0)
		return env_undefined;
	wchar_t *value = malloc(size * sizeof *value);
	if (value == NULL)
		return env_no_memory;
	/* One thread: the value is still as long as the first call said. */
	GetEnvironmentVariableW(wname, value, size);
	*copy = utf8(value);
	free(value);
	return *copy != NULL ? env_copied : env_no_memory;
}

/* The C runtime has split the command line by its own rules. */
int wmain(int argc, wchar_t *wargv[])
{
	char **argv = malloc(((size_t)argc + 1) * sizeof *argv);
	if (argv == NULL)
		return status_no_memory;
	for (int i = 0; i < argc; i++)
		if ((argv[i] = utf8(wargv[i])) == NULL)
			return status_no_memory;
	argv[argc] = NULL;
	return main(argc, argv);
}
