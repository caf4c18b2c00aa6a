#!/usr/bin/env python3
"""Writes a zip the same way every time: the files named, in the order
given, compressed with Deflate, all dated DATE (YYYY-MM-DD), with no extra
fields. Each keeps its Unix mode as the work tree has it, 0755 where it is
executable and 0644 otherwise, and plain DOS attributes, which is all a DOS
unzip reads. NAME is read from FOLDER/NAME, NAME=FILE from FILE.

usage: zip-files.py OUT.ZIP FOLDER DATE NAME|NAME=FILE...
"""
import pathlib
import stat
import sys
import zipfile


def main():
    out, folder, date, *names = sys.argv[1:]
    when = tuple(int(part) for part in date.split("-")) + (0, 0, 0)
    with zipfile.ZipFile(out, "w") as z:
        for name in names:
            name, _, file = name.partition("=")
            source = pathlib.Path(file or pathlib.Path(folder) / name)
            entry = zipfile.ZipInfo(name, when)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 3  # Unix: the mode in the upper half
            mode = 0o755 if source.stat().st_mode & 0o111 else 0o644
            entry.external_attr = (stat.S_IFREG | mode) << 16
            data = source.read_bytes()
            z.writestr(entry, data, compresslevel=9)


if __name__ == "__main__":
    main()
