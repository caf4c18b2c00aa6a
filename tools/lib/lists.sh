# Sourced by the tools: the lists of what there is, each read from the one
# place it is written. The Linux architectures are the files of
# cmake/toolchains/linux/, each one's preset named after it; the front ends
# the folders of tests/ with a front_end.py, which the configure step
# checks are the files of cmake/front-ends/; the Debian releases the
# packages are for are Debian 12, 13 and testing, the next release, here.
architectures=$(ls cmake/toolchains/linux 2>/dev/null | sed 's/\.cmake$//')
# The Windows builds are the files of cmake/toolchains that name a
# mingw_triple, each one's preset named after it.
windows_presets=$(grep -l '^set(mingw_triple ' cmake/toolchains/*.cmake | sed 's|.*/||; s/\.cmake$//' | tr '\n' ' ')
front_ends=$(for f in tests/*/front_end.py; do basename "$(dirname "$f")"; done)
debian_suites="bookworm trixie testing"

# debian_packages FILE...: the Debian packages that each FILE names on its
# line set(debian_packages PACKAGE...), as the configure step reads them.
debian_packages() {
	sed -n 's/^set(debian_packages \(.*\))$/\1/p' "$@"
}
