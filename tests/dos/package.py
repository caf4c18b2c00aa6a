#!/usr/bin/env python3
"""The FreeDOS package as FreeDOS's tools and users meet it: its tree, 8.3
names in upper case, Deflate, its texts, the LSM's fields, the program as
built, and the sources: the files git tracks, with the modes it records,
where the sources are a git checkout.

usage: package.py PATHHAS.ZIP PATHHAS.COM VERSION SOURCE_DIR
"""
import io
import pathlib
import re
import subprocess
import sys
import zipfile

import report
import zip_texts

FILES = ["APPINFO/PATHHAS.LSM", "BIN/PATHHAS.COM", "DOC/PATHHAS/LICENSE.TXT", "DOC/PATHHAS/PATHHAS.TXT",
         "DOC/PATHHAS/README.TXT", "SOURCE/PATHHAS/SOURCES.ZIP"]
LSM_FIELDS = ["Title", "Version", "Entered-date", "Description", "Keywords", "Author", "Maintained-by",
              "Platforms", "Copying-policy"]


def git_modes(source):
    """What git tracks in source, name by mode; None outside a checkout."""
    r = subprocess.run(["git", "-C", source, "ls-files", "-s"], capture_output=True, text=True)
    if r.returncode != 0 or not (pathlib.Path(source) / ".git").exists():
        return None
    return {line.split("\t", 1)[1]: int(line.split()[0][3:], 8) for line in r.stdout.splitlines()}


def main():
    package, com, version, source = sys.argv[1:]
    z = zip_texts.Zip(package)
    z.check(sorted(n for n in z.names if not n.endswith("/")) == FILES, "holds %s" % z.names)
    z.ahead("DOC/PATHHAS/README.TXT", "DOC/PATHHAS/PATHHAS.TXT")
    parts = {part for name in z.names for part in name.split("/") if part}
    z.check(all(re.fullmatch(r"[A-Z0-9_]{1,8}(\.[A-Z0-9_]{1,3})?", p) for p in parts),
            "a name that is not 8.3 in upper case: %s" % sorted(parts))
    z.check(all(i.compress_type == zipfile.ZIP_DEFLATED for i in z.zip.infolist() if not i.is_dir()),
            "a file not compressed with Deflate")
    for name in ("APPINFO/PATHHAS.LSM", "DOC/PATHHAS/README.TXT", "DOC/PATHHAS/PATHHAS.TXT", "DOC/PATHHAS/LICENSE.TXT"):
        z.text(name)
    z.narrow("DOC/PATHHAS/README.TXT")
    z.narrow("DOC/PATHHAS/PATHHAS.TXT")
    # DOS holds no empty PATH and has no Windows folders.
    z.platform_only("DOC/PATHHAS/PATHHAS.TXT", ("Windows", "Program Files", "defined but empty"))
    z.opens("DOC/PATHHAS/README.TXT", "PATHHAS for DOS")
    z.plain_modes("BIN/PATHHAS.COM")

    lsm = z.read("APPINFO/PATHHAS.LSM").decode("latin-1").splitlines()
    z.check(lsm[:1] == ["Begin3"] and lsm[-1:] == ["End"], "LSM: not Begin3 ... End")
    for field in LSM_FIELDS:
        z.check(any(re.match(r"%s: *[^ ]" % field, line) for line in lsm), "LSM: no %s" % field)
    z.check("Version: " + version in [re.sub(" +", " ", line) for line in lsm], "LSM: not version " + version)
    z.check(z.read("BIN/PATHHAS.COM") == pathlib.Path(com).read_bytes(), "not the built PATHHAS.COM")

    sources = zip_texts.Zip(io.BytesIO(z.read("SOURCE/PATHHAS/SOURCES.ZIP")))
    z.check("src/main.cpp" in sources.names, "SOURCES.ZIP: no sources")
    tracked = git_modes(source)
    if tracked is None:
        print("not a git checkout: SOURCES.ZIP is not compared with what git tracks")
    else:
        got = sources.modes()
        differ = sorted(set(tracked.items()) ^ set(got.items()))
        z.check(not differ, "SOURCES.ZIP: not the files and modes git has: %s" % differ)
    report.finish(z.failures, z.count, "checks")


if __name__ == "__main__":
    main()
