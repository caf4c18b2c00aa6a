# pathhas inside bash: a loadable builtin of the same rules, built against
# the headers of Debian's bash-builtins. A checked build's runtime cannot be
# loaded into a bash that was not built with it, so there is none there.
set(bash_headers /usr/include/bash)
if(sanitized)
  return()
elseif(NOT EXISTS ${bash_headers}/builtins.h)
  if(PATHHAS_REQUIRE_TESTS)
    message(FATAL_ERROR "no ${bash_headers}/builtins.h: install bash-builtins (tools/install-deps)")
  endif()
  message(STATUS "pathhas: no bash-builtins, so the bash builtin is left out; tools/install-deps brings it")
  return()
endif()

add_library(pathhas_bash MODULE src/bash/pathhas_builtin.cpp)
target_include_directories(pathhas_bash PRIVATE src)
target_include_directories(pathhas_bash SYSTEM PRIVATE
  ${bash_headers} ${bash_headers}/include ${bash_headers}/builtins)
# As bash's own loadables are built.
target_compile_definitions(pathhas_bash PRIVATE HAVE_CONFIG_H SHELL)
target_link_libraries(pathhas_bash PRIVATE pathhas_rules pathhas_options)
# The rules go into this shared object too, which shows bash nothing of
# theirs: its one symbol is the builtin's struct.
set_property(TARGET pathhas_rules PROPERTY POSITION_INDEPENDENT_CODE ON)
target_link_options(pathhas_bash PRIVATE LINKER:--as-needed LINKER:--exclude-libs,ALL)
# bash finds it by the builtin's name: build/NAME/bash/pathhas here.
set_target_properties(pathhas_bash PROPERTIES OUTPUT_NAME pathhas PREFIX "" SUFFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bash LINKER_LANGUAGE C)
install(TARGETS pathhas_bash LIBRARY DESTINATION lib/bash COMPONENT bash)

# The loadable interface is that of the bash whose headers it was built
# against: the same major and minor version.
file(STRINGS ${bash_headers}/version.h bash_version REGEX "^#define DISTVERSION ")
if(NOT bash_version MATCHES "\"([0-9]+)\\.([0-9]+)\"")
  message(FATAL_ERROR "${bash_headers}/version.h: no DISTVERSION")
endif()
math(EXPR bash_next_minor "${CMAKE_MATCH_2} + 1")
set(pathhas_bash_depends
  "bash (>= ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}), bash (<< ${CMAKE_MATCH_1}.${bash_next_minor})")
