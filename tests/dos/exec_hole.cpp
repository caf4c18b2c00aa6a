// EXECHOLE.COM: a test harness, never packaged. It runs PATHHAS.COM in a
// free hole of a chosen size with an allocated block right above it, then
// checks that DOS's chain of memory control blocks is whole.
//
// usage: EXECHOLE KIB PATHBYTES [ARGUMENT...]
//
// PATHHAS.COM, in the current directory, gets the arguments as its command
// tail. With PATHBYTES 0 it gets a copy of this program's environment;
// otherwise an environment of PATH alone, PATHBYTES long or a little more:
// C:\FIRST, then ;C:\000 ;C:\001 ... each followed by 36 X, a size no
// batch file can set. The status is PATHHAS's own, or one of the harness's
// failures below, none of them 0, 3 or 4.

enum failure {
	bad_usage = 10,
	cannot_shrink = 11,
	cannot_make_hole = 12,
	cannot_block_above = 13,
	not_adjacent = 14,
	cannot_exec = 15,
	chain_broken = 16,
	cannot_allocate_again = 17,
};

extern "C" char __stack_top[];

// Set by exec(), which needs it in our own segment after DOS returns.
extern "C" unsigned long harness_saved_esp;
unsigned long harness_saved_esp;

static unsigned short our_segment()
{
	unsigned short cs;
	asm("movw %%cs, %0" : "=r"(cs));
	return cs;
}

// INT 21h AH=4Ah: the block at seg to paras paragraphs.
static bool resize(unsigned short seg, unsigned short paras)
{
	unsigned short ax = 0x4A00, bx = paras;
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

// INT 21h AH=49h: frees the block at seg. It fails where the chain is
// broken.
static bool release(unsigned short seg)
{
	unsigned short ax = 0x4900;
	unsigned char failed;
	asm volatile("pushw %%es\n\t"
		     "movw %[seg], %%es\n\t"
		     "int $0x21\n\t"
		     "setc %[failed]\n\t"
		     "popw %%es"
		     : "+a"(ax), [failed] "=c"(failed)
		     : [seg] "r"(seg)
		     : "cc", "memory");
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

static unsigned short paragraphs(unsigned long bytes)
{
	return static_cast<unsigned short>((bytes + 15) / 16);
}

static unsigned long number(const char *digits)
{
	unsigned long n = 0;
	for (; *digits != 0; digits++)
		n = n * 10 + static_cast<unsigned long>(*digits - '0');
	return n;
}

// An environment block of PATH alone, at a paragraph of our segment.
alignas(16) static char environment[8192];

static void make_path(unsigned long bytes)
{
	static const char first[] = "PATH=C:\\FIRST";
	unsigned long n = 0;
	for (const char *s = first; *s != 0; s++)
		environment[n++] = *s;
	for (unsigned entry = 0; n < 5 + bytes && n + 64 < sizeof environment;
	     entry++) {
		environment[n++] = ';';
		environment[n++] = 'C';
		environment[n++] = ':';
		environment[n++] = '\\';
		environment[n++] = static_cast<char>('0' + entry / 100 % 10);
		environment[n++] = static_cast<char>('0' + entry / 10 % 10);
		environment[n++] = static_cast<char>('0' + entry % 10);
		for (int x = 0; x < 36; x++)
			environment[n++] = 'X';
	}
	environment[n++] = 0; // the string's end, then the block's
	environment[n] = 0;
}

int main(int argc, char *argv[])
{
	if (argc < 3)
		return bad_usage;
	const unsigned long kib = number(argv[1]);
	const unsigned long path_bytes = number(argv[2]);

	// The command tail: the arguments, each after a blank, then CR.
	static char tail[128];
	unsigned char n = 0;
	for (int i = 3; i < argc; i++) {
		tail[1 + n++] = ' ';
		for (const char *s = argv[i]; *s != 0 && n < 126; s++)
			tail[1 + n++] = *s;
	}
	tail[0] = static_cast<char>(n);
	tail[1 + n] = '\r';

	// Keep only what this program needs: its image, data and stack.
	const unsigned short us = our_segment();
	if (!resize(us,
		    paragraphs(reinterpret_cast<unsigned long>(__stack_top))))
		return cannot_shrink;

	// All free memory taken, so that DOS can only use the hole; the
	// largest block first.
	unsigned short taken[16];
	int count = 0;
	auto take_all = [&]() {
		for (unsigned short largest;
		     count < 16 && !allocate(0xFFFF, &largest) && largest != 0;)
			if (allocate(largest, &taken[count]))
				count++;
	};
	take_all();
	if (count == 0)
		return cannot_make_hole;

	// The hole is the front of the largest block; the block above it
	// takes the first paragraph freed behind it.
	const unsigned short hole = taken[0];
	const unsigned short hole_paras = paragraphs(kib * 1024);
	if (!resize(hole, hole_paras))
		return cannot_make_hole;
	unsigned short above;
	if (!allocate(1, &above))
		return cannot_block_above;
	if (above != hole + hole_paras + 1) // its control block between
		return not_adjacent;
	take_all();
	release(hole);

	static char fcb[37];
	unsigned short env = 0;
	if (path_bytes != 0) {
		make_path(path_bytes);
		env = static_cast<unsigned short>(
			us + reinterpret_cast<unsigned long>(environment) / 16);
	}
	exec_block block = {
		env,
		static_cast<unsigned short>(reinterpret_cast<unsigned long>(tail)),
		us,
		static_cast<unsigned short>(reinterpret_cast<unsigned long>(fcb)),
		us,
		static_cast<unsigned short>(reinterpret_cast<unsigned long>(fcb)),
		us};
	static char name[] = "PATHHAS.COM";
	if (!exec(name, &block))
		return cannot_exec;
	const int status = last_status();

	// The chain must be whole: the block above frees, and is had again.
	if (!release(above))
		return chain_broken;
	unsigned short again;
	if (!allocate(1, &again))
		return cannot_allocate_again;
	release(again);
	for (int i = 1; i < count; i++)
		release(taken[i]);
	return status;
}
