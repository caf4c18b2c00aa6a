# Texts for DOS and Windows users, in CRLF: the manual page as plain text
# of 78 columns, made from doc/pathhas.1 so that the two never drift, with
# that platform's parts of it alone; the
# platform's own part of doc/platforms.txt; or a text file as it is.
#
# add_plain_text(OUT MANUAL page), add_plain_text(OUT PLATFORM text) or
# add_plain_text(OUT TEXT file) makes OUT in the build folder at build
# time. Run with -P, the script does the work: -DMANUAL=page,
# -DPLATFORM=text -DFOR=dos|windows, or -DTEXT=file, and -DOUT=file.
if(CMAKE_SCRIPT_MODE_FILE)
  if(MANUAL)
    # The page less the parts for other platforms: those after a comment
    # line .\" for LIST that does not name FOR, up to the next such line;
    # LIST is platforms joined by commas, or all.
    file(READ ${MANUAL} rest)
    set(page "")
    set(keep ON)
    set(marker "\n.\\\" for ")
    while(NOT rest STREQUAL "")
      string(FIND "${rest}" "${marker}" at)
      if(at EQUAL -1)
        string(LENGTH "${rest}" at)
      else()
        math(EXPR at "${at} + 1")
      endif()
      string(SUBSTRING "${rest}" 0 ${at} part)
      string(SUBSTRING "${rest}" ${at} -1 rest)
      if(keep)
        string(APPEND page "${part}")
      endif()
      if(rest MATCHES "^\\.\\\\\" for ([a-z,]+)\n")
        string(LENGTH "${CMAKE_MATCH_0}" end)
        string(SUBSTRING "${rest}" ${end} -1 rest)
        string(REPLACE "," ";" platforms "${CMAKE_MATCH_1}")
        list(FIND platforms ${FOR} mine)
        list(FIND platforms all every)
        set(keep OFF)
        if(mine GREATER -1 OR every GREATER -1)
          set(keep ON)
        endif()
      endif()
    endwhile()
    file(WRITE ${OUT}.1 "${page}")
    # mandoc marks bold and underline by overstriking; col -b drops that.
    execute_process(COMMAND mandoc -T ascii -O width=78 ${OUT}.1
      COMMAND col -bx OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  elseif(PLATFORM)
    # The parts after a line @both or @FOR, each up to the next line that
    # begins with @, which goes too, as do the lines @example that mark
    # the tests' examples.
    file(READ ${PLATFORM} rest)
    set(text "")
    set(keep OFF)
    while(NOT rest STREQUAL "")
      string(FIND "${rest}" "@" at)
      if(NOT at EQUAL 0)
        string(FIND "${rest}" "\n@" at)
        if(at EQUAL -1)
          string(LENGTH "${rest}" at)
        else()
          math(EXPR at "${at} + 1")
        endif()
        string(SUBSTRING "${rest}" 0 ${at} part)
        string(SUBSTRING "${rest}" ${at} -1 rest)
        if(keep)
          string(APPEND text "${part}")
        endif()
        continue()
      endif()
      string(FIND "${rest}" "\n" end)
      string(SUBSTRING "${rest}" 0 ${end} marker)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${rest}" ${end} -1 rest)
      if(marker MATCHES "^@(both|${FOR})$")
        set(keep ON)
      elseif(NOT marker MATCHES "^@example ")
        set(keep OFF)
      endif()
    endwhile()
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
    COMMAND ${CMAKE_COMMAND} -D${kind}=${source} -DFOR=${pathhas_platform} -DOUT=${output}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${source} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    VERBATIM)
  add_custom_target(${out}_text ALL DEPENDS ${output})
endfunction()
