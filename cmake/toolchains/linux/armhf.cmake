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
# A builtin is loaded into the system's own shell, so it follows the
# system's ABI, armhf's, against its C library: hard floating point, on
# the ARMv6 with VFP of every Pi, as Raspberry Pi OS builds. armhf's start
# files and static libgcc are Debian's ARMv7, so a builtin has none of
# them, and calls the system's libgcc_s instead. Debian's armhf shells that
# test it need an ARMv7.
set(builtin_compile_options -marm -march=armv6+fp -mfloat-abi=hard)
set(builtin_link_options -nostartfiles -nodefaultlibs)
set(builtin_link_libraries -lc -l:libgcc_s.so.1)
set(shell_emulator qemu-arm -cpu cortex-a7)
# What readelf -A must say of them.
set(builtin_attributes "Tag_CPU_arch: v6" "Tag_FP_arch: VFPv2" "Tag_ABI_VFP_args: VFP registers")
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
