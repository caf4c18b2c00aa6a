// The Windows layer's conversion of UTF-16 to UTF-8, which needs no
// Windows: every length of sequence, surrogates lone or paired, and no two
// units that give the same bytes.

#include "utf8_from_utf16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The units lie in a heap block of exactly their size, terminator included,
// as the result does, so that the address checker sees a read or write one
// unit or byte past either.
static std::string utf8(const std::vector<wchar_t> &units)
{
	std::unique_ptr<wchar_t[]> text(new wchar_t[units.size() + 1]);
	std::copy(units.begin(), units.end(), text.get());
	text[units.size()] = 0;
	char *s = utf8_from_utf16(text.get());
	EXPECT_NE(s, nullptr);
	std::string out = s != nullptr ? s : "";
	std::free(s);
	return out;
}

// Plain texts; each bound of the encoding from both sides, each surrogate
// bound, and the pairs at the corners of the surrogate ranges; lone and
// misordered surrogates, which keep bytes of their own: all with their
// exact bytes.
TEST(utf8_from_utf16, bytes)
{
	const struct {
		std::vector<wchar_t> in;
		const char *out;
	} cases[] = {
		{{}, ""},
		{{'C', ':', '\\'}, "C:\\"},
		{{0xE9}, "\xc3\xa9"},
		{{0x41C, 0x438, 0x440}, "\xd0\x9c\xd0\xb8\xd1\x80"},
		{{0x6771}, "\xe6\x9d\xb1"},
		{{0xD83D, 0xDE00}, "\xf0\x9f\x98\x80"},
		{{0x7F}, "\x7f"},
		{{0x80}, "\xc2\x80"},
		{{0x7FF}, "\xdf\xbf"},
		{{0x800}, "\xe0\xa0\x80"},
		{{0xD7FF}, "\xed\x9f\xbf"},
		{{0xD800}, "\xed\xa0\x80"},
		{{0xDBFF}, "\xed\xaf\xbf"},
		{{0xDC00}, "\xed\xb0\x80"},
		{{0xDFFF}, "\xed\xbf\xbf"},
		{{0xE000}, "\xee\x80\x80"},
		{{0xFFFF}, "\xef\xbf\xbf"},
		{{0xD800, 0xDC00}, "\xf0\x90\x80\x80"},
		{{0xD800, 0xDFFF}, "\xf0\x90\x8f\xbf"},
		{{0xDBFF, 0xDC00}, "\xf4\x8f\xb0\x80"},
		{{0xDBFF, 0xDFFF}, "\xf4\x8f\xbf\xbf"},
		{{0xD800, 'A'},
		 "\xed\xa0\x80"
		 "A"},
		{{'A', 0xDC00}, "A\xed\xb0\x80"},
		{{0xDE00, 0xD83D}, "\xed\xb8\x80\xed\xa0\xbd"},
		{{0xDC00, 0xDC00}, "\xed\xb0\x80\xed\xb0\x80"},
		{{0xDBFF, 0xDBFF}, "\xed\xaf\xbf\xed\xaf\xbf"},
		{{0xDBFF, 0xE000}, "\xed\xaf\xbf\xee\x80\x80"},
		{{0xD7FF, 0xDC00}, "\xed\x9f\xbf\xed\xb0\x80"},
		{{0xDC01, 0xDC00}, "\xed\xb0\x81\xed\xb0\x80"},
		{{0xD800, 0xE001}, "\xed\xa0\x80\xee\x80\x81"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(testing::PrintToString(c.in));
		EXPECT_EQ(utf8(c.in), c.out);
	}
}

// Different directories must never compare equal: no two units give the
// same bytes.
TEST(utf8_from_utf16, keeps_every_unit_apart)
{
	std::set<std::string> seen;
	for (unsigned u = 1; u <= 0xFFFF; u++)
		seen.insert(utf8({static_cast<wchar_t>(u)}));
	EXPECT_EQ(seen.size(), 0xFFFFU);
}
