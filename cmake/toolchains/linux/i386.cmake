# Linux on i386: 32-bit x86 from the i686 on.
set(debian_arch i386)
set(gnu_triple i686-linux-gnu)
set(musl_triple i386-linux-musl)
set(rpm_arch i686)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-cross.cmake)
