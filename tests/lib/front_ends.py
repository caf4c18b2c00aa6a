"""The front ends, the shells that have a builtin of pathhas: each a folder
of tests/ that holds a front_end.py, which says how the documents' driver
starts that shell, loads the builtin from a folder and tells that it is
loaded."""
import importlib.util
import pathlib

TESTS = pathlib.Path(__file__).resolve().parents[1]


def load():
    """Each front end's shell and its front_end module."""
    ends = {}
    for path in sorted(TESTS.glob("*/front_end.py")):
        spec = importlib.util.spec_from_file_location(path.parent.name, path)
        ends[path.parent.name] = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(ends[path.parent.name])
    return ends
