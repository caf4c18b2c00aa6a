# PATHHAS.COM: the shared rules with the DOS start-up, arguments and
# environment.
enable_language(ASM)
target_sources(pathhas PRIVATE src/dos/start.S src/dos/args.cpp src/dos/env_copy.cpp
  src/dos/strlen.cpp)
# com_script: the layout of a .COM, which tests/dos links its driver with.
set(com_script ${PROJECT_SOURCE_DIR}/src/dos/com.ld)
target_link_options(pathhas PRIVATE -Wl,-T,${com_script})
set_target_properties(pathhas PROPERTIES
  OUTPUT_NAME PATHHAS SUFFIX .COM LINK_DEPENDS ${com_script})
