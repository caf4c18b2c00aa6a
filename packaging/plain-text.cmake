# Texts for DOS and Windows users, in CRLF: the manual page as plain text
# of 78 columns, made from doc/pathhas.1 so that the two never drift, or a
# text file as it is.
#
# add_plain_text(OUT MANUAL page) or add_plain_text(OUT TEXT file) makes
# OUT in the build folder at build time. Run with -P, the script does the
# work: -DMANUAL=page or -DTEXT=file, and -DOUT=file.
if(CMAKE_SCRIPT_MODE_FILE)
  if(MANUAL)
    # mandoc marks bold and underline by overstriking; col -b drops that.
    execute_process(COMMAND mandoc -T ascii -O width=78 ${MANUAL}
      COMMAND col -bx OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(READ ${TEXT} text)
  endif()
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${OUT} "${text}")
  return()
endif()

function(add_plain_text out kind source)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${out})
  cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -D${kind}=${source} -DOUT=${output}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${source} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    VERBATIM)
  add_custom_target(${out}_text ALL DEPENDS ${output})
endfunction()
