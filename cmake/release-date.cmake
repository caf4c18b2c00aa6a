# pathhas_release_date: the date of the newest entry of packaging/changelog,
# as YYYY-MM-DD, so that a package made on any day says the same.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog trailers REGEX "^ -- ")
# Each entry is signed by the maintainer that the packages name.
foreach(trailer IN LISTS trailers)
  string(FIND "${trailer}" " -- ${PATHHAS_MAINTAINER}  " at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "packaging/changelog: '${trailer}' is not signed by ${PATHHAS_MAINTAINER}")
  endif()
endforeach()
list(GET trailers 0 newest)
if(NOT newest MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in '${newest}'")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
# Two digits each: 100 more, then all but the leading 1.
math(EXPR month "${month} + 101")
math(EXPR day "${CMAKE_MATCH_1} + 100")
string(SUBSTRING ${month} 1 2 month)
string(SUBSTRING ${day} 1 2 day)
set(pathhas_release_date ${CMAKE_MATCH_3}-${month}-${day})

# pathhas_source_date_epoch: the time every package and program says it
# was made, so that two builds of one tree give the same bytes. Debian's
# SOURCE_DATE_EPOCH where it is set, or else the changelog's date, as
# Debian's own tools take it.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(pathhas_source_date_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND date -u -d "${pathhas_release_date} 00:00:00" +%s
    OUTPUT_VARIABLE pathhas_source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endif()
