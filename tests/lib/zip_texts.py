"""What a zip for DOS or Windows users must be, whatever it holds: texts
in CR LF that fit the screen, a manual that speaks of that platform alone,
the text for its users ahead of the manual, and plain modes. Each check
adds a line to failures where it fails."""
import re
import sys
import zipfile

import front_ends


def unix_shells():
    """The Unix shells pathhas meets: the front ends' and those of Tab
    completion's driver."""
    sys.path.insert(0, str(front_ends.TESTS / "completion"))
    import completion
    return sorted(set(front_ends.load()) | set(completion.SHELLS))


UNIX = re.compile(r"\b(%s)\b|/usr/|/opt/|\$HOME|~" % "|".join(unix_shells()))


class Zip:
    def __init__(self, path):
        self.path = path
        self.zip = zipfile.ZipFile(path)
        self.names = self.zip.namelist()
        self.failures = []
        self.count = 0

    def check(self, ok, what):
        self.count += 1
        if not ok:
            self.failures.append("%s: %s" % (self.path, what))

    def read(self, name):
        return self.zip.read(name)

    def modes(self):
        """Each file's Unix mode, by its name."""
        return {i.filename: i.external_attr >> 16 & 0o777 for i in self.zip.infolist() if not i.is_dir()}

    def text(self, name):
        """A text: not empty, and every line ends in CR LF."""
        data = self.read(name)
        self.check(data and data.endswith(b"\r\n") and data.count(b"\n") == data.count(b"\r\n"),
                   "%s: not a text whose every line ends in CR LF" % name)

    def narrow(self, name):
        """No line fills all 80 columns, where TYPE would wrap it and leave
        a blank line."""
        wide = [line for line in self.read(name).decode("latin-1").splitlines() if len(line.expandtabs()) > 79]
        self.check(not wide, "%s: a line of 80 columns or more: %r" % (name, wide[:1]))

    def platform_only(self, name, foreign):
        """A manual that speaks of no Unix shell and no Unix path, nor of
        the foreign words of another platform."""
        lines = self.read(name).decode("latin-1").splitlines()
        unix = [line for line in lines if UNIX.search(line)]
        self.check(not unix, "%s speaks of Unix: %r" % (name, unix))
        other = [line for line in lines if any(word in line for word in foreign)]
        self.check(not other, "%s speaks of another platform: %r" % (name, other))

    def opens(self, name, title):
        """A text that begins with its title, not with a manual's header."""
        first = self.read(name).decode("latin-1").splitlines()[0]
        self.check(first == title, "%s opens with %r" % (name, first))

    def ahead(self, first, second):
        """The member first right before second, as a text for the
        platform's users before the manual."""
        at = self.names.index(first) if first in self.names else -2
        self.check(self.names[at + 1:at + 2] == [second], "%s not right before %s" % (first, second))

    def plain_modes(self, executable):
        """Every file 0644 but the one executable, 0755."""
        other = {n: "%o" % m for n, m in self.modes().items() if m != (0o755 if n == executable else 0o644)}
        self.check(not other, "a member of another mode: %s" % other)
