#include "path_clean.h"

// Freestanding: the DOS build has no library to call.

// What each byte becomes: a-z upper-cased, blank and tab zero (dropped),
// every other byte itself.
struct clean_table {
	unsigned char to[256];

	constexpr clean_table() : to()
	{
		for (int c = 0; c < 256; c++) {
			int becomes = c;
			if (c == ' ' || c == '\t')
				becomes = 0;
			else if (c >= 'a' && c <= 'z')
				becomes = c - 'a' + 'A';
			to[c] = static_cast<unsigned char>(becomes);
		}
	}
};

static constexpr clean_table table;

void path_clean(char *dst, const char *src)
{
	const unsigned char *s = reinterpret_cast<const unsigned char *>(src);
	unsigned char *d = reinterpret_cast<unsigned char *>(dst);

	// Every byte is stored, but the write position only moves past the
	// ones that are kept: no branch but the loop's own. d never passes s,
	// so in-place use is safe.
	for (;;) {
		unsigned char c = *s++;
		unsigned char t = table.to[c];
		*d = t;
		if (c == 0)
			return;
		d += t != 0;
	}
}
