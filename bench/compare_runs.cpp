// Times whole runs of pathhas against /bin/true and against what scripts use
// today, each given the same argument and an environment of PATH alone. The
// commands take turns, so that drift on the machine hits all of them alike.
// Two Markdown tables: pathhas and the floor (a program that only exits)
// against /bin/true on each input, with the medians of the ratios pair by
// pair, and then pathhas against the usual idioms.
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

struct input {
	const char *name;
	std::string arg, path;
	int share; // runs are divided by this: the large inputs take longer
};

// Starts argv[0] with exactly these arguments and environment, and waits
// for it.
static void run(std::vector<std::string> &argv, char *const envp[])
{
	std::vector<char *> p(argv.size() + 1, nullptr);
	// cppcheck-suppress constParameterReference ; argv holds char *
	auto bytes = [](std::string &a) { return a.data(); };
	std::transform(argv.begin(), argv.end(), p.begin(), bytes);
	pid_t pid;
	if (posix_spawn(&pid, p[0], nullptr, nullptr, p.data(), envp) != 0) {
		std::perror(p[0]);
		std::exit(1);
	}
	int ws;
	waitpid(pid, &ws, 0);
}

static double run_seconds(std::vector<std::string> argv, char *const envp[])
{
	timespec t0, t1;
	clock_gettime(CLOCK_MONOTONIC, &t0);
	run(argv, envp);
	clock_gettime(CLOCK_MONOTONIC, &t1);
	return static_cast<double>(t1.tv_sec - t0.tv_sec) +
	       static_cast<double>(t1.tv_nsec - t0.tv_nsec) * 1e-9;
}

static double median(std::vector<double> v)
{
	std::sort(v.begin(), v.end());
	return v[v.size() / 2];
}

// Every command's times on one input, in rounds; each round starts with the
// next command, so that none always follows the same one, whose traces in
// the caches it would inherit.
static std::vector<std::vector<double>>
time_rounds(const std::vector<command> &commands, const input &in, int runs)
{
	std::string path_var = "PATH=" + in.path;
	char *envp[] = {path_var.data(), nullptr};
	const size_t n = commands.size();
	std::vector<std::vector<double>> times(n);
	for (int i = 0; i < std::max(1, runs / in.share); i++)
		for (size_t k = 0; k < n; k++) {
			const size_t c = (static_cast<size_t>(i) + k) % n;
			std::vector<std::string> argv = commands[c].argv;
			argv.push_back(in.arg);
			times[c].push_back(run_seconds(argv, envp));
		}
	return times;
}

// The median of a[i] / b[i].
static double median_ratio(const std::vector<double> &a,
			   const std::vector<double> &b)
{
	std::vector<double> ratios;
	ratios.reserve(a.size());
	for (size_t i = 0; i < a.size(); i++)
		ratios.push_back(a[i] / b[i]);
	return median(ratios);
}

// commands: pathhas, /bin/true, the floor.
static void against_true(const std::vector<command> &commands,
			 const std::vector<input> &inputs, int runs)
{
	std::printf(
		"\npathhas and the floor against /bin/true, taking turns: the "
		"median time of each,\nand the median of the ratios round by "
		"round\n\n"
		"| input | pathhas us | /bin/true us | floor us | "
		"pathhas / true | floor / true |\n"
		"| --- | ---: | ---: | ---: | ---: | ---: |\n");
	for (const input &in : inputs) {
		const auto t = time_rounds(commands, in, runs);
		std::printf("| %s | %.0f | %.0f | %.0f | %.2f | %.2f |\n",
			    in.name, median(t[0]) * 1e6, median(t[1]) * 1e6,
			    median(t[2]) * 1e6, median_ratio(t[0], t[1]),
			    median_ratio(t[2], t[1]));
	}
}

