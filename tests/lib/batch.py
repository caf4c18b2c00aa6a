"""Cases run from a batch file, one after the other, under DOSBox or wine's
cmd: each sets its variables with SET, runs the program with its command
tail as typed, and records the status it ended with in R.TXT as "N
STATUS". Here too are the cases both platforms run so.

A case is (assignments made with SET before the run; command tail; status).
"""
import end_to_end_cases


def path(value):
    return [b"PATH=" + value]


# Neither DOS nor cmd can hold an empty PATH: SET PATH= removes it.
NO_PATH = [b"PATH="]
# Nor two PATHs, a name with no = or one that is PATH but for case, and a
# batch line holds no byte below a blank but the tab.
CANNOT = {"empty-path", "two-paths", "bare-name", "other-case", "control-bytes"}
# Theirs alone: tabs and quotes within the tail, and a PATH of about 600
# bytes, past what one command line can set.
LONG_PATH = [b"PATH=C:\\FIRST"] + [b"PATH=%PATH%;C:\\" + b"%02d" % i + b"X" * 40 for i in range(14)]

OWN = [
    (path(b"C:\\DOS"), b"X\tY Z", 0),
    (path(b"C:\\MYDIR"), b'C:\\MY" "DIR', 0),
    (path(b"C:\\DOS"), b'C:\\MY" "DIR', 3),
    (LONG_PATH, b"c:\\13" + b"x" * 40, 0),
    (LONG_PATH, b"c:\\first;c:\\00x", 0),
    (LONG_PATH, b"c:\\14" + b"x" * 40, 3),
]


def shared():
    """The shared cases a batch file can set up, and the batch files' own."""
    return [(c.env if any(v.startswith(b"PATH=") for v in c.env) else NO_PATH + c.env,
             end_to_end_cases.command_tail(c.args), c.status)
            for c in end_to_end_cases.runnable(CANNOT)] + OWN


def crlf(lines):
    """A batch file of the lines, bytes each, as DOS and cmd read one: a CR
    LF after every line."""
    return b"".join(line + b"\r\n" for line in lines)


def batch(program, cases, record, last=()):
    """A batch file that runs every case with program and records its
    status with the lines record(n) gives for case n, then clears what
    the case set, PATH apart, which the next case sets anew."""
    lines = [b"@ECHO OFF"]
    for n, (sets, tail, _) in enumerate(cases):
        lines += [b"SET " + s for s in sets] + [program + (b" " + tail if tail else b"")] + record(n)
        names = {s.split(b"=")[0] for s in sets} - {b"PATH"}
        lines += [b"SET " + name + b"=" for name in sorted(names)]
    return crlf(lines + list(last))


def statuses(results, count):
    """The status of each of count cases from the lines "N STATUS" of
    results, None for a case with none."""
    got = [None] * count
    for line in results.decode("latin-1").splitlines():
        words = line.split()
        if len(words) == 2 and words[0].isdigit() and int(words[0]) < count:
            got[int(words[0])] = words[1]
    return got


def shown(status):
    """A status as a failure shows it: one that is none of the program's
    also in hex, as Windows writes the NTSTATUS of a process that did not
    start or ended by an exception, so that a failure under load tells
    which it was."""
    if status is None or not status.lstrip("-").isdigit() or int(status) in (0, 3, 4):
        return str(status)
    return "%s (0x%08X, none of the program's)" % (status, int(status) & 0xFFFFFFFF)


def failures(cases, got):
    """A line for each case whose status is not the one it wants."""
    return ["case %d: %.70r, tail %.70r: status %s, expected %s" % (n, sets, tail, shown(status), want)
            for n, ((sets, tail, want), status) in enumerate(zip(cases, got)) if status != str(want)]
