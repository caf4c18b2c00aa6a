#!/bin/bash
# Stands in for the tool in its end-to-end tests: the same arguments and
# environment, answered by the builtin inside this bash, which must leave
# the shell's PATH as it was.
#
# usage: builtin.sh BUILTIN_DIR PATHHAS ARG...   (PATHHAS is not run)
set -u # not -e: the builtin's status is the answer
enable -f "$1/pathhas" pathhas || exit 90
shift 2
# bash makes up a PATH where its environment has none: unset it there.
# Builtins only, as this PATH may lead nowhere.
mapfile -d '' -t environment </proc/$$/environ
defined=0
for variable in "${environment[@]}"; do
	[[ $variable == PATH=* ]] && defined=1
done
[ $defined = 1 ] || unset PATH
before=${PATH-unset}
pathhas "$@"
status=$?
[ "${PATH-unset}" = "$before" ] || exit 91
exit $status
