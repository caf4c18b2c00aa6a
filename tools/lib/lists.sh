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

# toolchain_field FILE NAME: what the toolchain file FILE names NAME, as
# the build reads it, through CMake.
toolchain_field() {
	fields=$(cmake -DTOOLCHAIN="$1" -P tools/lib/toolchain-fields.cmake 2>&1) ||
		{ echo "${0##*/}: $1: $fields" >&2; exit 1; }
	printf '%s\n' "$fields" | sed -n "s/^$2=//p"
}

# buildable_architectures: those of $architectures whose cross compiler is
# installed, as tools/install-deps leaves out one that this machine's
# archive lacks; each one left out is named on standard error.
buildable_architectures() {
	for arch in $architectures; do
		triple=$(toolchain_field "cmake/toolchains/linux/$arch.cmake" gnu_triple)
		if command -v "$triple-g++" >/dev/null; then
			echo "$arch"
		else
			echo "${0##*/}: $arch left out: no $triple-g++ here, which this machine's archive lacks" >&2
		fi
	done
}
