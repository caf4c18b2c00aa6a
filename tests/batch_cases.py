#!/usr/bin/env python3
"""Runs pathhas case by case from a batch file, under DOSBox (dos) or wine's
cmd (windows), and checks the exit status of each case.

usage: batch_cases.py dos DOSBOX PATHHAS.COM
       batch_cases.py freedos DOSBOX PATHHAS.ZIP
       batch_cases.py dos_exact DOSBOX PATHHAS.COM RUNCASES.COM
       batch_cases.py windows WINE pathhas.exe
       batch_cases.py windows_exact WINE pathhas.exe pathhas_checked.exe run_cases.exe
"""
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import zipfile

import wine_prefix

def path(value):
    return [b"PATH=" + value]


NO_PATH = [b"PATH="]
# A PATH of about 600 bytes, past what one command line can set.
LONG_PATH = [b"PATH=C:\\FIRST"] + [b"PATH=%PATH%;C:\\" + b"%02d" % i + b"X" * 40 for i in range(14)]

# (assignments made with SET before the run; command tail as typed; status).
# Neither DOS nor cmd can hold an empty PATH: SET PATH= removes it.
SHARED = [
    (path(b"C:\\DOS;C:\\UTIL"), b"c:\\dos", 0),
    (path(b"C:\\DOS\\BIN"), b"C:\\DOS", 0),
    (path(b"C:\\DOS;C:\\UTIL"), b"C:\\TOOLS", 3),
    (path(b"C:\\ DOS;C:\\UTIL"), b"C:\\DOS", 0),
    (path(b"C:\\DOS;C:\\UTIL"), b"S;C:", 0),
    (path(b"C:\\DOS;C:\\UTIL"), b"c:\\util\\", 3),
    (path(b"C:\\DOS"), b'" \t "', 0),
    (path(b"C:\\DOS"), b'""', 0),
    (path(b"C:\\DOS"), b"", 0),
    (path(b"C:\\DOS"), b"X Y", 0),
    (path(b"C:\\DOS"), b"X\tY Z", 0),
    (path(b"C:\\DOS"), b'"C:\\DOS  "', 0),
    (path(b"C:\\DOS"), b"C:\\DOS\\BIN", 3),
    (path(b"C:\\MYDIR"), b'"C:\\MY DIR"', 0),
    (path(b"C:\\DOS"), b'"C:\\NO SUCH"', 3),
    (path(b"C:\\MYDIR"), b'C:\\MY" "DIR', 0),
    (path(b"C:\\DOS"), b'C:\\MY" "DIR', 3),
    (NO_PATH, b"C:\\DOS", 3),
    (NO_PATH, b"", 3),
    (NO_PATH, b"C:\\DOS C:\\UTIL", 3),
    (NO_PATH + [b"XPATH=C:\\DOS", b"PATHX=C:\\DOS"], b"C:\\DOS", 3),
    ([b"PATHX=C:\\UTIL", b"PATH=C:\\DOS"], b"C:\\DOS", 0),
    (LONG_PATH, b"c:\\13" + b"x" * 40, 0),
    (LONG_PATH, b"c:\\first;c:\\00x", 0),
    (LONG_PATH, b"c:\\14" + b"x" * 40, 3),
]


def dos_cases():
    # Code page 437: 0x82 is e acute, 0x90 its capital.
    return SHARED + [
        (path(b"C:\\CAF\x90"), b"C:\\CAF\x82", 3),
        (path(b"C:\\CAF\x82"), b"c:\\caf\x82", 0),
        (path(b"C:\\CAF\x90"), b"c:\\caf\x90", 0),
    ]


def windows_cases():
    # Windows calls the variable Path; the batch file is read in the OEM code
    # page, 437 under wine, where 0x82 is e acute and 0x90 its capital.
    return SHARED + [
        (NO_PATH + [b"Path=C:\\DOS"], b"c:\\dos", 0),
        (NO_PATH + [b"Path=C:\\DOS"], b"C:\\UTIL", 3),
        # The C runtime takes a backslash before a quote for a quote.
        (path(b"C:\\TOOL\\"), b'"C:\\TOOL\\"', 3),
        (path(b"C:\\TOOL\\"), b'"C:\\TOOL\\\\"', 0),
        (path(b"C:\\TOOL\\"), b'"C:\\TOOL"', 0),
        (path(b"C:\\CAF\x90"), b"C:\\CAF\x82", 3),
        (path(b"C:\\CAF\x82"), b"c:\\caf\x82", 0),
    ]


