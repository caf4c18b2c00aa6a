# What users download: .debs and .rpms of the Linux builds, made by cpack
# in the build folder or by the package presets, and the zips of the
# Windows and DOS builds, which the builds make themselves.

include(${CMAKE_CURRENT_LIST_DIR}/plain-text.cmake)
if(NOT pathhas_platform STREQUAL linux)
  # Zips made the same way every time, by Python's own zip writer.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(zip_files Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/zip-files.py)
  include(${CMAKE_CURRENT_LIST_DIR}/${pathhas_platform}.cmake)
  # What tools/release takes of this build: the zip its file names.
  file(WRITE ${PROJECT_BINARY_DIR}/release.env "zip='${package}'\n")
  return()
endif()

set(CPACK_PACKAGE_NAME pathhas)
set(CPACK_PACKAGE_VENDOR "The pathhas project")
# Each package's description starts with its own synopsis, PROJECT_DESCRIPTION
# the tool's. The summary is CPack's own default, which alone it puts before
# no .deb's description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_NAME} built using CMake")
set(CPACK_PACKAGE_DESCRIPTION "\
pathhas DIR ends with status 0 when DIR occurs in the value of PATH and
3 when it does not, and prints nothing. Blanks, tabs and the case of ASCII
letters are ignored, and PATH is searched as one text, not split into its
entries. Shell profiles and installers call it before they add a directory
to PATH.")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_PATHHAS_SOURCE "${PROJECT_SOURCE_DIR}")
set(CPACK_PATHHAS_SOURCE_DATE_EPOCH ${pathhas_source_date_epoch})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/${pathhas_platform}.cmake)
include(CPack)

# What the release tools read of this build, as shell assignments: the
# architecture's names, what runs its programs here too, what readelf -A
# must say of its builtins, a line each, and the versions of each shell
# that its builtin is for.
string(REPLACE ";" " " emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
string(REPLACE ";" "\n" builtin_attributes "${builtin_attributes}")
set(versions "")
foreach(shell IN LISTS pathhas_front_ends)
  string(JOIN " " list ${pathhas_${shell}_versions})
  string(REPLACE "'" "'\\''" synopsis "${pathhas_${shell}_synopsis}")
  string(APPEND versions "${shell}_versions='${list}'\n${shell}_synopsis='${synopsis}'\n")
endforeach()
string(REPLACE "'" "'\\''" synopsis "${PROJECT_DESCRIPTION}")
file(WRITE ${PROJECT_BINARY_DIR}/release.env "version=${PROJECT_VERSION}
source_date_epoch=${pathhas_source_date_epoch}
rpm_release=${CPACK_RPM_PACKAGE_RELEASE}
debian_arch=${debian_arch}
rpm_arch=${rpm_arch}
emulator='${emulator}'
builtin_attributes='${builtin_attributes}'
synopsis='${synopsis}'
${versions}")
