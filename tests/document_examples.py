#!/usr/bin/env python3
"""Runs the examples of README.md and of the manual page as they are
written there, so that a changed example is a tested example. Each is
marked in the source by a comment before its block, in the README an HTML
comment, in the manual a roff one (.\\" example: ...):

  <!-- example: profile SHELLS DIR -->    run twice in a fresh shell of each
                                         of SHELLS: DIR is added by the first
                                         run, and not again by the second;
                                         where PATH holds DIR already, both
                                         leave it as it was
  <!-- example: guarded SHELLS DIR -->    the same, with pathhas installed
                                         and without, and never a message
  <!-- example: entry SHELLS DIR -->      prints "DIR is an entry"
  <!-- example: cmd DIR -->               as profile, in a cmd batch file
  <!-- example: cmd-entry DIR -->         as entry, in a cmd batch file
  <!-- example: dos DIR -->               as profile, in a DOS batch file

usage: document_examples.py shells PATHHAS DOCUMENT...
       document_examples.py cmd WINE pathhas.exe DOCUMENT...
       document_examples.py dos DOSBOX PATHHAS.COM DOCUMENT...
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

import dosbox
import report
import wine

MARKED = re.compile(r"<!-- example: (\S+) (.*?) -->\n```\w*\n(.*?)```", re.S)
MARKED_PAGE = re.compile(r'^\.\\" example: (\S+) (.*?)\n\.Bd -literal[^\n]*\n(.*?)^\.Ed$', re.S | re.M)
# What the manual's literal blocks escape.
ROFF = (("\\e", "\\"), ("\\&", ""), ("\\(dq", '"'), ("\\-", "-"))


def examples(documents, kinds):
    for document in documents:
        text = pathlib.Path(document).read_text()
        if document.endswith(".md"):
            found = MARKED.findall(text)
        else:
            found = []
            for kind, rest, block in MARKED_PAGE.findall(text):
                for escaped, plain in ROFF:
                    block = block.replace(escaped, plain)
                found.append((kind, rest, block))
        for kind, rest, block in found:
            if kind in kinds:
                yield kind, rest, block


def shell_command(shell, block, times):
    """The shell, started afresh without the user's files, running the
    block so many times, printing PATH after each."""
    if shell == "fish":
        return ["fish", "--no-config", "-c", (block + "\nstring join : $PATH\n") * times]
    start = {"zsh": ["zsh", "-f"]}.get(shell, [shell])
    return start + ["-c", (block + '\nprintf "%s\\n" "$PATH"\n') * times]


def run_shells(documents, pathhas):
    failures = []
    n = 0
    tool_dir = str(pathlib.Path(pathhas).resolve().parent)
    for kind, rest, block in examples(documents, ("profile", "guarded", "entry")):
        shells, directory = rest.split(" ", 1)
        for shell in shells.split(","):
            with tempfile.TemporaryDirectory() as home:
                wanted = directory.replace("$HOME", home)
                paths = [tool_dir + ":/usr/bin:/bin"]
                if kind == "guarded":
                    paths.append("/usr/bin:/bin")  # where pathhas is not installed
                # The bash builtin, found where PATHHAS_LOADABLES says, where
                # the tool is not.
                env = {"HOME": home}
                if shell == "bash" and "enable -f" in block and "PATHHAS_LOADABLES" in os.environ:
                    env["BASH_LOADABLES_PATH"] = os.environ["PATHHAS_LOADABLES"]
                    paths.append("/usr/bin:/bin")
                if kind != "entry":
                    paths += [wanted + ":" + p for p in paths]  # where it is there already
                for path in paths:
                    n += 1
                    times = 1 if kind == "entry" else 2
                    r = subprocess.run(shell_command(shell, block, times), env=dict(env, PATH=path),
                                       capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)
                    what = "%s %s in %s with PATH=%s" % (kind, directory, shell, path)
                    lines = r.stdout.splitlines()
                    if kind == "entry":
                        ok = "%s is an entry" % wanted in lines
                    elif path.startswith(wanted + ":"):
                        ok = lines == [path, path]  # left as it was
                    else:
                        # added by the first run, and not again by the second
                        ok = len(lines) == 2 and all(line.split(":").count(wanted) == 1 for line in lines)
                    if r.returncode != 0 or r.stderr or not ok:
                        failures.append("%s: status %d, out %r, err %r" % (what, r.returncode, r.stdout, r.stderr))
    return n, failures


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def run_cmd(documents, runner, exe):
    failures = []
    n = 0
    with tempfile.TemporaryDirectory() as tmp, wine.waited_for(runner):
        work = pathlib.Path(tmp)
        (work / "pathhas.exe").write_bytes(pathlib.Path(exe).read_bytes())
        # pathhas.exe is found through Path, as an installed one would be.
        found = dict(WINEPATH=windows_path(work))
        wine.run(runner, ["cmd", "/c", "mkdir", "C:\\Program Files\\Tool\\bin"], work, **found)
        for kind, directory, block in examples(documents, ("cmd", "cmd-entry")):
            lines = block.splitlines()
            # As written, and where Path holds the directory already.
            starts = [[]] if kind == "cmd-entry" else [[], ['set "PATH=%%PATH%%;%s"' % directory]]
            for start in starts:
                n += 1
                body = lines if kind == "cmd-entry" else start + lines + ["echo %PATH%>R1.TXT"] + lines
                name = "EX%d.BAT" % n
                (work / name).write_bytes("\r\n".join(["@echo off"] + body + ["echo %PATH%>R2.TXT"]).encode() + b"\r\n")
                out = wine.run(runner, ["cmd", "/c", name], work, capture=True, **found).stdout.decode("latin-1")
                if kind == "cmd-entry":
                    ok = "%s is an entry" % directory in out.splitlines()
                else:
                    # added once at most, and not again by the second run
                    paths = [(work / r).read_bytes().decode("latin-1").strip() for r in ("R1.TXT", "R2.TXT")]
                    ok = paths[0] == paths[1] and [e.lower() for e in paths[0].split(";")].count(directory.lower()) == 1
                if not ok:
                    failures.append("%s %s %s: out %r" % (kind, directory, start, out))
    return n, failures


def run_dos(documents, runner, com):
    failures = []
    runs = [(directory, block, start) for _, directory, block in examples(documents, ("dos",))
            # as written, and where PATH holds the directory already
            for start in ([], ["SET PATH=%%PATH%%;%s" % directory])]
    for directory, block, start in runs:
        with tempfile.TemporaryDirectory() as tmp:
            work = pathlib.Path(tmp)
            (work / "PATHHAS.COM").write_bytes(pathlib.Path(com).read_bytes())
            lines = block.splitlines()
            body = ["@ECHO OFF"] + start + lines + ["ECHO %PATH%>R1.TXT"] + lines + ["ECHO %PATH%>R2.TXT", "EXIT"]
            (work / "EX.BAT").write_bytes("\r\n".join(body).encode() + b"\r\n")
            dosbox.run(runner, work, "EX.BAT")
            # added once at most, and not again by the second run
            paths = [(work / r).read_bytes().decode("latin-1").strip() for r in ("R1.TXT", "R2.TXT")]
            if paths[0] != paths[1] or paths[0].split(";").count(directory) != 1:
                failures.append("dos %s %s: PATH %r" % (directory, start, paths))
    return len(runs), failures


KINDS = {"shells": ("profile", "guarded", "entry"), "cmd": ("cmd", "cmd-entry"), "dos": ("dos",)}


def main():
    kind, *rest = sys.argv[1:]
    runs = {"shells": run_shells, "cmd": run_cmd, "dos": run_dos}
    tools = 1 if kind == "shells" else 2
    documents = rest[tools:]
    for document in documents:
        if next(examples([document], KINDS[kind]), None) is None:
            sys.exit("no examples of kind %s in %s" % (kind, document))
    count, failures = runs[kind](documents, *rest[:tools])
    report.finish(failures, count)


if __name__ == "__main__":
    main()
