/* pathhas inside bash: a loadable builtin, `enable -f pathhas pathhas`,
 * with the tool's rules and statuses and no process of its own. It reads
 * the shell's own PATH, exported or not, and changes none of the shell's
 * memory: both texts are copied before they are cleaned. C, as bash's
 * headers are: a C++ compiler meets their declarations of the C library's
 * functions against its own.
 *
 * bash runs a trap at the points between commands where it looks for
 * one, never from its signal handler, which only notes the signal; this
 * builtin calls nothing of bash's that looks, so no trap runs inside it,
 * and its mallocs and frees need nothing held off. */
#include <stdlib.h>
#include <string.h>

#include "builtins.h"
#include "shell.h"

#include "answer.h"
#include "exit_status.h"

/* A copy of text in memory of its own, or NULL. malloc, not bash's
 * xmalloc, which ends the shell when there is none. */
static char *copy_of(const char *text)
{
	const size_t size = strlen(text) + 1;
	char *copy = malloc(size);
	if (copy != NULL)
		memcpy(copy, text, size);
	return copy;
}

static int pathhas_builtin(WORD_LIST *list)
{
	/* Anything but exactly one word means the empty search text. */
	const char *word =
		list != NULL && list->next == NULL ? list->word->word : "";
	const char *value = get_string_value("PATH");
	if (value == NULL)
		return status_not_found;

	char *path = copy_of(value);
	char *search = copy_of(word);
	int status = status_no_memory;
	if (path != NULL && search != NULL)
		status = pathhas_answer(path, search);
	free(path);
	free(search);
	return status;
}

static char *doc[] = {
	"Tell by exit status whether a directory occurs in PATH.",
	"",
	"Blanks, tabs and the case of ASCII letters are ignored in",
	"DIRECTORY and in PATH, and the test is a plain substring search",
	"of the shell's PATH, exported or not. Prints nothing.",
	"",
	"Exit Status:",
	"0 if DIRECTORY occurs in PATH, 3 if it does not or PATH is",
	"unset, 4 if there was no memory to compare them.",
	"",
	"See man pathhas, where the pathhas package is installed.",
	NULL,
};

/* What bash looks for in the object it loads for the name pathhas. */
struct builtin pathhas_struct = {
	"pathhas",           /* name */
	pathhas_builtin,     /* function */
	BUILTIN_ENABLED,     /* flags */
	doc,                 /* long_doc, for help */
	"pathhas DIRECTORY", /* short_doc, the usage */
	NULL,                /* handle */
};
