# Run by cpack on the files staged for the .debs, one tree for each
# package: what Debian asks of a package beyond what cmake --install puts
# under a prefix.
include(${CMAKE_CURRENT_LIST_DIR}/stage.cmake)

foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${component} upper)
  set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}/usr")
  set(doc "${root}/share/doc/${package}")
  stage_strip("${root}")
  stage_manuals("${root}")

  file(MAKE_DIRECTORY "${doc}")
  configure_file("${CPACK_PATHHAS_SOURCE}/packaging/changelog" "${doc}/changelog" COPYONLY)
  execute_process(COMMAND gzip -9n "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
  stage_copyright("${doc}/copyright" ${package})

  if(package STREQUAL "pathhas")
    # Debian's zsh reads vendor-completions, not site-functions.
    file(MAKE_DIRECTORY "${root}/share/zsh/vendor-completions")
    file(RENAME "${root}/share/zsh/site-functions/_pathhas" "${root}/share/zsh/vendor-completions/_pathhas")
    file(REMOVE_RECURSE "${root}/share/zsh/site-functions")
  endif()
  if(package STREQUAL "pathhas" AND CPACK_PATHHAS_LINTIAN_TAG)
    set(lintian_tag ${CPACK_PATHHAS_LINTIAN_TAG})
    configure_file("${CPACK_PATHHAS_SOURCE}/packaging/lintian-overrides.in"
      "${root}/share/lintian/overrides/pathhas" @ONLY)
  endif()
endforeach()
