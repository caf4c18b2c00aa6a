// Windows start-up. Arguments and Path arrive as UTF-16 and reach the rules
// as UTF-8: the ANSI code page would turn each character outside it into
// '?', and two different directories would compare equal.
#include <stdlib.h>

#include "exit_status.h"
#include "utf8_from_utf16.h"

int main(int argc, char *argv[]);

// The C runtime has split the command line by its own rules.
extern "C" int wmain(int argc, wchar_t *wargv[])
{
	char **argv = static_cast<char **>(
		malloc((static_cast<size_t>(argc) + 1) * sizeof *argv));
	if (argv == nullptr)
		return status_no_memory;
	for (int i = 0; i < argc; i++) {
		argv[i] = utf8_from_utf16(wargv[i]);
		if (argv[i] == nullptr)
			return status_no_memory;
	}
	argv[argc] = nullptr;
	return main(argc, argv);
}
