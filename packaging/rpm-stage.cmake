# Run by cpack on the files staged for the .rpm: what rpm distributions
# ask of a package beyond what cmake --install puts under a prefix.
include(${CMAKE_CURRENT_LIST_DIR}/stage.cmake)

set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/tool/usr")
stage_strip("${root}")
stage_manuals("${root}")
file(MAKE_DIRECTORY "${root}/share/licenses/pathhas" "${root}/share/doc/pathhas")
stage_copyright("${root}/share/licenses/pathhas/copyright" pathhas)
configure_file("${CPACK_PATHHAS_SOURCE}/README.md" "${root}/share/doc/pathhas/README.md" COPYONLY)
stage_modes("${CPACK_TEMPORARY_INSTALL_DIRECTORY}/tool")
