#include "args.h"

// The command tail of the PSP: its length at offset 0x80, the text from 0x81,
// ended by a carriage return. DOS allows 126 bytes of text; a caller that
// claims more is not let past the PSP.
static unsigned char *const tail_length =
	reinterpret_cast<unsigned char *>(0x80);
static char *const tail = reinterpret_cast<char *>(0x81);
static const unsigned char tail_most = 126;

char *dos_argv[1 + 64 + 1];

static bool is_blank(char c)
{
	return c == ' ' || c == '\t';
}

// Blanks and tabs separate arguments; inside double quotes they belong to
// the argument, and the quotes themselves are dropped. The text only ever
// shrinks, so it is split where it lies.
int dos_split_args(char *argv[])
{
	static char name[] = "PATHHAS";
	const char *limit =
		tail + (*tail_length < tail_most ? *tail_length : tail_most);
	const char *end = tail;
	while (end < limit && *end != '\r')
		end++;

	const char *s = tail;
	char *d = tail;
	int argc = 0;
	argv[argc++] = name; // DOS gives no name here; main never reads it
	for (;;) {
		while (s < end && is_blank(*s))
			s++;
		if (s == end)
			break;
		argv[argc++] = d;
		for (bool quoted = false; s < end && (quoted || !is_blank(*s));
		     s++) {
			if (*s == '"')
				quoted = !quoted;
			else
				*d++ = *s;
		}
		// d never passes s: the terminator lands at most on the
		// separator just reached, or on the carriage return.
		*d++ = 0;
		if (s < end)
			s++;
	}
	argv[argc] = nullptr;
	return argc;
}
