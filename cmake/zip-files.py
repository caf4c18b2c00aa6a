#!/usr/bin/env python3
"""Writes a zip the same way every time: the files named, in the order
given, compressed with Deflate, all dated DATE (YYYY-MM-DD), with DOS
attributes alone and no extra fields. NAME is read from FOLDER/NAME,
NAME=FILE from FILE.

usage: zip-files.py OUT.ZIP FOLDER DATE NAME|NAME=FILE...
"""
import pathlib
import sys
import zipfile


def main():
    out, folder, date, *names = sys.argv[1:]
    when = tuple(int(part) for part in date.split("-")) + (0, 0, 0)
    with zipfile.ZipFile(out, "w") as z:
        for name in names:
            name, _, file = name.partition("=")
            entry = zipfile.ZipInfo(name, when)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 0  # MS-DOS: no Unix owner or mode
            data = pathlib.Path(file or pathlib.Path(folder) / name).read_bytes()
            z.writestr(entry, data, compresslevel=9)


if __name__ == "__main__":
    main()
