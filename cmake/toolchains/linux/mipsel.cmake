# Linux on mipsel: 32-bit MIPS, little-endian.
set(debian_arch mipsel)
set(gnu_triple mipsel-linux-gnu)
set(musl_triple mipsel-linux-musl)
set(rpm_arch mipsel)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
