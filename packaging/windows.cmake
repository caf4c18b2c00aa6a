# The zip for Windows users: the program, the manual as README.txt, the
# licence, and the notices of the mingw-w64 runtime linked into the
# program, as Debian's package of it gives them, all in CRLF.
set(runtime_notices /usr/share/doc/mingw-w64-x86-64-dev/copyright)
if(NOT EXISTS ${runtime_notices})
  message(FATAL_ERROR "no ${runtime_notices}: install mingw-w64-x86-64-dev")
endif()
add_plain_text(README.txt MANUAL doc/pathhas.1)
add_plain_text(LICENSE.txt TEXT LICENSE)
add_plain_text(NOTICES.txt TEXT ${runtime_notices})
install(TARGETS pathhas DESTINATION .)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
  ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.txt DESTINATION .)
set(CPACK_GENERATOR ZIP)
