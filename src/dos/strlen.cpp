#include <stddef.h>

// The one library function the rules call. DOS has no library: a byte at a
// time, which never reads past the zero.
extern "C" size_t strlen(const char *s)
{
	const char *p = s;
	while (*p != 0)
		p++;
	return static_cast<size_t>(p - s);
}
