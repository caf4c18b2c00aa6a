// The table of path_clean: what it drops and upper-cases, every byte, and
// agreement with the plain rules at every alignment, reading and writing
// inside the text's block alone.

#include "path_clean.h"

#include "exact_text.h"
#include "plain_rules.h"

#include <gtest/gtest.h>

#include <string>

// s cleaned in place and into a separate block of exactly its size, both
// at the given alignment, and in place and into a separate block where the
// zero is the last byte before a page that faults; all must agree.
static std::string cleaned(const std::string &s, size_t offset = 0)
{
	exact_text in_place(s, offset), src(s, offset), dst(s.size(), offset);
	path_clean(in_place.data(), in_place.data());
	path_clean(dst.data(), src.data());
	EXPECT_STREQ(in_place.data(), dst.data());
	EXPECT_EQ(std::string(src.data()), s) << "the source was written";
	guarded_text guarded(s), guarded_src(s),
		guarded_dst(std::string(s.size(), 'X'));
	path_clean(guarded.data(), guarded.data());
	path_clean(guarded_dst.data(), guarded_src.data());
	EXPECT_STREQ(guarded.data(), dst.data());
	EXPECT_STREQ(guarded_dst.data(), dst.data());
	return dst.data();
}

TEST(path_clean, cases)
{
	const struct {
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
		EXPECT_EQ(cleaned(c.in), c.out);
	}
}

TEST(path_clean, every_byte)
{
	std::string all;
	for (int b = 1; b <= 0xFF; b++)
		all += static_cast<char>(b);
	EXPECT_EQ(cleaned(all), plain_clean(all));
	EXPECT_EQ(cleaned(all).size(), 253U);
}

// The word-at-a-time path: every alignment and every length up to two
// words and seven bytes, with each kind of byte the word tests must tell
// apart at each position: the two that are dropped, the letter bounds, the
// bytes around them, 0x01 and the bytes from 0x80 up.
TEST(path_clean, agrees_with_the_rules_at_every_alignment)
{
	const std::string base = "/usr\x80q-Z\xff.bin`{@a[";
	const std::string odd =
		std::string(" \tazAZ`{@[\x01\x1f!\x7f\x80\xc1\xe1"
			    "\xfa\xff",
			    19);
	const size_t most = 2 * sizeof(size_t) + 7;
	for (size_t offset = 0; offset < sizeof(size_t); offset++)
		for (size_t len = 0; len <= most; len++) {
			std::string s;
			for (size_t i = 0; i < len; i++)
				s += base[(i + offset) % base.size()];
			ASSERT_EQ(cleaned(s, offset), plain_clean(s));
			for (size_t at = 0; at < len; at++)
				for (char c : odd) {
					std::string t = s;
					t[at] = c;
					ASSERT_EQ(cleaned(t, offset),
						  plain_clean(t))
						<< "offset " << offset
						<< ", length " << len
						<< ", byte " << int(c) << " at "
						<< at;
				}
		}
}
