#ifndef EXACT_TEXT_H
#define EXACT_TEXT_H

#include <cstring>
#include <memory>
#include <string>

// A zero-terminated text in a heap block of exactly its size, zero
// included, so that the address checker sees a read or write one byte
// outside it; std::string's spare room would hide it.
// With an offset, the text begins that many bytes into its block, so that
// it lies at any alignment.
class exact_text
{
	std::unique_ptr<char[]> block;
	size_t length, offset;

      public:
	// Room for n bytes and the zero, all zero.
	explicit exact_text(size_t n, size_t offset = 0)
	    : block(new char[offset + n + 1]()), length(n), offset(offset)
	{
	}
	explicit exact_text(const std::string &s, size_t offset = 0)
	    : exact_text(s.size(), offset)
	{
		std::memcpy(data(), s.c_str(), s.size());
	}
	char *data()
	{
		return block.get() + offset;
	}
	size_t size() const
	{
		return length;
	}
};

#endif
