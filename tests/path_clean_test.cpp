#include "path_clean.h"

#include <gtest/gtest.h>

#include <string>

static std::string cleaned_in_place(std::string s)
{
	path_clean(s.data(), s.data());
	return s.c_str();
}

static std::string cleaned_apart(const std::string &s)
{
	// One byte of room past the zero would show a write beyond the result.
	std::string out(s.size() + 2, '#');
	path_clean(out.data(), s.c_str());
	EXPECT_EQ(out.back(), '#');
	return out.c_str();
}

TEST(path_clean, cases)
{
	struct {
		const char *in, *out;
	} cases[] = {
		{"", ""},
		{" \t \t", ""},
		{"a\tb c", "ABC"},
		{"C:\\DOS;D:\\UTIL", "C:\\DOS;D:\\UTIL"},
		{"c:\\dos\\bin", "C:\\DOS\\BIN"},
		{"C:\\ DOS", "C:\\DOS"},
		{"  /usr/bin  ", "/USR/BIN"},
		{"a\r\nb\v\fc", "A\r\nB\v\fC"},
		{"`az{@AZ[", "`AZ{@AZ["},
		{"\x82\xe9\x90\xc9\xff\x80", "\x82\xe9\x90\xc9\xff\x80"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.in);
		EXPECT_EQ(cleaned_in_place(c.in), c.out);
		EXPECT_EQ(cleaned_apart(c.in), c.out);
	}
}

TEST(path_clean, every_byte)
{
	std::string all, expected;
	for (int b = 1; b <= 0xFF; b++) {
		all += static_cast<char>(b);
		if (b == ' ' || b == '\t')
			continue;
		expected +=
			static_cast<char>(b >= 'a' && b <= 'z' ? b - 32 : b);
	}
	EXPECT_EQ(cleaned_in_place(all), expected);
	EXPECT_EQ(cleaned_apart(all), expected);
}
