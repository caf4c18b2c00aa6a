#ifndef ANSWER_H
#define ANSWER_H

// The rules for the builtins' C, which the shells' headers are written in:
// cleans both copies in place and gives the status of the search.

#ifdef __cplusplus
extern "C" {
#endif

int pathhas_answer(char *path, char *search);

#ifdef __cplusplus
}
#endif

#endif
