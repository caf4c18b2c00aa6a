#!/usr/bin/env python3
"""Runs the examples of README.md as they are written there, so that a
changed example is a tested example. Each is marked in the README's source
by a comment before its block:

  <!-- example: profile SHELLS DIR -->    run twice in a fresh shell of each
                                         of SHELLS: DIR is added by the first
                                         run, and not again by the second
  <!-- example: guarded SHELLS DIR -->    the same, with pathhas installed
                                         and without, and never a message
  <!-- example: entry SHELLS DIR -->      prints "DIR is an entry"
  <!-- example: cmd DIR -->               as profile, in a cmd batch file
  <!-- example: cmd-entry DIR -->         as entry, in a cmd batch file
  <!-- example: dos DIR -->               as profile, in a DOS batch file

usage: readme_examples.py shells README.md PATHHAS
       readme_examples.py cmd README.md WINE pathhas.exe
       readme_examples.py dos README.md DOSBOX PATHHAS.COM
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

import wine_prefix

MARKED = re.compile(r"<!-- example: (\S+) (.*?) -->\n```\w*\n(.*?)```", re.S)


def examples(readme, kinds):
    for kind, rest, block in MARKED.findall(pathlib.Path(readme).read_text()):
        if kind in kinds:
            yield kind, rest, block


def shell_command(shell, block, times):
    """The shell, started afresh without the user's files, running the
    block so many times, printing PATH after each."""
    if shell == "fish":
        return ["fish", "--no-config", "-c", (block + "\nstring join : $PATH\n") * times]
    start = {"zsh": ["zsh", "-f"]}.get(shell, [shell])
    return start + ["-c", (block + '\nprintf "%s\\n" "$PATH"\n') * times]


def run_shells(readme, pathhas):
    failures = []
    tool_dir = str(pathlib.Path(pathhas).resolve().parent)
    for kind, rest, block in examples(readme, ("profile", "guarded", "entry")):
        shells, directory = rest.split(" ", 1)
        for shell in shells.split(","):
            with tempfile.TemporaryDirectory() as home:
                wanted = directory.replace("$HOME", home)
                paths = [tool_dir + ":/usr/bin:/bin"]
                if kind == "guarded":
                    paths.append("/usr/bin:/bin")  # where pathhas is not installed
                for path in paths:
                    times = 1 if kind == "entry" else 2
                    r = subprocess.run(shell_command(shell, block, times), env={"HOME": home, "PATH": path},
                                       capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)
                    what = "%s %s in %s with PATH=%s" % (kind, directory, shell, path)
                    lines = r.stdout.splitlines()
                    if kind == "entry":
                        ok = "%s is an entry" % wanted in lines
                    else:
                        # added by the first run, and not again by the second
                        ok = len(lines) == 2 and all(line.split(":").count(wanted) == 1 for line in lines)
                    if r.returncode != 0 or r.stderr or not ok:
                        failures.append("%s: status %d, out %r, err %r" % (what, r.returncode, r.stdout, r.stderr))
    return failures


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def run_cmd(readme, wine, exe):
    failures = []
    with tempfile.TemporaryDirectory() as tmp, wine_prefix.waited_for(wine):
        work = pathlib.Path(tmp)
        (work / "pathhas.exe").write_bytes(pathlib.Path(exe).read_bytes())
        # pathhas.exe is found through Path, as an installed one would be.
        env = wine_prefix.environment(WINEPATH=windows_path(work))
        quiet = dict(env=env, cwd=work, stdin=subprocess.DEVNULL, timeout=300)
        subprocess.run([wine, "cmd", "/c", "mkdir", "C:\\Program Files\\Tool\\bin"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **quiet)
        for n, (kind, directory, block) in enumerate(examples(readme, ("cmd", "cmd-entry"))):
            lines = block.splitlines()
            body = lines if kind == "cmd-entry" else lines + ["echo %PATH%>R1.TXT"] + lines
            name = "EX%d.BAT" % n
            (work / name).write_bytes("\r\n".join(["@echo off"] + body + ["echo %PATH%>R2.TXT"]).encode() + b"\r\n")
            r = subprocess.run([wine, "cmd", "/c", name], capture_output=True, **quiet)
            out = r.stdout.decode("latin-1")
            if kind == "cmd-entry":
                ok = "%s is an entry" % directory in out.splitlines()
            else:
                # added by the first run, and not again by the second
                ok = all([e.lower() for e in (work / r).read_bytes().decode("latin-1").strip().split(";")]
                         .count(directory.lower()) == 1 for r in ("R1.TXT", "R2.TXT"))
            if not ok:
                failures.append("%s %s: out %r" % (kind, directory, out))
    return failures


def run_dos(readme, dosbox, com):
    failures = []
    for kind, directory, block in examples(readme, ("dos",)):
        with tempfile.TemporaryDirectory() as tmp:
            work = pathlib.Path(tmp)
            (work / "PATHHAS.COM").write_bytes(pathlib.Path(com).read_bytes())
            lines = block.splitlines()
            (work / "EX.BAT").write_bytes("\r\n".join(
                ["@ECHO OFF"] + lines + ["ECHO %PATH%>R1.TXT"] + lines + ["ECHO %PATH%>R2.TXT", "EXIT"]).encode() + b"\r\n")
            env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=str(work))
            subprocess.run([dosbox, "-noconsole", "-c", "mount c " + str(work), "-c", "c:", "-c", "EX.BAT"],
                           env=env, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           stdin=subprocess.DEVNULL, timeout=300, check=True)
            # added by the first run, and not again by the second
            paths = [(work / r).read_bytes().decode("latin-1").strip() for r in ("R1.TXT", "R2.TXT")]
            if any(p.split(";").count(directory) != 1 for p in paths):
                failures.append("%s %s: PATH %r" % (kind, directory, paths))
    return failures


def main():
    kind, readme, *tools = sys.argv[1:]
    runs = {"shells": run_shells, "cmd": run_cmd, "dos": run_dos}
    kinds = {"shells": ("profile", "guarded", "entry"), "cmd": ("cmd", "cmd-entry"), "dos": ("dos",)}
    count = sum(1 for _ in examples(readme, kinds[kind]))
    if count == 0:
        sys.exit("no examples of kind %s in %s" % (kind, readme))
    failures = runs[kind](readme, *tools)
    for f in failures:
        print(f)
    print("%d examples: %d passed, %d failed" % (count, count - min(count, len(failures)), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
