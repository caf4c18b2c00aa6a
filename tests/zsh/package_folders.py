#!/usr/bin/env python3
"""The module's folders in a package unpacked at ROOT, each way round: each
zsh looks for modules in a folder named after its own version, so the
package holds one for each VERSION the module is built for, and no other,
and from each of them ZSH loads the module by its bare name and finds the
builtin there.

usage: package_folders.py ZSH ROOT VERSION...
"""
import glob
import os
import subprocess
import sys

import report

# Loads the module from the folder in MODULE_DIR alone.
LOAD = 'module_path=("$MODULE_DIR"); zmodload pathhas && [[ $(whence -w pathhas) == "pathhas: builtin" ]]'


def main():
    zsh, root, *versions = sys.argv[1:]
    held = {os.path.basename(os.path.dirname(m)): os.path.dirname(m)
            for m in glob.glob(os.path.join(root, "usr/lib/*/zsh/*/pathhas.so"))}
    failures = ["no folder of zsh %s holds pathhas.so" % v for v in versions if v not in held]
    failures += ["the folder of zsh %s, which the module is not for, holds pathhas.so" % v
                 for v in sorted(held) if v not in versions]
    for version in versions:
        if version in held:
            r = subprocess.run([zsh, "-f", "-c", LOAD], env=dict(os.environ, MODULE_DIR=held[version]),
                               capture_output=True, text=True, timeout=60)
            if r.returncode != 0:
                failures.append("zsh loads no pathhas from the folder of %s: status %d, %s"
                                % (version, r.returncode, r.stderr.strip()))
    report.finish(failures, len(set(versions) | set(held)), "module folders")


if __name__ == "__main__":
    main()
