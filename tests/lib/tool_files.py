#!/usr/bin/env python3
"""The files of the tool as each of its packages lays them out, Tab
completion's apart (its driver's --files): "prefix", as cmake --install
puts them under a prefix; "deb" and "rpm", under the /usr of each package;
"tarball", in a Linux tarball's folder; and as each distribution's recipe
lays them out under /usr, "debian-recipe", "arch-recipe" and
"fedora-recipe", the last as Debian's rpm builds it, which does not
compress manuals. A name ending in / is a folder the package owns.

usage: tool_files.py LAYOUT
"""
import sys

LAYOUTS = {
    "prefix": ["bin/pathhas", "share/man/man1/pathhas.1"],
    "deb": ["bin/pathhas", "share/doc/pathhas/changelog.gz", "share/doc/pathhas/copyright",
            "share/man/man1/pathhas.1.gz"],
    "rpm": ["bin/pathhas", "share/doc/pathhas/", "share/doc/pathhas/README.md", "share/licenses/pathhas/",
            "share/licenses/pathhas/copyright", "share/man/man1/pathhas.1.gz"],
    "tarball": ["COPYRIGHT", "LICENSE", "README.md", "pathhas", "pathhas.1"],
    "debian-recipe": ["bin/pathhas", "share/doc/pathhas/changelog.Debian.gz", "share/doc/pathhas/copyright",
                      "share/man/man1/pathhas.1.gz"],
    "arch-recipe": ["bin/pathhas", "share/licenses/pathhas/LICENSE", "share/man/man1/pathhas.1.gz"],
    "fedora-recipe": ["bin/pathhas", "share/doc/pathhas/README.md", "share/licenses/pathhas/LICENSE",
                      "share/man/man1/pathhas.1"],
}

if __name__ == "__main__":
    print("\n".join(LAYOUTS[sys.argv[1]]))
