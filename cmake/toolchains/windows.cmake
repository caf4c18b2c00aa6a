# Windows on x86-64.
set(mingw_triple x86_64-w64-mingw32)
set(windows_zip_name win64)
set(pe_format pei-x86-64)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
