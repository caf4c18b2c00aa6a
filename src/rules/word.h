#ifndef WORD_H
#define WORD_H

// A machine word of text bytes, for the rules' word-at-a-time loops. Every
// word they load lies wholly inside its text: a loop reads whole words only
// while a word's worth of bytes is left, and the bytes that remain one at a
// time. No test here asks where in the word a byte lies, so each holds in
// either byte order, and for signed or unsigned char. Freestanding: the DOS
// build has no library to call.

#include <stddef.h>

typedef size_t word;

static const word ones = static_cast<word>(-1) / 0xFF; // 0x01 in each byte
static const word highs = ones * 0x80;                 // 0x80 in each byte

// The top bit of every byte of w below n, for n up to 0x80, and perhaps of
// bytes above such a byte: zero exactly when no byte is below n.
static inline word below_flags(word w, unsigned char n)
{
	// A byte below n borrows when n is taken from it, setting its top
	// bit; ~w keeps that bit only where the byte had it clear, so no byte
	// of 0x80 or more counts.
	return (w - ones * n) & ~w & highs;
}

// The top bit of every byte of w equal to c, and perhaps of bytes above such
// a byte: zero exactly when no byte is c.
static inline word byte_flags(word w, unsigned char c)
{
	// The bytes equal to c, and only they, become zero.
	return below_flags(w ^ (ones * c), 1);
}

// The word at p, at any alignment.
static inline word load(const unsigned char *p)
{
	word w;
	__builtin_memcpy(&w, p, sizeof w);
	return w;
}

#endif
