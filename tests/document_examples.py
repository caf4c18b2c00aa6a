#!/usr/bin/env python3
"""Runs the examples of the documents as they are written there, so that a
changed example is a tested example. Each is marked in the source by a
line before its block: in Markdown an HTML comment before a fenced block,
in the manual a roff comment before a literal display (.\\" example: ...),
in the platforms' text a line @example before an indented block.

  example: profile SHELLS DIR    run twice in a fresh shell of each of
                                 SHELLS: DIR is added by the first run, and
                                 not again by the second; where PATH holds
                                 DIR already, both leave it as it was
  example: guarded SHELLS DIR    the same, with pathhas installed and
                                 without
  example: builtins SHELLS DIR   the same, with the shell's builtin of
                                 pathhas, with the tool alone and with
                                 neither
  example: login SHELLS DIR      run by a login shell of each of SHELLS,
                                 which reads the system's profile first,
                                 as a user who keeps pathhas in DIR alone
                                 has it: twice with pathhas in DIR, where
                                 DIR is added by the first run and not
                                 again by the second, and once with none
                                 there, where DIR is added
  example: prints SHELLS TEXT    prints the line TEXT
  example: cmd DIR               as profile, in a cmd batch file
  example: cmd-prints TEXT       as prints, in a cmd batch file
  example: cmd-path FOLDER       puts FOLDER, which holds pathhas.exe, in
                                 Path, so that a cmd batch file finds it
                                 by name after the block and not before
  example: cmd-autorun FOLDER    as cmd-path, as the AutoRun file that
                                 every cmd window runs: run by a window
                                 and again by one it starts, FOLDER is in
                                 Path once, as written and where Path
                                 holds it already
  example: cmd-reg FILE          stores FILE, quoted, as the AutoRun that
                                 cmd runs
  example: cmd-user-path DIR     run twice in a batch file on each of a
                                 user's Paths in the registry: DIR is
                                 added once at its end, where the value
                                 as Windows expands it lacks it, the rest
                                 of the value and its kind kept, entries
                                 that name variables unexpanded; an empty
                                 and a missing value end with DIR alone
  example: dos DIR               as profile, in a DOS batch file
  example: autoexec DIR          as dos, with PATHHAS named by its full
                                 path in the package's folder, or in
                                 %DOSDIR%\\BIN as FreeDOS's installer puts
                                 it; and with PATHHAS missing, where DIR
                                 must be added all the same

None may print anything on its error output, or end with a status but 0.
Where the documents speak of the tool's package installed on DOS, it is
unzipped into C:\\PATHHAS; elsewhere the tool is found through PATH, and
"without" means a PATH that holds nothing at all, whatever the machine has
installed.

usage: document_examples.py shells PATHHAS -- DOCUMENT...
       document_examples.py shells-named -- DOCUMENT...   (prints the shells
                                 the examples run in)
       document_examples.py cmd WINE pathhas.exe -- DOCUMENT...
       document_examples.py dos DOSBOX PATHHAS.COM PATHHAS.ZIP -- DOCUMENT...
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

import batch
import dosbox
import front_ends
import report
import wine

FRONT_ENDS = front_ends.load()

MARKED = {
    ".md": re.compile(r"<!-- example: (\S+) (.*?) -->\n```\w*\n(.*?)```", re.S),
    ".1": re.compile(r'^\.\\" example: (\S+) (.*?)\n\.Bd -literal[^\n]*\n(.*?)^\.Ed$', re.S | re.M),
    ".txt": re.compile(r"^@example (\S+) (.*)\n((?:    .*\n)+)", re.M),
}
# What the manual's literal displays escape.
ROFF = (("\\e", "\\"), ("\\&", ""), ("\\(dq", '"'), ("\\-", "-"))
# The variables the examples that look in another one read.
OTHER_VARIABLES = {"MANPATH": "/usr/local/man:/usr/share/man", "MYVAR": "C:\\Tools;C:\\Other"}


def examples(documents, kinds):
    for document in documents:
        suffix = pathlib.Path(document).suffix
        for kind, rest, block in MARKED[suffix].findall(pathlib.Path(document).read_text()):
            if suffix == ".1":
                for escaped, plain in ROFF:
                    block = block.replace(escaped, plain)
            elif suffix == ".txt":
                block = "".join(line[4:] + "\n" for line in block.splitlines())
            if kind in kinds:
                yield kind, rest, block


# How the examples run in a shell: each way to start it afresh, without
# the user's files, that they must hold in; the line that prints PATH after
# a block; and whether a line checks what pathhas is, which fish's language
# cannot write as the others do. A front end says how it starts.
SH = {"starts": [[]], "print_path": 'printf "%s\\n" "$PATH"', "checks": True}
SHELLS = {"fish": {"starts": [["--no-config"]], "print_path": "string join : $PATH", "checks": False},
          **{shell: dict(SH, starts=front_end.STARTS) for shell, front_end in FRONT_ENDS.items()}}


def shell_way(shell):
    return SHELLS.get(shell, SH)


def shell_command(shell, words, prelude, block, times, check):
    """The shell, started with words, running the block so many times
    after the prelude, printing PATH after each, and then the check."""
    print_path = shell_way(shell)["print_path"]
    return [shutil.which(shell), *words, "-c", prelude + (block + "\n" + print_path + "\n") * times + check]


# What pathhas is once a block has run, in each way the machine may be.
IS = {"tool": '[ "$(command -v pathhas)" = "%s/pathhas" ]', "nothing": "! command -v pathhas >/dev/null",
      **{shell + " builtin": front_end.IS_BUILTIN for shell, front_end in FRONT_ENDS.items()}}


def setups(kind, shell, tool_dir, empty):
    """(name, PATH, environment, prelude) for each way the machine may be:
    the tool installed, or not, or the shell's builtin of it."""
    tool = [("tool", tool_dir + ":/usr/bin:/bin", {}, "")]
    if kind in ("profile", "prints"):
        return tool
    if kind == "guarded":
        return tool + [("nothing", empty, {}, "")]
    # A loader's path that holds the builtin, or nothing.
    builtin = "PATHHAS_BUILTIN_DIR_" + shell
    loads = FRONT_ENDS[shell].loads
    ways = [("tool", tool_dir, *loads(empty)), ("nothing", empty, *loads(empty))]
    if builtin in os.environ:
        ways.append((shell + " builtin", empty, *loads(os.environ[builtin])))
    return ways


