#!/usr/bin/env python3
"""What cmake --install puts under a prefix, as a user installing from the
sources gets it: the program, its manual, and each shell's Tab completion
where that shell looks under the prefix.

usage: install.py CMAKE BUILD_DIR
"""
import os
import pathlib
import subprocess
import sys
import tempfile

import report

FILES = ["bin/pathhas", "share/man/man1/pathhas.1", "share/bash-completion/completions/pathhas",
         "share/zsh/site-functions/_pathhas", "share/fish/vendor_completions.d/pathhas.fish"]


def main():
    cmake, build = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([cmake, "--install", build, "--prefix", "/usr/local"], env=dict(os.environ, DESTDIR=tmp),
                       stdout=subprocess.DEVNULL, check=True)
        prefix = pathlib.Path(tmp, "usr/local")
        failures = ["no %s under the prefix" % f for f in FILES if not (prefix / f).is_file()]
        if not os.access(prefix / FILES[0], os.X_OK):
            failures.append("bin/pathhas is not executable")
    report.finish(failures, len(FILES) + 1, "checks")


if __name__ == "__main__":
    main()
