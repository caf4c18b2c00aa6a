#!/usr/bin/env python3
"""Counts the instructions of whole runs of pathhas under callgrind, which
counts the same every time, on the inputs that would cost a search more
than linear time, each at two sizes: the cost per byte of the larger must
stay under a bound, and must not grow from the smaller to the larger.

usage: linear_cost.py VALGRIND PATHHAS
"""
import re
import subprocess
import sys

import report

# (name, PATH, argument) for a size n; the largest PATH and argument
# Linux passes are 128 KiB each, their zero included.
SHAPES = [
    ("BA... in A...", lambda n: "A" * 2 * n, lambda n: "BA" * n),
    ("a...b in a...", lambda n: "a" * 2 * n, lambda n: "a" * n + "b"),
    ("ba... in a...", lambda n: "a" * 2 * n, lambda n: "b" + "a" * n),
    ("periodic near miss", lambda n: "AB" * n, lambda n: "ab" * (n // 2) + "B"),
    ("blank-dense", lambda n: "a" * 2 * n, lambda n: "a " * (n // 2) + "b"),
    # A pair found far ahead, then a shift of one: the scan to it must not
    # start again from each new place.
    ("CAB in A...AB", lambda n: "A" * 2 * n + "AB", lambda n: "CAB"),
    # A left half longer than the right: the shift must pass the left.
    ("A...AB in A...CB...", lambda n: "A" * (n - 1) + "C" + "B" * n, lambda n: "A" * n + "B"),
]
SIZES = (16000, 64000)
MOST_PER_BYTE = 20.0  # instructions a byte of PATH and argument, as the release build runs
MOST_GROWTH = 1.25  # per byte, from the smaller size to the larger


def instructions(valgrind, pathhas, path, arg):
    r = subprocess.run([valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null", pathhas, arg],
                       env={"PATH": path}, capture_output=True, text=True, timeout=600)
    found = re.search(r"Collected : (\d+)", r.stderr)
    if found is None:
        sys.exit("callgrind said: " + r.stderr)
    return int(found.group(1)), r.returncode


def main():
    valgrind, pathhas = sys.argv[1:]
    failures = []
    for name, path_of, arg_of in SHAPES:
        per_byte = []
        for n in SIZES:
            path, arg = path_of(n), arg_of(n)
            count, status = instructions(valgrind, pathhas, path, arg)
            per_byte.append(count / (len(path) + len(arg)))
            print("%-20s n=%-6d %10d instructions, %5.2f a byte, status %d" % (name, n, count, per_byte[-1], status))
        if per_byte[-1] > MOST_PER_BYTE or per_byte[-1] > MOST_GROWTH * per_byte[0]:
            failures.append("%s: more than linear: %.2f then %.2f a byte" % (name, *per_byte))
    report.finish(failures, len(SHAPES), "shapes")


if __name__ == "__main__":
    main()
