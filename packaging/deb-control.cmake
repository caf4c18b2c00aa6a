# Run by cpack on each .deb it made: the control fields it cannot write
# itself. Installed-Size by dpkg's own rule, a KiB for each KiB or part of
# one that a file takes and one for each directory, the package's top one
# among them, and symbolic link. For the tool, Multi-Arch: foreign, as the
# packages of every architecture may call it, and Built-Using, the C
# library built into it; for a shell's builtin built against a Debian
# root, its libraries. The control member is made again as reproducibly
# as cpack made it.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(work ${deb}.control)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  execute_process(COMMAND ar x ${deb} WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND tar xzf control.tar.gz WORKING_DIRECTORY ${work}
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND tar tvzf data.tar.gz WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)

  set(kib 1)
  string(REPLACE "\n" ";" entries "${listing}")
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^[dl]")
      math(EXPR kib "${kib} + 1")
    elseif(entry MATCHES "^[^ ]+ +[^ ]+ +([0-9]+) ")
      math(EXPR kib "${kib} + (${CMAKE_MATCH_1} + 1023) / 1024")
    endif()
  endforeach()

  file(READ ${work}/control control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+" "\nInstalled-Size: ${kib}" control "${control}")
  string(REGEX REPLACE "\n+$" "\n" control "${control}")
  if(control MATCHES "\nPackage: (pathhas-([^\n]+))\n")
    set(package ${CMAKE_MATCH_1})
    string(TOUPPER ${CMAKE_MATCH_2} shell)
    if(CPACK_PATHHAS_${shell}_ROOT)
      # Built against a Debian root: its libraries' packages, from the
      # symbols files the root keeps, for the package's own architecture.
      # dpkg-shlibdeps asks for a package's tree, named from the folder
      # that holds its debian.
      set(tree ${work}/debian/${package})
      file(MAKE_DIRECTORY ${tree}/DEBIAN)
      file(WRITE ${work}/debian/control "Source: pathhas\n\nPackage: ${package}\nArchitecture: any\n")
      execute_process(COMMAND tar xzf ${work}/data.tar.gz WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
      file(GLOB_RECURSE objects LIST_DIRECTORIES false RELATIVE ${work} ${tree}/usr/lib/*)
      set(builtins "")
      foreach(object IN LISTS objects)
        if(NOT IS_SYMLINK ${work}/${object})
          list(APPEND builtins ${object})
        endif()
      endforeach()
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_HOST_ARCH=${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}
          dpkg-shlibdeps -O -S${CPACK_PATHHAS_${shell}_ROOT} ${builtins}
        WORKING_DIRECTORY ${work} OUTPUT_VARIABLE substvars COMMAND_ERROR_IS_FATAL ANY)
      if(NOT substvars MATCHES "shlibs:Depends=([^\n]+)")
        message(FATAL_ERROR "${deb}: dpkg-shlibdeps found no libraries: ${substvars}")
      endif()
      string(REGEX REPLACE "\nDepends: ([^\n]*)" "\nDepends: \\1, ${CMAKE_MATCH_1}" control "${control}")
    endif()
  else()
    string(APPEND control "Multi-Arch: foreign\n")
    if(CPACK_PATHHAS_BUILT_USING)
      string(APPEND control "Built-Using: ${CPACK_PATHHAS_BUILT_USING}\n")
    endif()
  endif()
  file(WRITE ${work}/control "${control}")

  execute_process(COMMAND tar --sort=name --mtime=@$ENV{SOURCE_DATE_EPOCH} --owner=0 --group=0
      --numeric-owner --mode=u=rw,go=r -cf - ./control ./md5sums
    COMMAND gzip -9n OUTPUT_FILE ${work}/control.tar.gz WORKING_DIRECTORY ${work}
    COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${deb})
  execute_process(COMMAND ar rcD ${deb} debian-binary control.tar.gz data.tar.gz
    WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${work})
endforeach()
