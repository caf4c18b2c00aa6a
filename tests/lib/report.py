"""The tally every driver ends with."""
import sys


def finish(failures, count, what="runs"):
    """Prints each failure and the tally of count runs; exits 1 if any
    failed."""
    for failure in failures:
        print(failure)
    print("%d %s: %d passed, %d failed" % (count, what, count - len(failures), len(failures)))
    sys.exit(1 if failures else 0)
