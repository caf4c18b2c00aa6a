/* pathhas inside zsh: a loadable module, `zmodload pathhas`, with the
 * tool's rules and statuses and no process of its own. It reads the
 * shell's own PATH, exported or not, and changes none of the shell's
 * memory: both texts are copied, out of zsh's encoding, into memory of
 * the module's own before they are cleaned. C, as zsh's headers are.
 * It keeps nothing between calls. */
#include <zsh/zsh.mdh>

#include <stdlib.h>
#include <string.h>

#include "answer.h"
#include "exit_status.h"

/* What zsh looks up in the module it loads; nothing else is seen. */
#define hook __attribute__((visibility("default")))

/* Writes text at d out of zsh's encoding, in which Meta marks a byte that
 * follows xored with 32, NUL among them; gives where it ends, where the
 * caller puts the zero. Most texts hold no Meta, and are copied whole. */
static char *unmeta_into(char *d, const char *text)
{
	if (strchr(text, Meta) == NULL) {
		const size_t n = strlen(text);
		memcpy(d, text, n + 1);
		return d + n;
	}
	unsigned char *to = (unsigned char *)d;
	for (const unsigned char *s = (const unsigned char *)text; *s != 0; s++)
		*to++ = *s == (unsigned char)Meta ? (unsigned char)(*++s ^ 32)
						  : *s;
	return (char *)to;
}

/* How much room a copy of each text takes, its zero counted: no more than
 * in zsh's encoding (word), or than the search path's entries and a colon
 * between two (path). */
static size_t word_size(const char *word)
{
	return strlen(word) + 1;
}

static size_t path_size(char **dirs)
{
	size_t size = 1;
	for (char **p = dirs; *p != NULL; p++)
		size += (p != dirs) + strlen(*p);
	return size;
}

/* PATH as the shell holds it: the array of directories it searches for
 * commands, joined by colons, which is what PATH gives, read without the
 * copy that zsh would make of it on its own heap. */
static void copy_path(char *d, char **dirs)
{
	for (char **p = dirs; *p != NULL; p++) {
		if (p != dirs)
			*d++ = ':';
		d = unmeta_into(d, *p);
	}
	*d = 0;
}

/* Whether PATH is set: the special parameter behind zsh's own search
 * path, found under any local that hides its name, as in every emulation
 * PATH is that parameter and path need not be. */
static int path_is_set(void)
{
	Param pm = (Param)paramtab->getnode(paramtab, "PATH");
	while (pm != NULL && !(pm->node.flags & PM_SPECIAL))
		pm = pm->old;
	return pm != NULL && !(pm->node.flags & PM_UNSET);
}

/* Copies the word, at the block's start, and PATH, word_room bytes on,
 * as they stand when it is called, into one block of malloc's, not of
 * zsh's own allocators, which end the shell when there is no memory;
 * gives the block or NULL. */
static char *copy_texts(const char *word, size_t word_room)
{
	char *copies = malloc(word_room + path_size(path));
	if (copies != NULL) {
		*unmeta_into(copies, word) = 0;
		copy_path(copies + word_room, path);
	}
	return copies;
}

static int bin_pathhas(UNUSED(char *name), char **args, UNUSED(Options ops),
		       UNUSED(int func))
{
	/* Anything but exactly one word means the empty search text. */
	const char *word = args[0] != NULL && args[1] == NULL ? args[0] : "";
	const size_t word_room = word_size(word);

	/* zsh runs a trap from its signal handler unless signals are
	 * queued, in the middle of a builtin: one that set PATH would free
	 * what is read, and one that allocated inside malloc or free would
	 * corrupt its heap. Hold them off for the whole call, as zsh's own
	 * allocators do; a queued trap runs once the copies are freed. */
	queue_signals();
	int status = status_not_found;
	if (path_is_set()) {
		char *copies = copy_texts(word, word_room);
		status = copies == NULL
				 ? status_no_memory
				 : pathhas_answer(copies + word_room, copies);
		free(copies);
	}
	unqueue_signals();
	return status;
}

/* Its own options, that is none: zsh would drop a leading -- otherwise,
 * which here is a word like any other. */
static struct builtin bintab[] = {
	BUILTIN("pathhas", BINF_HANDLES_OPTS, bin_pathhas, 0, -1, 0, NULL,
		NULL),
};

static struct features module_features = {
	bintab, sizeof bintab / sizeof *bintab, NULL, 0, NULL, 0, NULL, 0, 0,
};

hook int setup_(UNUSED(Module m))
{
	return 0;
}

hook int features_(Module m, char ***features)
{
	*features = featuresarray(m, &module_features);
	return 0;
}

hook int enables_(Module m, int **enables)
{
	return handlefeatures(m, &module_features, enables);
}

hook int boot_(UNUSED(Module m))
{
	return 0;
}

hook int cleanup_(Module m)
{
	return setfeatureenables(m, &module_features, NULL);
}

hook int finish_(UNUSED(Module m))
{
	return 0;
}
