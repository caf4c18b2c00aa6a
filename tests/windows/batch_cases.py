#!/usr/bin/env python3
"""pathhas.exe under wine, case by case from a cmd batch file that records
%ERRORLEVEL% after each, then run by wine directly with arguments and a
Path that no batch file in the OEM code page can hold.

usage: batch_cases.py WINE pathhas.exe
"""
import pathlib
import sys
import tempfile

import batch
import report
import wine

path = batch.path

# Windows calls the variable Path. The batch file is read in the OEM code
# page, 437 under wine, as the shared cases' bytes are written.
CASES = batch.shared() + [
    (batch.NO_PATH + [b"Path=C:\\DOS"], b"c:\\dos", 0),
    (batch.NO_PATH + [b"Path=C:\\DOS"], b"C:\\UTIL", 3),
    # The C runtime takes a backslash before a quote for a quote.
    (path(b"C:\\TOOL\\"), b'"C:\\TOOL\\"', 3),
    (path(b"C:\\TOOL\\"), b'"C:\\TOOL\\\\"', 0),
    (path(b"C:\\TOOL\\"), b'"C:\\TOOL"', 0),
]

# (WINEPATH, which wine puts first in the Windows PATH; argument; status),
# passed from here as UTF-8, which wine turns into UTF-16 unchanged. The
# directories differ only in characters outside any ANSI code page.
DIRECT = [
    ("C:\\Мир", "C:\\Пир", 3),
    ("C:\\Мир", "c:\\Мир", 0),
    ("C:\\Мир", "C:\\мир", 3),
    ("C:\\東京", "C:\\京東", 3),
    ("C:\\東京", "c:\\東京", 0),
    ("C:\\😀", "C:\\😁", 3),
    ("C:\\😀", "C:\\😀", 0),
]


def record(n):
    return [b"ECHO %d %%ERRORLEVEL%% >>R.TXT" % n]


def main():
    runner, exe = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp, wine.waited_for(runner):
        work = pathlib.Path(tmp)
        (work / "pathhas.exe").write_bytes(pathlib.Path(exe).read_bytes())
        (work / "CASES.BAT").write_bytes(batch.batch(b"pathhas.exe", CASES, record))
        wine.run_batch(runner, ["cmd", "/c", "CASES.BAT"], work, fresh=[work / "R.TXT"]).check_returncode()
        got = batch.statuses((work / "R.TXT").read_bytes(), len(CASES))
        for winepath, arg, _ in DIRECT:
            got.append(str(wine.run(runner, ["pathhas.exe", arg], work, WINEPATH=winepath).returncode))
    cases = CASES + [([b"WINEPATH=" + p.encode()], arg.encode(), want) for p, arg, want in DIRECT]
    report.finish(batch.failures(cases, got), len(cases), "cases")


if __name__ == "__main__":
    main()
