#!/usr/bin/env python3
"""The build as each distribution's package build makes it, with that
distribution's compiler and linker flags for x86-64: Debian's and Ubuntu's
as dpkg-buildflags gives them for each vendor, Arch's as makepkg.conf
sets them and Fedora's as redhat-rpm-config's macros expand. Each builds
the static program and the builtins from the sources, side by side, and
must pass the rules' tables and the end-to-end runs through the program
and through each builtin.

usage: distribution_flags.py CMAKE CTEST SOURCE_DIR WORK_DIR BUILTIN...
       distribution_flags.py --print arch|fedora WORK_DIR
"""
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys

import front_ends
import report

# Arch's, from devtools' config/makepkg/x86_64.conf (pacman 6.1 on), as
# makepkg.conf sets them; its debug and lto options add the rest.
ARCH_CFLAGS = ("-march=x86-64 -mtune=generic -O2 -pipe -fno-plt -fexceptions"
               " -Wp,-D_FORTIFY_SOURCE=3 -Wformat -Werror=format-security"
               " -fstack-clash-protection -fcf-protection"
               " -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer")
ARCH = {
    "CFLAGS": ARCH_CFLAGS,
    "CXXFLAGS": ARCH_CFLAGS + " -Wp,-D_GLIBCXX_ASSERTIONS",
    "LDFLAGS": "-Wl,-O1 -Wl,--sort-common -Wl,--as-needed -Wl,-z,relro -Wl,-z,now -Wl,-z,pack-relative-relocs",
    "LTOFLAGS": "-flto=auto",
    "DEBUG_CFLAGS": "-g",
    "DEBUG_CXXFLAGS": "-g",
}


def makepkg_flags(conf):
    """What makepkg hands a build of conf's flags, its debug and lto
    options on."""
    return {"CFLAGS": " ".join((conf["CFLAGS"], conf["DEBUG_CFLAGS"], conf["LTOFLAGS"])),
            "CXXFLAGS": " ".join((conf["CXXFLAGS"], conf["DEBUG_CXXFLAGS"], conf["LTOFLAGS"])),
            "LDFLAGS": " ".join((conf["LDFLAGS"], conf["LTOFLAGS"]))}


# Fedora's %build_cflags and %build_ldflags on x86_64, less the annobin
# plugin, which Debian's GCC has not, and the package note, which only
# rpmbuild writes. Its hardened specs files are written below as
# redhat-rpm-config ships them.
FEDORA_CFLAGS = ("-O2 -flto=auto -ffat-lto-objects -fexceptions -g -grecord-gcc-switches -pipe"
                 " -Wall -Werror=format-security -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=3"
                 " -Wp,-D_GLIBCXX_ASSERTIONS -specs={specs}/redhat-hardened-cc1 -fstack-protector-strong"
                 " -m64 -march=x86-64 -mtune=generic -fasynchronous-unwind-tables -fstack-clash-protection"
                 " -fcf-protection -mtls-dialect=gnu2 -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer")
FEDORA = {
    "CFLAGS": FEDORA_CFLAGS,
    "CXXFLAGS": FEDORA_CFLAGS,
    "LDFLAGS": "-Wl,-z,relro -Wl,--as-needed -Wl,-z,pack-relative-relocs -Wl,-z,now"
               " -specs={specs}/redhat-hardened-ld -Wl,--build-id=sha1",
}
FEDORA_SPECS = {
    "redhat-hardened-cc1": "*cc1_options:\n+ %{!r:%{!fpie:%{!fPIE:%{!fpic:%{!fPIC:%{!fno-pic:-fPIE}}}}}}\n",
    "redhat-hardened-ld": "*self_spec:\n+ %{!static:%{!shared:%{!r:-pie}}}\n",
}
# Ubuntu's vendor file, as its base-files installs it, for dpkg's own
# Ubuntu rules.
UBUNTU_ORIGIN = "Vendor: Ubuntu\nVendor-URL: https://www.ubuntu.com/\nParent: Debian\n"
# What each build runs: the tables, the program's runs and each front
# end's builtin's.
TESTS = r"^(unit\.|linux\.pathhas\.|(%s)\.run_tests$)" % "|".join(front_ends.load())


