# Tab completion of pathhas in bash: directories for its one argument,
# also after a colon in a list of them, which bash takes for a word of its
# own; nothing after that argument.
_pathhas() {
	COMPREPLY=()
	# The words after the command, those that a colon joins as one.
	local i argument=1
	for ((i = 2; i <= COMP_CWORD; i++)); do
		[[ ${COMP_WORDS[i]} == : || ${COMP_WORDS[i - 1]} == : ]] || ((argument++))
	done
	((argument == 1)) || return 0
	# The word as typed, less its quoting: a leading quote, and backslashes.
	local word=${COMP_WORDS[COMP_CWORD]}
	[[ $word == : ]] && word=
	[[ $word == [\"\']* ]] && word=${word:1}
	word=${word//\\/}
	# mapfile, as $(...) would split names at blanks and expand a * in them.
	mapfile -t COMPREPLY < <(compgen -d -- "$word")
}
complete -o filenames -F _pathhas pathhas
