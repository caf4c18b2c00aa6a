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

# front_end(SHELL SYNOPSIS DESCRIPTION): SHELL's builtin, pathhas_SHELL, is
# built, and its tests and package pathhas-SHELL are to be made, for the
# versions of that shell that pathhas_SHELL_depends names.
macro(front_end shell synopsis description)
  list(APPEND pathhas_front_ends ${shell})
  set(pathhas_${shell}_synopsis "${synopsis}")
  set(pathhas_${shell}_description "${description}")
endmacro()