# (WINEPATH, which wine puts first in the Windows PATH; argument; status),
# passed from here as UTF-8, which wine turns into UTF-16 unchanged. The
# directories differ only in characters outside any ANSI code page.
WINE_DIRECT = [
    ("C:\\Мир", "C:\\Пир", 3),
    ("C:\\Мир", "c:\\Мир", 0),
    ("C:\\Мир", "C:\\мир", 3),
    ("C:\\東京", "C:\\京東", 3),
    ("C:\\東京", "c:\\東京", 0),
    ("C:\\😀", "C:\\😁", 3),
    ("C:\\😀", "C:\\😀", 0),
]


def case_lines(exe, sets, tail):
    """The lines that run one case, and those that clear what it set."""
    run = [b"SET " + s for s in sets] + [exe + (b" " + tail if tail else b"")]
    names = {s.split(b"=")[0] for s in sets} - {b"PATH"}
    return run, [b"SET " + name + b"=" for name in sorted(names)]


def batch(exe, cases, record, last=()):
    """A batch file that runs every case and records its status with the
    lines record(n) gives for case n."""
    lines = [b"@ECHO OFF"]
    for n, (sets, tail, _) in enumerate(cases):
        run, clear = case_lines(exe, sets, tail)
        lines += run + record(n) + clear
    return b"\r\n".join(lines + list(last)) + b"\r\n"


def dos_record(n, most=20):
    # IF ERRORLEVEL k holds for every status of k or more.
    lines = [b"IF ERRORLEVEL %d IF NOT ERRORLEVEL %d ECHO %d %d >>R.TXT" % (k, k + 1, n, k)
             for k in range(most + 1)]
    return lines + [b"IF ERRORLEVEL %d ECHO %d other >>R.TXT" % (most + 1, n)]


def windows_record(n):
    return [b"ECHO %d %%ERRORLEVEL%% >>R.TXT" % n]


def statuses(results, count):
    got = [None] * count
    for line in results.decode("latin-1").splitlines():
        words = line.split()
        if len(words) == 2 and words[0].isdigit() and int(words[0]) < count:
            got[int(words[0])] = words[1]
    return got


# The installed package, found through PATH: (PATH; command tail; status).
FREEDOS = [
    (b"C:\\BIN;C:\\DOS", b"C:\\DOS", 0),
    (b"C:\\BIN;C:\\DOS", b"c:\\bin", 0),
    (b"C:\\BIN;C:\\DOS", b"C:\\TOOLS", 3),
    (b"C:\\DOS;C:\\BIN", b"C:\\DOS\\BIN", 3),
]


def run_dos(dosbox, com, work):
    cases = dos_cases()
    (work / "PATHHAS.COM").write_bytes(pathlib.Path(com).read_bytes())
    (work / "CASES.BAT").write_bytes(batch(b"PATHHAS.COM", cases, dos_record, [b"EXIT"]))
    return cases, run_dosbox(dosbox, work, len(cases))


def run_freedos(dosbox, package, work):
    with zipfile.ZipFile(package) as z:
        z.extractall(work)
    cases = [(path(p), tail, want) for p, tail, want in FREEDOS]
    (work / "CASES.BAT").write_bytes(batch(b"PATHHAS", cases, dos_record, [b"EXIT"]))
    return cases, run_dosbox(dosbox, work, len(cases))


# Cases for the DOS driver, RUNCASES.COM, which starts PATHHAS.COM with an
# exact command tail and environment block: (hole in KiB, 0 for none; the
# tail's text; the variables; the statuses allowed).
def tail(text, claimed=None):
    """The 128 bytes of a PSP command tail: its length, the text, CR."""
    image = bytes([len(text) if claimed is None else claimed]) + text + b"\r"
    return (image + bytes(128))[:128]


def environment(variables):
    return b"".join(v + b"\0" for v in variables) + b"\0"


