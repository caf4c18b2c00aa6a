#ifndef UTF8_FROM_UTF16_H
#define UTF8_FROM_UTF16_H

// The UTF-8 of a zero-terminated UTF-16 text, in memory of its own from
// malloc, or nullptr when there is none. Windows' wchar_t is such a unit;
// elsewhere each wchar_t holds one.
char *utf8_from_utf16(const wchar_t *text);

#endif
