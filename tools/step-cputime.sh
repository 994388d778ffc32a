#!/bin/sh
# step-cputime.sh LOG COMMAND...: runs one build step (a compiler or
# linker launcher, CORVANE_STEP_CPU_LOG) and adds "CPU seconds<TAB>output"
# to LOG: what the step cost, whatever else shared the cores meanwhile.
# The step's exit status is this one's.
log=$1
shift
out=
prev=
for arg in "$@"; do
    [ "$prev" = -o ] && out=$arg
    prev=$arg
done
"$@"
status=$?
# The shell's own times, then its children's ("0m1.250000s 0m0.310000s"),
# read without a subshell, which would have none.
record=$(mktemp "${TMPDIR:-/tmp}/step-cputime.XXXXXX") || exit $status
times > "$record"
sed -n '2{s/m/ /g;s/s//g;p}' "$record" | awk -v out="$out" '{ printf "%.2f\t%s\n", $1 * 60 + $2 + $3 * 60 + $4, out }' >> "$log"
rm -f "$record"
exit $status
