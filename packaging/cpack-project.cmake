# Read by cpack before it packages: the time that the packages' files and
# archives say they were made, unless SOURCE_DATE_EPOCH says otherwise.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_PATHHAS_SOURCE_DATE_EPOCH})
endif()
