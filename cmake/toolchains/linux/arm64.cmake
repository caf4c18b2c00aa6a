# Linux on arm64: aarch64-linux-gnu, run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(debian_arch arm64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
