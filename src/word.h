#ifndef WORD_H
#define WORD_H

// The rules' word-at-a-time helpers: a machine word of text bytes. No test
// below asks where in the word a byte lies, so each holds in either byte
// order, and for signed or unsigned char. Freestanding: the DOS build has
// no library to call.

#include <stddef.h>

typedef size_t word;

static const word ones = static_cast<word>(-1) / 0xFF; // 0x01 in each byte
static const word highs = ones * 0x80;                 // 0x80 in each byte

// The top bit of every byte of w below n, for n up to 0x80; a borrow may
// set it in bytes above such a byte too, so it is exact only as a whole:
// zero when no byte is below n.
static inline word below_flags(word w, unsigned char n)
{
	return (w - ones * n) & ~w & highs;
}

// Whether w holds a byte below n.
static inline bool has_below(word w, unsigned char n)
{
	return below_flags(w, n) != 0;
}

// The top bit of every byte of w equal to c, and perhaps of bytes above.
static inline word byte_flags(word w, unsigned char c)
{
	return below_flags(w ^ (ones * c), 1);
}

// Whether w holds a byte equal to c.
static inline bool has_byte(word w, unsigned char c)
{
	return byte_flags(w, c) != 0;
}

// w with its bytes a-z turned into A-Z.
static inline word upper_word(word w)
{
	// On the low seven bits of each byte, adding 0x80 - 'a' sets the top
	// bit from 'a' on, adding 0x80 - 'z' - 1 from past 'z' on.
	const word low7 = w & ~highs;
	const word from_a = low7 + ones * (0x80 - 'a');
	const word past_z = low7 + ones * (0x80 - 'z' - 1);
	const word lower = from_a & ~past_z & ~w & highs;
	return w ^ (lower >> 2); // 0x80 >> 2 is the case bit, 0x20
}

static inline word load(const unsigned char *p)
{
	word w;
	__builtin_memcpy(&w, p, sizeof w);
	return w;
}

// A load from a word boundary that may pass the end of a zero-terminated
// text: such a word never crosses into another page, so the bytes past the
// zero are harmless to read, though the address checker sees them.
#if defined(__has_attribute)
#if __has_attribute(no_sanitize)
__attribute__((no_sanitize("address")))
#endif
#endif
static inline word
load_aligned(const unsigned char *p)
{
	typedef word __attribute__((__may_alias__)) any_word;
	return *reinterpret_cast<const any_word *>(p);
}

static inline bool is_aligned(const unsigned char *p)
{
	return reinterpret_cast<size_t>(p) % sizeof(word) == 0;
}

static inline void store(unsigned char *p, word w)
{
	__builtin_memcpy(p, &w, sizeof w);
}

#endif
