// Differential fuzzing of the rules against plain, obviously right code.
// An input is two texts, a PATH value and a search text, split at its first
// zero byte.
#include "path_clean.h"
#include "plain_rules.h"
#include "text_contains.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// A buffer exactly as large as the text and its zero, so that the sanitizer
// sees any read or write past it.
static std::vector<char> exact(const std::string &s)
{
	return std::vector<char>(s.c_str(), s.c_str() + s.size() + 1);
}

static void check_clean(const std::string &s)
{
	const std::string want = plain_clean(s);
	std::vector<char> in_place = exact(s);
	path_clean(in_place.data(), in_place.data());
	std::vector<char> src = exact(s), dst(s.size() + 1);
	path_clean(dst.data(), src.data());
	if (want != in_place.data() || want != dst.data() || src != exact(s))
		std::abort();
}

static void check_contains(const std::string &text, const std::string &part)
{
	std::vector<char> t = exact(text), p = exact(part);
	if (text_contains(t.data(), p.data()) != plain_contains(text, part))
		std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	const char *bytes = reinterpret_cast<const char *>(data);
	const char *split =
		static_cast<const char *>(std::memchr(bytes, 0, size));
	const std::string text(bytes, split != nullptr ? split : bytes + size);
	std::string part;
	if (split != nullptr) {
		const char *end = bytes + size;
		const char *zero = static_cast<const char *>(std::memchr(
			split + 1, 0, static_cast<size_t>(end - split - 1)));
		part.assign(split + 1, zero != nullptr ? zero : end);
	}

	check_clean(text);
	check_clean(part);
	check_contains(text, part);
	check_contains(plain_clean(text), plain_clean(part));
	return 0;
}
