#!/usr/bin/env python3
"""The bash builtin's cases: those every shell's builtin shares, and its
own.

usage: cases.py BASH BUILTIN_DIR PATHHAS

An empty BUILTIN_DIR loads the builtin as a user does, by its name alone.
"""
import sys

import shell_cases

CASES = shell_cases.SHARED + [
    ("unexported PATH", 'PATH=/opt/a; export -n PATH; pathhas /opt/a', 0),
    ("the tool does not see it", 'PATH=/opt/a; export -n PATH; "$TOOL" /opt/a', 3),
    # A local PATH with no value: no PATH in the function, where bash still
    # hands the outer one to the programs it starts.
    ("local PATH, no value", 'f() { local PATH; pathhas /usr/bin; }; PATH=/usr/bin; f', 3),
    ("the tool sees the outer", 'f() { local PATH; "$TOOL" /usr/bin; }; PATH=/usr/bin; f', 0),
    ("help", 'help pathhas | grep -q "Exit Status" && help pathhas | grep -qx "pathhas: pathhas DIRECTORY"', 0),
    # Gone, whatever pathhas the machine has installed beside it.
    ("unloads", 'enable -d pathhas && [ "$(type -t pathhas)" != builtin ]', 0),
]


def main():
    bash, builtin_dir, tool = sys.argv[1:]
    builtin = '"$BUILTIN_DIR/pathhas"' if builtin_dir else "pathhas"
    shell_cases.run([bash, "--norc", "--noprofile"], "enable -f %s pathhas || exit 90" % builtin,
                    CASES + shell_cases.limited() + shell_cases.in_malloc(),
                    {"BUILTIN_DIR": builtin_dir, "TOOL": tool})


if __name__ == "__main__":
    main()
