# Linux on riscv64: 64-bit RISC-V, little-endian words of 64 bits. Where
# apt has no musl-dev for it (Debian 12; Debian 13's needs a newer
# binutils), tools/install-deps builds Debian's own musl source package.
set(debian_arch riscv64)
set(gnu_triple riscv64-linux-gnu)
set(musl_triple riscv64-linux-musl)
set(rpm_arch riscv64)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64)
# Debian 13 is the first release with this port: its shells are the
# builtins'.
set(debian_suite trixie)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