def check(shell, name, tool_dir):
    """The line that fails a run where pathhas is not what its way says."""
    if not shell_way(shell)["checks"]:
        return ""
    return "%s || echo 'pathhas is not the %s' >&2\n" % (IS[name].replace("%s", tool_dir), name)


def run_login(shell, block, written, pathhas):
    """The login example's runs in shell, in a new home: a failure for
    each that went wrong."""
    failures = []
    for installed, times in ((True, 2), (False, 1)):
        with tempfile.TemporaryDirectory() as home:
            wanted = written.replace("$HOME", home)
            if installed:
                os.makedirs(wanted)
                shutil.copy(pathhas, wanted)
            r = subprocess.run(shell_command(shell, ["-l"], "", block, times, ""),
                               env={"HOME": home, "PATH": os.environ["PATH"]},
                               capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)
            lines = r.stdout.splitlines()
            ok = len(lines) == times and all(line.split(":").count(wanted) == 1 for line in lines)
            if r.returncode != 0 or r.stderr or not ok:
                failures.append("login %s in %s -l, pathhas %s it: status %d, out %r, err %r"
                                % (wanted, shell, "in" if installed else "not in", r.returncode, r.stdout, r.stderr))
    return failures


def run_shells(documents, kinds, pathhas):
    failures = []
    n = 0
    tool_dir = str(pathlib.Path(pathhas).resolve().parent)
    missing = set()
    for kind, rest, block in examples(documents, kinds):
        shells, written = rest.split(" ", 1)
        for shell in shells.split(","):
            if not shutil.which(shell):
                missing.add(shell)
                continue
            if kind == "login":
                n += 2
                failures += run_login(shell, block, written, pathhas)
                continue
            with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as empty:
                wanted = written.replace("$HOME", home)
                for name, path, env, prelude in setups(kind, shell, tool_dir, empty):
                    # As written, and where PATH holds the directory already.
                    starts = [path] if kind == "prints" else [path, wanted + ":" + path]
                    for start, words in [(s, w) for s in starts for w in shell_way(shell)["starts"]]:
                        n += 1
                        times = 1 if kind == "prints" else 2
                        r = subprocess.run(shell_command(shell, words, prelude, block, times,
                                                         check(shell, name, tool_dir)),
                                           env=dict(env, HOME=home, PATH=start, **OTHER_VARIABLES),
                                           capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)
                        lines = r.stdout.splitlines()
                        if kind == "prints":
                            ok = wanted in lines
                        elif start != path:
                            ok = lines == [start, start]  # left as it was
                        else:
                            # added by the first run, and not again by the second
                            ok = len(lines) == 2 and all(line.split(":").count(wanted) == 1 for line in lines)
                        if r.returncode != 0 or r.stderr or not ok:
                            failures.append("%s %s in %s %s with %s, PATH=%s: status %d, out %r, err %r"
                                            % (kind, wanted, shell, " ".join(words), name, start, r.returncode,
                                               r.stdout, r.stderr))
    for shell in sorted(missing):
        report.left_out("the examples in " + shell, shell, shell)
    return n, failures


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def cmd_file(lines):
    """A quiet cmd batch file of lines."""
    return batch.crlf([line.encode() for line in ["@echo off"] + lines])


