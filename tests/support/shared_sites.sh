#!/bin/sh
# The folder the processes of a test run keep their sites in
# (tests/CMakeLists.txt): made before the first test, readable by its owner
# only, and refused when it is not this user's own folder; removed with the
# sites and the run's key after the last test.
#   shared_sites.sh make FOLDER
#   shared_sites.sh clear FOLDER
set -u
case "$1" in
make)
    mkdir -p -m 700 "$2"
    if [ -L "$2" ] || [ ! -d "$2" ] || [ ! -O "$2" ]; then
        echo "$2 is not a folder of this user's" >&2
        exit 1
    fi
    ;;
clear)
    rm -rf "$2"
    ;;
*)
    echo "usage: shared_sites.sh make|clear FOLDER" >&2
    exit 2
    ;;
esac
