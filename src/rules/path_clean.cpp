#include "path_clean.h"

#include "word.h"

// Freestanding but for strlen, which the C library gives, and on DOS, which
// has none, the DOS layer.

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

	// Whether every byte that is dropped lies below c.
	constexpr bool drops_only_below(int c) const
	{
		for (; c < 256; c++)
			if (to[c] == 0)
				return false;
		return true;
	}
};

static constexpr clean_table table;

// The word loop keeps whole every word with no byte below this.
static const unsigned char first_kept = '!';
static_assert(table.drops_only_below(first_kept),
	      "a word the loop keeps whole would hold a byte to drop");

// w with its bytes a-z turned into A-Z.
static inline word upper_word(word w)
{
	// On the low seven bits of each byte, adding 0x80 - 'a' sets the top
	// bit from 'a' on, adding 0x80 - 'z' - 1 from past 'z' on; ~w keeps
	// the bytes of 0x80 or more out.
	const word low7 = w & ~highs;
	const word from_a = low7 + ones * (0x80 - 'a');
	const word past_z = low7 + ones * (0x80 - 'z' - 1);
	const word lower = from_a & ~past_z & ~w & highs;
	return w ^ (lower >> 2); // 0x80 >> 2 is the case bit, 0x20
}

static inline void store(unsigned char *p, word w)
{
	__builtin_memcpy(p, &w, sizeof w);
}

// n bytes, one at a time: every byte is stored, but the write position only
// moves past the ones that are kept, so there is no branch.
static inline unsigned char *clean_bytes(unsigned char *d,
					 const unsigned char *s, size_t n)
{
	for (size_t i = 0; i < n; i++) {
		const unsigned char t = table.to[s[i]];
		*d = t;
		d += t != 0;
	}
	return d;
}

// One word: kept whole, upper-cased, where it holds no byte below
// first_kept; otherwise a byte at a time.
static inline unsigned char *clean_word(unsigned char *d,
					const unsigned char *s)
{
	const word w = load(s);
	if (below_flags(w, first_kept) != 0)
		return clean_bytes(d, s, sizeof w);
	store(d, upper_word(w));
	return d + sizeof w;
}

void path_clean(char *dst, const char *src)
{
	const unsigned char *s = reinterpret_cast<const unsigned char *>(src);
	const unsigned char *const end = s + __builtin_strlen(src);
	unsigned char *d = reinterpret_cast<unsigned char *>(dst);

	// d never passes s, so every store lies within the source's length
	// of dst, and in-place use is safe: a group kept whole is read before
	// it is written, and otherwise, when word k of a group is read, d is
	// at most k words past the group's start, so no store has reached it.

	// A group of words at a time, as one where none holds a byte below
	// first_kept: the compiler may keep them all in one vector.
	const size_t words = 4;
	const size_t group = words * sizeof(word);
	for (; static_cast<size_t>(end - s) >= group; s += group) {
		word w[words];
		word below = 0;
		for (size_t k = 0; k < words; k++) {
			w[k] = load(s + k * sizeof(word));
			below |= below_flags(w[k], first_kept);
		}
		if (below != 0) {
			for (size_t k = 0; k < words; k++)
				d = clean_word(d, s + k * sizeof(word));
			continue;
		}
		for (size_t k = 0; k < words; k++)
			store(d + k * sizeof(word), upper_word(w[k]));
		d += group;
	}
	// The words that remain, their bytes, and the end.
	for (; static_cast<size_t>(end - s) >= sizeof(word); s += sizeof(word))
		d = clean_word(d, s);
	d = clean_bytes(d, s, static_cast<size_t>(end - s));
	*d = 0;
}
