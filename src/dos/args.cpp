#include "args.h"

// The command tail of the PSP: its length at offset 0x80, the text from 0x81,
// ended by a carriage return. DOS allows 126 bytes of text; a caller that
// claims more is not let past the PSP.
static unsigned char *const tail_length =
	reinterpret_cast<unsigned char *>(0x80);
static char *const tail = reinterpret_cast<char *>(0x81);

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
	const char *end = tail + (*tail_length < 126 ? *tail_length : 126);
	const char *s = tail;
	char *d = tail;
	int argc = 0;

	argv[argc++] = name; // DOS gives no name here; main never reads it
	for (;;) {
		while (s < end && is_blank(*s))
			s++;
		if (s == end || *s == '\r')
			break;
		argv[argc++] = d;
		bool quoted = false;
		for (; s < end && *s != '\r' && (quoted || !is_blank(*s));
		     s++) {
			if (*s == '"')
				quoted = !quoted;
			else
				*d++ = *s;
		}
		// The terminator may land on the separator just read, never
		// past it.
		*d++ = 0;
		if (s < end && *s != '\r')
			s++;
	}
	argv[argc] = nullptr;
	return argc;
}
