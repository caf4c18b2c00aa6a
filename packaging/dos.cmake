# The FreeDOS package, PATHHAS.ZIP: FreeDOS's tree, 8.3 upper-case names,
# every text in CRLF, the text for DOS users ahead of the manual, and the
# sources in a zip of their own, since their names are not 8.3.
configure_file(${CMAKE_CURRENT_LIST_DIR}/pathhas.lsm.in PATHHAS.LSM.in @ONLY)
add_plain_text(PATHHAS.LSM TEXT ${CMAKE_CURRENT_BINARY_DIR}/PATHHAS.LSM.in)
add_plain_text(README.TXT PLATFORM doc/platforms.txt)
add_plain_text(PATHHAS.TXT MANUAL doc/pathhas.1)
add_plain_text(LICENSE.TXT TEXT LICENSE)

# The sources are what git tracks, and the configure step runs again when
# that changes; outside a checkout, every file but the builds.
execute_process(COMMAND git ls-files WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  OUTPUT_VARIABLE sources RESULT_VARIABLE git_failed ERROR_QUIET)
if(git_failed)
  file(GLOB_RECURSE sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/*)
  list(FILTER sources EXCLUDE REGEX "^(build|\\.git)/")
else()
  string(REGEX REPLACE "\n$" "" sources "${sources}")
  string(REPLACE "\n" ";" sources "${sources}")
  if(EXISTS ${PROJECT_SOURCE_DIR}/.git/index)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.git/index)
  endif()
endif()
set(sources_zip ${CMAKE_CURRENT_BINARY_DIR}/SOURCES.ZIP)
add_custom_command(OUTPUT ${sources_zip}
  COMMAND ${zip_files} ${sources_zip} ${PROJECT_SOURCE_DIR} ${pathhas_release_date} ${sources}
  DEPENDS ${sources} ${CMAKE_CURRENT_LIST_DIR}/zip-files.py VERBATIM)
add_custom_target(sources_zip ALL DEPENDS ${sources_zip})

# The package is the tree as it installs under the FreeDOS directory.
set(package ${CMAKE_CURRENT_BINARY_DIR}/PATHHAS.ZIP)
set(built ${CMAKE_CURRENT_BINARY_DIR})
add_custom_command(OUTPUT ${package}
  COMMAND ${zip_files} ${package} ${built} ${pathhas_release_date}
          APPINFO/PATHHAS.LSM=${built}/PATHHAS.LSM BIN/PATHHAS.COM=$<TARGET_FILE:pathhas>
          DOC/PATHHAS/README.TXT=${built}/README.TXT DOC/PATHHAS/PATHHAS.TXT=${built}/PATHHAS.TXT
          DOC/PATHHAS/LICENSE.TXT=${built}/LICENSE.TXT
          SOURCE/PATHHAS/SOURCES.ZIP=${sources_zip}
  DEPENDS pathhas ${built}/PATHHAS.LSM ${built}/README.TXT ${built}/PATHHAS.TXT ${built}/LICENSE.TXT
          ${sources_zip}
  VERBATIM)
add_custom_target(freedos_package ALL DEPENDS ${package})
# freedos_package: the zip, which tests/dos installs and runs.
set(freedos_package ${package})
