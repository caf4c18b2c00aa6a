#include "windows/utf8_from_utf16.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

static std::string utf8(std::vector<unsigned short> units)
{
	units.push_back(0);
	char *s = utf8_from_utf16(units.data());
	EXPECT_NE(s, nullptr);
	std::string out = s != nullptr ? s : "";
	std::free(s);
	return out;
}

TEST(utf8_from_utf16, cases)
{
	struct {
		std::vector<unsigned short> in;
		const char *out;
	} cases[] = {
		{{}, ""},
		{{'C', ':', '\\'}, "C:\\"},
		{{0xE9}, "\xc3\xa9"},
		{{0x41C, 0x438, 0x440}, "\xd0\x9c\xd0\xb8\xd1\x80"},
		{{0x6771}, "\xe6\x9d\xb1"},
		{{0xFFFF}, "\xef\xbf\xbf"},
		{{0xD83D, 0xDE00}, "\xf0\x9f\x98\x80"},
		{{0xDBFF, 0xDFFF}, "\xf4\x8f\xbf\xbf"},
		// Lone and misordered surrogates keep bytes of their own.
		{{0xD800, 'A'},
		 "\xed\xa0\x80"
		 "A"},
		{{0xDC00}, "\xed\xb0\x80"},
		{{0xDE00, 0xD83D}, "\xed\xb8\x80\xed\xa0\xbd"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.out);
		EXPECT_EQ(utf8(c.in), c.out);
	}
}

// Different directories must never compare equal: no two units give the
// same bytes.
TEST(utf8_from_utf16, keeps_every_unit_apart)
{
	std::set<std::string> seen;
	for (unsigned u = 1; u <= 0xFFFF; u++)
		seen.insert(utf8({static_cast<unsigned short>(u)}));
	EXPECT_EQ(seen.size(), 0xFFFFu);
}
