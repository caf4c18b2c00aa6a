# The shells' builtins of the tool, its front ends: each one's build is a
# file of cmake/front-ends/, named after its shell, whose sources, tests and
# bench lie in src/, tests/ and bench/ under that name. Each file sets
# debian_packages to what its build and tests need, for tools/install-deps,
# and ends with front_end(), once its builtin is built. What they share is
# here. A sanitized build's runtime cannot be loaded into a shell that was
# not built with it, so there are none there.

# builtin_headers_found(VAR WHAT PACKAGES FILE...): sets VAR to whether the
# builtin WHAT can be built here, every FILE of its shell's headers there,
# and says what is left out where one is not.
function(builtin_headers_found var what packages)
  set(${var} OFF PARENT_SCOPE)
  if(sanitized)
    return()
  endif()
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS ${file})
      left_out("the ${what}" ${file} ${packages})
      return()
    endif()
  endforeach()
  set(${var} ON PARENT_SCOPE)
endfunction()

# add_shell_builtin(TARGET SOURCE...): the shared object a shell loads,
# with the rules inside it, and nothing of theirs shown to the shell.
function(add_shell_builtin target)
  add_library(${target} MODULE ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE pathhas_rules pathhas_options)
  set_property(TARGET pathhas_rules PROPERTY POSITION_INDEPENDENT_CODE ON)
  target_link_options(${target} PRIVATE LINKER:--as-needed LINKER:--exclude-libs,ALL)
  set_target_properties(${target} PROPERTIES PREFIX "" LINKER_LANGUAGE C)
endfunction()

# front_end(SHELL PACKAGES PACKAGE... DEPENDS TEXT SYNOPSIS TEXT
#           DESCRIPTION TEXT): SHELL's builtin, pathhas_SHELL, is built, and
# its tests and package pathhas-SHELL are to be made: a package that
# DEPENDS on the versions of that shell it serves. PACKAGES are what its
# build and tests need, which its file also sets on one line,
# set(debian_packages PACKAGE...), where tools/install-deps reads them.
function(front_end shell)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEPENDS;SYNOPSIS;DESCRIPTION" "PACKAGES")
  foreach(field IN ITEMS PACKAGES DEPENDS SYNOPSIS DESCRIPTION)
    if(NOT arg_${field})
      message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: front_end(${shell}) has no ${field}")
    endif()
  endforeach()
  if(NOT arg_DEPENDS MATCHES "^${shell} \\(>= ")
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: front_end(${shell}) DEPENDS on ${arg_DEPENDS}, "
      "not on a version of ${shell}")
  endif()
  string(JOIN " " packages ${arg_PACKAGES})
  file(STRINGS ${CMAKE_CURRENT_LIST_FILE} line REGEX "^set\\(debian_packages ")
  if(NOT line STREQUAL "set(debian_packages ${packages})")
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: tools/install-deps reads '${line}', "
      "not set(debian_packages ${packages})")
  endif()
  set(pathhas_front_ends ${pathhas_front_ends} ${shell} PARENT_SCOPE)
  set(pathhas_${shell}_depends "${arg_DEPENDS}" PARENT_SCOPE)
  set(pathhas_${shell}_synopsis "${arg_SYNOPSIS}" PARENT_SCOPE)
  set(pathhas_${shell}_description "${arg_DESCRIPTION}" PARENT_SCOPE)
endfunction()
