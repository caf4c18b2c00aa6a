#ifndef PATH_CLEAN_H
#define PATH_CLEAN_H

// Writes src to dst without its blanks and tabs and with a-z upper-cased.
// dst may be src itself, or a separate buffer as large as src.
void path_clean(char *dst, const char *src);

#endif
