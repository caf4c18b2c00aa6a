# Linux on ppc64el: 64-bit POWER, little-endian.
set(debian_arch ppc64el)
set(gnu_triple powerpc64le-linux-gnu)
set(musl_triple powerpc64le-linux-musl)
set(rpm_arch ppc64le)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
