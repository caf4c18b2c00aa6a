// pathhas inside bash: a loadable builtin, `enable -f pathhas pathhas`,
// with the tool's rules and statuses and no process of its own. It reads
// the shell's own PATH, exported or not, and changes none of the shell's
// memory: both texts are copied before they are cleaned.
#include <stdlib.h>
#include <string.h>

extern "C" {
#include "builtins.h"
#include "shell.h"
}

#include "exit_status.h"
#include "path_clean.h"
#include "text_contains.h"

// A copy of text in memory of its own, or nullptr. malloc, not bash's
// xmalloc, which ends the shell when there is none.
static char *copy_of(const char *text)
{
	const size_t size = strlen(text) + 1;
	char *copy = static_cast<char *>(malloc(size));
	if (copy != nullptr)
		memcpy(copy, text, size);
	return copy;
}

static int pathhas_builtin(WORD_LIST *list)
{
	// Anything but exactly one word means the empty search text.
	const char *word = list != nullptr && list->next == nullptr
				   ? list->word->word
				   : "";
	const char *value = get_string_value("PATH");
	if (value == nullptr)
		return status_not_found;

	char *path = copy_of(value);
	char *search = copy_of(word);
	int status = status_no_memory;
	if (path != nullptr && search != nullptr) {
		path_clean(path, path);
		path_clean(search, search);
		status = text_contains(path, search) ? status_found
						     : status_not_found;
	}
	free(path);
	free(search);
	return status;
}

static char name[] = "pathhas";
static char usage[] = "pathhas directory";
static char line1[] = "Tell by exit status whether a directory occurs in PATH.";
static char line2[] = "";
static char line3[] =
	"Blanks, tabs and the case of ASCII letters are ignored in both,";
static char line4[] =
	"and the test is a plain substring search of the shell's PATH,";
static char line5[] = "exported or not. Prints nothing.";
static char line6[] = "";
static char line7[] = "Exit Status:";
static char line8[] =
	"0 if DIRECTORY occurs in PATH, 3 if it does not or PATH is";
static char line9[] = "unset, 4 if there was no memory to compare them.";
static char *doc[] = {line1, line2, line3, line4, line5,
		      line6, line7, line8, line9, nullptr};

// What bash looks for in the object it loads for the name pathhas.
extern "C" {
struct builtin pathhas_struct = {
	name, pathhas_builtin, BUILTIN_ENABLED, doc, usage, nullptr,
};
}
