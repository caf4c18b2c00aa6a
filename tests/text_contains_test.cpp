// The table of text_contains: the cases that trip a substring search, and
// agreement with a naive search, exhaustively over small alphabets and at
// every alignment, reading inside the texts' blocks alone.

#include "text_contains.h"

#include "exact_text.h"
#include "plain_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(text_contains, cases)
{
	const std::string periodic = std::string(300, 'A') + "B";
	const std::string abab = "ABABABABABABABAB";
	const struct {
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
		{"BABBABAABBABAA", "AABBABAA", true},
		{"\x82\x90", "\x82", true},
		{"\x82\x90", "\x83", false},
		// A byte then that byte plus one: the word test flags a pair
		// that is not there.
		{"AAAAAAABCBB", "BB", true},
		// Only the later of the two factorisations keeps the periodic
		// test within the part.
		{"BABBBBABABABBABBABAABAAABABBBBAB"
		 "BABBBBABABABBABBABAABAAABABBBBAB",
		 "BABBBBABABABBABBABAABAAABABBBBAB", true},
		{"BABBBBABABABBABBABAABAAABABBBBAA",
		 "BABBBBABABABBABBABAABAAABABBBBAB", false},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.text + " / " + c.part);
		exact_text text(c.text), part(c.part);
		EXPECT_EQ(text_contains(text.data(), part.data()), c.found);
		guarded_text guarded(c.text), guarded_part(c.part);
		EXPECT_EQ(text_contains(guarded.data(), guarded_part.data()),
			  c.found);
	}
}

// Every text against every part up to some length over a small alphabet:
// the shapes that expose a wrong factorisation or shift. Bytes from 0x80 up
// must order as unsigned in the factorisation, and B and C, which differ in
// the lowest bit alone, in the reverse order too. Each text lies in a heap
// block of exactly its size, so that a read past either end is seen by the
// address checker.
TEST(text_contains, agrees_with_naive_search_exhaustively)
{
#if defined(__SANITIZE_ADDRESS__) || defined(PATHHAS_EMULATED)
	const size_t max_text = 12; // sanitized or emulated, ten times the cost
#else
	const size_t max_text = 14;
#endif
	const struct {
		std::string alphabet;
		size_t max_part, max_text;
	} runs[] = {{"AB", 9, max_text}, {"A\x80\xff", 5, 8}, {"BC", 6, 10}};
	for (const auto &r : runs) {
		const std::string &abc = r.alphabet;
		// The first word of t's length, and the one after it in order,
		// counting like an odometer; false after the last.
		auto first = [&](exact_text &t) {
			std::memset(t.data(), abc[0], t.size());
		};
		auto next = [&](exact_text &t) {
			for (size_t i = 0; i < t.size(); i++) {
				const size_t at = abc.find(t.data()[i]);
				if (at + 1 < abc.size()) {
					t.data()[i] = abc[at + 1];
					return true;
				}
				t.data()[i] = abc[0];
			}
			return false;
		};
		for (size_t m = 1; m <= r.max_part; m++) {
			exact_text part(m);
			first(part);
			do {
				for (size_t n = 0; n <= r.max_text; n++) {
					exact_text text(n);
					first(text);
					do
						ASSERT_EQ(text_contains(
								  text.data(),
								  part.data()),
							  plain_contains(
								  text.data(),
								  part.data()))
							<< text.data() << " / "
							<< part.data();
					while (next(text));
				}
			} while (next(part));
		}
	}
}

// The word-at-a-time comparisons, skips and length: parts up to two words
// and seven bytes, at every alignment of text and part, found at every
// place of a text that repeats the part, or missed there by one byte at
// each of its positions. Bytes from 0x80 up and 0x01 cross word bounds.
// Mixed parts split anywhere; ending in the largest byte, they have a
// long left half, and ZQ...Q a long right one; parts of A and B split in
// the middle of runs.
static std::string mixed(size_t m, size_t align)
{
	const std::string base = "\x01\x80Q\xfeQQ\x7f/Z\x80\x80Q";
	std::string part;
	for (size_t i = 0; i < m; i++)
		part += base[(i * 5 + align) % base.size()];
	return part;
}

TEST(text_contains, agrees_with_naive_search_at_every_alignment)
{
	using shape = std::string (*)(size_t m, size_t align);
	const shape shapes[] = {
		mixed,
		[](size_t m, size_t align) {
			return mixed(m - 1, align) + "\xff";
		},
		[](size_t m, size_t) { return "Z" + std::string(m - 1, 'Q'); },
		[](size_t m, size_t align) {
			std::string part;
			for (size_t i = 0; i < m; i++)
				part += (0x5A3C96E1U >> (i * 7 + align) % 32 &
					 1)
						? 'B'
						: 'A';
			return part;
		},
	};
	const size_t word = sizeof(size_t), most = 2 * word + 7;
	for (shape make : shapes)
		for (size_t align = 0; align < word; align++)
			for (size_t m = 1; m <= most; m++) {
				const std::string part = make(m, align);
				// A text that is the part over and over,
				// shifted, its first byte missed each time:
				// a near miss at every place.
				std::string filler;
				for (size_t i = 0; i < m + most; i++) {
					const size_t k = (i + 1) % m;
					filler += static_cast<char>(
						part[k] ^ (k == 0 ? 0x40 : 0));
				}
				exact_text p(part, (align * 3) % word);
				for (size_t at = 0; at + m <= filler.size();
				     at++)
					for (size_t miss = 0; miss <= m;
					     miss++) {
						std::string text = filler;
						text.replace(at, m, part);
						if (miss < m)
							text[at + miss] ^= 0x40;
						exact_text t(text, align);
						const bool found =
							text.find(part) !=
							std::string::npos;
						ASSERT_EQ(
							text_contains(t.data(),
								      p.data()),
							found)
							<< "alignment " << align
							<< ", part " << m
							<< " at " << at
							<< ", missed at "
							<< miss;
						// At the end of the text, where
						// a runaway read goes on into a
						// page that faults.
						if (at + m < filler.size())
							continue;
						guarded_text gt(text), gp(part);
						ASSERT_EQ(text_contains(
								  gt.data(),
								  gp.data()),
							  found);
					}
			}
}
