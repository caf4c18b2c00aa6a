#!/bin/zsh -f
# Stands in for the tool in its end-to-end tests: the same arguments and
# environment, answered by the module inside this zsh, which must leave
# the shell's PATH as it was.
#
# usage: module.zsh MODULE_DIR PATHHAS ARG...   (PATHHAS is not run)
set -u # not -e: the module's status is the answer
module_path=($1 $module_path)
zmodload pathhas || exit 90
shift 2
# zsh makes up a PATH where its environment has none: unset it there.
# Builtins only, as this PATH may lead nowhere.
environment=(${(0)"$(</proc/$$/environ)"})
(( $environment[(I)PATH=*] )) || unset PATH
before=${PATH-unset}
pathhas "$@"
answer=$?
[[ ${PATH-unset} == $before ]] || exit 91
exit $answer
