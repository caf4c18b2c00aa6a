# Linux on s390x, big-endian: s390x-linux-gnu, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(debian_arch s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
