# pathhas inside bash: a loadable builtin of the same rules, built against
# the headers of Debian's bash-builtins.
set(debian_packages bash-builtins)
builtin_root(root "bash builtin" bash)
builtin_headers_found(found bash "bash builtin" "${debian_packages}" "${root}" usr/include/bash/builtins.h)
if(NOT found)
  return()
endif()
set(bash_headers ${root}/usr/include/bash)

add_shell_builtin(pathhas_bash "${root}" src/bash/pathhas_builtin.c)
target_include_directories(pathhas_bash SYSTEM PRIVATE
  ${bash_headers} ${bash_headers}/include ${bash_headers}/builtins)
# As bash's own loadables are built; its one symbol is the builtin's
# struct.
target_compile_definitions(pathhas_bash PRIVATE HAVE_CONFIG_H SHELL)
# bash finds it by the builtin's name: build/NAME/bash/pathhas here.
set_target_properties(pathhas_bash PROPERTIES OUTPUT_NAME pathhas SUFFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bash)
# Installed where bash looks for loadables: the loadablesdir of its
# pkg-config file, as a folder under the prefix, or lib/bash where it has
# none.
set(loadables_dir lib/bash)
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  if(root)
    set(ENV{PKG_CONFIG_LIBDIR} ${root}/usr/lib/pkgconfig:${root}/usr/share/pkgconfig)
  endif()
  pkg_get_variable(loadables bash loadablesdir)
  pkg_get_variable(prefix bash prefix)
  unset(ENV{PKG_CONFIG_LIBDIR})
  if(loadables AND prefix)
    string(REGEX REPLACE "^${prefix}/" "" loadables_dir "${loadables}")
  endif()
endif()
set(PATHHAS_BASH_LOADABLES_DIR ${loadables_dir} CACHE STRING
  "Where the bash builtin is installed: under the prefix, unless an absolute path")
install(TARGETS pathhas_bash LIBRARY DESTINATION ${PATHHAS_BASH_LOADABLES_DIR} COMPONENT bash)

# The versions of bash, oldest first, whose loadable interface is the one
# the builtin is built against, each tested where a Debian release has it
# (tools/check-debian): the builtin's struct and the words bash hands it
# are the same in all of them. The headers must be of one of them.
set(bash_versions 5.2 5.3)
headers_version(bash ${bash_headers}/version.h DISTVERSION ${bash_versions})
# Up to the next minor version: the newest with any of its patch levels.
string(REPLACE "." ";" newest "${bash_newest}")
list(GET newest 0 newest_major)
list(GET newest 1 newest_minor)
math(EXPR newest_minor "${newest_minor} + 1")

front_end(bash
  DEPENDS "bash (>= ${bash_oldest}), bash (<< ${newest_major}.${newest_minor})"
  SYNOPSIS "pathhas as a bash builtin, with no process at all"
  DESCRIPTION "\
A builtin of bash, loaded with enable -f, with the rules of the pathhas
tool: pathhas DIR ends with status 0 when DIR occurs in the value of the
shell's PATH and 3 when it does not, and prints nothing. A shell profile
can ask it about each directory for the cost of a function call instead
of a program's start.")
