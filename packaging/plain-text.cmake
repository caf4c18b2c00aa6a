# Texts for DOS and Windows users, in CRLF: the manual page as plain text
# of 78 columns, made from doc/pathhas.1 so that the two never drift; the
# platform's own part of doc/platforms.txt; or a text file as it is. Both
# sources mark their parts alike: a line that is a marker and a list of
# platforms joined by commas, or all, begins a part for those platforms.
#
# add_plain_text(OUT MANUAL page), add_plain_text(OUT PLATFORM text) or
# add_plain_text(OUT TEXT file) makes OUT in the build folder at build
# time. Run with -P, the script does the work: -DMANUAL=page,
# -DPLATFORM=text -DFOR=dos|windows, or -DTEXT=file, and -DOUT=file.
if(CMAKE_SCRIPT_MODE_FILE)
  # platform_parts(VAR FILE MARKER KEEP): FILE less the parts that are not
  # FOR's and less its marker lines, KEEP saying whether the lines before
  # the first marker stay. A marker line without a list after it goes
  # too, and the part it stands in goes on.
  function(platform_parts var file marker keep)
    file(READ ${file} rest)
    set(text "")
    string(LENGTH "${marker}" marker_length)
    while(NOT rest STREQUAL "")
      string(SUBSTRING "${rest}" 0 ${marker_length} start)
      if(start STREQUAL marker)
        string(FIND "${rest}" "\n" end)
        math(EXPR length "${end} - ${marker_length}")
        string(SUBSTRING "${rest}" ${marker_length} ${length} list)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${rest}" ${end} -1 rest)
        if(list MATCHES "^[a-z,]+$")
          string(REPLACE "," ";" list "${list}")
          list(FIND list ${FOR} mine)
          list(FIND list all every)
          set(keep OFF)
          if(mine GREATER -1 OR every GREATER -1)
            set(keep ON)
          endif()
        endif()
        continue()
      endif()
      string(FIND "${rest}" "\n${marker}" end)
      if(end EQUAL -1)
        string(LENGTH "${rest}" end)
      else()
        math(EXPR end "${end} + 1")
      endif()
      string(SUBSTRING "${rest}" 0 ${end} part)
      string(SUBSTRING "${rest}" ${end} -1 rest)
      if(keep)
        string(APPEND text "${part}")
      endif()
    endwhile()
    set(${var} "${text}" PARENT_SCOPE)
  endfunction()

  if(MANUAL)
    # The page keeps every part where it is installed, as comments there.
    platform_parts(page ${MANUAL} ".\\\" for " ON)
    file(WRITE ${OUT}.1 "${page}")
    # mandoc marks bold and underline by overstriking; col -b drops that.
    execute_process(COMMAND mandoc -T ascii -O width=78 ${OUT}.1
      COMMAND col -bx OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  elseif(PLATFORM)
    # The lines @example that mark the tests' examples go too.
    platform_parts(text ${PLATFORM} "@" OFF)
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
