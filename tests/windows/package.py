#!/usr/bin/env python3
"""The Windows zip as its users meet it: a folder of its name with the
program and its texts, in CR LF, README.txt first; the program as built,
with its version resource, only the DLLs every Windows has (ADVAPI32 for
the stack guard's random value), of the format its toolchain file names,
the hardening flags, and a manifest that asks for no more rights than the
caller's.

usage: package.py ZIP pathhas.exe VERSION OBJDUMP FORMAT
"""
import pathlib
import re
import subprocess
import sys

import report
import zip_texts

TEXTS = ["LICENSE.txt", "MANUAL.txt", "NOTICES.txt", "README.txt"]
RESOURCE = ["FileVersion", "ProductVersion", "FileDescription", "ProductName", "LegalCopyright",
            "OriginalFilename"]


def main():
    package, exe, version, objdump, pe_format = sys.argv[1:]
    z = zip_texts.Zip(package)
    top = pathlib.Path(package).stem + "/"
    z.check(sorted(n for n in z.names if not n.endswith("/")) == sorted(top + n for n in TEXTS + ["pathhas.exe"]),
            "holds %s" % z.names)
    for name in TEXTS:
        z.text(top + name)
    z.narrow(top + "README.txt")
    z.narrow(top + "MANUAL.txt")
    z.platform_only(top + "MANUAL.txt", ("memory block", "On DOS", "DOS batch"))
    z.opens(top + "README.txt", "pathhas for Windows")
    z.ahead(top + "README.txt", top + "MANUAL.txt")
    z.plain_modes(top + "pathhas.exe")

    program = z.read(top + "pathhas.exe")
    z.check(program == pathlib.Path(exe).read_bytes(), "not the built pathhas.exe")
    wide = {m.decode("utf-16-le") for m in re.findall(rb"(?:[\x20-\x7e]\x00){4,}", program)}
    for string in RESOURCE + [version]:
        z.check(string in wide, "pathhas.exe: no %s in its version resource" % string)
    said = subprocess.run([objdump, "-f", exe], capture_output=True, text=True, check=True).stdout
    z.check(re.search(r"file format %s$" % re.escape(pe_format), said, re.M), "pathhas.exe: not %s: %s"
            % (pe_format, said.strip()))
    headers = subprocess.run([objdump, "-p", exe], capture_output=True, text=True, check=True).stdout
    dlls = sorted(re.findall(r"^\tDLL Name: (.*)$", headers, re.M))
    z.check(dlls == ["ADVAPI32.dll", "KERNEL32.dll", "msvcrt.dll"], "pathhas.exe imports %s" % dlls)
    # Addresses above 4 GiB, and so a random base among them, for a 64-bit
    # program alone.
    flags = ["DYNAMIC_BASE", "NX_COMPAT"] + (["HIGH_ENTROPY_VA"] if pe_format == "pei-x86-64" else [])
    for flag in flags:
        z.check(re.search(r"^\s*%s$" % flag, headers, re.M), "pathhas.exe: not " + flag)
    z.check(b'requestedExecutionLevel level="asInvoker"' in program, "pathhas.exe: no asInvoker manifest")
    z.check(program.count(b"<supportedOS Id=") == 5, "pathhas.exe: the manifest names no supported systems")
    report.finish(z.failures, z.count, "checks")


if __name__ == "__main__":
    main()
