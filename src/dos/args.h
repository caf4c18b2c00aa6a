#ifndef DOS_ARGS_H
#define DOS_ARGS_H

// Used by the start-up code, which hands both to main.
extern "C" {

// Room for the program's name, the most arguments a 126-byte command tail
// holds, and the closing null pointer.
extern char *dos_argv[1 + 64 + 1];

// Splits the command tail in the PSP into argv, in place, and gives the
// argument count, the program's name included.
int dos_split_args(char *argv[]);
}

#endif
