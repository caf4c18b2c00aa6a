#ifndef EXIT_STATUS_H
#define EXIT_STATUS_H

// The tool's only output.
enum exit_status {
	status_found = 0,
	status_not_found = 3,
	status_no_memory = 4
};

#endif
