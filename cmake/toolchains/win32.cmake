# 32-bit Windows, from the i686 on, which Windows on ARM runs too through
# its x86 emulation. A 64-bit wine runs no 32-bit program, and says so with
# status 0: its tests run in the wine of an i386 Debian root, which this
# machine's kernel runs as it is.
set(mingw_triple i686-w64-mingw32)
set(windows_zip_name win32)
set(pe_format pei-i386)
set(wine_debian_arch i386)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
