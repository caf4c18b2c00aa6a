#ifndef EXACT_TEXT_H
#define EXACT_TEXT_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <stdexcept>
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

// A text whose zero is the last byte before a page that may not be touched,
// so that a read or write past it faults in any build, sanitized or not.
class guarded_text
{
	char *map, *text;
	size_t size;

      public:
	explicit guarded_text(const std::string &s)
	{
		const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
		const size_t room = (s.size() + page) / page * page;
		size = room + page;
		void *m = mmap(nullptr, size, PROT_READ | PROT_WRITE,
			       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
		if (m == MAP_FAILED || mprotect(static_cast<char *>(m) + room,
						page, PROT_NONE) != 0)
			throw std::runtime_error("guarded_text: no memory");
		map = static_cast<char *>(m);
		text = map + room - s.size() - 1;
		std::memcpy(text, s.c_str(), s.size() + 1);
	}
	guarded_text(const guarded_text &) = delete;
	guarded_text &operator=(const guarded_text &) = delete;
	~guarded_text()
	{
		munmap(map, size);
	}
	char *data()
	{
		return text;
	}
};

#endif
