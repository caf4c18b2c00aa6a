// Starting the built tool as its own process, for the end-to-end runs.

#include "spawn.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

static std::vector<char *> pointers(std::vector<std::string> &texts)
{
	std::vector<char *> p(texts.size() + 1, nullptr);
	// cppcheck-suppress constParameterReference ; argv holds char *
	auto bytes = [](std::string &t) { return t.data(); };
	std::transform(texts.begin(), texts.end(), p.begin(), bytes);
	return p;
}

run_result run_pathhas(const std::vector<std::string> &args,
		       const std::vector<std::string> &env, rlim_t data_limit)
{
	// PATHHAS_WRAPPER runs the tool under a checker such as valgrind: the
	// words of its command, a line each.
	std::vector<std::string> argv;
	if (const char *w = std::getenv("PATHHAS_WRAPPER")) {
		std::string words = w;
		for (size_t at = 0; at < words.size();) {
			size_t end = words.find('\n', at);
			if (end == std::string::npos)
				end = words.size();
			if (end > at)
				argv.push_back(words.substr(at, end - at));
			at = end + 1;
		}
	}
	argv.push_back(PATHHAS_EXE);
	argv.insert(argv.end(), args.begin(), args.end());
	std::vector<std::string> envv = env;
	auto argp = pointers(argv), envp = pointers(envv);

	int out[2];
	if (pipe(out) != 0)
		throw std::runtime_error("pipe");
	// fork and exec rather than posix_spawn, so that a limit is set in the
	// child alone, right before the exec.
	const pid_t pid = fork();
	if (pid < 0)
		throw std::runtime_error("fork");
	if (pid == 0) {
		const int in = open("/dev/null", O_RDONLY);
		dup2(in, 0);
		dup2(out[1], 1);
		dup2(out[1], 2);
		close(out[0]);
		if (data_limit != 0) {
			const rlimit l{data_limit, data_limit};
			setrlimit(RLIMIT_DATA, &l);
		}
		execve(argp[0], argp.data(), envp.data());
		_exit(127);
	}
	close(out[1]);

	run_result r{-1, {}};
	char buf[4096];
	for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
		r.output.append(buf, static_cast<size_t>(n));
	close(out[0]);
	int ws;
	waitpid(pid, &ws, 0);
	r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
	return r;
}
