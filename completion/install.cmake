# Each shell's Tab completion, installed with the tool where that shell
# looks under the prefix: zsh's where it looks under /usr/local and on rpm
# systems; the .deb moves it to the folder Debian's zsh reads.
install(FILES completion/pathhas.bash RENAME pathhas
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT tool)
install(FILES completion/_pathhas DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions COMPONENT tool)
install(FILES completion/pathhas.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d
  COMPONENT tool)
