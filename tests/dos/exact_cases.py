#!/usr/bin/env python3
"""PATHHAS.COM started by RUNCASES.COM under DOSBox, with exact command
tails and environment blocks, which no batch file can write, and in small
holes of memory.

usage: exact_cases.py DOSBOX PATHHAS.COM RUNCASES.COM
"""
import dataclasses
import pathlib
import re
import struct
import sys
import tempfile

import batch
import dosbox
import end_to_end_cases
import report


@dataclasses.dataclass
class Run:
    tail: bytes  # the text of the command tail, as typed after the name
    variables: list  # the environment block's strings
    allowed: set  # the statuses it may end with
    hole: int = 0  # a free hole of so many paragraphs to run in; 0: all memory
    claimed: int = None  # the tail's length byte, where it is not its text's

    def record(self):
        """The run as RUNCASES.COM reads it: the hole, the 128 bytes of
        the PSP's command tail (its length, its text, CR), the length of
        the environment block and the block."""
        length = len(self.tail) if self.claimed is None else self.claimed
        tail = (bytes([length]) + self.tail + b"\r" + bytes(128))[:128]
        block = b"".join(v + b"\0" for v in self.variables) + b"\0"
        return struct.pack("<H", self.hole) + tail + struct.pack("<H", len(block)) + block


KIB = 64  # paragraphs
T40 = b"C:\\" + b"L" * 37  # 40 bytes: a tail cut at 32 loses its end
T125 = b"C:\\" + b"M" * 122  # 125: the longest argument after a blank
DOS = [b"PATH=C:\\DOS"]
# The shared cases, each argument after a blank, the first of the block
# included; a CR would end the tail.
CANNOT = {"cr-argument"}
# (tail, variables, status): blanks and tabs part the arguments, a tail
# cut short loses its end, and the tail need not start with a blank.
EXACT = [
    (b" " + T40 + b"Z", [b"PATH=" + T40 + b"Q"], 3),
    (b" " + T40, [b"PATH=" + T40 + b"Q"], 0),
    (b" " + T125[:-1] + b"Z", [b"PATH=" + T125[:-1] + b"Q"], 3),
    (b" X\tY", DOS, 0),
    (b"X\tY", DOS, 0),
    (b"X\t\tY", DOS, 0),
    (b"C:\\DOS", DOS, 0),
    # No blank before the argument and one after it, the last byte.
    (b"C:\\TOOLS ", DOS, 3),
]
# (tail, its length byte, variables, status): the length byte counts,
# whatever text follows it. Cut at 5, and at 125 before a 126th byte; a
# claimed 127 or 255 cut at 126, with no CR in the tail to end it, and a
# blank as the 127th byte; a CR within the length ends the text.
CLAIMED = [
    (b" C:\\XYZ", 5, [b"PATH=C:\\X"], 0),
    (b" C:\\" + b"M" * 121 + b"Z", 125, [b"PATH=C:\\" + b"M" * 121], 0),
    (b" C:\\" + b"M" * 123, 127, [b"PATH=C:\\" + b"M" * 122], 0),
    (b" C:\\" + b"M" * 123, 255, [b"PATH=C:\\" + b"M" * 122], 0),
    (b" C:\\" + b"M" * 122 + b" ", 255, [b"PATH=C:\\" + b"M" * 122], 0),
    (b" C:\\X\rY", 7, [b"PATH=C:\\X"], 0),
]

# PATHHAS.COM in a free hole of so many KiB with a block right above it,
# with a short PATH and one of 4 KiB, which no batch file can set. The
# program and its stack take what the start-up runs below measure: with
# the short PATH's copy they fit from 6 KiB on, with BIG_PATH's from 16,
# and below 8 DOS cannot even load the program beside BIG_PATH (15). Where
# they do not fit the status is 4, and nothing outside the block may
# change: anything else fails, a broken chain of memory blocks among it.
CANNOT_EXEC = 15
BIG_PATH = b"PATH=C:\\FIRST" + b"".join(b";C:\\%03d" % i + b"X" * 36 for i in range(98))
SHORT_PATH = b"PATH=C:\\DOS;C:\\UTIL"


def memory_runs():
    runs = []
    for hole in (48, 32, 16, 12, 10, 8, 6, 5, 4):
        for variable, tail, answer in (
                (SHORT_PATH, b" C:\\DOS", 0),
                (SHORT_PATH, b" C:\\TOOLS", 3),
                (BIG_PATH, b" c:\\097" + b"x" * 36, 0),
                (BIG_PATH, b" C:\\TOOLS", 3)):
            fits = hole >= (16 if variable == BIG_PATH else 6)
            loads = variable != BIG_PATH or hole >= 8
            allowed = {answer} if fits else {4} if loads else {4, CANNOT_EXEC}
            runs.append(Run(tail, [variable], allowed, hole * KIB))
    # An empty PATH needs a copy of one byte, whatever follows it.
    runs.append(Run(b" X", [b"PATH=", b"Z=" + b"Y" * 5998], {3}, 14 * KIB))
    return runs


# Where the program itself stops fitting, to the paragraph, between the 5
# KiB where it does not and the 6 KiB where it does: with PATH undefined it
# answers from one paragraph below the first where an empty PATH is
# answered, as that needs one byte for its copy past the top of the stack,
# which lies at a paragraph's start. The two environments are of one size.
START_HOLES = range(5 * KIB, 6 * KIB + 1)
START_ENVS = (([b"PATX="], "3"), ([b"PATH="], "0"))  # with no argument


