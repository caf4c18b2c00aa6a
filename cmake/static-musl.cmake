# The Linux tool as it ships: a static-pie linked against musl, which starts
# in a fraction of the time a dynamically linked program takes. Sanitizers
# need the system's C library, so a sanitized build stays dynamic.
string(REPLACE "-gnu" "-musl" musl_arch "${CMAKE_LIBRARY_ARCHITECTURE}")
set(pathhas_static OFF)
set(musl_lib /usr/lib/${musl_arch})
find_file(PATHHAS_MUSL_SPECS musl-gcc.specs PATHS ${musl_lib} NO_DEFAULT_PATH)

set(static_possible OFF)
if(PATHHAS_MUSL_SPECS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND NOT "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" MATCHES "-fsanitize")
  set(static_possible ON)
endif()
option(PATHHAS_STATIC "Link pathhas statically against musl" ${static_possible})

if(PATHHAS_STATIC AND static_possible)
  set(pathhas_static ON)
  message(STATUS "pathhas: static-pie, linked against musl")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/static-pie.specs.in static-pie.specs @ONLY)
  target_compile_options(pathhas PRIVATE -specs=${PATHHAS_MUSL_SPECS})
  target_link_options(pathhas PRIVATE -specs=${PATHHAS_MUSL_SPECS}
    -specs=${CMAKE_CURRENT_BINARY_DIR}/static-pie.specs -static-pie)
  # Nothing of the C++ runtime is used: link as a C program.
  set_target_properties(pathhas PROPERTIES LINKER_LANGUAGE C)
elseif(PATHHAS_STATIC)
  message(STATUS "pathhas: dynamic, since a static build needs GCC, musl-tools and no sanitizer")
else()
  message(STATUS "pathhas: dynamic, as PATHHAS_STATIC is OFF")
endif()
if(NOT pathhas_static)
  # Nothing of the C++ runtime is used; do not load it at start-up.
  target_link_options(pathhas PRIVATE LINKER:--as-needed)
endif()
