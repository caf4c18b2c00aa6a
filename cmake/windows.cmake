# pathhas.exe: the shared rules with the Windows start-up, which hands them
# UTF-8. Linked statically, so that it needs no DLL beside it.
target_sources(pathhas PRIVATE src/windows/wmain.c)
target_link_options(pathhas PRIVATE -municode -static -s)

install(TARGETS pathhas DESTINATION .)

enable_testing()
find_program(WINE wine REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME windows_cases
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/batch_cases.py
          windows ${WINE} $<TARGET_FILE:pathhas>)
