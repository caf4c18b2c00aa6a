#!/usr/bin/env python3
"""Tab completion of pathhas in bash, zsh and fish, each through the
shell's own machinery, from the files given: bash calls the function that
`complete -p pathhas` names with COMP_WORDS and COMP_CWORD as bash would
set them; zsh runs its completion system in a terminal of zsh/zpty; fish
answers `complete -C`. None reads a file that the machine has installed.
Each row of the one table is a line typed in a folder of directories and
files whose names trip the careless, and the directories each shell must
offer for the word at its end: none of them files, none once the argument
is past.

Installed, each shell's file lies where that shell looks under the
prefix: LAYOUT is "prefix", as cmake --install and the .rpm put it, or
"deb", as the .deb does, under ROOT, the prefix (the /usr of a package).
--files prints those files' names.

usage: completion.py BASH ZSH FISH BASH_FILE ZSH_DIR FISH_DIR
       completion.py --under ROOT LAYOUT   (the shells found in PATH)
       completion.py --files LAYOUT
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

import report

SHELLS = ("bash", "zsh", "fish")
# Where bash's, zsh's and fish's files lie under a prefix, in each layout.
LAYOUTS = {
    "prefix": ["share/bash-completion/completions/pathhas", "share/zsh/site-functions/_pathhas",
               "share/fish/vendor_completions.d/pathhas.fish"],
    "deb": ["share/bash-completion/completions/pathhas", "share/zsh/vendor-completions/_pathhas",
            "share/fish/vendor_completions.d/pathhas.fish"],
}

# (what, line, directories offered)
ROWS = [
    ("a blank in a name", "pathhas a", ["a dir"]),
    ("a * in a name, a file beside", "pathhas g", ["g*", "good"]),
    ("a * typed", "pathhas g\\*", ["g*"]),
    ("every directory", "pathhas ", ["a dir", "g*", "good"]),
    ("after a colon", "pathhas /x:/y:g", ["/x:/y:g*", "/x:/y:good"]),
    ("no directory, a file", "pathhas z", []),
    ("no directory, a file, after a colon", "pathhas /x:z", []),
    ("a second argument", "pathhas good g", []),
    ("a second, empty", "pathhas good ", []),
]
DIRECTORIES = ["a dir", "g*", "good"]
FILES = ["gfile", "goodfile", "a file", "zfile"]

# bash: COMP_WORDS as bash splits a line, at blanks and at each colon, a
# word of its own; the function that complete names, called at its end.
BASH = r'''
source "$1"
spec=$(complete -p pathhas) || exit 90
[[ $spec == *" -o filenames "* ]] || { echo "not -o filenames: $spec"; exit 91; }
function=${spec##* -F }; function=${function%% *}
eval "COMP_WORDS=($2)"
COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$3 COMP_POINT=${#3}
"$function"
printf '%s\n' "${COMPREPLY[@]}"
'''

# zsh: a line typed in an interactive zsh, then a widget that completes it
# with every match inserted and prints the buffer.
ZSH = r'''
zmodload zsh/zpty
zpty z "TERM=dumb zsh -f -i"
zpty -w z "fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w z 'all() { compstate[insert]=all; }; shown() { comppostfuncs=(all); zle complete-word;'\
' print -rn -- $'"'"'\nBUFFER<'"'"'$BUFFER$'"'"'>\n'"'"'; zle kill-whole-line; }; zle -N shown; bindkey "^T" shown'
zpty -w -n z "$2"$'\C-t'
zpty -r -m z out '*BUFFER<*>'$'\r'
print -r -- "${${out##*BUFFER<}%%>*}"
zpty -d z
'''


def bash_words(line):
    words = []
    for word in line.split(" "):
        words += [w for w in re.split("(:)", word) if w] or [""]
    return " ".join(shlex.quote(w) for w in words)


def offered(shell, kind, files, line, cwd):
    """The directories the shell offers at the end of line, as names, with
    no quoting and no trailing slash."""
    if kind == "bash":
        out = run([shell, "--norc", "--noprofile", "-c", BASH, "-", files, bash_words(line), line], cwd)
        # What bash leaves before the word it completes, as a word of its own.
        last = line.split(" ")[-1]
        return [last[:last.rfind(":") + 1] + w for w in out.splitlines() if w]
    if kind == "zsh":
        out = run([shell, "-f", "-c", ZSH, "-", files, line], cwd).strip()
        typed = shlex.split(line)
        if out == line.rstrip():
            return []
        before = typed if line.endswith(" ") else typed[:-1]
        return [w.rstrip("/") for w in shlex.split(out)[len(before):]]
    # Only the file given, never one that the machine has installed.
    out = run([shell, "--no-config", "-c", "set -g fish_complete_path $argv[1]; source $argv[1]/pathhas.fish; "
               "complete -C $argv[2]", files, line], cwd)
    return [w.split("\t")[0].rstrip("/") for w in out.splitlines()]


def run(argv, cwd):
    r = subprocess.run(argv, cwd=cwd, capture_output=True, text=True, timeout=30, stdin=subprocess.DEVNULL,
                       env=dict(os.environ, HOME=cwd))
    if r.returncode != 0 or r.stderr:
        raise RuntimeError("status %d: %s%s" % (r.returncode, r.stdout, r.stderr))
    return r.stdout


def main():
    failures, count = [], 0
    if sys.argv[1] == "--files":
        print("\n".join(LAYOUTS[sys.argv[2]]))
        return
    if sys.argv[1] == "--under":
        root, layout = sys.argv[2:]
        files = [os.path.join(root, f) for f in LAYOUTS[layout]]
        failures += ["no %s" % f for f in files if not os.path.isfile(f)]
        count = len(files)
        programs = [shutil.which(s) for s in SHELLS]
        # bash is given its file, zsh and fish the folders of theirs.
        places = files[:1] + [os.path.dirname(f) for f in files[1:]]
    else:
        programs, places = sys.argv[1:4], [os.path.abspath(f) for f in sys.argv[4:]]
    shells = [s for s in zip(SHELLS, programs, places) if s[1]]
    for shell, program, _ in zip(SHELLS, programs, places):
        if not program:
            report.left_out("Tab completion in " + shell, shell, shell)
    with tempfile.TemporaryDirectory() as folder:
        for name in DIRECTORIES:
            os.mkdir(os.path.join(folder, name))
        for name in FILES:
            open(os.path.join(folder, name), "w").close()
        for kind, shell, files in shells:
            for what, line, want in ROWS:
                try:
                    got = sorted(offered(shell, kind, files, line, folder))
                except (RuntimeError, subprocess.TimeoutExpired) as e:
                    got = str(e)
                if got != sorted(want):
                    failures.append("%s, %s: %r offers %r, not %r" % (kind, what, line, got, want))
    report.finish(failures, count + len(shells) * len(ROWS), "checks")


if __name__ == "__main__":
    main()