def run_cmd(documents, kinds, runner, exe):
    failures = []
    n = 0
    with tempfile.TemporaryDirectory() as tmp, wine.waited_for(runner):
        work = pathlib.Path(tmp)
        (work / "pathhas.exe").write_bytes(pathlib.Path(exe).read_bytes())
        # pathhas.exe is found through Path, as an installed one would be.
        env = dict(OTHER_VARIABLES, WINEPATH=windows_path(work))
        wine.run(runner, ["cmd", "/c", "mkdir", "C:\\Program Files\\Tool\\bin"], work, **env)
        for kind, wanted, block in examples(documents, kinds):
            lines = block.splitlines()
            if kind == "cmd-path":
                n += 1
                failures += cmd_path(runner, work, wanted, lines, n)
                continue
            if kind == "cmd-autorun":
                for start in ([], ['set "PATH=%%PATH%%;%s"' % wanted]):
                    n += 1
                    failures += cmd_autorun(runner, work, wanted, lines, start, n)
                continue
            if kind == "cmd-reg":
                n += 1
                failures += cmd_reg(runner, work, wanted, lines)
                continue
            if kind == "cmd-user-path":
                n += len(USER_PATHS)
                failures += cmd_user_path(runner, work, wanted, lines, env)
                continue
            # As written, and where Path holds the directory already.
            starts = [[]] if kind == "cmd-prints" else [[], ['set "PATH=%%PATH%%;%s"' % wanted]]
            for start in starts:
                n += 1
                body = lines if kind == "cmd-prints" else start + lines + ["echo %PATH%>R1.TXT"] + lines
                name = "EX%d.BAT" % n
                (work / name).write_bytes(cmd_file(body + ["echo %PATH%>R2.TXT"]))
                r = wine.run_batch(runner, ["cmd", "/c", name], work, **env)
                out = r.stdout.decode("latin-1")
                if kind == "cmd-prints":
                    ok = wanted in out.splitlines()
                else:
                    # added once at most, and not again by the second run
                    paths = [(work / r).read_bytes().decode("latin-1").strip() for r in ("R1.TXT", "R2.TXT")]
                    ok = paths[0] == paths[1] and [e.lower() for e in paths[0].split(";")].count(wanted.lower()) == 1
                if not ok:
                    failures.append("%s %s %s: out %r" % (kind, wanted, start, out))
    return n, failures


def cmd_path(runner, work, folder, lines, n):
    """The block run in a batch file with pathhas.exe in folder, and Path
    holding neither folder nor the tool's own: pathhas answers after the
    block, and was not found before it. It runs in a folder of its own, as
    cmd looks in the current one first."""
    setup = ['mkdir "%s"' % folder, 'copy ..\\pathhas.exe "%s"' % folder]
    check = ['pathhas "C:\\windows"', "echo status %ERRORLEVEL%"]
    body = setup + check + lines + check + ['del "%s\\pathhas.exe"' % folder, 'rmdir "%s"' % folder]
    own = work / ("path%d" % n)
    own.mkdir()
    (own / "EX.BAT").write_bytes(cmd_file(body))
    # The first check is meant to find no pathhas.
    out = wine.run_batch(runner, ["cmd", "/c", "EX.BAT"], own, missing=b"pathhas ").stdout.decode("latin-1")
    statuses = [line.split()[1] for line in out.splitlines() if line.startswith("status ")]
    if len(statuses) != 2 or statuses[0] == "0" or statuses[1] != "0":
        return ["cmd-path %s: out %r" % (folder, out)]
    return []


