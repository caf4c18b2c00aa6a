# Linux on another architecture, from Debian's cross compilers, with
# programs run under qemu-user. The file of each architecture, in linux/,
# named as its preset, names it once for everything that builds, packages
# and runs it: its Debian name (debian_arch), the compilers' (gnu_triple),
# the Debian architecture whose musl-dev it links in where that is another
# (musl_arch) and the folder of that musl (musl_triple), rpm's name
# (rpm_arch), what uname -m says (CMAKE_SYSTEM_PROCESSOR), the qemu that
# runs it and any other CPUs its tests run on (other_emulated_cpus); and
# where they are not the defaults cmake/front-ends.cmake gives, what the
# shells' builtins need.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${gnu_triple}-gcc)
set(CMAKE_CXX_COMPILER ${gnu_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${gnu_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
