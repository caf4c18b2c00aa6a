# pathhas on Linux, and on any system with a C library: PATH from getenv,
# and the program linked statically against musl where it can be; in the
# machine's own build, the shells' builtins of the same rules beside it.
target_sources(pathhas PRIVATE src/hosted/env_copy.cpp)
include(cmake/static-link.cmake)

include(GNUInstallDirs)
install(TARGETS pathhas COMPONENT tool)
install(FILES doc/pathhas.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tool)

# A builtin is loaded into the machine's own shell, so a cross build has
# none.
if(NOT CMAKE_CROSSCOMPILING)
  include(cmake/shell-builtin.cmake)
  include(cmake/bash-builtin.cmake)
  include(cmake/zsh-module.cmake)
endif()
