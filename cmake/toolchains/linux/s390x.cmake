# Linux on s390x: IBM Z, the one big-endian architecture, which takes every
# word-at-a-time path of the rules the other way round.
set(debian_arch s390x)
set(gnu_triple s390x-linux-gnu)
set(musl_triple s390x-linux-musl)
set(rpm_arch s390x)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
