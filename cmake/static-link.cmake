# The Linux tool as it ships: linked statically, since a run is almost all
# process start-up. On this machine's own architecture it is a static-pie
# against musl, which starts in a fraction of the time a dynamic program
# takes; cross-built, it is linked against the cross compiler's glibc, so
# that the emulator needs none of the target's libraries. Sanitizers need
# the system's C library, so a sanitized build stays dynamic.
#
# Sets pathhas_static and sanitized, and for the package pathhas_built_using
# (the C library inside the program, as Debian names it) and pathhas_pie.
set(pathhas_static OFF)
set(pathhas_pie OFF)
set(sanitized OFF)
if("${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" MATCHES "-fsanitize")
  set(sanitized ON)
endif()

if(CMAKE_CROSSCOMPILING)
  set(static_possible ON)
  set(libc_package libc6-dev-${debian_arch}-cross)
  find_file(PATHHAS_RCRT1 rcrt1.o PATHS ${CMAKE_FIND_ROOT_PATH}/lib NO_DEFAULT_PATH)
else()
  string(REPLACE "-gnu" "-musl" musl_arch "${CMAKE_LIBRARY_ARCHITECTURE}")
  set(musl_lib /usr/lib/${musl_arch})
  find_file(PATHHAS_MUSL_SPECS musl-gcc.specs PATHS ${musl_lib} NO_DEFAULT_PATH)
  set(static_possible OFF)
  if(PATHHAS_MUSL_SPECS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT sanitized)
    set(static_possible ON)
  endif()
endif()
# ON asks for a static build wherever one is possible, so that a configure
# run again after musl-tools is installed makes one.
option(PATHHAS_STATIC "Link pathhas statically where the toolchain allows" ON)

if(PATHHAS_STATIC AND static_possible AND CMAKE_CROSSCOMPILING)
  set(pathhas_static ON)
  if(PATHHAS_RCRT1)
    set(pathhas_pie ON)
    target_link_options(pathhas PRIVATE -static-pie)
    message(STATUS "pathhas: static-pie, linked against glibc")
  else()
    target_link_options(pathhas PRIVATE -static)
    message(STATUS "pathhas: static, linked against glibc, which has no static-pie start file here")
  endif()
  # The cross library names the glibc it was built from.
  execute_process(COMMAND dpkg-query -W -f=\${Built-Using} ${libc_package}
    OUTPUT_VARIABLE built_using COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "glibc \\(= [^)]*\\)" pathhas_built_using "${built_using}")
elseif(PATHHAS_STATIC AND static_possible)
  set(pathhas_static ON)
  set(pathhas_pie ON)
  message(STATUS "pathhas: static-pie, linked against musl")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/static-pie.specs.in static-pie.specs @ONLY)
  target_compile_options(pathhas PRIVATE -specs=${PATHHAS_MUSL_SPECS})
  target_link_options(pathhas PRIVATE -specs=${PATHHAS_MUSL_SPECS}
    -specs=${CMAKE_CURRENT_BINARY_DIR}/static-pie.specs -static-pie)
  # Nothing of the C++ runtime is used: link as a C program.
  set_target_properties(pathhas PROPERTIES LINKER_LANGUAGE C)
  execute_process(COMMAND dpkg-query -W -f=\${source:Version} musl-dev
    OUTPUT_VARIABLE musl_version COMMAND_ERROR_IS_FATAL ANY)
  set(pathhas_built_using "musl (= ${musl_version})")
elseif(PATHHAS_STATIC)
  message(STATUS "pathhas: dynamic, since a static build needs GCC, musl-tools and no sanitizer")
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
