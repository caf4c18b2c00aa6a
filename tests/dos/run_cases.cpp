// RUNCASES.COM: a test driver, never packaged. It starts PATHHAS.COM by
// EXEC once a case, each with an exact command tail and an exact
// environment block, which no batch file can write, and where a case asks
// for it, in a free hole of memory with an allocated block right above it,
// whose chain of memory control blocks it then checks.
//
// usage: RUNCASES CASES.DAT RESULTS.TXT
//
// CASES.DAT holds one record a case: the hole in paragraphs as a 16-bit
// word (0: no hole), the 128 bytes of the command tail as the PSP holds
// them (its length, then its text), the length of the environment block as
// a word and the block itself (0: a copy of ours). RESULTS.TXT gets a line a
// case: its number and its status, PATHHAS's own or one of the failures
// below, none of them 0, 3 or 4.

enum failure {
	cannot_make_hole = 12,
	cannot_block_above = 13,
	not_adjacent = 14,
	cannot_exec = 15,
	chain_broken = 16,
	cannot_allocate_again = 17,
	pattern_changed = 18,
};

extern "C" char dos_stack_top[];

// Set by exec(), which needs it in our own segment after DOS returns.
extern "C" unsigned long harness_saved_esp;
unsigned long harness_saved_esp;

static unsigned short our_segment()
{
	unsigned short cs;
	asm("movw %%cs, %0" : "=r"(cs));
	return cs;
}

// INT 21h with a memory block's segment in ES: AH=4Ah resizes it to bx
// paragraphs, AH=49h frees it, and fails where the chain is broken.
static bool block_call(unsigned short ax, unsigned short seg, unsigned short bx)
{
	unsigned char failed;
	asm volatile("pushw %%es\n\t"
		     "movw %[seg], %%es\n\t"
		     "int $0x21\n\t"
		     "setc %[failed]\n\t"
		     "popw %%es"
		     : "+a"(ax), "+b"(bx), [failed] "=c"(failed)
		     : [seg] "r"(seg)
		     : "cc", "memory");
	return failed == 0;
}

static bool resize(unsigned short seg, unsigned short paras)
{
	return block_call(0x4A00, seg, paras);
}

static bool release(unsigned short seg)
{
	return block_call(0x4900, seg, 0);
}

// INT 21h AH=48h: a block of paras paragraphs, its segment in *seg; when
// there is none that large, *seg is the largest there is.
static bool allocate(unsigned short paras, unsigned short *seg)
{
	unsigned short ax = 0x4800, bx = paras;
	unsigned char failed;
	asm volatile("int $0x21\n\t"
		     "setc %[failed]"
		     : "+a"(ax), "+b"(bx), [failed] "=c"(failed)
		     :
		     : "cc", "memory");
	*seg = failed != 0 ? bx : ax;
	return failed == 0;
}

struct __attribute__((packed)) exec_block {
	unsigned short environment; // 0: a copy of ours
	unsigned short tail, tail_segment;
	unsigned short fcb1, fcb1_segment;
	unsigned short fcb2, fcb2_segment;
};

// INT 21h AX=4B00h: runs the program and waits for it. DOS may change
// every register, the stack's among them, so they are kept and set again.
static bool exec(const char *name, exec_block *block)
{
	unsigned long dx = reinterpret_cast<unsigned long>(name);
	unsigned long bx = reinterpret_cast<unsigned long>(block);
	unsigned char failed;
	asm volatile("pushl %%ebp\n\t"
		     "pushw %%ds\n\t"
		     "pushw %%es\n\t"
		     "movl %%esp, %%cs:harness_saved_esp\n\t"
		     "movw $0x4b00, %%ax\n\t"
		     "int $0x21\n\t"
		     "setc %%cl\n\t"
		     "movw %%cs, %%ax\n\t"
		     "movw %%ax, %%ss\n\t"
		     "movl %%cs:harness_saved_esp, %%esp\n\t"
		     "popw %%es\n\t"
		     "popw %%ds\n\t"
		     "popl %%ebp"
		     : "+d"(dx), "+b"(bx), "=c"(failed)
		     :
		     : "eax", "esi", "edi", "cc", "memory");
	return failed == 0;
}

