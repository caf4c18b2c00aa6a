#include "env_copy.h"

#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>

#ifndef MAP_POPULATE
#define MAP_POPULATE 0
#endif

// Most PATHs fit here, in the page that the C library's own data already
// took: no system call and no fresh page.
static char short_copy[2048];

enum env_result env_copy(const char *name, char **copy)
{
	const char *value = getenv(name);
	if (value == nullptr)
		return env_undefined;

	size_t size = strlen(value) + 1;
	char *p = short_copy;
	if (size > sizeof short_copy) {
		// Fresh pages, all faulted in by one call: one at a time, their
		// faults cost more than the copy itself.
		void *m =
			mmap(nullptr, size, PROT_READ | PROT_WRITE,
			     MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
		if (m == MAP_FAILED)
			return env_no_memory;
		p = static_cast<char *>(m);
	}
	memcpy(p, value, size);
	*copy = p;
	return env_copied;
}
