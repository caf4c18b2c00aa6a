#!/usr/bin/env python3
"""pathhas.exe started by run_cases.exe under wine, with exact command
lines and environment blocks, which no batch file can write: text outside
the BMP and lone surrogates go in as they are, in UTF-16. Then the checked
build, whose Nth allocation fails.

usage: exact_cases.py WINE pathhas.exe pathhas_checked.exe run_cases.exe
"""
import pathlib
import struct
import sys
import tempfile

import batch
import end_to_end_cases
import report
import wine

# Windows names its variables without regard to case.
CANNOT = {"other-case"}


def shared():
    """The shared cases, whose bytes stand for the characters of code page
    437, as the batch files' do."""
    return [("pathhas.exe", ("pathhas.exe " + end_to_end_cases.command_tail(c.args).decode("cp437")).rstrip(),
             [v.decode("cp437") for v in c.env], c.status)
            for c in end_to_end_cases.runnable(CANNOT)]


# (program; command line; variables; status)
EMOJI = "\U0001F600"
CASES = shared() + [
    ("pathhas.exe", "pathhas.exe", ["Path="], 0),
    ("pathhas.exe", "pathhas.exe c:\\dos", ["path=C:\\DOS"], 0),
    ("pathhas.exe", "pathhas.exe c:\\dos", ["X=1", "PATH=C:\\DOS"], 0),
    ("pathhas.exe", "pathhas.exe C:\\A", ["Path=C:\\A", "PATH=C:\\B"], 0),
    ("pathhas.exe", "pathhas.exe C:\\B", ["Path=C:\\A", "PATH=C:\\B"], 3),
    ("pathhas.exe", '"pathhas.exe" "C:\\Program Files\\Tool"', ["Path=C:\\PROGRAMFILES\\TOOL"], 0),
    ("pathhas.exe", "pathhas.exe C:\\" + EMOJI, ["Path=C:\\" + EMOJI], 0),
    ("pathhas.exe", "pathhas.exe C:\\\U0001F601", ["Path=C:\\" + EMOJI], 3),
    ("pathhas.exe", "pathhas.exe C:\\\ud800X", ["Path=C:\\\ud800X"], 0),
    ("pathhas.exe", "pathhas.exe C:\\\udc00X", ["Path=C:\\\ud800X"], 3),
    ("pathhas.exe", "pathhas.exe C:\\\udc00", ["Path=C:\\\udc00"], 0),
    ("pathhas.exe", "pathhas.exe C:\\\ud800", ["Path=C:\\" + EMOJI], 3),
    ("pathhas.exe", "pathhas.exe \ud83d", ["Path=C:\\\ude00\ud83d"], 0),
]
# The checked build: its Nth allocation fails, for every N the run makes
# (six with one argument, five for an empty Path and none), then none.
CASES += [("pathhas_checked.exe", "pathhas_checked.exe C:\\DOS", ["Path=C:\\DOS", "PATHHAS_FAIL_ALLOC=%d" % n],
           4 if n <= 6 else 0) for n in range(1, 8)]
CASES += [("pathhas_checked.exe", "pathhas_checked.exe", ["Path=", "PATHHAS_FAIL_ALLOC=%d" % n],
           4 if n <= 5 else 0) for n in range(1, 7)]


def text(t):
    """A text as run_cases.exe reads it: its length in bytes, its UTF-16."""
    data = t.encode("utf-16-le", "surrogatepass")
    return struct.pack("<I", len(data)) + data


def main():
    runner, exe, checked, driver = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp, wine.waited_for(runner):
        work = pathlib.Path(tmp)
        for name, source in (("pathhas.exe", exe), ("pathhas_checked.exe", checked), ("run_cases.exe", driver)):
            (work / name).write_bytes(pathlib.Path(source).read_bytes())
        (work / "CASES.DAT").write_bytes(b"".join(
            text(program) + text(command_line) + text("".join(v + "\0" for v in variables) + "\0")
            for program, command_line, variables, _ in CASES))
        wine.run(runner, ["run_cases.exe", "CASES.DAT", "R.TXT"], work).check_returncode()
        got = batch.statuses((work / "R.TXT").read_bytes(), len(CASES))
    shown = [([v.encode("utf-8", "backslashreplace") for v in variables],
              command_line.encode("utf-8", "backslashreplace"), want)
             for _, command_line, variables, want in CASES]
    report.finish(batch.failures(shown, got), len(CASES), "cases")


if __name__ == "__main__":
    main()
