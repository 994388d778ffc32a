#!/bin/sh
# The build's and the suite's times, so that a change that slows CI shows:
# a build from scratch without ccache (its CPU time and the 20 slowest
# objects), then the whole suite (its time and the 20 slowest tests, each
# with its CPU time: a test far below its wall time mostly waits).
#   tools/build-times.sh [DIR]         build into DIR (default build-times)
#                                      from scratch, run the suite, report
#   tools/build-times.sh --report DIR  report the last build and run in DIR
# It builds as CI does (CORVANE_DEBUG_INFO=lines unless set otherwise), with
# every compile and link under tools/step-cputime.sh for its CPU time.
# JOBS sets the parallel jobs (default: the cores this process may use), so
# `taskset -c 0,1 tools/build-times.sh` measures a 2-core machine.
# Build steps are timed by ninja's log: on a machine busy with other work
# their times stretch, while the CPU time stays what the build costs.
set -eu
cd "$(dirname "$0")/.."

report_only=0
if [ "${1:-}" = --report ]; then
    report_only=1
    shift
fi
dir=${1:-build-times}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# Runs a command; appends "<label>: <wall> s, <CPU> CPU-minutes" to the record.
timed() {
    label=$1
    shift
    python3 - "$label" "$dir/times.txt" "$@" <<'EOF'
import resource, subprocess, sys, time
label, record, cmd = sys.argv[1], sys.argv[2], sys.argv[3:]
start = time.monotonic()
rc = subprocess.call(cmd)
wall = time.monotonic() - start
use = resource.getrusage(resource.RUSAGE_CHILDREN)
line = "%s: %.0f s wall (%.1f min), %.1f CPU-minutes, exit %d" % (
    label, wall, wall / 60, (use.ru_utime + use.ru_stime) / 60, rc)
print(line)
with open(record, "a") as f:
    f.write(line + "\n")
sys.exit(rc)
EOF
}

if [ $report_only -eq 0 ]; then
    # Only a build folder of ours is emptied.
    if [ -e "$dir" ] && [ ! -f "$dir/CMakeCache.txt" ] && [ -n "$(ls -A "$dir")" ]; then
        echo "$dir is not a build folder" >&2
        exit 2
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $jobs jobs, $(git rev-parse --short HEAD 2>/dev/null || echo '?')" > "$dir/times.txt"
    export CCACHE_DISABLE=1
    dir=$(cd "$dir" && pwd)
    timed configure cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCORVANE_DEBUG_INFO="${CORVANE_DEBUG_INFO:-lines}" -DCORVANE_TEST_CPU_LOG="$dir/test-cpu.txt" \
        -DCORVANE_STEP_CPU_LOG="$dir/step-cpu.txt" > "$dir/configure.log"
    # The build's and the suite's parallel levels of tools/build.sh.
    timed build cmake --build "$dir" -j "$((jobs + 1))" > "$dir/build.log" || { tail -20 "$dir/build.log"; exit 1; }
    timed tests ctest --test-dir "$dir" -j "$((jobs * 3))" --timeout 900 --output-on-failure > "$dir/ctest.log" || true
fi

echo "== $dir"
[ -f "$dir/times.txt" ] && cat "$dir/times.txt"

if [ -f "$dir/.ninja_log" ]; then
    # The last run of each step (the log is appended to by every build).
    awk -F '\t' 'NR > 1 { t[$4] = $2 - $1 } END { for (s in t) printf "%.1f\t%s\n", t[s] / 1000, s }' "$dir/.ninja_log" \
        | sort -rn > "$dir/steps.txt"
    awk -F '\t' '{ s += $1; n++ } END { printf "build steps: %d, %.1f minutes summed\n", n, s / 60 }' "$dir/steps.txt"
    echo "-- 20 slowest build steps (seconds)"
    head -20 "$dir/steps.txt"
fi

if [ -f "$dir/step-cpu.txt" ]; then
    # One line per compile and link: CPU seconds, output (tools/step-cputime.sh).
    # Not in it: moc, uic and the generated files (the build's CPU time less this).
    sort -rn "$dir/step-cpu.txt" > "$dir/steps-cpu.txt"
    awk -F '\t' '{ s += $1; n++ } END { printf "compiles and links: %d, %.1f CPU-minutes\n", n, s / 60 }' "$dir/steps-cpu.txt"
    # By what they build: the client, the service, the tests, the benchmarks.
    awk -F '\t' '{ part = $2; sub(/\/.*/, "", part); if ($2 ~ /^bin\//) part = $2 ~ /bench/ ? "bench (links)" : "bin (links)"; s[part] += $1; n[part]++ }
        END { for (p in s) printf "%7.1f %4d  %s\n", s[p] / 60, n[p], p }' "$dir/steps-cpu.txt" | sort -rn | sed '1i -- CPU-minutes and steps by folder'
    echo "-- 20 dearest compiles and links (CPU seconds)"
    head -20 "$dir/steps-cpu.txt"
fi

if [ -f "$dir/test-cpu.txt" ]; then
    # One line per test: name, wall seconds, CPU seconds (tools/test-cputime.py).
    sort -t "$(printf '\t')" -k2 -rn "$dir/test-cpu.txt" > "$dir/tests.txt"
    awk -F '\t' '{ w += $2; c += $3; n++ } END { printf "tests: %d, %.1f minutes summed, %.1f CPU-minutes\n", n, w / 60, c / 60 }' "$dir/tests.txt"
    [ -f "$dir/ctest.log" ] && grep -E 'tests passed|Total Test time' "$dir/ctest.log"
    echo "-- 20 slowest tests (wall seconds, CPU seconds)"
    head -20 "$dir/tests.txt" | awk -F '\t' '{ printf "%7.1f %7.1f  %s\n", $2, $3, $1 }'
    # CORVANE_CPU_BOUND_TESTS in tests/CMakeLists.txt: a whole core each.
    echo "-- tests over 5 s that keep a core busy (CPU at least 0.9 of wall)"
    awk -F '\t' '$2 > 5 && $3 >= 0.9 * $2 { printf "%7.1f %7.1f  %s\n", $2, $3, $1 }' "$dir/tests.txt"
elif [ -f "$dir/ctest.log" ]; then
    # ctest's lines: "  5/318 Test   #7: admin.TestUsers ......   Passed    2.34 sec"
    sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2\t\1/p' "$dir/ctest.log" | sort -rn > "$dir/tests.txt"
    awk -F '\t' '{ s += $1; n++ } END { printf "tests: %d, %.1f minutes summed\n", n, s / 60 }' "$dir/tests.txt"
    grep -E 'tests passed|Total Test time' "$dir/ctest.log" || true
    echo "-- 20 slowest tests (seconds)"
    head -20 "$dir/tests.txt"
fi
