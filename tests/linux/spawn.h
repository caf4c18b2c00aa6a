// Starting the built tool as its own process, for the end-to-end runs.
#ifndef SPAWN_H
#define SPAWN_H

#include <sys/resource.h>

#include <string>
#include <vector>

struct run_result {
	int status;         // exit status, or 128 + signal number
	std::string output; // all it wrote to stdout and stderr
};

// Runs the built pathhas with exactly these arguments after its name and
// exactly this environment, stdin empty; with a data_limit, RLIMIT_DATA is
// set to it in the child (the heap and private mappings, not the stack).
run_result run_pathhas(const std::vector<std::string> &args,
		       const std::vector<std::string> &env,
		       rlim_t data_limit = 0);

#endif
