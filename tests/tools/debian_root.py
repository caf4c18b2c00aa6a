#!/usr/bin/env python3
"""tools/lib/debian-root run with stand-ins for mmdebstrap and sleep,
which count their calls: it tries mmdebstrap again where mmdebstrap's own
apt-get update failed, three times at most, and nowhere else, ending with
mmdebstrap's status. With --keep, the stand-in notes what the folder held
when it ran and copies out what a root would: only the .debs of their
sums are copied in, and the folder takes what a root made whole copied
out, where its sums hold.

usage: debian_root.py DEBIAN_ROOT
"""
import hashlib
import os
import pathlib
import subprocess
import sys
import tempfile

import report

UPDATE_FAILED = "E: apt-get update --error-on=any -oAPT::Status-Fd=<$fd> -oDpkg::Use-Pty=false failed"
HOOK_FAILED = "E: command failed: exit 7"

# (what; what each call of mmdebstrap says and its status, the last one
# for every later call; calls wanted; status wanted)
CASES = [
    ("made at once", [("", 0)], 1, 0),
    ("the update failed once", [(UPDATE_FAILED, 1), ("", 0)], 2, 0),
    ("the update failed twice", [(UPDATE_FAILED, 1), (UPDATE_FAILED, 1), ("", 0)], 3, 0),
    ("the update failed every time", [(UPDATE_FAILED, 1)], 3, 1),
    ("a hook failed", [(HOOK_FAILED, 1)], 1, 1),
    ("the update, then a hook", [(UPDATE_FAILED, 1), (HOOK_FAILED, 25)], 2, 25),
    ("a hook's own apt-get update", [("E: apt-get update failed", 1)], 1, 1),
]

# A stand-in that writes its call's number, says what its line of
# SAID says and ends with its status.
STAND_IN = """#!/bin/sh
n=$(($(cat "$CALLS") + 1))
echo $n >"$CALLS"
line=$(sed -n "${n}p" "$SAID"); [ -n "$line" ] || line=$(tail -n 1 "$SAID")
printf '%s\\n' "${line#* }" | grep . >&2
exit "${line%% *}"
"""


# A kept folder: a .deb of its sum, one whose bytes changed since, a file
# it never listed, and the sums.
def deb(name, body):
    return name, body, hashlib.sha256(body).hexdigest()


GOOD, CHANGED, NEW = deb("a_1_all.deb", b"a"), deb("b_1_all.deb", b"b"), deb("d_1_all.deb", b"d")
FOLDER = {GOOD[0]: GOOD[1], CHANGED[0]: b"not b", "notes.txt": b"x",
          "SHA256SUMS": ("%s  %s\n%s  %s\n" % (GOOD[2], GOOD[0], CHANGED[2], CHANGED[0])).encode()}
SUMS = ("%s  %s\n%s  %s\n" % (GOOD[2], GOOD[0], NEW[2], NEW[0])).encode()

# (what; mmdebstrap's status; what its root copies out; the folder
# wanted after it; what debian-root must say)
KEEP_CASES = [
    ("a root made whole", 0, {GOOD[0]: GOOD[1], NEW[0]: NEW[1], "SHA256SUMS": SUMS, "lock": b""},
     {GOOD[0]: GOOD[1], NEW[0]: NEW[1], "SHA256SUMS": SUMS}, "2 .debs kept in %s, 1 of them downloaded now"),
    ("a root that failed", 1, {}, {GOOD[0]: GOOD[1], "SHA256SUMS": FOLDER["SHA256SUMS"]}, ""),
    ("a copy out against its sums", 0, {GOOD[0]: GOOD[1], NEW[0]: b"not d", "SHA256SUMS": SUMS},
     {GOOD[0]: GOOD[1], "SHA256SUMS": FOLDER["SHA256SUMS"]}, "are not those of the archive's index"),
]

# The stand-in for --keep: what the folder holds as it runs, and the
# root's archives copied out where its sync-out hook says.
KEEP_STAND_IN = """#!/bin/sh
ls -A "$KEEP" >"$SEEN"
for arg; do
	case $arg in --customize-hook=sync-out\ *) out=${arg##* }; out=${out#\\"}; cp -R "$OUT"/. "${out%\\"}" ;; esac
done
exit "$STATUS"
"""


def files(folder):
    return {p.name: p.read_bytes() for p in folder.iterdir()}


def keep_case(debian_root, tmp, what, status, out, want, said):
    """The failures of one case of --keep."""
    tmp = pathlib.Path(tmp)
    for name, text in (("mmdebstrap", KEEP_STAND_IN), ("sleep", "#!/bin/sh\n")):
        (tmp / name).write_text(text)
        (tmp / name).chmod(0o755)
    keep, root_out = tmp / "kept", tmp / "out"
    for folder, held in ((keep, FOLDER), (root_out, out)):
        folder.mkdir()
        for name, body in held.items():
            (folder / name).write_bytes(body)
    env = dict(os.environ, PATH="%s:/usr/bin:/bin" % tmp, KEEP=str(keep), SEEN=str(tmp / "seen"),
               OUT=str(root_out), STATUS=str(status))
    r = subprocess.run(["sh", debian_root, "--keep=%s" % keep, "--variant=apt", "bookworm", "/dev/null"], env=env,
                       capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)
    failures = []
    seen = (tmp / "seen").read_text().split()
    if sorted(seen) != sorted([GOOD[0], "SHA256SUMS"]):
        failures.append("%s: the folder held %s as the root was made" % (what, seen))
    if files(keep) != want or (tmp / "kept.new").exists():
        failures.append("%s: the folder holds %s after it" % (what, sorted(files(keep))))
    wanted_status = 1 if status or "not those" in said else 0
    if r.returncode != wanted_status or (said and (said.replace("%s", str(keep)) not in r.stderr)):
        failures.append("%s: status %d, %r" % (what, r.returncode, r.stderr))
    return failures


def main():
    debian_root = sys.argv[1]
    failures = []
    for case in KEEP_CASES:
        with tempfile.TemporaryDirectory() as tmp:
            failures += keep_case(debian_root, tmp, *case)
    for what, calls, want_calls, want_status in CASES:
        with tempfile.TemporaryDirectory() as tmp:
            bin_dir = pathlib.Path(tmp)
            for name in ("mmdebstrap", "sleep"):
                (bin_dir / name).write_text(STAND_IN if name == "mmdebstrap" else "#!/bin/sh\n")
                (bin_dir / name).chmod(0o755)
            (bin_dir / "calls").write_text("0\n")
            (bin_dir / "said").write_text("".join("%d %s\n" % (status, line) for line, status in calls))
            env = dict(os.environ, PATH="%s:/usr/bin:/bin" % tmp, CALLS=str(bin_dir / "calls"),
                       SAID=str(bin_dir / "said"))
            r = subprocess.run(["sh", debian_root, "--variant=apt", "bookworm", "/dev/null"], env=env,
                               capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)
            n = int((bin_dir / "calls").read_text())
            if (n, r.returncode) != (want_calls, want_status):
                failures.append("%s: %d calls, status %d, where %d and %d: %r"
                                % (what, n, r.returncode, want_calls, want_status, r.stderr))
    report.finish(failures, len(CASES) + len(KEEP_CASES), "cases")


if __name__ == "__main__":
    main()
