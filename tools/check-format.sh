#!/bin/sh
# Fails when a source of the tree differs from what .clang-format makes of it
# (clang-format --dry-run --Werror names each file and line). Tables that
# read better aligned stand between // clang-format off and on.
#   tools/check-format.sh          check the tree
#   tools/check-format.sh --fix    format the tree in place
set -eu
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is not installed (Debian package clang-format)" >&2
    exit 1
fi
if [ "${1:-}" = --fix ]; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 -n 50 -P "$(nproc)" clang-format -i
    exit 0
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
