# Run by cpack on the files staged for the .debs, one tree for each
# package: what Debian asks of a package beyond what cmake --install puts
# under a prefix. gzip -n keeps the packages reproducible.

# The machine-readable copyright format, its licence text the one in
# LICENSE from the permission notice on, indented, blank lines as " .".
file(READ "${CPACK_PATHHAS_SOURCE}/LICENSE" license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" holder "${license}")
set(holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" license "${license}")
string(REGEX REPLACE "\n+$" "" license "${license}")
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " license "${license}")

foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  set(tree "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}")
  string(TOUPPER ${component} upper)
  set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  set(root "${tree}/usr")
  set(doc "${root}/share/doc/${package}")

  # What Debian's own packaging strips beside the symbols: the compilers'
  # version strings and the notes no tool reads.
  file(GLOB_RECURSE programs "${root}/bin/*" "${root}/lib/*")
  foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_PATHHAS_STRIP} --remove-section=.comment --remove-section=.note
      "${program}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()

  file(GLOB_RECURSE pages "${root}/share/man/*.1")
  foreach(page IN LISTS pages)
    execute_process(COMMAND gzip -9n "${page}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()

  file(MAKE_DIRECTORY "${doc}")
  configure_file("${CPACK_PATHHAS_SOURCE}/packaging/changelog" "${doc}/changelog" COPYONLY)
  execute_process(COMMAND gzip -9n "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)

  # The C library linked into the program is musl, under the same licence.
  set(musl "")
  if(package STREQUAL "pathhas" AND CPACK_PATHHAS_BUILT_USING MATCHES "^musl ")
    set(musl "
Files: usr/bin/pathhas
Copyright: ${holder}
           ${CPACK_PATHHAS_BUILT_USING_COPYRIGHT}
Comment: The program holds the code of musl, the C library it is linked
 against statically; musl's copyright is as Debian's musl package gives it.
License: Expat
")
  endif()
  file(WRITE "${doc}/copyright" "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: pathhas

Files: *
Copyright: ${holder}
License: Expat
${musl}
License: Expat
 ${license}
")

  if(package STREQUAL "pathhas" AND CPACK_PATHHAS_LINTIAN_TAG)
    set(lintian_tag ${CPACK_PATHHAS_LINTIAN_TAG})
    configure_file("${CPACK_PATHHAS_SOURCE}/packaging/lintian-overrides.in"
      "${root}/share/lintian/overrides/pathhas" @ONLY)
  endif()
endforeach()