// INT 21h AH=4Dh: the status of the program that last ended.
static int last_status()
{
	unsigned short ax = 0x4D00;
	asm volatile("int $0x21" : "+a"(ax) : : "cc");
	return ax & 0xFF;
}

// Sets every byte of the paras paragraphs from seg to the pattern, or
// tells whether each still holds it, 32 KiB at a time.
static bool pattern(unsigned short seg, unsigned short paras, bool set)
{
	const unsigned char pattern_byte = 0xA5;
	while (paras != 0) {
		const unsigned short n = paras < 0x800 ? paras : 0x800;
		unsigned short cx = static_cast<unsigned short>(n * 16);
		unsigned char differs = 0;
		if (set)
			asm volatile("pushw %%es\n\t"
				     "movw %[seg], %%es\n\t"
				     "xorw %%di, %%di\n\t"
				     "rep stosb\n\t"
				     "popw %%es"
				     : "+c"(cx)
				     : [seg] "r"(seg), "a"(pattern_byte)
				     : "edi", "memory");
		else
			asm volatile("pushw %%es\n\t"
				     "movw %[seg], %%es\n\t"
				     "xorw %%di, %%di\n\t"
				     "repe scasb\n\t"
				     "setne %[differs]\n\t"
				     "popw %%es"
				     : "+c"(cx), [differs] "=q"(differs)
				     : [seg] "r"(seg), "a"(pattern_byte)
				     : "edi", "cc", "memory");
		// The checker cannot see that the asm sets it.
		// cppcheck-suppress knownConditionTrueFalse
		if (differs != 0)
			return false;
		seg = static_cast<unsigned short>(seg + n);
		paras = static_cast<unsigned short>(paras - n);
	}
	return true;
}

// How many of the paras paragraphs from seg no longer hold the pattern, two
// at the most, and where the first of them is.
static int changed(unsigned short seg, unsigned short paras,
		   unsigned short *first)
{
	// 4 KiB at a time, and a paragraph at a time where that changed.
	int n = 0;
	for (unsigned short p = 0; p < paras && n < 2; p += 0x100) {
		const unsigned short end =
			paras - p < 0x100
				? paras
				: static_cast<unsigned short>(p + 0x100);
		if (pattern(static_cast<unsigned short>(seg + p),
			    static_cast<unsigned short>(end - p), false))
			continue;
		for (unsigned short q = p; q < end && n < 2; q++)
			if (!pattern(static_cast<unsigned short>(seg + q), 1,
				     false) &&
			    n++ == 0)
				*first = static_cast<unsigned short>(seg + q);
	}
	return n;
}

static unsigned short paragraphs(unsigned long bytes)
{
	return static_cast<unsigned short>((bytes + 15) / 16);
}

// INT 21h AH=3Dh, 3Ch, 3Fh, 40h, 3Eh: files, by handle; -1 on failure.
static int file_call(unsigned short ax, unsigned short bx, unsigned short cx,
		     const char *dx)
{
	unsigned long d = reinterpret_cast<unsigned long>(dx);
	unsigned char failed;
	asm volatile("int $0x21\n\t"
		     "setc %[failed]"
		     : "+a"(ax), "+b"(bx), "+c"(cx),
		       "+d"(d), [failed] "=qm"(failed)
		     :
		     : "cc", "memory");
	return failed != 0 ? -1 : ax;
}

// Writes v in decimal before end; where it begins.
static char *decimal(char *end, unsigned v)
{
	do
		*--end = static_cast<char>('0' + v % 10);
	while ((v /= 10) != 0);
	return end;
}

static unsigned short word_at(const unsigned char *p)
{
	return static_cast<unsigned short>(p[0] | p[1] << 8);
}

static unsigned short offset_of(const void *p)
{
	return static_cast<unsigned short>(reinterpret_cast<unsigned long>(p));
}

// What EXEC hands on: a copy of these, at paragraphs of our segment.
alignas(16) static char environment[8192];
static char tail[128];
static char fcb[37];

