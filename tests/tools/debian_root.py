#!/usr/bin/env python3
"""tools/lib/debian-root run with stand-ins for mmdebstrap and sleep,
which count their calls: it tries mmdebstrap again where mmdebstrap's own
apt-get update failed, three times at most, and nowhere else, ending with
mmdebstrap's status.

usage: debian_root.py DEBIAN_ROOT
"""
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


def main():
    debian_root = sys.argv[1]
    failures = []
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
    report.finish(failures, len(CASES), "cases")


if __name__ == "__main__":
    main()
