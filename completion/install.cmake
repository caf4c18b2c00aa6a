# Each shell's Tab completion, installed with the tool where that shell
# looks under the prefix: zsh's where upstream's zsh looks, under
# /usr/local and on rpm systems, unless the packager names another folder
# (Debian's zsh reads share/zsh/vendor-completions).
set(bash_folder bash-completion/completions)
set(zsh_folder zsh/site-functions)
set(fish_folder fish/vendor_completions.d)
set(PATHHAS_ZSH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/${zsh_folder} CACHE STRING
  "Where zsh's Tab completion is installed: under the prefix, unless an absolute path")
install(FILES completion/pathhas.bash RENAME pathhas DESTINATION ${CMAKE_INSTALL_DATADIR}/${bash_folder}
  COMPONENT tool)
install(FILES completion/_pathhas DESTINATION ${PATHHAS_ZSH_COMPLETION_DIR} COMPONENT tool)
install(FILES completion/pathhas.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/${fish_folder} COMPONENT tool)
# For the packages: those folders belong to the shells' own, so the .rpm
# claims none of them; Debian's zsh reads vendor-completions, not
# site-functions, so the .deb moves its file there (FROM=TO under /usr).
set(pathhas_completion_folders "")
foreach(folder ${bash_folder} ${zsh_folder} ${fish_folder})
  get_filename_component(parent ${folder} DIRECTORY)
  list(APPEND pathhas_completion_folders /usr/share/${parent} /usr/share/${folder})
endforeach()
set(CPACK_PATHHAS_DEB_MOVES "")
if(NOT PATHHAS_ZSH_COMPLETION_DIR STREQUAL "share/zsh/vendor-completions")
  set(CPACK_PATHHAS_DEB_MOVES ${PATHHAS_ZSH_COMPLETION_DIR}/_pathhas=share/zsh/vendor-completions/_pathhas)
endif()
# bash reads a completion file only through bash-completion, which the
# tool's packages suggest.
set(pathhas_completion_suggests bash-completion)
