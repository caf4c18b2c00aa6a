# pathhas.exe: the shared rules with the Windows start-up, which hands them
# UTF-8. Linked statically, so that it needs no DLL beside it beyond those
# every Windows has; it carries a version resource and a manifest.
enable_language(RC)
configure_file(packaging/pathhas.manifest.in pathhas.manifest @ONLY)
configure_file(packaging/pathhas.rc.in pathhas.rc @ONLY)
# windows_layer: the platform's sources, which tests/windows builds again
# around allocations that fail.
set(windows_layer ${PROJECT_SOURCE_DIR}/src/windows/wmain.cpp
  ${PROJECT_SOURCE_DIR}/src/windows/env_copy.cpp ${PROJECT_SOURCE_DIR}/src/windows/utf8_from_utf16.cpp)
target_sources(pathhas PRIVATE ${windows_layer} ${CMAKE_CURRENT_BINARY_DIR}/pathhas.rc)
target_link_options(pathhas PRIVATE -municode -static -s)
# The linker writes the time of the link into the program, or
# SOURCE_DATE_EPOCH where that is set.
set_property(TARGET pathhas PROPERTY RULE_LAUNCH_LINK
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${pathhas_source_date_epoch}")
