/* Preloaded by a test: an allocator that refuses blocks of 64 KiB or more. */
#include <stddef.h>

void *__libc_malloc(size_t size);

void *malloc(size_t size)
{
	return size >= 65536 ? NULL : __libc_malloc(size);
}
