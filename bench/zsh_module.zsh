#!/bin/zsh -f
# Inside one zsh, on the typical PATH of bench/run and a directory that is
# not in it: the cost of a call of zsh's cheapest builtin, of the pathhas
# module, of the two idioms zsh profiles use and of the external tool, in
# rounds that take turns, with the median of each; and the cost of loading
# the module once, in a fresh zsh each time. A turn of a loop that makes one
# call is timed whole, loop included, and a call alone is the cost of a
# loop that makes it twice a turn less that of one that makes it once.
#
# usage: zsh_module.zsh ZSH MODULE_DIR PATHHAS [CALLS]
set -u # not -e: the calls timed end with status 3
zsh=$1 module_dir=$2 tool=$3 calls=${4:-20000}
PATH=/home/user/.local/bin:/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games:/usr/local/games:/snap/bin
dir=/opt/tool/bin
zmodload zsh/datetime
module_path=($module_dir $module_path)
zmodload pathhas || exit 1

# nanoseconds SCRIPT N: how long N runs of SCRIPT take, in nanoseconds.
nanoseconds() {
	local i start=$((epochtime[1] * 1000000000 + epochtime[2]))
	eval "for ((i = 0; i < $2; i++)); do $1; done"
	print $((epochtime[1] * 1000000000 + epochtime[2] - start))
}
median() {
	print -l -- ${(n)@} | sed -n "$((($# + 1) / 2))p"
}

# : bare, and with the argument, which zsh expands the same way.
# As bench/README.md quotes them, in Markdown.
names=('`:`' '`: "$dir"`' '`pathhas "$dir"`, the module' '`[[ ":$PATH:" == *":$dir:"* ]]`'
	'`(( ${path[(Ie)$dir]} ))`' '`"$tool" "$dir"`, the tool')
scripts=(':' ': "$dir"' 'pathhas "$dir"' '[[ ":$PATH:" == *":$dir:"* ]]'
	'(( ${path[(Ie)$dir]} ))' '"$tool" "$dir"')
counts=($calls $calls $calls $calls $calls $((calls / 20)))
typeset -a turns alone
for round in 1 2 3 4 5; do
	for k in {1..$#names}; do
		once=$(nanoseconds "$scripts[k]" $counts[k])
		twice=$(nanoseconds "$scripts[k]; $scripts[k]" $counts[k])
		turns[k]+=" $((once / counts[k]))"
		alone[k]+=" $(((twice - once) / counts[k]))"
	done
done

typeset -a loads
for round in {1..9}; do
	bare=$($zsh -fc 'zmodload zsh/datetime; s=($epochtime); e=($epochtime); print $(((e[1] - s[1]) * 1000000 + (e[2] - s[2]) / 1000))')
	loaded=$($zsh -fc 'zmodload zsh/datetime; module_path=($1 $module_path); s=($epochtime); zmodload pathhas; e=($epochtime); print $(((e[1] - s[1]) * 1000000 + (e[2] - s[2]) / 1000))' - $module_dir)
	loads+=($((loaded - bare)))
done

printf '\ninside one zsh, %d calls a round, 5 rounds\n\n' $calls
printf '| way to ask | us a turn, loop included | x `:` | us a call alone | x `:` |\n| --- | ---: | ---: | ---: | ---: |\n'
turn_base=$(median ${=turns[1]}) alone_base=$(median ${=alone[1]})
for k in {1..$#names}; do
	turn=$(median ${=turns[k]}) call=$(median ${=alone[k]})
	printf '| %s | %.2f | %.2f | %.2f | %.2f |\n' "$names[k]" $((turn / 1e3)) $((1.0 * turn / turn_base)) \
		$((call / 1e3)) $((alone_base > 0 ? 1.0 * call / alone_base : 0))
done
printf '\nzmodload of the module, once: %d us (median of 9)\n' $(median $loads)
