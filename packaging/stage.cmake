# What the stage scripts of the .debs and the .rpms do alike to the files
# cmake --install put under usr/ of a package's tree. gzip -n keeps the
# packages reproducible.

# stage_strip(ROOT): what the distributions' own packaging strips beside
# the symbols: the compilers' version strings and the notes no tool reads.
function(stage_strip root)
  file(GLOB_RECURSE programs "${root}/bin/*" "${root}/lib/*")
  foreach(program IN LISTS programs)
    if(IS_SYMLINK "${program}")
      continue()
    endif()
    execute_process(COMMAND ${CPACK_PATHHAS_STRIP} --remove-section=.comment --remove-section=.note
      "${program}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endfunction()

# stage_modes(TREE): every folder and program 0755 and every other file
# 0644, as Debian's and rpm's own tools leave them, whatever the builder's
# umask and the checkout's modes; run once the tree holds all its files.
function(stage_modes tree)
  execute_process(COMMAND chmod -R u=rwX,go=rX "${tree}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# stage_manuals(ROOT): the manual pages compressed, as man reads them.
function(stage_manuals root)
  file(GLOB_RECURSE pages "${root}/share/man/*.1")
  foreach(page IN LISTS pages)
    execute_process(COMMAND gzip -9n "${page}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endfunction()

# stage_copyright(FILE PACKAGE): the copyright in Debian's machine-readable
# format: pathhas's, and for the tool musl's beside it, the C library
# linked into the program, under the same licence, whose text is the one in
# LICENSE from the permission notice on, indented, blank lines as " .".
function(stage_copyright file package)
  file(READ "${CPACK_PATHHAS_SOURCE}/LICENSE" license)
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" holder "${license}")
  set(holder "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" license "${license}")
  string(REGEX REPLACE "\n+$" "" license "${license}")
  string(REPLACE "\n\n" "\n.\n" license "${license}")
  string(REPLACE "\n" "\n " license "${license}")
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
  file(WRITE "${file}" "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: pathhas

Files: *
Copyright: ${holder}
License: Expat
${musl}
License: Expat
 ${license}
")
endfunction()
