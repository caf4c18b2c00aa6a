/* pathhas inside zsh: a loadable module, `zmodload pathhas`, with the
 * tool's rules and statuses and no process of its own. It reads the
 * shell's own PATH, exported or not, and changes none of the shell's
 * memory: both texts are copied, out of zsh's encoding, into memory of
 * the module's own before they are cleaned. C, as zsh's headers are. */
#include <zsh/zsh.mdh>

#include <stdlib.h>
#include <string.h>

#include "answer.h"
#include "exit_status.h"

/* What zsh looks up in the module it loads; nothing else is seen. */
#define hook __attribute__((visibility("default")))

/* Writes text at d out of zsh's encoding, in which Meta marks a byte that
 * follows xored with 32, NUL among them; gives where it ends. Most texts
 * hold no Meta, and are copied whole. */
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

/* How much room a copy of each text takes: no more than in zsh's encoding
 * (word), or than the path array's entries and a colon after each (path). */
static size_t word_size(const char *word)
{
	return strlen(word) + 1;
}

static size_t path_size(char **path)
{
	size_t size = 1;
	for (char **p = path; *p != NULL; p++)
		size += strlen(*p) + 1;
	return size;
}

/* PATH as the shell holds it: its array path joined by colons, which is
 * what PATH gives, read without the copy that zsh would make of it on its
 * own heap. */
static void copy_path(char *d, char **path)
{
	for (char **p = path; *p != NULL; p++) {
		if (p != path)
			*d++ = ':';
		d = unmeta_into(d, *p);
	}
	*d = 0;
}

/* The array path as it stands in the innermost scope, straight from the
 * table, as zsh's own modules read it; NULL where it is unset, and PATH
 * with it. */
static char **path_array(void)
{
	Param pm = (Param)paramtab->getnode(paramtab, "path");
	if (pm == NULL || (pm->node.flags & PM_UNSET) ||
	    PM_TYPE(pm->node.flags) != PM_ARRAY)
		return NULL;
	return pm->gsu.a->getfn(pm);
}

static int bin_pathhas(UNUSED(char *name), char **args, UNUSED(Options ops),
		       UNUSED(int func))
{
	/* Anything but exactly one word means the empty search text. */
	const char *word = args[0] != NULL && args[1] == NULL ? args[0] : "";
	char **path = path_array();
	if (path == NULL)
		return status_not_found;

	/* Both copies in one block, which most fit in here, with no call to
	 * malloc; malloc for the rest, not zsh's own allocators, which end the
	 * shell when there is no memory. */
	static char short_copies[4096];
	const size_t path_room = path_size(path),
		     size = path_room + word_size(word);
	char *copies =
		size <= sizeof short_copies ? short_copies : malloc(size);
	if (copies == NULL)
		return status_no_memory;
	copy_path(copies, path);
	*unmeta_into(copies + path_room, word) = 0;
	const int status = pathhas_answer(copies, copies + path_room);
	if (copies != short_copies)
		free(copies);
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
