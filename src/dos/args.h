#ifndef DOS_ARGS_H
#define DOS_ARGS_H

// Room for the program's name, the most arguments a 127-byte command tail
// holds, and the closing null pointer.
extern "C" char *dos_argv[1 + 64 + 1];

// Splits the command tail in the PSP into dos_argv, in place, and gives the
// argument count, the program's name included.
extern "C" int dos_split_args(char *argv[]);

#endif
