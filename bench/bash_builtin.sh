#!/bin/bash
# Inside one bash, on the typical PATH of bench/run and a directory that is
# not in it: the cost of a call of bash's cheapest builtin, of the pathhas
# builtin, of the case idiom and of the external tool, in rounds that take
# turns, with the median of each; and the cost of loading the builtin once,
# in a fresh bash each time. A call's cost is that of a loop that makes it
# twice a turn less that of one that makes it once, so the loop's own cost
# drops out.
#
# usage: bash_builtin.sh BASH BUILTIN_DIR PATHHAS [CALLS]
set -u # not -e: the calls timed end with status 3
bash=$1 loadable=$2/pathhas tool=$3 calls=${4:-20000}
PATH=/home/user/.local/bin:/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games:/usr/local/games:/snap/bin
dir=/opt/tool/bin
enable -f "$loadable" pathhas || exit 1

# microseconds SCRIPT N: how long N runs of SCRIPT take.
microseconds() {
	local start=$EPOCHREALTIME i
	eval "for ((i = 0; i < $2; i++)); do $1; done"
	echo $((${EPOCHREALTIME/./} - ${start/./}))
}
median() {
	printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"
}

# : with the same argument, which bash expands the same way.
# As bench/README.md quotes them, in Markdown.
names=('`: "$dir"`' '`pathhas "$dir"`, the builtin' '`case ":$PATH:" in *":$dir:"*)`' '`"$tool" "$dir"`, the tool')
scripts=(': "$dir"' 'pathhas "$dir"' 'case ":$PATH:" in *":$dir:"*) ;; esac' '"$tool" "$dir"')
counts=("$calls" "$calls" "$calls" $((calls / 20)))
times=()
for round in 1 2 3 4 5; do
	for k in "${!names[@]}"; do
		once=$(microseconds "${scripts[k]}" "${counts[k]}")
		twice=$(microseconds "${scripts[k]}; ${scripts[k]}" "${counts[k]}")
		# nanoseconds a call
		times[$k]+=" $(((twice - once) * 1000 / counts[k]))"
	done
done

loads=()
for round in 1 2 3 4 5 6 7 8 9; do
	bare=$("$bash" -c 'start=$EPOCHREALTIME; end=$EPOCHREALTIME; echo $((${end/./} - ${start/./}))')
	loaded=$("$bash" -c 'start=$EPOCHREALTIME; enable -f "$1" pathhas; end=$EPOCHREALTIME; echo $((${end/./} - ${start/./}))' - "$loadable")
	loads+=($((loaded - bare)))
done

printf '\ninside one bash, %d calls a round, 5 rounds\n\n| way to ask | us a call | x `: "$dir"` |\n| --- | ---: | ---: |\n' "$calls"
base=$(median ${times[0]})
for k in "${!names[@]}"; do
	m=$(median ${times[k]})
	printf '| %s | %d.%02d | %s |\n' "${names[k]}" $((m / 1000)) $((m % 1000 / 10)) \
		"$(awk -v a="$m" -v b="$base" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
done
printf '\nenable -f of the builtin, once: %d us (median of 9)\n' "$(median "${loads[@]}")"
