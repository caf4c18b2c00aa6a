/*
 * Both texts are cleaned alike, so a bytewise search suffices.
 */
#include "answer.h"

#include "exit_status.h"
#include "path_clean.h"
#include "text_contains.h"

int pathhas_answer(char *path, char *search)
{
	path_clean(path, path);
	path_clean(search, search);
	// A search of only blanks is found.
	return text_contains(path, search) ? status_found : status_not_found;
}
