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
    # Files that Debian's shells read elsewhere, each moved from a folder
    # it leaves empty.
    foreach(move IN LISTS CPACK_PATHHAS_DEB_MOVES)
      string(REPLACE "=" ";" move "${move}")
      list(GET move 0 from)
      list(GET move 1 to)
      get_filename_component(folder "${root}/${to}" DIRECTORY)
      file(MAKE_DIRECTORY "${folder}")
      file(RENAME "${root}/${from}" "${root}/${to}")
      get_filename_component(folder "${root}/${from}" DIRECTORY)
      file(GLOB left "${folder}/*")
      if(NOT left)
        file(REMOVE_RECURSE "${folder}")
      endif()
    endforeach()
  endif()
  if(package STREQUAL "pathhas" AND CPACK_PATHHAS_STATIC)
    configure_file("${CPACK_PATHHAS_SOURCE}/packaging/lintian-overrides"
      "${root}/share/lintian/overrides/pathhas" COPYONLY)
  endif()
  stage_modes("${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}")
endforeach()
