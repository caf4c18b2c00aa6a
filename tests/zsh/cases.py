#!/usr/bin/env python3
"""The zsh module's cases: those it shares with bash's builtin, and its
own: zsh's ways to make PATH local or unexported, its path array, and
the bytes that zsh keeps in an encoding of its own, each of which must be
answered as the tool answers it.

usage: cases.py ZSH MODULE_DIR PATHHAS
"""
import sys

import shell_cases

# same ARG...: the module and the tool, given the same PATH and words,
# give the same status.
SAME = 'same() { pathhas "$@"; local s=$?; "$TOOL" "$@"; [[ $s == $? ]] || { print -r "$PATH / $*"; exit 1 } }\n'
# Each byte that zsh writes as Meta and the byte xored with 32, and that
# byte.
PAIRS = " ".join("$'\\x%02x' $'\\x%02x'" % (b, b ^ 0x20) for b in range(0x83, 0xA0))

CASES = shell_cases.SHARED + [
    ("unexported PATH", 'PATH=/opt/a; typeset +x PATH; pathhas /opt/a', 0),
    ("the tool does not see it", 'PATH=/opt/a; typeset +x PATH; "$TOOL" /opt/a', 3),
    ("typeset PATH", 'f() { typeset PATH=/opt/b; pathhas /opt/b; }; PATH=/opt/a; f', 0),
    ("local path", 'f() { local path=(/opt/p /opt/q); pathhas /opt/p:/opt/q; }; PATH=/opt/a; f', 0),
    ("after local path", 'f() { local path=(/opt/p); :; }; PATH=/opt/a; f; pathhas /opt/p', 3),
    ("zsh's encoding", "PATH=$'/o/\\x9e'; pathhas $'\\xbe'", 3),
    ("zsh's encoding, found", "PATH=$'/o/\\x9e'; pathhas $'/O/\\x9e'", 0),
    ("every byte zsh encodes", SAME + 'for c d in %s; do PATH=/o/$c; same $d; same $c; same /o/$c; '
     'same $\'\\x83\'$d; PATH=/o/$d; same $c; same $d; done' % PAIRS, 0),
    ("NUL", SAME + "PATH=$'/o\\0x'; same x; same /o; same $'/o\\0y'; PATH=/o; same $'/o\\0y'; same $'\\0'", 0),
    ("empty entries", SAME + 'for p in : :: a: :a a::b; do PATH=$p; for w in : :: a a: :a ::b; do same $w; done; done',
     0),
    ("PATH and word unchanged", "PATH=$'/o/\\x9e A'; w=$'\\x9e a'; pathhas $w; "
     "[[ $PATH == $'/o/\\x9e A' && $w == $'\\x9e a' ]]", 0),
    ("unloads", 'zmodload -u pathhas && [[ $(whence -w pathhas) != *": builtin" ]]', 0),
]


def main():
    zsh, module_dir, tool = sys.argv[1:]
    shell_cases.run([zsh, "-f"], 'module_path=("$MODULE_DIR" $module_path); zmodload pathhas || exit 90', CASES,
                    {"MODULE_DIR": module_dir, "TOOL": tool})


if __name__ == "__main__":
    main()
