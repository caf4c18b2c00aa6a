"""The tally every driver ends with."""
import sys


def finish(failures, count, what="runs"):
    """Prints each failure and the tally of count runs; exits 1 if any
    failed."""
    for failure in failures:
        print(failure)
    print("%d %s: %d passed, %d failed" % (count, what, count - len(failures), len(failures)))
    sys.exit(1 if failures else 0)


def left_out(what, program, package):
    """Says that what is left out for want of program, and the Debian
    package that brings it, as the configure step says it."""
    print("%s left out: no %s (Debian's %s; tools/install-deps installs it)" % (what, program, package))
