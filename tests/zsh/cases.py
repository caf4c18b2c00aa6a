#!/usr/bin/env python3
"""The zsh module's cases: those every shell's builtin shares, and its
own: zsh's ways to make PATH local or unexported, its path array, and
the bytes that zsh keeps in an encoding of its own, each of which must be
answered as the tool answers it.

usage: cases.py ZSH MODULE_DIR PATHHAS [VALGRIND]

An empty MODULE_DIR loads the module as a user does, from the folders zsh
itself looks in.
"""
import sys

import report
import shell_cases

# same ARG...: the module and the tool, given the same PATH and words,
# give the same status.
SAME = 'same() { pathhas "$@"; local s=$?; "$TOOL" "$@"; [[ $s == $? ]] || { print -r "$PATH / $*"; exit 1; }; }\n'
# Loads the module in every emulation, where module_path is a plain array,
# from MODULE_DIR first where it is set.
LOAD = '[[ -z $MODULE_DIR ]] || MODULE_PATH=$MODULE_DIR:$MODULE_PATH; zmodload pathhas || exit 90'
# In sh, ksh and bash emulation path is a plain array, not the search path.
IN_EMULATION = SAME + ('same /usr/bin; same; same /nowhere; path=(/nowhere); same /nowhere; PATH=; same; same x; '
                       'unset PATH; same; same /usr/bin')
# A trap that runs inside a call and calls pathhas itself, under a flood of
# signals: no answer may change.
TRAPPED = ('PATH=/found:${(l:3900::x:)}; trap "pathhas /elsewhere" USR1; '
           '{ repeat 100000 kill -USR1 $$ } 2>/dev/null & sender=$!; wrong=0; '
           'while kill -0 $sender 2>/dev/null; do repeat 100 { pathhas /found || ((wrong++)) }; done; '
           'wait; exit $wrong')
# A trap that re-sets a PATH of 240 KB, a hundred times in a second, while
# calls copy it: without signals queued, the trap frees the array that a
# call is reading. The sender and the trap use builtins alone.
RESET = ("zmodload zsh/zselect; a=(/found /d{00001..30000}) b=(/d{00001..30000} /found); path=($a) next=b; "
         "trap 'path=(${(P)next}); [[ $next == a ]] && next=b || next=a' USR1; "
         "{ repeat 100 { zselect -t 1; kill -USR1 $$ } } 2>/dev/null & sender=$!; wrong=0; "
         "while kill -0 $sender 2>/dev/null; do pathhas /found || ((wrong++)); done; wait; exit $wrong")
# Calls whose copies no long PATH takes through the end-to-end runs under
# memcheck: Meta bytes, empty arrays, a second call in the same shell, and
# a PATH of many entries, where a room short by a byte an entry shows.
WANT = 'want() { local w=$1; shift; pathhas "$@"; [[ $? == $w ]] || exit 1; }; '
CHECKED = WANT + ("PATH=/ab; want 0 /ab; PATH=$'/\\x9e'; want 3 $'/\\x9eB'; PATH=$'/a:/b\\x9e'; want 0 $'b\\x9e'; "
                  "path=(); want 3 /a; want 0; path=('' ''); want 0 :; want 3 ::; "
                  "path=(/a{1..100}); want 0 /a99:/a100; want 3 /a100:; exit 0")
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
    # zsh's own search path in every emulation and under every local path.
    ("sh emulation", '"$ZSH" --emulate sh -f -c "$LOAD; $IN_EMULATION"', 0),
    ("ksh emulation", '"$ZSH" --emulate ksh -f -c "$LOAD; $IN_EMULATION"', 0),
    ("bash emulation", '"$ZSH" --emulate bash -f -c "$LOAD; $IN_EMULATION"', 0),
    ("local -h path", SAME + 'f() { local -h path; same /usr/bin; same; same /nowhere; }; f', 0),
    ("local -h path, an array", SAME + 'f() { local -h path=(/nowhere); same /nowhere; same /usr/bin; }; f', 0),
    ("local -h path, a scalar", SAME + 'f() { local -h path=/opt/a; same /opt/a; }; export PATH=/opt/a; f', 0),
    ("local -h path, an integer", SAME + 'g() { local -hi path=5; same 5; same /usr/bin; }; g', 0),
    ("local -h PATH, unset", 'f() { local -h PATH; unset PATH; whence -p ls >/dev/null && pathhas /usr/bin; }; '
     'PATH=/usr/bin; f', 0),
    ("trap inside a call", TRAPPED, 0),
    ("trap re-sets a large PATH", RESET, 0),
    # Two calls in one shell: the second copies no byte of the first.
    ("second call, zsh's encoding", "PATH=/ab; pathhas /ab; PATH=$'/\\x9e'; pathhas $'/\\x9eB'", 3),
    ("second call, empty path", 'PATH=/abc; pathhas /abc; path=(); pathhas /a', 3),
    ("empty path array", 'path=(); pathhas x', 3),
    ("empty path array, no word", 'path=(); pathhas', 0),
    ("unloads", 'zmodload -u pathhas && [[ $(whence -w pathhas) != *": builtin" ]]', 0),
]


def main():
    zsh, module_dir, tool, valgrind = (sys.argv[1:] + [""])[:4]
    # zsh runs bash's lines of the limited cases as bash does.
    cases = CASES + shell_cases.limited() + shell_cases.in_malloc()
    if valgrind:
        cases = cases + [("under memcheck", '"$VALGRIND" -q --error-exitcode=99 "$ZSH" -f -c "$LOAD; $CHECKED"', 0)]
    elif shell_cases.UNDER_EMULATOR:
        print("the case under memcheck left out: the shell is emulated")
    else:
        report.left_out("the case under memcheck", "valgrind", "valgrind")
    shell_cases.run([zsh, "-f"], LOAD, cases, {"MODULE_DIR": module_dir, "TOOL": tool, "ZSH": zsh, "LOAD": LOAD,
                                              "IN_EMULATION": IN_EMULATION, "CHECKED": CHECKED, "VALGRIND": valgrind})


if __name__ == "__main__":
    main()
