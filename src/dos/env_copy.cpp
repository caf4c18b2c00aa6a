#include "env_copy.h"

// DOS keeps the environment in a segment of its own, named by the word at
// offset 0x2C of the PSP: NAME=value strings, each ended by a zero byte, the
// block ended by an empty string, 32 KiB at the most.
static const unsigned short *const env_segment =
	reinterpret_cast<unsigned short *>(0x2C);
static const unsigned env_most = 32768;

// The copy goes in what the block holds past our stack (start.S, com.ld).
extern "C" char dos_free_start[];
extern "C" unsigned long dos_block_end;

// The byte at an offset of the block; past its largest size, a zero, so that
// a block without its end marker still ends.
static unsigned char env_byte(unsigned short seg, unsigned at)
{
	if (at >= env_most)
		return 0;
	unsigned char c;
	asm volatile("pushw %%es\n\t"
		     "mov %w1, %%es\n\t"
		     "movb %%es:(%2), %0\n\t"
		     "popw %%es"
		     : "=q"(c)
		     : "r"(seg), "r"(at));
	return c;
}

// Whether the string at offset at begins with name and '='; if so, where
// its value begins.
static bool has_name(unsigned short seg, unsigned at, const char *name,
		     unsigned *value)
{
	for (; *name != 0; name++, at++)
		if (env_byte(seg, at) != static_cast<unsigned char>(*name))
			return false;
	if (env_byte(seg, at) != '=')
		return false;
	*value = at + 1;
	return true;
}

enum env_result env_copy(const char *name, char **copy)
{
	unsigned short seg = *env_segment;
	if (seg == 0)
		return env_undefined;

	// The first string that names the variable counts.
	for (unsigned at = 0; env_byte(seg, at) != 0;) {
		unsigned value;
		if (has_name(seg, at, name, &value)) {
			// Its length first: the copy and its zero must fit.
			unsigned n = 0;
			while (env_byte(seg, value + n) != 0)
				n++;
			const unsigned long free_start =
				reinterpret_cast<unsigned long>(dos_free_start);
			if (n >= dos_block_end - free_start)
				return env_no_memory;
			for (unsigned i = 0; i <= n; i++)
				dos_free_start[i] = static_cast<char>(
					env_byte(seg, value + i));
			*copy = dos_free_start;
			return env_copied;
		}
		while (env_byte(seg, at) != 0)
			at++;
		at++;
	}
	return env_undefined;
}
