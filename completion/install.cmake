# Each shell's Tab completion, installed with the tool where that shell
# looks under the prefix: zsh's where it looks under /usr/local and on rpm
# systems.
set(bash_folder bash-completion/completions)
set(zsh_folder zsh/site-functions)
set(fish_folder fish/vendor_completions.d)
install(FILES completion/pathhas.bash RENAME pathhas DESTINATION ${CMAKE_INSTALL_DATADIR}/${bash_folder}
  COMPONENT tool)
install(FILES completion/_pathhas DESTINATION ${CMAKE_INSTALL_DATADIR}/${zsh_folder} COMPONENT tool)
install(FILES completion/pathhas.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/${fish_folder} COMPONENT tool)
# For the packages: those folders belong to the shells' own, so the .rpm
# claims none of them; Debian's zsh reads vendor-completions, not
# site-functions, so the .deb moves its file there (FROM=TO under /usr).
set(pathhas_completion_folders "")
foreach(folder ${bash_folder} ${zsh_folder} ${fish_folder})
  get_filename_component(parent ${folder} DIRECTORY)
  list(APPEND pathhas_completion_folders /usr/share/${parent} /usr/share/${folder})
endforeach()
set(CPACK_PATHHAS_DEB_MOVES share/${zsh_folder}/_pathhas=share/zsh/vendor-completions/_pathhas)
