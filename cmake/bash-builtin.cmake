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
target_include_directories(pathhas_bash SYSTEM PRIVATE
  ${bash_headers} ${bash_headers}/include ${bash_headers}/builtins)
# As bash's own loadables are built.
target_compile_definitions(pathhas_bash PRIVATE HAVE_CONFIG_H SHELL)
target_link_libraries(pathhas_bash PRIVATE pathhas_rules pathhas_options)
target_link_options(pathhas_bash PRIVATE LINKER:-z,relro,-z,now LINKER:--as-needed)
# The rules go into this shared object too.
set_property(TARGET pathhas_rules PROPERTY POSITION_INDEPENDENT_CODE ON)
# bash finds it by the builtin's name: build/NAME/bash/pathhas here.
set_target_properties(pathhas_bash PROPERTIES OUTPUT_NAME pathhas PREFIX "" SUFFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bash LINKER_LANGUAGE C)
install(TARGETS pathhas_bash LIBRARY DESTINATION lib/bash COMPONENT bash)
