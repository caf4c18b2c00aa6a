#!/usr/bin/env python3
"""wine as the tests start it, in the prefix that they share, named by
WINEPREFIX: made once before them, removed once after them. wineserver,
and the services it started, live on for seconds after the last program
ends and write into the prefix, so each test waits for them to end before
its own folder goes, and the prefix goes only once they are killed and
gone.

usage: wine.py make|remove WINE
"""
import contextlib
import os
import pathlib
import shutil
import subprocess
import sys


def environment(**more):
    return dict(os.environ, WINEDEBUG="-all", **more)


def run(wine, args, cwd, capture=False, **env):
    """wine running args in cwd, quietly unless its output is captured."""
    out = subprocess.PIPE if capture else subprocess.DEVNULL
    return subprocess.run([wine, *args], env=environment(**env), cwd=cwd, stdout=out, stderr=out,
                          stdin=subprocess.DEVNULL, timeout=300)


# What wine's cmd says where it finds no program to start, giving status
# 9009. On a loaded machine it says so now and then of a program that is
# there, one case in about twenty runs of the Windows tests at a load of
# 30, where the program never ran: a batch that meets it runs again, twice
# at most, and a program that is truly missing is missing each time.
NOT_FOUND = b"Can't recognize "


def run_batch(wine, args, cwd, fresh=(), missing=None, **env):
    """run(), its output captured, again where cmd found no program to
    start, but for the first call that missing names, the command line's
    start, which the batch means to find none; the files of fresh, which
    the batch appends to, go before each run."""
    for attempt in range(3):
        for path in fresh:
            pathlib.Path(path).unlink(missing_ok=True)
        r = run(wine, args, cwd, capture=True, **env)
        said = [line for line in r.stderr.splitlines() if line.startswith(NOT_FOUND)]
        meant = [line for line in said if missing and line.startswith(NOT_FOUND + b"'" + missing)]
        if meant:
            said.remove(meant[0])
        if not said or attempt == 2:
            return r
        print("wine's cmd started no program (%s); the batch runs again" % said[0].decode("latin-1"))
    return r


def wineserver(wine, *flags):
    server = shutil.which("wineserver", path=str(pathlib.Path(wine).parent)) or "wineserver"
    subprocess.run([server, *flags], env=environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   stdin=subprocess.DEVNULL, timeout=300)


@contextlib.contextmanager
def waited_for(wine):
    """Whatever the block starts under wine has ended when it is left."""
    try:
        yield
    finally:
        wineserver(wine, "-w")


def main():
    action, wine = sys.argv[1:]
    prefix = os.environ["WINEPREFIX"]
    # A prefix left by a run that was stopped goes too, its server first.
    wineserver(wine, "-k")
    wineserver(wine, "-w")
    shutil.rmtree(prefix, ignore_errors=True)
    if action == "make":
        if run(wine, ["wineboot", "-i"], cwd=None).returncode != 0:
            sys.exit("make %s: wineboot failed" % prefix)
        wineserver(wine, "-w")
    elif action != "remove" or os.path.exists(prefix):
        sys.exit("%s %s: failed" % (action, prefix))


if __name__ == "__main__":
    main()
