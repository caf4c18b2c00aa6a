#include "path_clean.h"

#include "word.h"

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

// One byte: every byte is stored, but the write position only moves past
// the ones that are kept, so there is no branch. Whether it was not the end.
static inline bool clean_byte(unsigned char **d, unsigned char c)
{
	const unsigned char t = table.to[c];
	**d = t;
	*d += t != 0;
	return c != 0;
}

void path_clean(char *dst, const char *src)
{
	const unsigned char *s = reinterpret_cast<const unsigned char *>(src);
	unsigned char *d = reinterpret_cast<unsigned char *>(dst);

	// d never passes s, and a word is read whole before any of it is
	// written, so in-place use is safe.

	// Head: bytes up to a word boundary of the source.
	for (; !is_aligned(s); s++)
		if (!clean_byte(&d, *s))
			return;

	for (;;) {
		// Words with no byte below '!' (no blank, tab or end) are kept
		// whole, upper-cased.
		word w;
		while (!has_below(w = load_aligned(s), '!')) {
			store(d, upper_word(w));
			s += sizeof w;
			d += sizeof w;
		}
		// A word with one: its bytes one at a time, and without looking
		// for the end where the word holds none.
		const unsigned char *end = s + sizeof w;
		if (has_byte(w, 0)) {
			for (; s < end; s++)
				if (!clean_byte(&d, *s))
					return;
		} else {
			for (; s < end; s++)
				clean_byte(&d, *s);
		}
	}
}
