// Times whole runs of a tool against /bin/true on the same argv and
// environment, alternating the two so that drift hits both alike, and prints
// the median time of each and their ratio.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

static double run_seconds(const char *exe, char *const argv[],
			  char *const envp[])
{
	timespec t0, t1;
	clock_gettime(CLOCK_MONOTONIC, &t0);
	pid_t pid;
	if (posix_spawn(&pid, exe, nullptr, nullptr, argv, envp) != 0) {
		std::perror(exe);
		std::exit(1);
	}
	int ws;
	waitpid(pid, &ws, 0);
	clock_gettime(CLOCK_MONOTONIC, &t1);
	return static_cast<double>(t1.tv_sec - t0.tv_sec) +
	       static_cast<double>(t1.tv_nsec - t0.tv_nsec) * 1e-9;
}

static double median(std::vector<double> v)
{
	std::sort(v.begin(), v.end());
	return v[v.size() / 2];
}

static void compare(const char *label, const char *tool, std::string arg,
		    std::string path, int runs)
{
	std::string path_var = "PATH=" + path;
	char *argv[] = {const_cast<char *>("x"), arg.data(), nullptr};
	char *envp[] = {path_var.data(), nullptr};
	std::vector<double> a, b;
	for (int i = 0; i < runs; i++) {
		a.push_back(run_seconds(tool, argv, envp));
		b.push_back(run_seconds("/bin/true", argv, envp));
	}
	double ma = median(a), mb = median(b);
	std::printf(
		"%-8s pathhas %7.1f us   /bin/true %7.1f us   ratio %.2fx\n",
		label, ma * 1e6, mb * 1e6, ma / mb);
}

int main(int argc, char *argv[])
{
	if (argc < 2) {
		std::fprintf(stderr, "usage: startup_ratio PATHHAS [RUNS]\n");
		return 2;
	}
	int runs = argc > 2 ? std::atoi(argv[2]) : 2000;

	compare("typical", argv[1], "/opt/tool/bin",
		"/home/user/.local/bin:/usr/local/sbin:/usr/local/bin:/usr/"
		"sbin:"
		"/usr/bin:/sbin:/bin:/usr/games:/usr/local/games:/snap/bin",
		runs);

	// The largest argument and variable Linux passes (128 KiB less the
	// terminator): PATH of a's, and an argument that normalises to A...AB,
	// half as long, so that a naive search compares 2^32 bytes.
	const size_t most = 128 * 1024 - 1;
	std::string near_miss;
	while (near_miss.size() < most - 2)
		near_miss += "a ";
	near_miss += "b";
	compare("largest", argv[1], near_miss, std::string(most - 5, 'a'),
		runs);
	return 0;
}