static void against_idioms(const std::vector<command> &commands,
			   const std::vector<input> &inputs, int runs)
{
	std::printf("\npathhas against the usual idioms, all taking turns: "
		    "the median time of each,\nand its ratio to the medians of "
		    "/bin/true and pathhas\n\n"
		    "| input | command | median us | x /bin/true | "
		    "x pathhas |\n| --- | --- | ---: | ---: | ---: |\n");
	for (const input &in : inputs) {
		const auto t = time_rounds(commands, in, runs);
		const double tool = median(t[0]), base = median(t[1]);
		for (size_t c = 0; c < commands.size(); c++) {
			const double m = median(t[c]);
			std::printf("| %s | %s | %.0f | %.2f | %.2f |\n",
				    in.name, commands[c].name, m * 1e6,
				    m / base, m / tool);
		}
	}
}

// One run of pathhas on each input under callgrind, which counts its
// instructions into dir/NAME.out.
static void count_instructions(const char *valgrind, const char *pathhas,
			       const char *dir,
			       const std::vector<input> &inputs)
{
	for (const input &in : inputs) {
		std::string name = in.name;
		name = name.substr(name.find(' ') + 1);
		const std::string out = std::string("--callgrind-out-file=") +
					dir + "/" + name + ".out";
		std::string path_var = "PATH=" + in.path;
		char *envp[] = {path_var.data(), nullptr};
		std::vector<std::string> argv = {
			valgrind, "-q",    "--tool=callgrind",
			out,      pathhas, in.arg};
		run(argv, envp);
	}
}

int main(int argc, char *argv[])
{
	if (argc < 4) {
		std::fprintf(
			stderr,
			"usage: compare_runs PATHHAS FLOOR PYTHON3 [RUNS]\n"
			"       compare_runs PATHHAS --callgrind VALGRIND "
			"DIR\n");
		return 2;
	}
	const bool callgrind = std::string(argv[2]) == "--callgrind";
	if (callgrind && argc != 5)
		return 2;
	const long asked = argc > 4 && !callgrind
				   ? std::strtol(argv[4], nullptr, 10)
				   : 1000;
	if (asked <= 0 || asked > 1000000) {
		std::fprintf(stderr,
			     "compare_runs: RUNS must be 1 to 1000000\n");
		return 2;
	}
	const int runs = static_cast<int>(asked);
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
		 {argv[3], "-c",
		  "import os, sys\n"
		  "n = lambda b: b.replace(b' ', b'').replace(b'\\t', "
		  "b'').upper()\n"
		  "sys.exit(0 if n(os.fsencode(sys.argv[1])) in "
		  "n(os.environb.get(b'PATH', b'')) else 3)"}},
	};

	const input typical = {
		"typical", "/opt/tool/bin",
		"/home/user/.local/bin:/usr/local/sbin:/usr/local/bin:"
		"/usr/sbin:/usr/bin:/sbin:/bin:/usr/games:/usr/local/games:"
		"/snap/bin",
		1};
	// The largest argument and variable Linux passes are 128 KiB with
	// their terminator. Periodic: PATH ABAB..., the argument abab...abB,
	// half as long, the hardest shape for the factorisation. Blank-dense:
	// PATH a's, the argument "a a ... b", which normalises to A...AB, a
	// near miss at every position, with a blank in every other byte.
	const size_t most = 128 * 1024 - 1;
	const size_t most_value = most - 5; // after "PATH="
	std::string periodic_path, periodic_arg, dense_arg;
	while (periodic_path.size() < most_value)
		periodic_path += "AB";
	while (periodic_arg.size() < most / 2 - 1)
		periodic_arg += "ab";
	periodic_arg += "B";
	while (dense_arg.size() < most - 1)
		dense_arg += "a ";
	dense_arg += "b";
	const input periodic = {"largest, periodic", periodic_arg,
				periodic_path, 4};
	const input dense = {"largest, blank-dense", dense_arg,
			     std::string(most_value, 'a'), 4};

	if (callgrind) {
		count_instructions(argv[3], argv[1], argv[4],
				   {periodic, dense});
		return 0;
	}
	against_true({commands[0], commands[1], {"floor", {argv[2]}}},
		     {typical, periodic, dense}, runs);
	against_idioms(commands, {typical, dense}, runs);
	return 0;
}
