"""How a shell's builtin of pathhas differs from the tool, and what it must
leave as it was: each case a script run in a fresh shell that has loaded
the builtin, with the status it must end with and nothing on its error
output. PATH is the shell's own variable, exported or not, and no call may
change it; $TOOL is the tool, for what it answers instead. The cases here
are written in the language that the front ends' shells share today, with
local, printf -v, $'...' and ((...)), so a shell without them needs cases
of its own; each shell's driver adds its own.

A case is (what, script, status), or (what, script, status, environment)
with what that case adds to the environment.
"""
import os
import subprocess

import report

SHARED = [
    ("exported PATH", 'export PATH=/opt/a; pathhas /OPT/A', 0),
    ("function-local PATH", 'f() { local PATH=/opt/b; pathhas /opt/b; }; PATH=/opt/a; f', 0),
    ("after the function", 'f() { local PATH=/opt/b; :; }; PATH=/opt/a; f; pathhas /opt/b', 3),
    ("temporary assignment", 'PATH=/opt/a; PATH=/opt/c pathhas /opt/c', 0),
    ("after the assignment", 'PATH=/opt/a; PATH=/opt/c pathhas /opt/c; pathhas /opt/c', 3),
    ("unset PATH", 'unset PATH; pathhas /opt/a', 3),
    ("unset PATH, no word", 'unset PATH; pathhas', 3),
    ("empty PATH, no word", 'PATH=; pathhas', 0),
    ("empty PATH, a word", 'PATH=; pathhas x', 3),
    ("two words", 'PATH=/opt/a; pathhas /x /y', 0),
    ("-- is a word", 'PATH=/opt/a; pathhas -- /x', 0),
    ("an option is a word", 'PATH=/opt/a; pathhas --help', 3),
    ("found in PATH", 'PATH=/opt/my-helper/bin; pathhas -h', 0),
    # The shell's memory stays as it was: its PATH and the word.
    ("PATH unchanged", 'PATH="/o pt/a\tb"; pathhas "/O PT/AB"; [ "$PATH" = "/o pt/a\tb" ]', 0),
    ("word unchanged", 'PATH=/A; w="/ a"; pathhas "$w"; [ "$w" = "/ a" ]', 0),
    ("high bytes", "PATH=$'/\\xe9'; pathhas $'/\\xc9'", 3),
]

# Whether the shell is one that an emulator runs, as PATHHAS_EMULATED in
# the environment says.
UNDER_EMULATOR = bool(os.environ.get("PATHHAS_EMULATED"))

# Cases that hold the shell to a limit of its memory, in bash's language,
# which no shell that an emulator runs keeps: qemu-user takes the limit
# and does not apply it.
LIMITED = [
    # No memory for the copies: 4, and the shell runs on to its own exit.
    ("no memory", 'printf -v PATH "%020000000d" 0; read -r pages _ </proc/$$/statm; '
     'ulimit -v $((pages * 4 + 8192)); pathhas 0; s=$?; [ $s = 4 ] && exit 44; exit $s', 44),
    # Each call frees its copies: a thousand calls with copies of 100 KB
    # fit in 32 MiB more than the shell holds.
    ("no leak", 'printf -v PATH "%0100000d" 0; read -r pages _ </proc/$$/statm; '
     'ulimit -v $((pages * 4 + 32768)); for ((i = 0; i < 1000; i++)); do pathhas "$PATH" || exit; done', 0),
]


def limited():
    """The LIMITED cases, for a driver whose shell speaks their language,
    but where an emulator runs it."""
    if UNDER_EMULATOR:
        print("the cases under a limit of memory left out: the shell is emulated")
        return []
    return LIMITED


# A trap that the shell would run inside the builtin's own mallocs and
# frees, with signal_in_malloc.c preloaded: that raises a signal in each,
# which must wait for the call to end, as the trap allocates. In bash's
# language.
IN_MALLOC = [
    ("trap inside its allocations", 'n=0; trap \'n=$((n + 1)); x=$RANDOM$n\' USR1; PATH=/opt/a; '
     'pathhas /opt/a && pathhas /opt/a /x && ! pathhas /x; s=$?; [ $n -gt 0 ] && exit $s', 0),
]


def in_malloc():
    """The IN_MALLOC cases, each with the file that raises its signals
    preloaded, where this machine's shell runs natively and a build made
    that file: its tests name it in PATHHAS_SIGNAL_IN_MALLOC, where an
    installed package's are run without one."""
    what = "the cases of a trap inside the builtin's allocations left out"
    if UNDER_EMULATOR:
        print(what + ": the shell is emulated")
        return []
    preload = os.environ.get("PATHHAS_SIGNAL_IN_MALLOC")
    if not preload:
        print(what + ": no build's signal_in_malloc named in PATHHAS_SIGNAL_IN_MALLOC")
        return []
    return [case + ({"LD_PRELOAD": preload},) for case in IN_MALLOC]


def run(shell, load, cases, env):
    """Runs each case in a fresh shell, started as the list shell, after
    the lines load that load the builtin, and with the environment of its
    fourth item added where it has one; exits with the tally."""
    failures = []
    for what, script, want, *added in cases:
        case_env = dict(env, PATH="/usr/bin:/bin", **(added[0] if added else {}))
        r = subprocess.run(shell + ["-c", load + "\n" + script], env=case_env, capture_output=True, timeout=60)
        if r.returncode != want or r.stderr:
            failures.append("%s: status %d, expected %d, err %r" % (what, r.returncode, want, r.stderr))
    report.finish(failures, len(cases), "cases")
