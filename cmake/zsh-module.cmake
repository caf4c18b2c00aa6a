# pathhas inside zsh: a loadable module of the same rules, built against
# the headers of Debian's zsh-dev, whose config.h includes libcap-dev's. A
# checked build's runtime cannot be loaded into a zsh that was not built
# with it, so there is none there.
set(zsh_headers /usr/include/zsh)
if(sanitized)
  return()
elseif(NOT EXISTS ${zsh_headers}/zsh.mdh OR NOT EXISTS /usr/include/sys/capability.h)
  if(PATHHAS_REQUIRE_TESTS)
    message(FATAL_ERROR "no ${zsh_headers}/zsh.mdh or sys/capability.h: install zsh-dev and libcap-dev (tools/install-deps)")
  endif()
  message(STATUS "pathhas: no zsh-dev or libcap-dev, so the zsh module is left out; tools/install-deps brings them")
  return()
endif()

add_library(pathhas_zsh MODULE src/zsh/pathhas_module.c src/zsh/answer.cpp)
target_include_directories(pathhas_zsh PRIVATE src)
# As zsh's own modules are built: a module that imports from zsh itself.
target_compile_definitions(pathhas_zsh PRIVATE MODULE IMPORTING_MODULE_zshQsmain)
target_link_libraries(pathhas_zsh PRIVATE pathhas_rules pathhas_options)
# The rules go into this shared object too, which shows zsh nothing but
# the module's hooks.
set_property(TARGET pathhas_rules PROPERTY POSITION_INDEPENDENT_CODE ON)
target_link_options(pathhas_zsh PRIVATE LINKER:--as-needed LINKER:--exclude-libs,ALL)
# zsh finds it by the module's name: build/NAME/zsh/pathhas.so here.
set_target_properties(pathhas_zsh PROPERTIES OUTPUT_NAME pathhas PREFIX "" SUFFIX .so
  C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/zsh
  LINKER_LANGUAGE C)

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
