// Linked into a test build of pathhas.exe whose files all include
// checked_malloc.h first: the Windows layer's own allocations, and none of
// the C runtime's, go through here.
// PATHHAS_FAIL_ALLOC=N makes the Nth of them fail, so that every path that
// can run out of memory is taken. Each block gets guard bytes behind it,
// checked when it is freed and at exit, so that a write past its end ends
// the run with 99.
#undef malloc
#undef free
#include <stdlib.h>
#include <string.h>

static const size_t guard_size = 16;
static const unsigned char guard_byte = 0xA5;
static struct {
	unsigned char *block;
	size_t size;
} blocks[64];
static int count;

static void check_guard(int i)
{
	for (size_t g = 0; g < guard_size; g++)
		if (blocks[i].block[blocks[i].size + g] != guard_byte)
			_exit(99);
}

static void check_guards()
{
	for (int i = 0; i < count; i++)
		if (blocks[i].block != nullptr)
			check_guard(i);
}

void checked_free(void *block)
{
	for (int i = 0; i < count; i++)
		if (blocks[i].block == block) {
			check_guard(i);
			blocks[i].block = nullptr;
		}
	free(block);
}

void *checked_malloc(size_t size)
{
	static long made, fail_at = -1;
	if (fail_at < 0) {
		const char *n = getenv("PATHHAS_FAIL_ALLOC");
		fail_at = n != nullptr ? strtol(n, nullptr, 10) : 0;
		atexit(check_guards);
	}
	if (++made == fail_at)
		return nullptr;
	unsigned char *block =
		static_cast<unsigned char *>(malloc(size + guard_size));
	if (block != nullptr && count < 64) {
		memset(block + size, guard_byte, guard_size);
		blocks[count].block = block;
		blocks[count++].size = size;
	}
	return block;
}
