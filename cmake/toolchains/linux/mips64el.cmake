# Linux on mips64el: 64-bit MIPS, little-endian, the n64 ABI.
set(debian_arch mips64el)
set(gnu_triple mips64el-linux-gnuabi64)
set(musl_triple mips64el-linux-musl)
set(rpm_arch mips64el)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
