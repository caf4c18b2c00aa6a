# The .rpm: the tool alone, the same program, manual and licence as its
# .deb, for the distributions that install with rpm. The shells' builtins
# are left out: they are built against Debian's shells, and those
# distributions keep a shell's loadable builtins elsewhere.
find_program(RPMBUILD rpmbuild)
if(NOT RPMBUILD)
  left_out("the .rpm" rpmbuild rpm)
  return()
endif()
list(APPEND CPACK_GENERATOR RPM)
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_RPM_TOOL_PACKAGE_NAME pathhas)
set(CPACK_RPM_TOOL_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_TOOL_PACKAGE_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RPM_TOOL_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP Applications/System)
set(CPACK_RPM_PACKAGE_URL ${pathhas_homepage})
set(CPACK_PACKAGE_RELOCATABLE OFF)
# A static program needs nothing of the system. rpm would derive from its
# dynamic section, which a static-pie keeps to relocate itself, a need of
# the system's dynamic loader (rtld(GNU_HASH), from rpm 4.20 on).
set(CPACK_RPM_PACKAGE_AUTOREQ OFF)
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${rpm_arch})
# The staged files as the stage script leaves them; the licence and the
# README as rpm marks them.
set(CPACK_RPM_TOOL_USER_FILELIST "%license /usr/share/licenses/pathhas/copyright"
  "%doc /usr/share/doc/pathhas/README.md")
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/licenses /usr/share/man
  /usr/share/man/man1 ${pathhas_completion_folders})

# The changelog's entries as rpm writes them, newest first.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog lines)
set(rpm_changelog "")
foreach(line IN LISTS lines)
  if(line MATCHES "^pathhas \\(([^)]+)\\)")
    set(entry_version ${CMAKE_MATCH_1})
    set(entry "")
  elseif(line MATCHES "^  \\* (.*)")
    string(APPEND entry "- ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^    (.*)")
    string(APPEND entry "  ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^ -- (.*)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    string(APPEND rpm_changelog "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} ${CMAKE_MATCH_5} "
      "${CMAKE_MATCH_1} - ${entry_version}-${CPACK_RPM_PACKAGE_RELEASE}\n${entry}\n")
  endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/rpm-changelog "${rpm_changelog}")
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm-changelog)

# rpmbuild's own steps after the install are left out: the stage script
# does what they would, and Debian's brp-compress fails silently under
# dash. Everything is dated by SOURCE_DATE_EPOCH, built on no host in
# particular, and needs no build-id, which the static program has none of.
# The host it names is the project's own domain, that of its role address.
# CPack 3.25 leaves out CPACK_RPM_PACKAGE_SUGGESTS, asking rpm --suggests
# with no package whether rpm knows the tag: the tool's one package takes
# it in its preamble here.
string(REGEX REPLACE ".*@" "" domain "${pathhas_maintainer_address}")
set(CPACK_RPM_SPEC_MORE_DEFINE "\
%define __os_install_post %{nil}
%define _build_id_links none
%define packager ${PATHHAS_MAINTAINER}
%define _buildhost ${domain}
%define source_date_epoch_from_changelog 0
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
Suggests: ${pathhas_completion_suggests}")
