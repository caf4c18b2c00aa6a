/*
 * Copies an environment value to the heap, where it can be modified in place.
 */
#include "env_copy.h"

#include <stdlib.h>
#include <string.h>

enum env_result env_copy(const char *name, char **copy)
{
	const char *value = getenv(name);
	if (value == nullptr)
		return env_undefined;

	// Counts the terminator, so an empty value still takes one byte.
	size_t size = strlen(value) + 1;
	*copy = static_cast<char *>(malloc(size));
	if (*copy == nullptr)
		return env_no_memory;
	memcpy(*copy, value, size);
	return env_copied;
}
