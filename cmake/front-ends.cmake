# The shells' builtins of the tool, its front ends: each one's build is a
# file of cmake/front-ends/, named after its shell, whose sources, tests and
# bench lie in src/, tests/ and bench/ under that name. Each file sets
# debian_packages to what its build and tests need, for tools/install-deps,
# and ends with front_end(), once its builtin is built. What they share is
# here. A sanitized build's runtime cannot be loaded into a shell that was
# not built with it, so there are none there.
#
# A builtin is loaded into a shell of its own architecture. A cross build
# builds it against the headers of that architecture that the build
# environment installed, as a distribution's cross build does; or, with
# PATHHAS_DEBIAN_ROOT, against that architecture's Debian packages, those
# of debian_suite: Debian 12, the oldest release the builtins serve, whose C
# library every later one keeps, unless the toolchain file names a later
# release where the port begins; with the compiler options it names for them
# (builtin_compile_options, builtin_link_options and the libraries
# builtin_link_libraries), where the builtins' ABI is not the program's;
# and tests it in that release's shell, run by the emulator, or by
# shell_emulator where that shell needs another CPU. builtin_attributes
# names what readelf -A must say of them, which tools/check-package asks.
if(CMAKE_CROSSCOMPILING AND PATHHAS_DEBIAN_ROOT)
  if(NOT debian_suite)
    set(debian_suite bookworm)
  endif()
  # The same program as the tool's, with options of its own.
  if(NOT shell_emulator)
    set(shell_emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  list(POP_FRONT shell_emulator shell_emulator_name)
  if(EMULATOR AND NOT shell_emulator_name STREQUAL emulator_name)
    message(FATAL_ERROR "pathhas: shell_emulator runs ${shell_emulator_name}, not ${emulator_name}, "
      "the program of CMAKE_CROSSCOMPILING_EMULATOR")
  endif()
endif()

# debian_packages_of(VAR FILE): sets VAR to the packages of FILE's line
# set(debian_packages PACKAGE...), which tools/lib/lists.sh reads too.
function(debian_packages_of var file)
  file(STRINGS ${file} line REGEX "^set\\(debian_packages ")
  string(REGEX REPLACE "^set\\(debian_packages (.*)\\)$" "\\1" line "${line}")
  separate_arguments(line)
  set(${var} ${line} PARENT_SCOPE)
endfunction()

# builtin_wanted(VAR SHELL): sets VAR to whether PATHHAS_BUILTINS asks for
# SHELL's builtin: by its name, as ALL or as AUTO.
function(builtin_wanted var shell)
  set(${var} OFF PARENT_SCOPE)
  if(shell IN_LIST PATHHAS_BUILTINS OR PATHHAS_BUILTINS MATCHES "^(ALL|AUTO)$")
    set(${var} ON PARENT_SCOPE)
  endif()
endfunction()

# builtin_missing(WHAT TOOL PACKAGE...): the builtin WHAT cannot be built
# for want of TOOL: where PATHHAS_BUILTINS named it, or ALL, the configure
# step fails, naming the packages; under AUTO it is left out.
function(builtin_missing what tool)
  if(PATHHAS_BUILTINS STREQUAL "AUTO")
    left_out("the ${what}" ${tool} ${ARGN})
    return()
  endif()
  string(JOIN " " packages ${ARGN})
  message(FATAL_ERROR "pathhas: the ${what} needs ${tool}: install Debian's ${packages} "
    "(tools/install-deps does), or leave it out of PATHHAS_BUILTINS")
endfunction()

# builtin_root(VAR WHAT SHELL): sets VAR to the root whose usr/include
# holds the headers of the builtin WHAT and whose SHELL its tests run,
# NOTFOUND where there is none: this machine's own, "", or in a cross build
# one root of the target's Debian release in the build tree for every
# front end, the packages of builtin_root_packages and what they depend on
# extracted into it, the C library's headers among them. The emulator runs
# that root's programs as the machine's, and emulated/SHELL stands in the
# build tree for the shell, the root's own bin/SHELL run by it.
function(builtin_root var what shell)
  set(${var} "" PARENT_SCOPE)
  builtin_wanted(wanted ${shell})
  if(NOT wanted OR sanitized OR NOT (CMAKE_CROSSCOMPILING AND PATHHAS_DEBIAN_ROOT))
    return()
  endif()
  # The symbols files of its packages in its DEBIAN, where dpkg-shlibdeps
  # finds what the builtin's libraries need of them; base-files for the
  # links of a merged /usr, where the release has one.
  set(symbols_hook [[mkdir "$1/DEBIAN" && cd "$1/var/cache/apt/archives" && for deb in *.deb; do
    case " $MMDEBSTRAP_ESSENTIAL " in
    *" /var/cache/apt/archives/$deb "*) dpkg-deb --info "$deb" symbols 2>/dev/null || : ;;
    esac; done >"$1/DEBIAN/symbols"]])
  debian_root(${CMAKE_BINARY_DIR}/debian RESULT root WHAT "the builtins" SUITE ${debian_suite}
    ARCHITECTURE ${debian_arch} VARIANT extract PACKAGES base-files libc6-dev ${builtin_root_packages}
    KEEP ${debian_suite}-${debian_arch} FINISH builtin_root_for_emulator OPTIONS "--extract-hook=${symbols_hook}")
  if(NOT root)
    builtin_missing("${what}" mmdebstrap mmdebstrap)
    set(${var} NOTFOUND PARENT_SCOPE)
    return()
  endif()
  set(${var} ${root} PARENT_SCOPE)
  set(pathhas_builtins_root ${root} PARENT_SCOPE)
  if(EMULATOR)
    emulated(${shell} ${EMULATOR} ${shell_emulator} -L ${root} ${root}/bin/${shell})
  endif()
