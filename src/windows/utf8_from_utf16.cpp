// Windows hands over its texts as UTF-16; the rules compare bytes, so they
// get UTF-8, in which every character keeps bytes of its own. A lone
// surrogate, which Windows file names may hold, is encoded like any other
// code point, so that different texts never give the same bytes.
#include "utf8_from_utf16.h"

#include <stdlib.h>

static bool is_high(unsigned long u)
{
	return u >= 0xD800 && u < 0xDC00;
}

static bool is_low(unsigned long u)
{
	return u >= 0xDC00 && u < 0xE000;
}

// The unit at p, as a code point.
static unsigned long unit(const wchar_t *p)
{
	return static_cast<unsigned long>(*p);
}

char *utf8_from_utf16(const wchar_t *text)
{
	// Room: three bytes a unit at most, so a pair's four fit in its six.
	size_t size = 1;
	for (const wchar_t *p = text; *p != 0; p++)
		size += 1 + (unit(p) >= 0x80) + (unit(p) >= 0x800);
	char *utf8 = static_cast<char *>(malloc(size));
	if (utf8 == nullptr)
		return nullptr;

	char *d = utf8;
	for (const wchar_t *p = text; *p != 0; p++) {
		unsigned long c = unit(p);
		if (is_high(c) && is_low(unit(p + 1))) {
			c = 0x10000 + ((c - 0xD800) << 10) +
			    (unit(p + 1) - 0xDC00);
			p++;
		}
		if (c < 0x80) {
			*d++ = static_cast<char>(c);
		} else if (c < 0x800) {
			*d++ = static_cast<char>(0xC0 | c >> 6);
			*d++ = static_cast<char>(0x80 | (c & 0x3F));
		} else if (c < 0x10000) {
			*d++ = static_cast<char>(0xE0 | c >> 12);
			*d++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
			*d++ = static_cast<char>(0x80 | (c & 0x3F));
		} else {
			*d++ = static_cast<char>(0xF0 | c >> 18);
			*d++ = static_cast<char>(0x80 | (c >> 12 & 0x3F));
			*d++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
			*d++ = static_cast<char>(0x80 | (c & 0x3F));
		}
	}
	*d = 0;
	return utf8;
}
