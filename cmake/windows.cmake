# pathhas.exe: the shared rules with the Windows start-up, which hands them
# UTF-8. Linked statically, so that it needs no DLL beside it beyond those
# every Windows has; it carries a version resource and a manifest.
enable_language(RC)
configure_file(packaging/pathhas.manifest.in pathhas.manifest @ONLY)
configure_file(packaging/pathhas.rc.in pathhas.rc @ONLY)
# Hardening as on Linux; -static links its runtime in, so no DLL comes of it.
target_compile_options(pathhas_options INTERFACE -fstack-protector-strong)
target_link_options(pathhas_options INTERFACE -fstack-protector-strong)
target_sources(pathhas PRIVATE src/windows/wmain.cpp src/windows/utf8_from_utf16.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/pathhas.rc)
target_link_options(pathhas PRIVATE -municode -static -s)
# The linker writes the time of the link into the program, or
# SOURCE_DATE_EPOCH where that is set.
set_property(TARGET pathhas PROPERTY RULE_LAUNCH_LINK
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${pathhas_source_date_epoch}")

# The zip for Windows users: the program, the manual as README.txt, the
# licence, and the notices of the mingw-w64 runtime linked into the
# program, as Debian's package of it gives them, all in CRLF.
set(runtime_notices /usr/share/doc/mingw-w64-x86-64-dev/copyright)
if(NOT EXISTS ${runtime_notices})
  message(FATAL_ERROR "no ${runtime_notices}: install mingw-w64-x86-64-dev")
endif()
include(cmake/plain-text.cmake)
add_plain_text(README.txt MANUAL doc/pathhas.1)
add_plain_text(LICENSE.txt TEXT LICENSE)
add_plain_text(NOTICES.txt TEXT ${runtime_notices})
install(TARGETS pathhas DESTINATION .)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
  ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.txt DESTINATION .)

# Test code, never packaged: the driver of the exact cases, and a build of
# the tool whose allocations can be made to fail and are guarded.
add_executable(run_cases tests/windows/run_cases.cpp)
target_link_options(run_cases PRIVATE -static)
add_executable(pathhas_checked src/main.cpp src/windows/wmain.cpp
  src/windows/utf8_from_utf16.cpp tests/windows/checked_malloc.cpp)
target_link_libraries(pathhas_checked PRIVATE pathhas_rules pathhas_options)
target_compile_options(pathhas_checked PRIVATE
  -include ${PROJECT_SOURCE_DIR}/tests/windows/checked_malloc.h)
target_link_options(pathhas_checked PRIVATE -municode -static)

enable_testing()
include(${CMAKE_CURRENT_LIST_DIR}/batch-cases.cmake)
add_batch_cases(windows wine $<TARGET_FILE:pathhas>)
add_batch_cases(windows_exact wine $<TARGET_FILE:pathhas>
  $<TARGET_FILE:pathhas_checked> $<TARGET_FILE:run_cases>)
# The cmd examples of the README and the manual, as written there.
add_test(NAME readme_examples COMMAND Python3::Interpreter
  ${PROJECT_SOURCE_DIR}/tests/readme_examples.py cmd ${wine_program} $<TARGET_FILE:pathhas>
  ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/doc/pathhas.1)

# One wine prefix for them all: making one takes longer than their runs.
set(wine_tests windows_cases windows_exact_cases readme_examples)
foreach(action make remove)
  add_test(NAME wine_prefix_${action} COMMAND Python3::Interpreter
    ${PROJECT_SOURCE_DIR}/tests/wine_prefix.py ${action} ${wine_program})
endforeach()
set_tests_properties(wine_prefix_make PROPERTIES FIXTURES_SETUP wine_prefix)
set_tests_properties(wine_prefix_remove PROPERTIES FIXTURES_CLEANUP wine_prefix)
set_tests_properties(${wine_tests} PROPERTIES FIXTURES_REQUIRED wine_prefix)
set_tests_properties(${wine_tests} wine_prefix_make wine_prefix_remove PROPERTIES
  ENVIRONMENT WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
