# pathhas inside zsh: a loadable module of the same rules, built against
# the headers of Debian's zsh-dev, whose headers include libcap-dev's and
# libncurses-dev's. The tests run a zsh too.
set(debian_packages zsh-dev libcap-dev libncurses-dev zsh)
builtin_root(root "zsh module" zsh)
builtin_headers_found(found zsh "zsh module" "${debian_packages}" "${root}" usr/include/zsh/zsh.mdh
  usr/include/sys/capability.h)
if(NOT found)
  return()
endif()
set(zsh_headers ${root}/usr/include/zsh)

add_shell_builtin(pathhas_zsh "${root}" src/zsh/pathhas_module.c)
# As zsh's own modules are built: a module that imports from zsh itself,
# and shows it nothing but the module's hooks.
target_compile_definitions(pathhas_zsh PRIVATE MODULE IMPORTING_MODULE_zshQsmain)
# zsh finds it by the module's name: build/NAME/zsh/pathhas.so here.
set_target_properties(pathhas_zsh PROPERTIES OUTPUT_NAME pathhas SUFFIX .so
  C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/zsh)

# The versions of zsh, oldest first, whose module interface is the one the
# module is built against, each tested where a Debian release has it
# (tools/check-debian): the structs and calls the module uses are the same
# in all of them. The headers must be of one of them. Each zsh looks for
# modules in a folder named after its own version, the headers' MODULE_DIR
# for theirs: the module lies there, and is linked from the others'.
set(zsh_versions 5.9 5.9.2)
headers_version(zsh ${zsh_headers}/version.h ZSH_VERSION ${zsh_versions})
file(STRINGS ${zsh_headers}/zshpaths.h zsh_module_dir REGEX "^#define MODULE_DIR ")
string(REPLACE "." "\\." version_pattern "${zsh_version}")
if(NOT zsh_module_dir MATCHES "\"/usr/([^\"]+)/${version_pattern}\"")
  message(FATAL_ERROR "${zsh_headers}/zshpaths.h: no MODULE_DIR under /usr named after ${zsh_version}")
endif()
# A packager may name another folder of modules, under the prefix.
set(PATHHAS_ZSH_MODULES_DIR ${CMAKE_MATCH_1} CACHE STRING
  "The folder of zsh's module folders, one for each version, under the prefix")
set(zsh_modules_dir ${PATHHAS_ZSH_MODULES_DIR})
set(zsh_module_dir ${zsh_modules_dir}/${zsh_version})
install(TARGETS pathhas_zsh LIBRARY DESTINATION ${zsh_module_dir} COMPONENT zsh)
foreach(version IN LISTS zsh_versions)
  if(NOT version STREQUAL zsh_version)
    set(link ${CMAKE_CURRENT_BINARY_DIR}/zsh-links/${version}/pathhas.so)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/zsh-links/${version})
    file(CREATE_LINK ../${zsh_version}/pathhas.so ${link} SYMBOLIC)
    install(FILES ${link}
      DESTINATION ${zsh_modules_dir}/${version} COMPONENT zsh)
  endif()
endforeach()

# Up to the newest and its Debian revisions, and no later release.
front_end(zsh
  DEPENDS "zsh (>= ${zsh_oldest}), zsh (<< ${zsh_newest}.1~)"
  SYNOPSIS "pathhas as a zsh builtin, with no process at all"
  DESCRIPTION "\
A module of zsh, loaded with zmodload pathhas, with the rules of the
pathhas tool: pathhas DIR ends with status 0 when DIR occurs in the value
of the shell's PATH and 3 when it does not, and prints nothing. A shell
profile can ask it about each directory for the cost of a function call
instead of a program's start.")
