# The zip for Windows users: a folder with the program, its text for
# Windows users as README.txt ahead of the manual, the licence, and the
# notices of the mingw-w64 runtime linked into the program, as Debian's
# package of it gives them, all in CRLF. The zip's name ends as the
# toolchain file says, win64 or win32; its texts are the same for both.
string(REGEX REPLACE "-.*" "" runtime_cpu ${mingw_triple})
string(REPLACE _ - runtime_cpu ${runtime_cpu})
set(runtime_notices /usr/share/doc/mingw-w64-${runtime_cpu}-dev/copyright)
if(NOT EXISTS ${runtime_notices})
  message(FATAL_ERROR "no ${runtime_notices}: install mingw-w64-${runtime_cpu}-dev")
endif()
add_plain_text(README.txt PLATFORM doc/platforms.txt)
add_plain_text(MANUAL.txt MANUAL doc/pathhas.1)
add_plain_text(LICENSE.txt TEXT LICENSE)
add_plain_text(NOTICES.txt TEXT ${runtime_notices})

set(top pathhas-${PROJECT_VERSION}-${windows_zip_name})
set(package ${CMAKE_CURRENT_BINARY_DIR}/${top}.zip)
set(built ${CMAKE_CURRENT_BINARY_DIR})
add_custom_command(OUTPUT ${package}
  COMMAND ${zip_files} ${package} ${built} ${pathhas_release_date}
          ${top}/README.txt=${built}/README.txt ${top}/MANUAL.txt=${built}/MANUAL.txt
          ${top}/LICENSE.txt=${built}/LICENSE.txt ${top}/NOTICES.txt=${built}/NOTICES.txt
          ${top}/pathhas.exe=$<TARGET_FILE:pathhas>
  DEPENDS pathhas ${built}/README.txt ${built}/MANUAL.txt ${built}/LICENSE.txt ${built}/NOTICES.txt
  VERBATIM)
add_custom_target(windows_package ALL DEPENDS ${package})
# windows_package: the zip, which tests/windows checks.
set(windows_package ${package})
