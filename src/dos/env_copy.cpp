#include "env_copy.h"

// DOS keeps the environment in a segment of its own, named by the word at
// offset 0x2C of the PSP: NAME=value strings, each ended by a zero byte, the
// block ended by an empty string, 32 KiB at the most.
static const unsigned short *const env_segment =
    reinterpret_cast<unsigned short *>(0x2C);
static const unsigned env_most = 32768;

// Room for any value the block can hold, and its terminator.
static char value_copy[env_most];

static unsigned char far_byte(unsigned short segment, unsigned offset)
{
	unsigned char c;
	asm volatile("pushw %%es\n\t"
	             "mov %w1, %%es\n\t"
	             "movb %%es:(%2), %0\n\t"
	             "popw %%es"
	             : "=q"(c)
	             : "r"(segment), "r"(offset));
	return c;
}

// Gives the offset of the value when the string at offset at is name=value.
static bool match_name(unsigned short seg, unsigned at, const char *name,
                       unsigned *value)
{
	for (; *name != 0; name++, at++)
		if (at >= env_most || far_byte(seg, at) != static_cast<unsigned char>(*name))
			return false;
	if (at >= env_most || far_byte(seg, at) != '=')
		return false;
	*value = at + 1;
	return true;
}

enum env_result env_copy(const char *name, char **copy)
{
	unsigned short seg = *env_segment;
	if (seg == 0)
		return env_undefined;

	// Every offset stays inside the block, even if its end is missing.
	for (unsigned at = 0; at < env_most && far_byte(seg, at) != 0;) {
		unsigned value;
		if (match_name(seg, at, name, &value)) {
			unsigned n = 0;
			for (unsigned char c; value + n < env_most && (c = far_byte(seg, value + n)) != 0; n++)
				value_copy[n] = static_cast<char>(c);
			value_copy[n] = 0;
			*copy = value_copy;
			return env_copied;
		}
		while (at < env_most && far_byte(seg, at) != 0)
			at++;
		at++;
	}
	return env_undefined;
}