def cmd_autorun(runner, work, folder, lines, start, n):
    """The block as an AutoRun file, with pathhas.exe in folder: run by a
    batch file, then by a cmd that the batch file starts, as each cmd
    window runs AutoRun, and folder is in Path once after each. wine's
    cmd runs no AutoRun of its own, so the windows call the file."""
    own = work / ("autorun%d" % n)
    own.mkdir()
    (own / "AUTORUN.CMD").write_bytes(cmd_file(lines))
    (own / "INNER.BAT").write_bytes(cmd_file(["call AUTORUN.CMD", "echo %PATH%>R2.TXT"]))
    (own / "EX.BAT").write_bytes(cmd_file(['mkdir "%s"' % folder, 'copy ..\\pathhas.exe "%s"' % folder] + start
                                      + ["call AUTORUN.CMD", "echo %PATH%>R1.TXT", "cmd /c INNER.BAT",
                                         'del "%s\\pathhas.exe"' % folder, 'rmdir "%s"' % folder]))
    wine.run_batch(runner, ["cmd", "/c", "EX.BAT"], own)
    paths = [(own / r).read_bytes().decode("latin-1").strip() if (own / r).exists() else "" for r in ("R1.TXT", "R2.TXT")]
    if paths[0] != paths[1] or [e.lower() for e in paths[0].split(";")].count(folder.lower()) != 1:
        return ["cmd-autorun %s %s: Path %r" % (folder, start, paths)]
    return []


def cmd_reg(runner, work, file, lines):
    """The block run in a batch file stores file, in quotes, as the
    AutoRun of cmd, which is taken out again."""
    key = "HKCU\\Software\\Microsoft\\Command Processor"
    body = lines + ['reg query "%s" /v AutoRun' % key, 'reg delete "%s" /v AutoRun /f' % key]
    (work / "STORE.BAT").write_bytes(cmd_file(body))
    out = wine.run_batch(runner, ["cmd", "/c", "STORE.BAT"], work).stdout.decode("latin-1")
    profile = wine.run(runner, ["cmd", "/c", "echo %USERPROFILE%"], work, capture=True).stdout.decode("latin-1").strip()
    wanted = '"%s"' % file.replace("%USERPROFILE%", profile)
    stored = [line.split("REG_EXPAND_SZ", 1)[1].strip() for line in out.splitlines() if "REG_EXPAND_SZ" in line]
    return [] if stored == [wanted] else ["cmd-reg %s: stored %r, not %r" % (file, stored, wanted)]


# A user's Path in the registry before the recipe: (what; its kind and
# value, None where there is none; whether the recipe must leave it as it
# was, as its expanded form holds the directory). Entries that name
# variables, one with a blank, and more than 2,047 characters, past which
# older tools cut a value.
LONG = ";".join("C:\\long\\%02d%s" % (i, "d" * 60) for i in range(35))
USER_PATHS = [
    ("variables", ("REG_EXPAND_SZ", "%USERPROFILE%\\bin;C:\\My Tools;%USERPROFILE%\\x;" + LONG), False),
    ("found expanded", ("REG_EXPAND_SZ", "%SystemDrive%{dir_after_drive};C:\\A"), True),
    ("plain", ("REG_SZ", "C:\\A;C:\\B"), False),
    ("empty", ("REG_EXPAND_SZ", ""), False),
    ("missing", None, False),
]
ENVIRONMENT = "HKCU\\Environment"


def user_path(text):
    """(kind, value) of the user's Path in reg query's text, or None."""
    for line in text.splitlines():
        words = line.strip().split(None, 2)
        if words and words[0] == "Path":
            return words[1], (words[2] if len(words) > 2 else "")
    return None


