# Each shell's Tab completion, installed with the tool where that shell
# looks under the prefix: zsh's where it looks under /usr/local and on rpm
# systems.
install(FILES completion/pathhas.bash RENAME pathhas
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT tool)
install(FILES completion/_pathhas DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions COMPONENT tool)
install(FILES completion/pathhas.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d
  COMPONENT tool)
# For the packages: the folders above belong to the shells' own, so the
# .rpm claims none of them; Debian's zsh reads vendor-completions, not
# site-functions, so the .deb moves its file there (FROM=TO under /usr).
set(pathhas_completion_folders /usr/share/bash-completion /usr/share/bash-completion/completions
  /usr/share/zsh /usr/share/zsh/site-functions /usr/share/fish /usr/share/fish/vendor_completions.d)
set(CPACK_PATHHAS_DEB_MOVES share/zsh/site-functions/_pathhas=share/zsh/vendor-completions/_pathhas)
