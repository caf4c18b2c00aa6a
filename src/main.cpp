/*
 * Cleans the copy of PATH and the argument in place, then returns the substring search's result as
 * exit status.
 */
#include "env_copy.h"
#include "exit_status.h"
#include "path_clean.h"
#include "text_contains.h"

int main(int argc, char *argv[])
{
	// Anything but exactly one argument means the empty search text.
	static char empty[] = "";
	char *search = argc == 2 ? argv[1] : empty;

	char *path;
	switch (env_copy("PATH", &path)) {
	case env_copied:
		break;
	case env_undefined:
		// Unset PATH gives 3 even for an empty search text, which any set PATH contains.
		return status_not_found;
	case env_no_memory:
		return status_no_memory;
	}

	path_clean(path, path);
	path_clean(search, search);
	return text_contains(path, search) ? status_found : status_not_found;
}
