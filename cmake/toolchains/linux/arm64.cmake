# Linux on arm64: 64-bit ARM, little-endian words of 64 bits.
set(debian_arch arm64)
set(gnu_triple aarch64-linux-gnu)
set(musl_triple aarch64-linux-musl)
set(rpm_arch aarch64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
