# The Linux tool as it ships: a static-pie against musl, on every
# architecture, since a run is almost all process start-up and such a
# program starts in a fraction of the time a dynamic one takes; the
# emulator of a cross build needs none of the target's libraries either.
# Sanitizers need the system's C library, so a sanitized build stays
# dynamic.
#
# Sets pathhas_static, and for the package pathhas_built_using (the C
# library inside the program, as Debian names it) and its copyright.
set(pathhas_static OFF)

# Debian's musl-dev for the target: musl-dev here, musl-dev:arm64 and the
# like, installable beside it, for a cross build.
if(CMAKE_CROSSCOMPILING)
  set(musl_arch ${CMAKE_SYSTEM_PROCESSOR}-linux-musl)
  set(musl_package musl-dev:${debian_arch})
else()
  string(REPLACE "-gnu" "-musl" musl_arch "${CMAKE_LIBRARY_ARCHITECTURE}")
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host_arch
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(musl_package musl-dev:${host_arch})
endif()
set(musl_lib /usr/lib/${musl_arch})
set(static_possible OFF)
if(EXISTS ${musl_lib}/musl-gcc.specs AND EXISTS ${musl_lib}/rcrt1.o
    AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT sanitized)
  set(static_possible ON)
endif()
if(PATHHAS_STATIC AND static_possible)
  set(pathhas_static ON)
  message(STATUS "pathhas: static-pie, linked against musl")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/static-pie.specs.in static-pie.specs @ONLY)
  target_compile_options(pathhas PRIVATE -specs=${musl_lib}/musl-gcc.specs)
  target_link_options(pathhas PRIVATE -specs=${musl_lib}/musl-gcc.specs
    -specs=${CMAKE_CURRENT_BINARY_DIR}/static-pie.specs -static-pie)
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
elseif(PATHHAS_STATIC)
  message(STATUS "pathhas: dynamic, since a static build needs GCC, ${musl_package} and no sanitizer")
else()
  message(STATUS "pathhas: dynamic, as PATHHAS_STATIC is OFF")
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
