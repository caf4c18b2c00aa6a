/* The floor for a start-up: a static program that only makes the exit
 * system call, so that the bare cost of an exec on this machine is timed
 * beside pathhas. */
/* The entry the linker looks for: there is no C library to call main. */
/* NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp) */
void _start(void)
{
#if defined(__x86_64__)
	__asm__ volatile("syscall" : : "a"(231), "D"(0)); /* exit_group(0) */
#elif defined(__aarch64__)
	__asm__ volatile(
		"mov x0, #0\n\tmov x8, #94\n\tsvc 0"); /* exit_group(0) */
#else
#error "the exit system call is written for x86-64 and arm64 only"
#endif
	for (;;)
		;
}