endfunction()

# builtin_root_for_emulator(ROOT): the emulator looks for every file in the
# root first, so the folders that stand for the machine's own go, and its
# links that name a file by its whole path name it from where they are, so
# that it is the root's file they lead to, not the machine's. The root's
# loader has a cache of libraries of its own, an empty one, which it takes
# for none, where it would read the machine's.
function(builtin_root_for_emulator root)
  foreach(folder IN ITEMS boot dev home proc root run sys tmp var)
    file(REMOVE_RECURSE ${root}/${folder})
  endforeach()
  file(GLOB_RECURSE links LIST_DIRECTORIES false ${root}/*)
  foreach(link IN LISTS links)
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} target)
      if(target MATCHES "^/")
        get_filename_component(folder ${link} DIRECTORY)
        file(RELATIVE_PATH target ${folder} ${root}${target})
        file(REMOVE ${link})
        file(CREATE_LINK ${target} ${link} SYMBOLIC)
      endif()
    endif()
  endforeach()
  file(TOUCH ${root}/etc/ld.so.cache)
endfunction()

# builtin_headers_found(VAR SHELL WHAT PACKAGES ROOT FILE...): sets VAR to
# whether the builtin WHAT of SHELL is asked for and can be built, every
# FILE of its shell's headers there under ROOT (builtin_root's), and says
# why where it is not.
function(builtin_headers_found var shell what packages root)
  set(${var} OFF PARENT_SCOPE)
  builtin_wanted(wanted ${shell})
  if(NOT wanted)
    message(STATUS "pathhas: the ${what} left out: PATHHAS_BUILTINS does not name ${shell}")
    return()
  endif()
  if(sanitized OR root MATCHES NOTFOUND)
    return()
  endif()
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS ${root}/${file})
      builtin_missing("${what}" ${root}/${file} ${packages})
      return()
    endif()
  endforeach()
  set(${var} ON PARENT_SCOPE)
endfunction()

# headers_version(SHELL HEADER MACRO VERSION...): sets SHELL_version to the
# version that HEADER's #define MACRO names, which must be one of VERSIONs,
# those of SHELL whose interface the builtin is tested with, oldest first;
# SHELL_oldest and SHELL_newest to the first and the last of them, and
# pathhas_SHELL_versions, which the release tools read, to them all.
function(headers_version shell header macro)
  file(STRINGS ${header} line REGEX "^#define ${macro} ")
  if(NOT line MATCHES "\"([^\"]+)\"")
    message(FATAL_ERROR "${header}: no ${macro}")
  endif()
  if(NOT CMAKE_MATCH_1 IN_LIST ARGN)
    string(JOIN " " versions ${ARGN})
    message(FATAL_ERROR "${header} is of ${shell} ${CMAKE_MATCH_1}, not of one of ${versions}, "
      "whose interface the builtin is tested with")
  endif()
  set(${shell}_version ${CMAKE_MATCH_1} PARENT_SCOPE)
  list(GET ARGN 0 oldest)
  list(GET ARGN -1 newest)
  set(${shell}_oldest ${oldest} PARENT_SCOPE)
  set(${shell}_newest ${newest} PARENT_SCOPE)
  set(pathhas_${shell}_versions ${ARGN} PARENT_SCOPE)
endfunction()

# The rules again for the builtins: position-independent, and compiled
# with their options, which need not be the program's.
get_target_property(rules_sources pathhas_rules SOURCES)
add_library(pathhas_builtin_rules STATIC EXCLUDE_FROM_ALL ${rules_sources})
target_include_directories(pathhas_builtin_rules PUBLIC src/rules)
target_link_libraries(pathhas_builtin_rules PRIVATE pathhas_options)
target_compile_options(pathhas_builtin_rules PRIVATE ${builtin_compile_options})
set_property(TARGET pathhas_builtin_rules PROPERTY POSITION_INDEPENDENT_CODE ON)

# add_shell_builtin(TARGET ROOT SOURCE...): the shared object a shell
# loads, built against the headers and libraries of ROOT, with the rules
# inside it, reached from its C through src/answer.h, and nothing of
# theirs shown to the shell.
function(add_shell_builtin target root)
  add_library(${target} MODULE ${ARGN} ${PROJECT_SOURCE_DIR}/src/answer.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE pathhas_builtin_rules pathhas_options)
  target_link_options(${target} PRIVATE LINKER:--as-needed LINKER:--exclude-libs,ALL)
  if(root)
    # The root's headers and libraries alone, the C library's among them,
    # and of the compiler's own only its headers: the root's folders of its
    # own architecture, as Debian names them, whatever the compiler's name.
    file(GLOB libc ${root}/usr/lib/*/libc.so)
    get_filename_component(lib ${libc} DIRECTORY)
    get_filename_component(multiarch ${lib} NAME)
    execute_process(COMMAND ${CMAKE_C_COMPILER} -print-file-name=include OUTPUT_VARIABLE compiler_include
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    target_include_directories(${target} SYSTEM PRIVATE ${root}/usr/include/${multiarch} ${root}/usr/include)
    target_compile_options(${target} PRIVATE -nostdinc -idirafter ${compiler_include} ${builtin_compile_options})
    target_link_options(${target} PRIVATE --sysroot=${root} -L${lib} ${builtin_link_options})
    target_link_libraries(${target} PRIVATE ${builtin_link_libraries})
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" LINKER_LANGUAGE C)
endfunction()

# front_end(SHELL DEPENDS TEXT SYNOPSIS TEXT DESCRIPTION TEXT): SHELL's
# builtin, pathhas_SHELL, is built, and its tests and package pathhas-SHELL
# are to be made: a package that DEPENDS on the versions of that shell it
# serves. Its file sets debian_packages, what its build and tests need, on
# one line, set(debian_packages PACKAGE...), as tools/install-deps reads it
# with sed: a line that sed reads otherwise fails here.
function(front_end shell)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEPENDS;SYNOPSIS;DESCRIPTION" "")
  foreach(field IN ITEMS DEPENDS SYNOPSIS DESCRIPTION)
    if(NOT arg_${field})
      message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: front_end(${shell}) has no ${field}")
    endif()
  endforeach()
  if(NOT arg_DEPENDS MATCHES "^${shell} \\(>= ")
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: front_end(${shell}) DEPENDS on ${arg_DEPENDS}, "
      "not on a version of ${shell}")
  endif()
  debian_packages_of(line ${CMAKE_CURRENT_LIST_FILE})
  if(NOT debian_packages OR NOT line STREQUAL debian_packages)
    string(JOIN " " line ${line})
    string(JOIN " " packages ${debian_packages})
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: tools/install-deps reads set(debian_packages ${line}), "
      "where the build has set(debian_packages ${packages})")
  endif()
  set(pathhas_front_ends ${pathhas_front_ends} ${shell} PARENT_SCOPE)
  set(pathhas_${shell}_depends "${arg_DEPENDS}" PARENT_SCOPE)
  set(pathhas_${shell}_synopsis "${arg_SYNOPSIS}" PARENT_SCOPE)
  set(pathhas_${shell}_description "${arg_DESCRIPTION}" PARENT_SCOPE)
endfunction()
