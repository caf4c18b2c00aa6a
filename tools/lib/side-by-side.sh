# Sourced by the tools that run jobs at once.
#
# side_by_side LOGS WHAT COMMAND NAME...: COMMAND NAME for each NAME at
# once, each with its log in LOGS/NAME.log, which stays; where any fails,
# shows the logs of those that failed and fails, naming them as WHAT.
# COMMAND is split into words at blanks, as an unquoted variable is, so
# that it may carry its arguments; none of them may hold a blank. An
# empty COMMAND runs each NAME itself, a function of the caller's or a
# program. It runs in a subshell of its own, so that none of its names
# reach the caller.
side_by_side() (
	logs=$1 what=$2 command=$3
	shift 3
	jobs=""
	for name in "$@"; do
		$command "$name" >"$logs/$name.log" 2>&1 &
		jobs="$jobs $!:$name"
	done
	failed=""
	for job in $jobs; do
		wait "${job%%:*}" || failed="$failed ${job#*:}"
	done
	for name in $failed; do
		cat "$logs/$name.log" >&2
	done
	[ -z "$failed" ] || { echo "${0##*/}: $what failed:$failed" >&2; exit 1; }
)
