#include "text_contains.h"

#include <gtest/gtest.h>

#include <string>

static bool naive_contains(const std::string &text, const std::string &part)
{
	return text.find(part) != std::string::npos;
}

TEST(text_contains, cases)
{
	const std::string periodic = std::string(300, 'A') + "B";
	const std::string abab = "ABABABABABABABAB";
	struct {
		std::string text, part;
		bool found;
	} cases[] = {
		{"", "", true},
		{"ABC", "", true},
		{"", "A", false},
		{"AB", "ABC", false},
		{"ABC", "ABC", true},
		{"ABC", "AB", true},
		{"ABC", "BC", true},
		{"ABC", "AC", false},
		{"C:\\DOS;C:\\UTIL", "S;C:", true},
		{std::string(1000, 'A'), periodic, false},
		{std::string(1000, 'A') + "B", periodic, true},
		{std::string(1000, 'A') + "BA", periodic, true},
		{abab + "A" + abab, abab + "B", false},
		{abab + "ABAB" + "B", abab + "B", true},
		{"ABABABAC"
		 "ABABABAB",
		 "ABABABAB", true},
		{"XABCABDABCABCABD", "ABCABCABD", true},
		{"XABCABDABCABXABD", "ABCABCABD", false},
		{"\x82\x90", "\x82", true},
		{"\x82\x90", "\x83", false},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.text + " / " + c.part);
		EXPECT_EQ(text_contains(c.text.c_str(), c.part.c_str()),
			  c.found);
	}
}

// Every text against every shorter part over a small alphabet: the shapes
// that expose a wrong factorisation or shift. Bytes from 0x80 up must order
// as unsigned in the factorisation.
TEST(text_contains, agrees_with_naive_search_exhaustively)
{
	struct {
		std::string alphabet;
		int max_part, max_text;
	} runs[] = {{"AB", 7, 10}, {"A\x80\xff", 5, 7}};
	for (const auto &r : runs) {
		const size_t k = r.alphabet.size();
		// The words of length len, in order of their number w.
		auto word = [&](unsigned long w, int len) {
			std::string s;
			for (int i = 0; i < len; i++, w /= k)
				s += r.alphabet[w % k];
			return s;
		};
		auto count = [&](int len) {
			unsigned long c = 1;
			for (int i = 0; i < len; i++)
				c *= k;
			return c;
		};
		for (int m = 1; m <= r.max_part; m++)
			for (unsigned long pw = 0; pw < count(m); pw++) {
				const std::string part = word(pw, m);
				for (int n = 0; n <= r.max_text; n++)
					for (unsigned long tw = 0;
					     tw < count(n); tw++) {
						const std::string text =
							word(tw, n);
						ASSERT_EQ(text_contains(
								  text.c_str(),
								  part.c_str()),
							  naive_contains(text,
									 part))
							<< text << " / "
							<< part;
					}
			}
	}
}
