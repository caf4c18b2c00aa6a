# Linux on armel: ARMv5 and later, soft floating point, run as an ARM926 to
# hold it to ARMv5.
set(debian_arch armel)
set(gnu_triple arm-linux-gnueabi)
set(musl_triple arm-linux-musleabi)
set(rpm_arch armv5tel)
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -cpu arm926)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
