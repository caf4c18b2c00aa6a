"""How the documents' examples start bash, load its builtin from a folder
and tell that pathhas is that builtin."""

STARTS = [[]]


def loads(folder):
    """(environment, lines before the example)"""
    return {"BASH_LOADABLES_PATH": folder}, ""


IS_BUILTIN = '[ "$(type -t pathhas)" = builtin ]'


def tested_version(debian_version):
    """The version of the versions list that a Debian version of bash is:
    its major and minor, as each carries its patch level."""
    return ".".join(debian_version.split("-")[0].split(".")[:2])
