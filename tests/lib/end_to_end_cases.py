"""The end-to-end cases every platform runs, from end_to_end_cases.txt,
which says how they are written."""
import dataclasses
import pathlib
import re

TABLE = pathlib.Path(__file__).resolve().parent.parent / "end_to_end_cases.txt"


@dataclasses.dataclass
class Case:
    status: int
    args: list  # bytes each
    env: list  # bytes each, "NAME=VALUE" or a bare name
    tags: set


def unquoted(word):
    """The bytes of a quoted text: as they stand, but %HH."""
    return re.sub(rb"%([0-9A-Fa-f]{2})", lambda m: bytes([int(m[1], 16)]), word[1:-1])


def read():
    cases = []
    for line in TABLE.read_bytes().splitlines():
        words = re.findall(rb'"[^"]*"|[^ ]+', line)
        if not words or words[0].startswith(b"#"):
            continue
        case = Case(int(words[0]), [], [], set())
        into = case.args
        for word in words[1:]:
            if word == b"|":
                into = case.env
            elif word.startswith(b'"'):
                into.append(unquoted(word))
            else:
                case.tags.add(word.decode())
        cases.append(case)
    return cases


def runnable(cannot):
    """The cases with none of the tags cannot; prints how many that is."""
    cases = read()
    run = [c for c in cases if not c.tags & cannot]
    print("%d shared cases run, %d skipped (%s)" % (len(run), len(cases) - len(run), " ".join(sorted(cannot))))
    return run


def command_tail(args):
    """The arguments as a DOS or Windows command line gives them, each
    quoted that holds a blank or a tab or is empty. No case needs a quote
    of its own, or a backslash before a closing one, which Windows reads as
    a quote."""
    quoted = [b'"' + a + b'"' if a == b"" or re.search(rb"[ \t]", a) else a for a in args]
    assert not any(b'"' in a for a in args) and not any(q.endswith(b'\\"') for q in quoted)
    return b" ".join(quoted)
