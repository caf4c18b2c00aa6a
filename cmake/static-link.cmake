# The Linux tool as it ships: a static-pie against musl, on every
# architecture, since a run is almost all process start-up and such a
# program starts in a fraction of the time a dynamic one takes; the
# emulator of a cross build needs none of the target's libraries either.
# A sanitized build stays dynamic, as CMakeLists.txt says.
#
# Sets pathhas_static, and for the package pathhas_built_using (the C
# library inside the program, as Debian names it) and its copyright.
set(pathhas_static OFF)

# Debian's musl-dev for the target, in the folder its toolchain file names,
# beside the target's C library otherwise.
if(NOT musl_triple)
  string(REPLACE "-gnu" "-musl" musl_triple "${CMAKE_LIBRARY_ARCHITECTURE}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/musl-arch.cmake)
set(musl_package musl-dev:${musl_arch})
set(musl_lib /usr/lib/${musl_triple})
set(static_possible OFF)
if(EXISTS ${musl_lib}/musl-gcc.specs AND EXISTS ${musl_lib}/rcrt1.o
    AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(static_possible ON)
endif()
if(sanitized)
  message(STATUS "pathhas: dynamic, as the sanitizers need the system's C library")
elseif(NOT PATHHAS_STATIC)
  message(STATUS "pathhas: dynamic, as PATHHAS_STATIC is OFF")
elseif(static_possible)
  set(pathhas_static ON)
  message(STATUS "pathhas: static-pie, linked against musl")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/static-pie.specs.in static-pie.specs @ONLY)
  set(musl_specs -specs=${musl_lib}/musl-gcc.specs -specs=${CMAKE_CURRENT_BINARY_DIR}/static-pie.specs)
  target_compile_options(pathhas PRIVATE ${musl_specs})
  # Packed relative relocations, which Arch's and Fedora's LDFLAGS ask
  # for, are left to the start-up code of a static-pie, and musl's applies
  # them only from 1.2.4 on: Debian 12's would start with its pointers
  # unrelocated and fault. These options come after LDFLAGS.
  target_link_options(pathhas PRIVATE ${musl_specs} -static-pie LINKER:-z,nopack-relative-relocs)
  # Nothing of the C++ runtime is used: link as a C program.
  set_target_properties(pathhas PROPERTIES LINKER_LANGUAGE C)
  execute_process(COMMAND dpkg-query -W -f=\${source:Version} ${musl_package}
    OUTPUT_VARIABLE musl_version COMMAND_ERROR_IS_FATAL ANY)
  set(pathhas_built_using "musl (= ${musl_version})")
  # Its copyright holders, as the package's own copyright names them for
  # all of its files, their lines as they stand there.
  file(READ /usr/share/doc/musl-dev/copyright musl_copyright)
  if(NOT musl_copyright MATCHES "\nFiles: \\*\nCopyright: ([^\n]*(\n [^\n]*)*)")
    message(FATAL_ERROR "/usr/share/doc/musl-dev/copyright: no Copyright of Files: *")
  endif()
  set(pathhas_built_using_copyright "${CMAKE_MATCH_1}")
elseif(PATHHAS_STATIC STREQUAL "AUTO")
  message(STATUS "pathhas: dynamic, since a static build needs GCC and ${musl_package}")
else()
  # Where the package, if it is installed, put its musl instead.
  execute_process(COMMAND dpkg-query -L ${musl_package} OUTPUT_VARIABLE musl_files ERROR_QUIET)
  if(musl_files MATCHES "(/usr/lib/[^/\n]+)/musl-gcc.specs\n" AND NOT CMAKE_MATCH_1 STREQUAL musl_lib)
    message(FATAL_ERROR "pathhas: ${musl_package} installs its musl in ${CMAKE_MATCH_1}, not in ${musl_lib}: "
      "name that folder in musl_triple")
  endif()
  message(FATAL_ERROR "pathhas: PATHHAS_STATIC is ON, and a static build needs GCC and ${musl_package} "
    "(${musl_lib}): install it (tools/install-deps), or configure with -DPATHHAS_STATIC=OFF")
endif()
if(pathhas_static)
  # Headers, code and read-only data in one mapping, which one page fault
  # brings in whole: two faults fewer at every start. The code stays
  # unwritable and the writable data unexecutable; the read-only data is
  # executable with the code.
  target_link_options(pathhas PRIVATE LINKER:-z,noseparate-code)
else()
  # Nothing of the C++ runtime is used; do not load it at start-up.
  target_link_options(pathhas PRIVATE LINKER:--as-needed)
endif()