def cmd_user_path(runner, work, folder, lines, env):
    """The block run twice on each of USER_PATHS, which the registry holds
    before it, with pathhas.exe found through Path: the user's Path after
    it, of the same kind (REG_EXPAND_SZ where the value names a variable
    and was none), is the value and the folder after a semicolon, or the
    folder alone, or as it was. The user's Path goes again, as the other
    tests' cmd windows take it into theirs."""
    failures = []
    for what, start, kept in USER_PATHS:
        if start is None:
            setup = ["reg delete %s /v Path /f >nul 2>nul" % ENVIRONMENT]
        else:
            start = (start[0], start[1].format(dir_after_drive=folder[2:]))
            setup = ['reg add %s /v Path /t %s /d "%s" /f >nul' % (ENVIRONMENT, start[0], start[1].replace("%", "%%"))]
        # What the registry holds after each run goes to a file of its own,
        # not through wine's output, which a failure shows whole.
        query = "reg query %s /v Path >>%%1 2>&1" % ENVIRONMENT
        (work / "USERPATH.BAT").write_bytes(cmd_file(setup + lines + [query.replace("%1", "FIRST.TXT")] + lines
                                                     + [query.replace("%1", "AFTER.TXT"),
                                                        "reg delete %s /v Path /f >nul" % ENVIRONMENT]))
        r = wine.run_batch(runner, ["cmd", "/c", "USERPATH.BAT"], work,
                           fresh=[work / "FIRST.TXT", work / "AFTER.TXT"], **env)
        said = {name: (work / name).read_bytes().decode("latin-1") if (work / name).exists() else None
                for name in ("FIRST.TXT", "AFTER.TXT")}
        value = start[1] + ";" + folder if start and start[1] else folder
        wanted = start if kept else ("REG_EXPAND_SZ" if "%" in value else start[0] if start else "REG_SZ", value)
        got = user_path(said["AFTER.TXT"] or "")
        if got != wanted:
            failures.append("cmd-user-path %s, %s: Path %.200r, not %.200r; wine's status %d, after the first run "
                            "%.300r, after the second %.300r, and it said %.300r"
                            % (folder, what, got, wanted, r.returncode, said["FIRST.TXT"], said["AFTER.TXT"],
                               (r.stdout + r.stderr).decode("latin-1")))
    return failures


def run_dos(documents, kinds, runner, com, package):
    failures = []
    runs = [(kind, directory, block, start, installed)
            for kind, directory, block in examples(documents, kinds)
            # as written, and where PATH holds the directory already; an
            # AUTOEXEC.BAT line with no PATHHAS too
            for start in ([], ["SET PATH=%%PATH%%;%s" % directory])
            for installed in ([True, False] if kind == "autoexec" else [True])]
    for kind, directory, block, start, installed in runs:
        with tempfile.TemporaryDirectory() as tmp:
            work = pathlib.Path(tmp)
            # Unzipped into C:\PATHHAS, or into %DOSDIR% as FreeDOS's
            # installer lays it out there, and PATHHAS.COM in the current
            # folder, where DOS finds it by name.
            folder = "FDOS" if "%DOSDIR%" in block else "PATHHAS"
            if installed:
                with zipfile.ZipFile(package) as z:
                    z.extractall(work / folder)
                if kind == "dos":
                    (work / "PATHHAS.COM").write_bytes(pathlib.Path(com).read_bytes())
            lines = block.splitlines()
            body = ["@ECHO OFF", "SET DOSDIR=C:\\FDOS"] + start + lines + ["ECHO %PATH%>R1.TXT"] + lines + [
                "ECHO %PATH%>R2.TXT", "EXIT"]
            (work / "EX.BAT").write_bytes(batch.crlf([line.encode() for line in body]))
            dosbox.run(runner, work, "EX.BAT")
            # added once at most, and not again by the second run; without
            # PATHHAS, added
            paths = [(work / r).read_bytes().decode("latin-1").strip() for r in ("R1.TXT", "R2.TXT")]
            once = paths[0] == paths[1] and paths[0].split(";").count(directory) == 1
            if not (once if installed else directory in paths[0].split(";")):
                failures.append("%s %s %s%s: PATH %r" % (kind, directory, start, "" if installed else " missing",
                                                          paths))
    return len(runs), failures


KINDS = {"shells": (run_shells, ("login", "profile", "guarded", "builtins", "prints")),
         "cmd": (run_cmd, ("cmd", "cmd-prints", "cmd-path", "cmd-autorun", "cmd-reg", "cmd-user-path")),
         "dos": (run_dos, ("dos", "autoexec"))}


def main():
    kind, *rest = sys.argv[1:]
    tools, documents = rest[:rest.index("--")], rest[rest.index("--") + 1:]
    if kind == "shells-named":
        named = {shell for _, rest, _ in examples(documents, KINDS["shells"][1]) for shell in rest.split(" ")[0].split(",")}
        print("\n".join(sorted(named)))
        return
    run, kinds = KINDS[kind]
    for document in documents:
        if next(examples([document], kinds), None) is None:
            sys.exit("no examples of kind %s in %s" % (kind, document))
    count, failures = run(documents, kinds, *tools)
    report.finish(failures, count)


if __name__ == "__main__":
    main()
