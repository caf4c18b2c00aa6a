#include "path_clean.h"

// Freestanding: the DOS build has no library to call.
void path_clean(char *dst, const char *src)
{
	const unsigned char *s = reinterpret_cast<const unsigned char *>(src);
	unsigned char *d = reinterpret_cast<unsigned char *>(dst);

	// Every byte is stored, but the write position only moves past the
	// ones that are kept; without branches the loop stays short, and
	// since d never passes s, in-place use is safe.
	for (;;) {
		unsigned c = *s++;
		unsigned is_lower = c - 'a' < 26u;
		*d = static_cast<unsigned char>(c - (is_lower << 5));
		if (c == 0)
			return;
		d += c != ' ' && c != '\t';
	}
}
