#!/usr/bin/env python3
"""What cmake --install puts under a prefix, as a user installing from the
sources gets it: the program and its manual, and each shell's Tab
completion where that shell looks under the prefix, which completes there
as Tab completion's driver has it: in its LAYOUT, "prefix", or "deb" where
the build puts zsh's where Debian's zsh reads it.

usage: install.py CMAKE BUILD_DIR COMPLETION_DRIVER LAYOUT
"""
import os
import pathlib
import subprocess
import sys
import tempfile

import report
from tool_files import LAYOUTS

FILES = LAYOUTS["prefix"]


def main():
    cmake, build, completion, layout = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([cmake, "--install", build, "--prefix", "/usr/local"], env=dict(os.environ, DESTDIR=tmp),
                       stdout=subprocess.DEVNULL, check=True)
        prefix = pathlib.Path(tmp, "usr/local")
        failures = ["no %s under the prefix" % f for f in FILES if not (prefix / f).is_file()]
        if not os.access(prefix / FILES[0], os.X_OK):
            failures.append("bin/pathhas is not executable")
        completes = subprocess.run([sys.executable, completion, "--under", str(prefix), layout],
                                   capture_output=True, text=True)
        if completes.returncode != 0:
            failures.append("Tab completion, installed: " + completes.stdout + completes.stderr)
        else:
            print(completes.stdout, end="")
    report.finish(failures, len(FILES) + 2, "checks")


if __name__ == "__main__":
    main()
