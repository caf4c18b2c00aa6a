// Times whole runs of pathhas against /bin/true and against what scripts use
// today, each given the same argument and an environment of PATH alone. The
// commands take turns, so that drift on the machine hits all of them alike;
// the table, in Markdown, gives each one's median time and its ratio to
// /bin/true and to pathhas.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct command {
	const char *name;
	std::vector<std::string> argv; // the argument is appended
};

static double run_seconds(std::vector<std::string> &argv, char *const envp[])
{
	std::vector<char *> p;
	for (auto &a : argv)
		p.push_back(a.data());
	p.push_back(nullptr);
	timespec t0, t1;
	clock_gettime(CLOCK_MONOTONIC, &t0);
	pid_t pid;
	if (posix_spawn(&pid, p[0], nullptr, nullptr, p.data(), envp) != 0) {
		std::perror(p[0]);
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

static void compare(const char *input, const std::vector<command> &commands,
		    const std::string &arg, const std::string &path, int runs)
{
	std::string path_var = "PATH=" + path;
	char *envp[] = {path_var.data(), nullptr};
	std::vector<std::vector<double>> times(commands.size());
	// Each round starts with the next command, so that none always
	// follows the same one, whose traces in the caches it would inherit.
	const size_t n = commands.size();
	for (int i = 0; i < runs; i++)
		for (size_t k = 0; k < n; k++) {
			const size_t c = (static_cast<size_t>(i) + k) % n;
			std::vector<std::string> argv = commands[c].argv;
			argv.push_back(arg);
			times[c].push_back(run_seconds(argv, envp));
		}

	// commands[0] is pathhas, commands[1] /bin/true.
	const double tool = median(times[0]), base = median(times[1]);
	for (size_t c = 0; c < commands.size(); c++) {
		const double t = median(times[c]);
		std::printf("| %s | %s | %.0f | %.2f | %.2f |\n", input,
			    commands[c].name, t * 1e6, t / base, t / tool);
	}
}

int main(int argc, char *argv[])
{
	if (argc < 3) {
		std::fprintf(stderr,
			     "usage: compare_runs PATHHAS PYTHON3 [RUNS]\n");
		return 2;
	}
	const int runs = argc > 3 ? std::atoi(argv[3]) : 1000;
	const std::vector<command> commands = {
		{"pathhas", {argv[1]}},
		{"/bin/true", {"/bin/true"}},
		{"sh: case \":$PATH:\" in *\":$dir:\"*)",
		 {"/bin/sh", "-c",
		  "case \":$PATH:\" in *\":$1:\"*) exit 0;; esac; exit 3",
		  "sh"}},
		{"sh: printf \\| tr -d \\| grep -qiF",
		 {"/bin/sh", "-c",
		  "d=$(printf %s \"$1\" | /usr/bin/tr -d ' \t'); "
		  "printf %s \"$PATH\" | /usr/bin/tr -d ' \t' | "
		  "/bin/grep -qiF -- \"$d\"",
		  "sh"}},
		{"python3 -c",
		 {argv[2], "-c",
		  "import os, sys\n"
		  "n = lambda b: b.replace(b' ', b'').replace(b'\\t', "
		  "b'').upper()\n"
		  "sys.exit(0 if n(os.fsencode(sys.argv[1])) in "
		  "n(os.environb.get(b'PATH', b'')) else 3)"}},
	};

	const std::string typical_path =
		"/home/user/.local/bin:/usr/local/sbin:/usr/local/bin:"
		"/usr/sbin:/usr/bin:/sbin:/bin:/usr/games:/usr/local/games:"
		"/snap/bin";
	// The largest argument and variable Linux passes (128 KiB less the
	// terminator): PATH of a's, and an argument that normalises to A...AB,
	// half as long, so that a naive search compares 2^32 bytes.
	const size_t most = 128 * 1024 - 1;
	std::string near_miss;
	while (near_miss.size() < most - 2)
		near_miss += "a ";
	near_miss += "b";
	const std::string largest_path(most - 5, 'a');

	// First the two alone, then among the others, whose runs leave the
	// machine's caches in another state.
	for (size_t count : {size_t{2}, commands.size()}) {
		const std::vector<command> some(commands.begin(),
						commands.begin() + count);
		std::printf(
			"\n| input | command | median us | x /bin/true | "
			"x pathhas |\n| --- | --- | ---: | ---: | ---: |\n");
		compare("typical", some, "/opt/tool/bin", typical_path, runs);
		compare("largest", some, near_miss, largest_path, runs / 4);
	}
	return 0;
}