T40 = b"C:\\" + b"L" * 37  # 40 bytes: a tail cut at 32 loses its end
T125 = b"C:\\" + b"M" * 122  # 125: the longest argument after a blank
DOS = [b"PATH=C:\\DOS"]
DOS_EXACT = [
    # The tail: its length is the byte at 0x80, up to 126; blanks and tabs
    # part the arguments; a claimed length past 126 is cut there.
    (0, b" " + T40 + b"Z", [b"PATH=" + T40 + b"Q"], 3),
    (0, b" " + T40, [b"PATH=" + T40 + b"Q"], 0),
    (0, b" " + T125[:-1] + b"Z", [b"PATH=" + T125[:-1] + b"Q"], 3),
    (0, b" X\tY", DOS, 0),
    (0, b"X\tY", DOS, 0),
    (0, b"X\t\tY", DOS, 0),
    (0, b"C:\\DOS", DOS, 0),
    (0, b"", DOS, 0),
    (0, b"", [], 3),
    (0, b" C:\\\x01DOS", [b"PATH=C:\\\x01DOS"], 0),
    (0, b" C:\\\x01DOS", DOS, 3),
    (0, b" C:\\DOS", DOS, 0),
    # The environment: only the first variable named exactly PATH counts,
    # the first of the block included; its value starts after the =.
    (0, b" C:\\DOS", [b"ZZZZ=C:\\DOS"], 3),
    (0, b" C:\\DOS", [b"AAAA=C:\\DOS"], 3),
    (0, b" C:\\DOS", [b"PATH1=C:\\DOS"], 3),
    (0, b" C:\\DOS", [b"PAT=C:\\DOS", b"PATHX=C:\\DOS", b"path=C:\\DOS"], 3),
    (0, b" H", DOS, 3),
    (0, b" =C:", DOS, 3),
    (0, b" C:", DOS, 0),
    (0, b" C:\\DOS", DOS + [b"X=1"], 0),
    (0, b" C:\\A", [b"PATH=C:\\A", b"PATH=C:\\B"], 0),
    (0, b" C:\\B", [b"PATH=C:\\A", b"PATH=C:\\B"], 3),
    (0, b"", [b"PATH="], 0),
    (0, b" X", [b"PATH="], 3),
    (0, b" C:\\DOS", [b"PATH=", b"PATH=C:\\DOS"], 3),
    (0, b" C:\\DOS", [b"X=\x01\x7f\xff", b"PATH=C:\\DOS\x01"], 0),
    # The length byte counts, whatever text follows it: (text, length).
    # Cut at 5, and at 125 before a 126th byte; a claimed 127 or 255 cut
    # at 126, with no CR in the tail to end it, and a blank as the 127th
    # byte; a CR within the length ends the text.
    (0, (b" C:\\XYZ", 5), [b"PATH=C:\\X"], 0),
    (0, (b" C:\\" + b"M" * 121 + b"Z", 125), [b"PATH=C:\\" + b"M" * 121], 0),
    (0, (b" C:\\" + b"M" * 123, 127), [b"PATH=C:\\" + b"M" * 122], 0),
    (0, (b" C:\\" + b"M" * 123, 255), [b"PATH=C:\\" + b"M" * 122], 0),
    (0, (b" C:\\" + b"M" * 122 + b" ", 255), [b"PATH=C:\\" + b"M" * 122], 0),
    (0, (b" C:\\X\rY", 7), [b"PATH=C:\\X"], 0),
]

# PATHHAS.COM in a free hole of so many KiB with a block right above it,
# with a short PATH and one of 4 KiB, which no batch file can set. The
# program and its stack take about 5.3 KiB: with the short PATH's copy
# they fit from 6 KiB on, with BIG_PATH's from 16, and below 8 DOS cannot
# even load the program beside BIG_PATH (15). Where they do not fit the
# status is 4, and nothing outside the block may change: anything else
# fails, a broken chain of memory blocks among it.
CANNOT_EXEC = 15
BIG_PATH = b"PATH=C:\\FIRST" + b"".join(b";C:\\%03d" % i + b"X" * 36 for i in range(98))
SHORT_PATH = b"PATH=C:\\DOS;C:\\UTIL"


def memory_cases():
    cases = []
    for hole in (48, 32, 16, 12, 10, 8, 6, 5, 4):
        for variable, arg, answer in (
                (SHORT_PATH, b" C:\\DOS", 0),
                (SHORT_PATH, b" C:\\TOOLS", 3),
                (BIG_PATH, b" c:\\097" + b"x" * 36, 0),
                (BIG_PATH, b" C:\\TOOLS", 3)):
            fits = hole >= (16 if variable == BIG_PATH else 6)
            loads = variable != BIG_PATH or hole >= 8
            cases.append((hole, arg, [variable], (answer,) if fits else (4,) if loads else (4, CANNOT_EXEC)))
    # An empty PATH needs a copy of one byte, whatever follows it.
    cases.append((14, b" X", [b"PATH=", b"Z=" + b"Y" * 5998], (3,)))
    return cases


# Where the copy stops fitting: in a hole of BOUNDARY_KIB, an environment
# of one size, in which PATH takes n bytes and a second variable the rest,
# so that the block left for the program stays the same. Its copy fits up
# to some n and from one byte more does not; the rows of n are found by
# search, first coarse, then byte by byte.
BOUNDARY_KIB = 16
BOUNDARY_ENV = 6000


