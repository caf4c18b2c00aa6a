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

// bash's struct takes its texts as char *, and never writes through them.
static constexpr char *text(const char *s)
{
	return const_cast<char *>(s);
}

static char *doc[] = {
	text("Tell by exit status whether a directory occurs in PATH."),
	text(""),
	text("Blanks, tabs and the case of ASCII letters are ignored in"),
	text("DIRECTORY and in PATH, and the test is a plain substring search"),
	text("of the shell's PATH, exported or not. Prints nothing."),
	text(""),
	text("Exit Status:"),
	text("0 if DIRECTORY occurs in PATH, 3 if it does not or PATH is"),
	text("unset, 4 if there was no memory to compare them."),
	text(""),
	text("See man pathhas, where the pathhas package is installed."),
	nullptr,
};

// What bash looks for in the object it loads for the name pathhas.
extern "C" {
struct builtin pathhas_struct = {
	text("pathhas"),           // name
	pathhas_builtin,           // function
	BUILTIN_ENABLED,           // flags
	doc,                       // long_doc, for help
	text("pathhas DIRECTORY"), // short_doc, the usage
	nullptr,                   // handle
};
}
