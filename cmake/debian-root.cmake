# debian_root(ROOT RESULT VAR WHAT TEXT SUITE SUITE ARCHITECTURE ARCH
#             VARIANT VARIANT PACKAGES PACKAGE... [KEEP NAME]
#             [FINISH FUNCTION] [OPTIONS ARGUMENT...]): sets VAR to ROOT, a
# root in the build tree of Debian's SUITE for ARCH, mmdebstrap's VARIANT
# of it with PACKAGES, and what they depend on, and with its further
# ARGUMENTs; or to NOTFOUND where there is no mmdebstrap, the caller
# saying what that leaves out. FUNCTION(ROOT), where it is given, finishes
# it. WHAT names it in what is said.
#
# What it holds, written last, tells a root made whole and made of what the
# build asks; another suite or list of packages makes it again.
# mmdebstrap starts with no descriptor open but the standard three: it
# hands apt's hook one by its number, which sh can name only below 10, and
# what its caller left open (faketime's, say) would push that number
# higher. It writes a tarball, which this build unpacks as its own files: a
# builder who is not root gets a root that builder can remove, made where
# the namespace of mmdebstrap's unshare mode can write. Where
# PATHHAS_DEBIAN_DOWNLOADS is set, its folder NAME keeps the root's .debs
# for the next one (tools/lib/debian-root).
function(debian_root root)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "RESULT;WHAT;SUITE;ARCHITECTURE;VARIANT;KEEP;FINISH"
    "PACKAGES;OPTIONS")
  string(JOIN "," packages ${arg_PACKAGES})
  set(key "${arg_SUITE} ${arg_ARCHITECTURE} ${arg_VARIANT} ${packages}\n")
  set(held "")
  if(EXISTS ${root}.key)
    file(READ ${root}.key held)
  endif()
  set(${arg_RESULT} ${root} PARENT_SCOPE)
  if(held STREQUAL key)
    return()
  endif()
  find_program(MMDEBSTRAP mmdebstrap)
  if(NOT MMDEBSTRAP)
    set(${arg_RESULT} NOTFOUND PARENT_SCOPE)
    return()
  endif()
  message(STATUS "pathhas: ${arg_WHAT}'s Debian root: ${packages} of ${arg_SUITE} for ${arg_ARCHITECTURE}")
  # A root that still has a mount inside it, as tests/lib/in-root leaves
  # one in a chroot where its tests were stopped, is not removed through it.
  if(EXISTS /proc/self/mountinfo)
    file(STRINGS /proc/self/mountinfo mounts)
    foreach(line IN LISTS mounts)
      string(REPLACE " " ";" fields "${line}")
      list(GET fields 4 point)
      string(FIND "${point}/" "${root}/" at)
      if(at EQUAL 0)
        message(FATAL_ERROR "pathhas: ${point} is mounted inside ${root}, which is to be made again: "
          "unmount it first (sh tests/lib/in-root --unmount ROOT FOLDER)")
      endif()
    endforeach()
  endif()
  file(REMOVE_RECURSE ${root} ${root}.key)
  set(keep "")
  set(kept_said "")
  if(PATHHAS_DEBIAN_DOWNLOADS AND arg_KEEP)
    set(keep --keep=${PATHHAS_DEBIAN_DOWNLOADS}/${arg_KEEP})
    set(kept_said ", from the .debs kept in ${PATHHAS_DEBIAN_DOWNLOADS}/${arg_KEEP} where they were whole")
  endif()
  message(STATUS "pathhas: mmdebstrap downloads them from Debian's archive, as root or in its unshare mode")
  execute_process(COMMAND perl -e "use POSIX; POSIX::close($_) for 3 .. 1023; exec @ARGV or die"
      sh ${PROJECT_SOURCE_DIR}/tools/lib/debian-root ${keep} --variant=${arg_VARIANT}
      --architectures=${arg_ARCHITECTURE} --skip=output/dev --include=${packages} ${arg_OPTIONS}
      ${arg_SUITE} ${root}.tar
    RESULT_VARIABLE failed)
  if(failed)
    file(REMOVE ${root}.tar)
    message(FATAL_ERROR "pathhas: mmdebstrap made no root of ${arg_SUITE} for ${arg_WHAT}${kept_said}, "
      "as it says above")
  endif()
  file(ARCHIVE_EXTRACT INPUT ${root}.tar DESTINATION ${root})
  file(REMOVE ${root}.tar)
  if(arg_FINISH)
    cmake_language(CALL ${arg_FINISH} ${root})
  endif()
  file(WRITE ${root}.key "${key}")
endfunction()
