# Linux on armhf: Debian's ARMv7 with hard floating point, and Raspberry Pi
# OS's ARMv6 with VFP, on every Pi. The program is armel's, ARMv5 with soft
# floating point, which runs on both: a static program calls no library of
# the system, so the system's floating-point ABI is not its own. Run as the
# ARM1176 of the Pi 1 and Zero, and as an ARMv7 too.
set(debian_arch armhf)
set(gnu_triple arm-linux-gnueabi)
set(musl_arch armel)
set(musl_triple arm-linux-musleabi)
set(rpm_arch armv7hl)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -cpu arm1176)
set(other_emulated_cpus cortex-a7)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
