#ifndef PLAIN_RULES_H
#define PLAIN_RULES_H

// The rules as plainly as they can be written, for the tables and the fuzz
// target to check the real ones against.

#include <string>

inline std::string plain_clean(const std::string &s)
{
	std::string out;
	for (char c : s) {
		if (c == ' ' || c == '\t')
			continue;
		out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A')
					    : c;
	}
	return out;
}

inline bool plain_contains(const std::string &text, const std::string &part)
{
	for (size_t at = 0; at + part.size() <= text.size(); at++)
		if (text.compare(at, part.size(), part) == 0)
			return true;
	return false;
}

#endif
