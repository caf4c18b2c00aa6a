# pathhas.exe: the shared rules with the Windows start-up, which hands them
# UTF-8. Linked statically, so that it needs no DLL beside it.
target_sources(pathhas PRIVATE src/windows/wmain.c src/windows/utf8_from_utf16.c)
target_link_options(pathhas PRIVATE -municode -static -s)

install(TARGETS pathhas DESTINATION .)

enable_testing()
include(${CMAKE_CURRENT_LIST_DIR}/batch-cases.cmake)
add_batch_cases(windows wine)