def start_runs():
    # Judged together, below.
    return [Run(b"", variables, set(), hole) for variables, _ in START_ENVS for hole in START_HOLES]


# The manuals that tell a DOS user the program's block, as "about N.N
# KiB": each must give what the start-up runs measure.
SIZE_DOCUMENTS = ("doc/pathhas.1", "doc/platforms.txt")


def size_told(paragraphs):
    kib = "%.1f" % (paragraphs / KIB)
    root = pathlib.Path(__file__).resolve().parents[2]
    return ["%s: about %s KiB, where the program takes %s" % (document, told, kib)
            for document in SIZE_DOCUMENTS
            for told in re.findall(r"about (\d+\.\d) KiB", (root / document).read_text()) if told != kib]


def first_answered(got, answer):
    """The first run answered; None unless all before it end with 4 or
    as DOS could not load the program, and all from it on answer."""
    first = got.index(answer) if answer in got else None
    if first is None or any(g not in ("4", str(CANNOT_EXEC)) for g in got[:first]) or \
            any(g != answer for g in got[first:]):
        return None
    return first


# Where the copy stops fitting: in a hole of BOUNDARY_KIB, an environment
# of one size, in which PATH takes n bytes and a second variable the rest,
# so that the block left for the program stays the same. Its copy fits up
# to some n and from one byte more does not; the runs of n are found by
# search, first coarse, then byte by byte.
BOUNDARY_HOLE = 16 * KIB
BOUNDARY_ENV = 6000


def boundary_runs(lengths):
    return [Run(b" C:\\X", [b"PATH=C:\\" + b"X" * (n - 3), b"Z=" + b"Y" * (BOUNDARY_ENV - n)], {0, 4}, BOUNDARY_HOLE)
            for n in lengths]


def last_answered(got):
    """The last run that was answered, after which all are 4; None where
    the statuses are not answers up to a point and 4 from there."""
    answered = [g == "0" for g in got]
    last = answered.index(False) - 1 if False in answered else len(got) - 1
    if any(answered[last + 1:]) or any(g != "4" for g in got[last + 1:]):
        return None
    return last


def main():
    runner, com, driver = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)

        def statuses(runs):
            (work / "CASES.DAT").write_bytes(b"".join(r.record() for r in runs))
            (work / "R.TXT").unlink(missing_ok=True)
            dosbox.run(runner, work, "CASES.BAT")
            return batch.statuses((work / "R.TXT").read_bytes(), len(runs))

        (work / "PATHHAS.COM").write_bytes(pathlib.Path(com).read_bytes())
        (work / "RUNCASES.COM").write_bytes(pathlib.Path(driver).read_bytes())
        (work / "CASES.BAT").write_bytes(b"RUNCASES CASES.DAT R.TXT\r\nEXIT\r\n")
        runs = ([Run(b" " + end_to_end_cases.command_tail(c.args) if c.args else b"", c.env, {c.status})
                 for c in end_to_end_cases.runnable(CANNOT)]
                + [Run(tail, variables, {want}) for tail, variables, want in EXACT]
                + [Run(tail, variables, {want}, claimed=claimed) for tail, claimed, variables, want in CLAIMED]
                + memory_runs())
        coarse = list(range(16, BOUNDARY_ENV, 64))
        got = statuses(runs + start_runs() + boundary_runs(coarse))
        failures = ["run %d: tail %.70r, %.70r in a hole of %d paragraphs: status %s, expected %s"
                    % (n, r.tail, r.variables, r.hole, g, sorted(r.allowed))
                    for n, (r, g) in enumerate(zip(runs, got)) if g not in [str(a) for a in r.allowed]]
        count = len(runs) + 2

        # The program's own size, exactly: paragraph by paragraph.
        start_got = got[len(runs):len(runs) + 2 * len(START_HOLES)]
        del got[len(runs):len(runs) + 2 * len(START_HOLES)]
        firsts = [first_answered(start_got[k * len(START_HOLES):(k + 1) * len(START_HOLES)], answer)
                  for k, (_, answer) in enumerate(START_ENVS)]
        if None in firsts or firsts[0] + 1 != firsts[1]:
            failures.append("start-up: PATH undefined, then empty, in holes of %d to %d paragraphs: %s"
                            % (START_HOLES[0], START_HOLES[-1], " ".join(map(str, start_got))))
        else:
            print("the program fits in a hole of %d paragraphs" % START_HOLES[firsts[0]])
            failures += size_told(START_HOLES[firsts[0]])

        # The largest PATH that fits and one byte more, exactly.
        last = last_answered(got[len(runs):])
        fine = list(range(coarse[last], coarse[last] + 65)) if last is not None and last + 1 < len(coarse) else []
        fine_got = statuses(boundary_runs(fine)) if fine else []
        edge = last_answered(fine_got) if fine else None
        if edge is None or edge + 1 >= len(fine):
            failures.append("no edge where the copy of PATH stops fitting: %s / %s"
                            % (" ".join(map(str, got[len(runs):])), " ".join(map(str, fine_got))))
        print("PATH fits in %d KiB up to %s bytes" % (BOUNDARY_HOLE // KIB, fine[edge] if edge is not None else "?"))
    report.finish(failures, count)


if __name__ == "__main__":
    main()
