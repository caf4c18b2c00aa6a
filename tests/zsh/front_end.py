"""How the documents' examples start zsh, without the user's files, load
its module from a folder and tell that pathhas is that builtin."""
import shlex

START = ["-f"]


def loads(folder):
    """(environment, lines before the example)"""
    return {}, "module_path=(%s)\n" % shlex.quote(folder)


IS_BUILTIN = '[[ $(whence -w pathhas) == *": builtin" ]]'
