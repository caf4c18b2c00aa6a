#!/usr/bin/env python3
"""PATHHAS under DOSBox, case by case from a batch file, which tests each
status with IF ERRORLEVEL as DOS batch files do: the program as built,
with the cases the batch files run, or the FreeDOS package
as FDINST installs it, C:\\BIN in PATH and PATHHAS run by name.

usage: batch_cases.py DOSBOX program PATHHAS.COM
       batch_cases.py DOSBOX package PATHHAS.ZIP
"""
import pathlib
import sys
import tempfile
import zipfile

import batch
import dosbox
import report

path = batch.path

PACKAGE = [
    (path(b"C:\\BIN;C:\\DOS"), b"C:\\DOS", 0),
    (path(b"C:\\BIN;C:\\DOS"), b"c:\\bin", 0),
    (path(b"C:\\BIN;C:\\DOS"), b"C:\\TOOLS", 3),
    (path(b"C:\\DOS;C:\\BIN"), b"C:\\DOS\\BIN", 3),
]


def record(n, most=20):
    # IF ERRORLEVEL k holds for every status of k or more.
    lines = [b"IF ERRORLEVEL %d IF NOT ERRORLEVEL %d ECHO %d %d >>R.TXT" % (k, k + 1, n, k)
             for k in range(most + 1)]
    return lines + [b"IF ERRORLEVEL %d ECHO %d other >>R.TXT" % (most + 1, n)]


def put_program(com, work):
    (work / "PATHHAS.COM").write_bytes(pathlib.Path(com).read_bytes())
    return batch.shared(), b"PATHHAS.COM"


def put_package(package, work):
    with zipfile.ZipFile(package) as z:
        z.extractall(work)
    return PACKAGE, b"PATHHAS"


def main():
    runner, kind, artefact = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        cases, program = {"program": put_program, "package": put_package}[kind](artefact, work)
        (work / "CASES.BAT").write_bytes(batch.batch(program, cases, record, [b"EXIT"]))
        dosbox.run(runner, work, "CASES.BAT")
        got = batch.statuses((work / "R.TXT").read_bytes(), len(cases))
    report.finish(batch.failures(cases, got), len(cases), "cases")


if __name__ == "__main__":
    main()
