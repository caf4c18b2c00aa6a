// Included first into every file of the checked test build: the Windows
// layer's calls of malloc and free go to checked_malloc.cpp.
#include <stdlib.h>

void *checked_malloc(size_t size);
void checked_free(void *block);

#define malloc checked_malloc
#define free checked_free
