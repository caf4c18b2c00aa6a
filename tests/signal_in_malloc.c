/* Preloaded into a shell that has loaded a builtin of pathhas: each malloc,
 * calloc, realloc and free that the builtin itself calls raises SIGUSR1
 * inside it, where a signal may always arrive, and a call of any of them
 * made while that one is under way, by a trap that the shell runs from its
 * handler there, ends the shell with a line and SIGABRT: in malloc's own
 * code it would corrupt the heap, once in many runs. A signal that the
 * shell leaves at its default is not raised. glibc's, which names its
 * allocator's entry points __libc_*. */
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* glibc's allocator itself, by the names it exports beside malloc's,
 * which only the C library may declare. */
/* NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp) */
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *p, size_t size);
void __libc_free(void *p);
/* NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp) */

/* Whether a call that the builtin made is under way. */
static volatile sig_atomic_t inside;

/* Whether code at address lies in the builtin: the object bash loads as
 * pathhas, or zsh as pathhas.so. */
static int in_builtin(const void *address)
{
	Dl_info info;
	if (dladdr(address, &info) == 0 || info.dli_fname == NULL)
		return 0;
	const char *slash = strrchr(info.dli_fname, '/');
	const char *name = slash != NULL ? slash + 1 : info.dli_fname;
	return strcmp(name, "pathhas") == 0 || strcmp(name, "pathhas.so") == 0;
}

static void refuse_nested(void)
{
	static const char said[] =
		"signal_in_malloc: the shell allocated inside the builtin's "
		"malloc or free: a trap ran there\n";
	if (inside) {
		(void)!write(2, said, sizeof said - 1);
		abort();
	}
}

/* Called first by each entry point the builtin called: raises the signal
 * where the shell catches it. */
static int enter(const void *caller)
{
	refuse_nested();
	if (!in_builtin(caller))
		return 0;
	struct sigaction action;
	sigaction(SIGUSR1, NULL, &action);
	inside = 1;
	if (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN)
		raise(SIGUSR1);
	return 1;
}

/* The entry points, their parameters named otherwise than the C library's
 * reserved names. */
/* NOLINTBEGIN(readability-inconsistent-declaration-parameter-name) */
static void leave(int entered)
{
	if (entered)
		inside = 0;
}

void *malloc(size_t size)
{
	const int entered = enter(__builtin_return_address(0));
	void *p = __libc_malloc(size);
	leave(entered);
	return p;
}

void *calloc(size_t count, size_t size)
{
	const int entered = enter(__builtin_return_address(0));
	void *p = __libc_calloc(count, size);
	leave(entered);
	return p;
}

void *realloc(void *old, size_t size)
{
	const int entered = enter(__builtin_return_address(0));
	void *p = __libc_realloc(old, size);
	leave(entered);
	return p;
}

void free(void *p)
{
	const int entered = enter(__builtin_return_address(0));
	__libc_free(p);
	leave(entered);
}
/* NOLINTEND(readability-inconsistent-declaration-parameter-name) */
