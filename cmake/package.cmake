# Packages: a .deb of the hosted build, a .zip of the DOS and the Windows
# build. cpack in the build folder, or the package presets.
set(CPACK_PACKAGE_NAME pathhas)
set(CPACK_PACKAGE_VENDOR "The pathhas project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "pathhas DIR ends with status 0 when DIR occurs in the value of PATH and 3 when it does not, and prints nothing. Blanks, tabs and the case of ASCII letters are ignored; the test is a plain substring search. Shell profiles and installers call it before they add a directory to PATH.")
set(CPACK_PACKAGE_CHECKSUM SHA256)

if(PATHHAS_DOS)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME dos)
elseif(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The pathhas project")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/compress-man-pages.cmake)
endif()
include(CPack)
