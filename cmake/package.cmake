# Packages: a .deb of the hosted build, a .zip of the DOS and the Windows
# build. cpack in the build folder, or the package presets.
set(CPACK_PACKAGE_NAME pathhas)
set(CPACK_PACKAGE_VENDOR "The pathhas project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "\
pathhas DIR ends with status 0 when DIR occurs in the value of PATH and
3 when it does not, and prints nothing. Blanks, tabs and the case of ASCII
letters are ignored; the test is a plain substring search. Shell profiles
and installers call it before they add a directory to PATH.")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_PATHHAS_SOURCE "${PROJECT_SOURCE_DIR}")

# A role address, not a person's; the changelog's entries carry it too.
set(PATHHAS_MAINTAINER "The pathhas project <maintainers@pathhas.org>"
  CACHE STRING "Maintainer of the packages")

# The changelog's newest entry must be this version.
file(STRINGS packaging/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^pathhas \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${newest}', not version ${PROJECT_VERSION}")
endif()

if(PATHHAS_DOS)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME dos)
elseif(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PATHHAS_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-stage.cmake)
  if(pathhas_static)
    # A static program depends on nothing; Debian names the library built
    # into it in Built-Using. CPack has no such field, so it takes the line
    # after Source.
    execute_process(COMMAND dpkg-query -W -f=\${source:Version} musl-dev
      OUTPUT_VARIABLE musl_version COMMAND_ERROR_IS_FATAL ANY)
    set(CPACK_DEBIAN_PACKAGE_SOURCE "pathhas\nBuilt-Using: musl (= ${musl_version})")
    set(CPACK_PATHHAS_STATIC ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  endif()
endif()
include(CPack)
