# PATHHAS.COM: the shared rules with the DOS start-up, arguments and
# environment.
enable_language(ASM)
target_sources(pathhas PRIVATE src/dos/start.S src/dos/args.cpp src/dos/env_copy.cpp
  src/dos/strlen.cpp)
set(com_script ${PROJECT_SOURCE_DIR}/src/dos/com.ld)
target_link_options(pathhas PRIVATE -Wl,-T,${com_script})
set_target_properties(pathhas PROPERTIES
  OUTPUT_NAME PATHHAS SUFFIX .COM LINK_DEPENDS ${com_script})

# The FreeDOS package, PATHHAS.ZIP: FreeDOS's tree, 8.3 upper-case names,
# every text in CRLF, and the sources in a zip of their own, since their
# names are not 8.3.
include(cmake/plain-text.cmake)
configure_file(packaging/pathhas.lsm.in PATHHAS.LSM.in @ONLY)
add_plain_text(PATHHAS.LSM TEXT ${CMAKE_CURRENT_BINARY_DIR}/PATHHAS.LSM.in)
add_plain_text(PATHHAS.TXT MANUAL doc/pathhas.1)
add_plain_text(LICENSE.TXT TEXT LICENSE)

file(GLOB_RECURSE sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/.ci/* ${PROJECT_SOURCE_DIR}/bench/* ${PROJECT_SOURCE_DIR}/cmake/*
  ${PROJECT_SOURCE_DIR}/doc/* ${PROJECT_SOURCE_DIR}/packaging/* ${PROJECT_SOURCE_DIR}/src/*
  ${PROJECT_SOURCE_DIR}/tests/* ${PROJECT_SOURCE_DIR}/tools/*)
set(sources .clang-format .clang-tidy .gitignore CMakeLists.txt CMakePresets.json
  LICENSE README.md ${sources})
set(sources_zip ${CMAKE_CURRENT_BINARY_DIR}/SOURCES.ZIP)
# Zips made the same way every time, by Python's own zip writer.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(zip_files Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/zip-files.py)
add_custom_command(OUTPUT ${sources_zip}
  COMMAND ${zip_files} ${sources_zip} ${PROJECT_SOURCE_DIR} ${pathhas_release_date} ${sources}
  DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/zip-files.py VERBATIM)
add_custom_target(sources_zip ALL DEPENDS ${sources_zip})

# The package is the tree as it installs under the FreeDOS directory.
set(package ${CMAKE_CURRENT_BINARY_DIR}/PATHHAS.ZIP)
set(built ${CMAKE_CURRENT_BINARY_DIR})
add_custom_command(OUTPUT ${package}
  COMMAND ${zip_files} ${package} ${built} ${pathhas_release_date}
          APPINFO/PATHHAS.LSM=${built}/PATHHAS.LSM BIN/PATHHAS.COM=$<TARGET_FILE:pathhas>
          DOC/PATHHAS/PATHHAS.TXT=${built}/PATHHAS.TXT
          DOC/PATHHAS/LICENSE.TXT=${built}/LICENSE.TXT
          SOURCE/PATHHAS/SOURCES.ZIP=${sources_zip}
  DEPENDS pathhas ${CMAKE_CURRENT_BINARY_DIR}/PATHHAS.LSM ${CMAKE_CURRENT_BINARY_DIR}/PATHHAS.TXT
          ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.TXT ${sources_zip} VERBATIM)
add_custom_target(freedos_package ALL DEPENDS ${package})

# The driver of the exact and the memory cases: test code, never packaged.
add_executable(run_cases tests/dos/run_cases.cpp src/dos/start.S src/dos/args.cpp)
target_link_libraries(run_cases PRIVATE pathhas_options)
target_link_options(run_cases PRIVATE -Wl,-T,${com_script})
set_target_properties(run_cases PROPERTIES
  OUTPUT_NAME RUNCASES SUFFIX .COM LINK_DEPENDS ${com_script})

enable_testing()
include(${CMAKE_CURRENT_LIST_DIR}/batch-cases.cmake)
add_batch_cases(dos dosbox $<TARGET_FILE:pathhas>)
# The package as FreeDOS installs it: C:\BIN in PATH, PATHHAS by name.
add_batch_cases(freedos dosbox ${package})
# PATHHAS.COM started by the driver with exact command tails and
# environments, and in small holes of memory.
add_batch_cases(dos_exact dosbox $<TARGET_FILE:pathhas> $<TARGET_FILE:run_cases>)
# The DOS batch examples of the README and the manual, as written there.
add_test(NAME readme_examples COMMAND Python3::Interpreter
  ${PROJECT_SOURCE_DIR}/tests/readme_examples.py dos ${dosbox_program} $<TARGET_FILE:pathhas>
  ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/doc/pathhas.1)
