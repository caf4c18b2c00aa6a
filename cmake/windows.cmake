# pathhas.exe: the shared rules with the Windows start-up, which hands them
# UTF-8. Linked statically, so that it needs no DLL beside it beyond those
# every Windows has; it carries a version resource.
enable_language(RC)
configure_file(packaging/pathhas.rc.in pathhas.rc @ONLY)
target_sources(pathhas PRIVATE src/windows/wmain.cpp src/windows/utf8_from_utf16.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/pathhas.rc)
target_link_options(pathhas PRIVATE -municode -static -s)

# The zip for Windows users: the program, the manual as README.txt and the
# licence, both in CRLF.
include(cmake/plain-text.cmake)
add_plain_text(README.txt MANUAL doc/pathhas.1)
add_plain_text(LICENSE.txt TEXT LICENSE)
install(TARGETS pathhas DESTINATION .)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
  DESTINATION .)

enable_testing()
include(${CMAKE_CURRENT_LIST_DIR}/batch-cases.cmake)
add_batch_cases(windows wine $<TARGET_FILE:pathhas>)
