# pathhas on Linux: PATH from getenv, and the program linked statically
# against Debian's musl where it can be; the shells' builtins of the same
# rules beside it.
target_sources(pathhas PRIVATE src/linux/env_copy.cpp)
# The target's names for its architecture where no toolchain file of ours
# gives them: Debian's, where dpkg can tell (dpkg-architecture, which a
# Debian package build points at the host it builds for), and rpm's.
if(NOT debian_arch)
  find_program(DPKG_ARCHITECTURE dpkg-architecture)
  if(DPKG_ARCHITECTURE)
    set(ask ${DPKG_ARCHITECTURE} -qDEB_HOST_ARCH)
  else()
    set(ask dpkg --print-architecture)
  endif()
  execute_process(COMMAND ${ask} OUTPUT_VARIABLE debian_arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT rpm_arch)
  set(rpm_arch ${CMAKE_SYSTEM_PROCESSOR})
endif()
include(cmake/static-link.cmake)

# The emulator of a tested cross build, found once: the program that its
# toolchain file names first in CMAKE_CROSSCOMPILING_EMULATOR.
if(CMAKE_CROSSCOMPILING AND BUILD_TESTING AND CMAKE_CROSSCOMPILING_EMULATOR)
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator_name)
  find_program(EMULATOR ${emulator_name} REQUIRED)
endif()

include(GNUInstallDirs)
install(TARGETS pathhas COMPONENT tool)
install(FILES doc/pathhas.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tool)
include(completion/install.cmake)

# The shells' builtins, each in a file of its own, whose line of Debian
# packages a cross build's one root holds for them all.
include(cmake/front-ends.cmake)
set(pathhas_front_ends "")
file(GLOB front_end_files CONFIGURE_DEPENDS cmake/front-ends/*.cmake)
set(builtin_root_packages "")
foreach(file IN LISTS front_end_files)
  debian_packages_of(packages ${file})
  list(APPEND builtin_root_packages ${packages})
endforeach()
foreach(file IN LISTS front_end_files)
  include(${file})
endforeach()
list(TRANSFORM front_end_files REPLACE "^.*/([^/]+)\\.cmake$" "\\1" OUTPUT_VARIABLE built)
foreach(shell IN LISTS PATHHAS_BUILTINS)
  if(NOT shell MATCHES "^(ALL|AUTO)$" AND NOT shell IN_LIST built)
    string(JOIN " " built ${built})
    message(FATAL_ERROR "pathhas: PATHHAS_BUILTINS names ${shell}, which has no builtin; those there are: ${built}")
  endif()
endforeach()
# The tests find the front ends by their folders, tests/*/front_end.py:
# the same ones.
file(GLOB front_end_tests CONFIGURE_DEPENDS tests/*/front_end.py)
list(TRANSFORM front_end_tests REPLACE "^.*/([^/]+)/front_end\\.py$" "\\1" OUTPUT_VARIABLE tested)
if(NOT built STREQUAL tested)
  string(JOIN " " built ${built})
  string(JOIN " " tested ${tested})
  message(FATAL_ERROR "the front ends of cmake/front-ends/ (${built}) are not those of "
    "tests/*/front_end.py (${tested})")
endif()
