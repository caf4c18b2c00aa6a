# Run by cpack on the files staged for the .deb: what Debian asks of a
# package beyond what cmake --install puts under a prefix. gzip -n keeps the
# package reproducible.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
set(doc "${root}/share/doc/pathhas")

file(GLOB_RECURSE pages "${root}/share/man/*.1")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9n "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(MAKE_DIRECTORY "${doc}")
configure_file("${CPACK_PATHHAS_SOURCE}/packaging/changelog" "${doc}/changelog" COPYONLY)
execute_process(COMMAND gzip -9n "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)

# The machine-readable copyright format, its licence text the one in
# LICENSE from the permission notice on, indented, blank lines as " .".
file(READ "${CPACK_PATHHAS_SOURCE}/LICENSE" license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" holder "${license}")
set(holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" license "${license}")
string(REGEX REPLACE "\n+$" "" license "${license}")
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " license "${license}")
file(WRITE "${doc}/copyright" "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: pathhas

Files: *
Copyright: ${holder}
License: Expat
 ${license}
")

if(CPACK_PATHHAS_LINTIAN_TAG)
  set(lintian_tag ${CPACK_PATHHAS_LINTIAN_TAG})
  configure_file("${CPACK_PATHHAS_SOURCE}/packaging/lintian-overrides.in"
    "${root}/share/lintian/overrides/pathhas" @ONLY)
endif()