def boundary_cases(lengths):
    return [(BOUNDARY_KIB, b" C:\\X", [b"PATH=C:\\" + b"X" * (n - 3), b"Z=" + b"Y" * (BOUNDARY_ENV - n)], None)
            for n in lengths]


def boundary(got):
    """The last case that was answered, after which all are 4; None where
    the statuses are not answers up to a point and 4 from there."""
    answered = [g == "0" for g in got]
    last = answered.index(False) - 1 if False in answered else len(got) - 1
    if any(answered[last + 1:]) or any(g != "4" for g in got[last + 1:]):
        return None
    return last


def run_dos_exact(dosbox, com, driver, work):
    def run(cases):
        data = b""
        for hole, text, variables, _ in cases:
            block = environment(variables)
            data += struct.pack("<H", hole) + tail(*text if isinstance(text, tuple) else (text,))
            data += struct.pack("<H", len(block)) + block
        (work / "CASES.DAT").write_bytes(data)
        (work / "R.TXT").unlink(missing_ok=True)
        return run_dosbox(dosbox, work, len(cases))

    (work / "PATHHAS.COM").write_bytes(pathlib.Path(com).read_bytes())
    (work / "RUNCASES.COM").write_bytes(pathlib.Path(driver).read_bytes())
    (work / "CASES.BAT").write_bytes(b"RUNCASES CASES.DAT R.TXT\r\nEXIT\r\n")
    cases = DOS_EXACT + memory_cases()
    coarse = list(range(16, BOUNDARY_ENV, 64))
    got = run(cases + boundary_cases(coarse))
    last = boundary(got[len(cases):])
    fine = list(range(coarse[last], coarse[last] + 65)) if last is not None and last + 1 < len(coarse) else []
    fine_got = run(boundary_cases(fine)) if fine else []
    edge = boundary(fine_got) if fine else None
    rows = [(variables, text, want) for _, text, variables, want in cases]
    if edge is None or edge + 1 >= len(fine):
        rows.append(([b"PATH of %d bytes or fewer" % BOUNDARY_ENV], b"the coarse boundary", "an edge"))
        seen = " ".join(str(g) for g in got[len(cases):]), " ".join(str(g) for g in fine_got)
        return rows, got[:len(cases)] + ["none: %s / %s" % seen]
    # The largest PATH that fits and one byte more, exactly.
    for n, want in ((fine[edge], 0), (fine[edge + 1], 4)):
        rows.append(([b"PATH of %d bytes" % n], b"C:\\X", want))
    return rows, got[:len(cases)] + fine_got[edge:edge + 2]


def run_dosbox(dosbox, work, count):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=str(work))
    # As fast as the host allows: the exact cases go through all of memory.
    subprocess.run([dosbox, "-noconsole", "-c", "config -set cpu cycles=max", "-c", "mount c " + str(work), "-c", "c:",
                    "-c", "CASES.BAT"],
                   env=env, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   stdin=subprocess.DEVNULL, timeout=300, check=True)
    return statuses((work / "R.TXT").read_bytes(), count)


def run_windows(wine, exe, work):
    cases = windows_cases()
    (work / "pathhas.exe").write_bytes(pathlib.Path(exe).read_bytes())
    (work / "CASES.BAT").write_bytes(batch(b"pathhas.exe", cases, windows_record))
    quiet = dict(wine_prefix.QUIET, cwd=work)
    with wine_prefix.waited_for(wine):
        subprocess.run([wine, "cmd", "/c", "CASES.BAT"], env=wine_prefix.environment(), check=True, **quiet)
        got = statuses((work / "R.TXT").read_bytes(), len(cases))
        for winepath, arg, want in WINE_DIRECT:
            env = wine_prefix.environment(WINEPATH=winepath)
            got.append(str(subprocess.run([wine, "pathhas.exe", arg], env=env, **quiet).returncode))
            cases.append(([b"WINEPATH=" + winepath.encode()], arg.encode(), want))
    return cases, got


