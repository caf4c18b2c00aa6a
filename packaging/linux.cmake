# The .debs: one for the tool and, where they are built, one for each
# shell's builtin, which needs that shell and its C library where the tool
# needs none.
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tool)
set(CPACK_DEBIAN_TOOL_PACKAGE_NAME pathhas)
set(CPACK_DEBIAN_TOOL_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_TOOL_DESCRIPTION "${PROJECT_DESCRIPTION}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_TOOL_PACKAGE_SUGGESTS ${pathhas_completion_suggests})

# The package pathhas-SHELL of each shell's builtin, as front_end() gave
# it.
foreach(shell IN LISTS pathhas_front_ends)
  string(TOUPPER ${shell} upper)
  list(APPEND CPACK_COMPONENTS_ALL ${shell})
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME pathhas-${shell})
  set(CPACK_DEBIAN_${upper}_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION shells)
  # The libraries it calls, as dpkg-shlibdeps finds them: on this
  # machine, or in the Debian root that a cross build built it against,
  # where deb-control.cmake asks.
  if(pathhas_builtins_root)
    set(CPACK_PATHHAS_${upper}_ROOT ${pathhas_builtins_root})
  else()
    set(CPACK_DEBIAN_${upper}_PACKAGE_SHLIBDEPS ON)
  endif()
  set(CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS "${pathhas_${shell}_depends}")
  # The manual and the shells' Tab completion come with the tool.
  set(CPACK_DEBIAN_${upper}_PACKAGE_RECOMMENDS pathhas)
  set(CPACK_DEBIAN_${upper}_DESCRIPTION "${pathhas_${shell}_synopsis}\n${pathhas_${shell}_description}")
endforeach()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PATHHAS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${pathhas_homepage})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_PATHHAS_STRIP ${CMAKE_STRIP})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debian_arch})
if(pathhas_static)
  # A static program depends on nothing; Debian names the library built
  # into it in Built-Using, and its copyright goes beside the tool's.
  set(CPACK_PATHHAS_BUILT_USING "${pathhas_built_using}")
  set(CPACK_PATHHAS_BUILT_USING_COPYRIGHT "${pathhas_built_using_copyright}")
  # What lintian says of a static program is overridden.
  set(CPACK_PATHHAS_STATIC ON)
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/rpm.cmake)
