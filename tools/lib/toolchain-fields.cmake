# Prints what a toolchain file names, as the build reads it, NAME=VALUE
# a line on standard error, for tools/install-deps:
#   cmake -DTOOLCHAIN=FILE -P tools/lib/toolchain-fields.cmake
include(${TOOLCHAIN})
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/musl-arch.cmake)
foreach(name IN ITEMS debian_arch musl_arch gnu_triple mingw_triple)
  message("${name}=${${name}}")
endforeach()