// Runs PATHHAS.COM once with the tail and the environment set above, in
// all free memory or in a hole of hole_paras paragraphs.
static int run(unsigned short hole_paras, bool own_environment)
{
	const unsigned short us = our_segment();
	exec_block block = {own_environment
				    ? static_cast<unsigned short>(
					      us + offset_of(environment) / 16)
				    : static_cast<unsigned short>(0),
			    offset_of(tail),
			    us,
			    offset_of(fcb),
			    us,
			    offset_of(fcb),
			    us};
	static const char name[] = "PATHHAS.COM";
	if (hole_paras == 0)
		return exec(name, &block) ? last_status() : cannot_exec;

	// All free memory taken, so that DOS can only use the hole; the
	// largest block first.
	unsigned short taken[16], sizes[16];
	int count = 0;
	auto take_all = [&]() {
		for (unsigned short largest;
		     count < 16 && !allocate(0xFFFF, &largest) && largest != 0;)
			if (allocate(largest, &taken[count]))
				sizes[count++] = largest;
	};
	auto give_back = [&](int from) {
		for (int i = from; i < count; i++)
			release(taken[i]);
	};
	take_all();
	if (count == 0)
		return cannot_make_hole;

	// The hole is the front of the largest block; the block above it
	// takes the first paragraph freed behind it.
	const unsigned short hole = taken[0];
	unsigned short above;
	int status = 0;
	if (!resize(hole, hole_paras))
		status = cannot_make_hole;
	else if (!allocate(1, &above))
		status = cannot_block_above;
	else if (above != hole + hole_paras + 1) // its control block between
		status = not_adjacent;
	if (status != 0) {
		give_back(0);
		return status;
	}
	take_all();
	release(hole);
	// Every block we hold gets a pattern that only a write outside
	// PATHHAS.COM's own memory can change.
	pattern(above, 1, true);
	for (int i = 1; i < count; i++)
		pattern(taken[i], sizes[i], true);
	status = exec(name, &block) ? last_status() : cannot_exec;
	// DOS gave the program its first stack at offset 0xFFFE of its
	// segment, wherever its block ends, and stored a word there: one
	// paragraph 64 KiB past a paragraph of the hole may change, no more.
	int n = 0;
	unsigned short first = 0, at = 0;
	n += changed(above, 1, &at);
	first = n != 0 ? at : first;
	for (int i = 1; i < count && n < 2; i++) {
		const int more = changed(taken[i], sizes[i], &at);
		first = n == 0 && more != 0 ? at : first;
		n += more;
	}
	const bool kept = n == 0 || (n == 1 && first - hole >= 0x1000 &&
				     first - hole < 0x1000 + hole_paras);

	// The chain must be whole: the block above frees, and is had again.
	unsigned short again;
	if (!release(above))
		return chain_broken;
	if (!allocate(1, &again))
		return cannot_allocate_again;
	release(again);
	give_back(1);
	return kept ? status : pattern_changed;
}

static int read_file(int handle, void *buffer, unsigned short n)
{
	return file_call(0x3F00, static_cast<unsigned short>(handle), n,
			 static_cast<char *>(buffer));
}

int main(int argc, char *argv[])
{
	if (argc != 3)
		return 10;
	const int in = file_call(0x3D00, 0, 0, argv[1]);
	const int out = file_call(0x3C00, 0, 0, argv[2]);
	if (in < 0 || out < 0)
		return 11;

	// Keep only what this program needs: its image, data and stack.
	if (!resize(our_segment(),
		    paragraphs(reinterpret_cast<unsigned long>(dos_stack_top))))
		return 11;

	unsigned char head[2 + 128 + 2];
	for (unsigned n = 0; read_file(in, head, sizeof head) == sizeof head;
	     n++) {
		const unsigned short hole_paras = word_at(head);
		for (int i = 0; i < 128; i++)
			tail[i] = static_cast<char>(head[2 + i]);
		const unsigned short env_size = word_at(head + 130);
		if (env_size > sizeof environment ||
		    read_file(in, environment, env_size) != env_size)
			return 11;

		const int status = run(hole_paras, env_size != 0);
		// "n status", CR LF, written from the back.
		char line[16], *end = line + sizeof line, *at = end;
		*--at = '\n';
		*--at = '\r';
		at = decimal(at, static_cast<unsigned>(status));
		*--at = ' ';
		at = decimal(at, n);
		file_call(0x4000, static_cast<unsigned short>(out),
			  static_cast<unsigned short>(end - at), at);
	}
	file_call(0x3E00, static_cast<unsigned short>(in), 0, nullptr);
	file_call(0x3E00, static_cast<unsigned short>(out), 0, nullptr);
	return 0;
}