# Cases for the Windows driver, run_cases.exe, which starts a program with
# an exact command line and environment block: (program; command line;
# variables; status). Text outside the BMP and lone surrogates go in as
# they are, in UTF-16.
EMOJI = "\U0001F600"
WINDOWS_EXACT = [
    ("pathhas.exe", "pathhas.exe", ["Path="], 0),
    ("pathhas.exe", "pathhas.exe X", ["Path="], 3),
    ("pathhas.exe", "pathhas.exe", ["X=1"], 3),
    ("pathhas.exe", "pathhas.exe c:\\dos", ["path=C:\\DOS"], 0),
    ("pathhas.exe", "pathhas.exe c:\\dos", ["X=1", "PATH=C:\\DOS"], 0),
    ("pathhas.exe", "pathhas.exe C:\\A", ["Path=C:\\A", "PATH=C:\\B"], 0),
    ("pathhas.exe", "pathhas.exe C:\\B", ["Path=C:\\A", "PATH=C:\\B"], 3),
    ("pathhas.exe", '"pathhas.exe" "C:\\Program Files\\Tool"', ["Path=C:\\PROGRAMFILES\\TOOL"], 0),
    ("pathhas.exe", "pathhas.exe C:\\" + EMOJI, ["Path=C:\\" + EMOJI], 0),
    ("pathhas.exe", "pathhas.exe C:\\\U0001F601", ["Path=C:\\" + EMOJI], 3),
    ("pathhas.exe", "pathhas.exe C:\\\ud800X", ["Path=C:\\\ud800X"], 0),
    ("pathhas.exe", "pathhas.exe C:\\\udc00X", ["Path=C:\\\ud800X"], 3),
    ("pathhas.exe", "pathhas.exe C:\\\udc00", ["Path=C:\\\udc00"], 0),
    ("pathhas.exe", "pathhas.exe C:\\\ud800", ["Path=C:\\" + EMOJI], 3),
    ("pathhas.exe", "pathhas.exe \ud83d", ["Path=C:\\\ude00\ud83d"], 0),
]
# The checked build: its Nth allocation fails, for every N the run makes
# (six with one argument, five for an empty Path and none), then none.
for n in range(1, 8):
    WINDOWS_EXACT.append(("pathhas_checked.exe", "pathhas_checked.exe C:\\DOS",
                          ["Path=C:\\DOS", "PATHHAS_FAIL_ALLOC=%d" % n], 4 if n <= 6 else 0))
for n in range(1, 7):
    WINDOWS_EXACT.append(("pathhas_checked.exe", "pathhas_checked.exe",
                          ["Path=", "PATHHAS_FAIL_ALLOC=%d" % n], 4 if n <= 5 else 0))


def run_windows_exact(wine, exe, checked, driver, work):
    def text(t):
        data = t.encode("utf-16-le", "surrogatepass")
        return struct.pack("<I", len(data)) + data
    data = b""
    for program, command_line, variables, _ in WINDOWS_EXACT:
        data += text(program) + text(command_line) + text("".join(v + "\0" for v in variables) + "\0")
    for name, source in (("pathhas.exe", exe), ("pathhas_checked.exe", checked), ("run_cases.exe", driver)):
        (work / name).write_bytes(pathlib.Path(source).read_bytes())
    (work / "CASES.DAT").write_bytes(data)
    with wine_prefix.waited_for(wine):
        subprocess.run([wine, "run_cases.exe", "CASES.DAT", "R.TXT"], env=wine_prefix.environment(), cwd=work,
                       check=True, **wine_prefix.QUIET)
    got = statuses((work / "R.TXT").read_bytes(), len(WINDOWS_EXACT))
    return [([v.encode("utf-8", "backslashreplace") for v in variables], command_line.encode("utf-8", "backslashreplace"), want)
            for _, command_line, variables, want in WINDOWS_EXACT], got


def report(cases, got):
    """Each case's status must be the one it wants, or one of those."""
    failed = 0
    for n, ((sets, tail, want), status) in enumerate(zip(cases, got)):
        allowed = want if isinstance(want, tuple) else (want,)
        if status not in [str(a) for a in allowed]:
            failed += 1
            print("case %d: %.70r, tail %.70r: status %s, expected %s" % (n, sets, tail, status, allowed))
    print("%d passed, %d failed" % (len(cases) - failed, failed))
    return failed == 0


def main():
    kind, runner, exe, *harness = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        if kind == "windows_exact":
            ok = report(*run_windows_exact(runner, exe, harness[0], harness[1], work))
        elif kind == "dos_exact":
            ok = report(*run_dos_exact(runner, exe, harness[0], work))
        elif kind == "dos":
            ok = report(*run_dos(runner, exe, work))
        elif kind == "freedos":
            ok = report(*run_freedos(runner, exe, work))
        elif kind == "windows":
            ok = report(*run_windows(runner, exe, work))
        else:
            sys.exit("unknown kind " + kind)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
