/*
 * Runs a command as a child process and returns its status and output. Argument and environment
 * strings become null-ended pointer arrays for the spawn, and stdout and stderr share one pipe.
 * The parent drains that pipe before it waits, since a child facing a full pipe would block.
 */
#include "spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

// The pointers lead into the strings of texts, which must stay alive and unchanged until the
// spawn.
static std::vector<char *> pointers(std::vector<std::string> &texts)
{
	std::vector<char *> p;
	for (auto &t : texts)
		p.push_back(t.data());
	p.push_back(nullptr);
	return p;
}

run_result run_pathhas(const std::vector<std::string> &args,
		       const std::vector<std::string> &env)
{
	// PATHHAS_WRAPPER runs the tool under a checker such as valgrind.
	std::vector<std::string> argv;
	if (const char *w = std::getenv("PATHHAS_WRAPPER")) {
		std::string words = w;
		for (size_t at = 0; at < words.size();) {
			size_t end = words.find(' ', at);
			if (end == std::string::npos)
				end = words.size();
			// Skips the empty words between adjacent blanks: "a  b" gives "a" and "b".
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
	posix_spawn_file_actions_t fa;
	posix_spawn_file_actions_init(&fa);
	posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
	posix_spawn_file_actions_adddup2(&fa, out[1], 1);
	posix_spawn_file_actions_adddup2(&fa, out[1], 2);
	posix_spawn_file_actions_addclose(&fa, out[0]);
	pid_t pid;
	int err = posix_spawnp(&pid, argv[0].c_str(), &fa, nullptr, argp.data(),
			       envp.data());
	posix_spawn_file_actions_destroy(&fa);
	// While the parent held this write end, read would never report end of file.
	close(out[1]);
	if (err != 0) {
		close(out[0]);
		throw std::runtime_error("posix_spawn " + argv[0] + ": " +
					 std::to_string(err));
	}

	run_result r{-1, {}};
	char buf[4096];
	for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
		r.output.append(buf, static_cast<size_t>(n));
	close(out[0]);
	int ws;
	waitpid(pid, &ws, 0);
	// A child killed by signal 11 gives 139.
	r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
	return r;
}