def dpkg_flags(work, vendor):
    """The flags dpkg-buildflags gives a package of vendor."""
    origins = work / "origins"
    origins.mkdir(exist_ok=True)
    for origin in pathlib.Path("/etc/dpkg/origins").iterdir():
        shutil.copy(origin, origins)
    (origins / "ubuntu").write_text(UBUNTU_ORIGIN)
    env = dict(os.environ, DEB_VENDOR=vendor, DPKG_ORIGINS_DIR=str(origins))
    return {name: subprocess.run(["dpkg-buildflags", "--get", name], env=env, capture_output=True, text=True,
                                 check=True).stdout.strip() for name in ("CFLAGS", "CXXFLAGS", "CPPFLAGS", "LDFLAGS")}


def build(cmake, ctest, source, folder, flags, builtins):
    """Configures, builds and tests with flags; what failed, or None."""
    shutil.rmtree(folder, ignore_errors=True)
    env = dict(os.environ, **flags)
    # CMake reads no CPPFLAGS: debhelper hands them on in the compilers'.
    env["CFLAGS"] = (flags.get("CPPFLAGS", "") + " " + flags["CFLAGS"]).strip()
    env["CXXFLAGS"] = (flags.get("CPPFLAGS", "") + " " + flags["CXXFLAGS"]).strip()
    steps = [
        [cmake, "-S", source, "-B", folder, "-DCMAKE_BUILD_TYPE=None", "-DPATHHAS_STATIC=ON",
         "-DPATHHAS_BUILTINS=" + ";".join(builtins)],
        [cmake, "--build", folder, "-j", "4"],
        [ctest, "--test-dir", folder, "-R", TESTS, "-j", "4", "--output-on-failure", "--no-tests=error"],
    ]
    for step in steps:
        r = subprocess.run(step, env=env, capture_output=True, text=True)
        if r.returncode != 0:
            return "%s: %s\n%s%s" % (folder.name, " ".join(map(str, step)), r.stdout[-4000:], r.stderr[-4000:])
    r = subprocess.run([str(folder / "pathhas"), "/usr/bin"], env={"PATH": "/bin:/usr/bin"})
    if r.returncode != 0:
        return "%s: pathhas /usr/bin ended with %d" % (folder.name, r.returncode)
    return None


def fedora_flags(work):
    """Fedora's flags, its specs files written in work."""
    specs = work / "fedora-specs"
    specs.mkdir(parents=True, exist_ok=True)
    for name, text in FEDORA_SPECS.items():
        (specs / name).write_text(text)
    return {name: value.format(specs=specs) for name, value in FEDORA.items()}


def main():
    if sys.argv[1] == "--print":
        # usage: distribution_flags.py --print arch|fedora WORK_DIR: the
        # flags as that distribution's configuration sets them, NAME=VALUE a
        # line, for tools/check-recipes.
        flags = ARCH if sys.argv[2] == "arch" else fedora_flags(pathlib.Path(sys.argv[3]))
        for name, value in flags.items():
            print("%s=%s" % (name, value))
        return
    cmake, ctest, source, work, *builtins = sys.argv[1:]
    work = pathlib.Path(work)
    work.mkdir(parents=True, exist_ok=True)
    distributions = {
        "debian": dpkg_flags(work, "Debian"),
        "ubuntu": dpkg_flags(work, "Ubuntu"),
        "arch": makepkg_flags(ARCH),
        "fedora": fedora_flags(work),
    }
    failures = []
    with concurrent.futures.ThreadPoolExecutor(len(distributions)) as pool:
        done = {name: pool.submit(build, cmake, ctest, source, work / name, flags, builtins)
                for name, flags in distributions.items()}
        for name, future in done.items():
            failure = future.result()
            if failure:
                failures.append(failure)
            else:
                print("%s: built and passed with %s" % (name, distributions[name]["LDFLAGS"]))
    report.finish(failures, len(distributions), "distributions' builds")


if __name__ == "__main__":
    main()
