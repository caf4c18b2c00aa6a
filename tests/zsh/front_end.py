"""How the documents' examples start zsh, without the user's files and in
its own mode and the emulations a profile may be read in, load its module
from a folder and tell that pathhas is that builtin."""
import shlex

STARTS = [["-f"], ["--emulate", "sh", "-f"], ["--emulate", "ksh", "-f"]]


def loads(folder):
    """(environment, lines before the example): MODULE_PATH, as
    module_path is a plain array in the emulations."""
    return {}, "MODULE_PATH=%s\n" % shlex.quote(folder)


IS_BUILTIN = '[[ $(whence -w pathhas) == *": builtin" ]]'


def tested_version(debian_version):
    """The version of the versions list that a Debian version of zsh is:
    its upstream version, as each is a release of its own."""
    return debian_version.split(":")[-1].split("-")[0]
