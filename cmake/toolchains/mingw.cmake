# Windows programs from Debian's mingw-w64 cross compilers. The file of
# each Windows build, named as its preset, names it once: the compilers'
# triple (mingw_triple), the end of its zip's name (windows_zip_name),
# the format objdump names for its program (pe_format), what
# CMAKE_SYSTEM_PROCESSOR says, and where this machine's wine cannot run its
# programs, the Debian architecture whose wine runs its tests
# (wine_debian_arch).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
