"""How the documents' examples start bash, load its builtin from a folder
and tell that pathhas is that builtin."""

STARTS = [[]]


def loads(folder):
    """(environment, lines before the example)"""
    return {"BASH_LOADABLES_PATH": folder}, ""


IS_BUILTIN = '[ "$(type -t pathhas)" = builtin ]'
