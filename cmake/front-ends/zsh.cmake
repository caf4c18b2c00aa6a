# pathhas inside zsh: a loadable module of the same rules, built against
# the headers of Debian's zsh-dev, whose config.h includes libcap-dev's.
# The tests run a zsh too.
set(debian_packages zsh-dev libcap-dev zsh)
set(zsh_headers /usr/include/zsh)
builtin_headers_found(found "zsh module" "${debian_packages}" ${zsh_headers}/zsh.mdh
  /usr/include/sys/capability.h)
if(NOT found)
  return()
endif()

add_shell_builtin(pathhas_zsh src/zsh/pathhas_module.c src/zsh/answer.cpp)
# As zsh's own modules are built: a module that imports from zsh itself,
# and shows it nothing but the module's hooks.
target_compile_definitions(pathhas_zsh PRIVATE MODULE IMPORTING_MODULE_zshQsmain)
# zsh finds it by the module's name: build/NAME/zsh/pathhas.so here.
set_target_properties(pathhas_zsh PROPERTIES OUTPUT_NAME pathhas SUFFIX .so
  C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/zsh)

# Where that zsh looks for its modules, and its version, which names the
# folder: the module's interface is that version's alone.
file(STRINGS ${zsh_headers}/zshpaths.h zsh_module_dir REGEX "^#define MODULE_DIR ")
file(STRINGS ${zsh_headers}/version.h zsh_version REGEX "^#define ZSH_VERSION ")
if(NOT zsh_module_dir MATCHES "\"/usr/([^\"]+)\"")
  message(FATAL_ERROR "${zsh_headers}/zshpaths.h: no MODULE_DIR under /usr")
endif()
set(zsh_module_dir ${CMAKE_MATCH_1})
if(NOT zsh_version MATCHES "\"([^\"]+)\"")
  message(FATAL_ERROR "${zsh_headers}/version.h: no ZSH_VERSION")
endif()
set(pathhas_zsh_depends "zsh (>= ${CMAKE_MATCH_1}), zsh (<< ${CMAKE_MATCH_1}.1~)")
install(TARGETS pathhas_zsh LIBRARY DESTINATION ${zsh_module_dir} COMPONENT zsh)

front_end(zsh "pathhas as a zsh builtin, with no process at all" "\
A module of zsh, loaded with zmodload pathhas, with the rules of the
pathhas tool: pathhas DIR ends with status 0 when DIR occurs in the value
of the shell's PATH and 3 when it does not, and prints nothing. A shell
profile can ask it about each directory for the cost of a function call
instead of a program's start.")
