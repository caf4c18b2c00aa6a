# Linux on armhf: ARMv7 with hardware floating point; words of 32 bits.
set(debian_arch armhf)
set(gnu_triple arm-linux-gnueabihf)
set(musl_triple arm-linux-musleabihf)
set(rpm_arch armv7hl)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
