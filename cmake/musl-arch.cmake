# The Debian architecture whose musl-dev a build links in: its own, unless
# its toolchain file names another (musl_arch). static-link.cmake and
# tools/install-deps, through tools/lib/toolchain-fields.cmake, take it
# from here.
if(NOT musl_arch)
  set(musl_arch ${debian_arch})
endif()
