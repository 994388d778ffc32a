#!/bin/sh
# Set-up and build on a fresh Debian 12 machine, then run the client or the tests.
#   tools/build.sh run    build and launch the client on the embedded simulated service
#   tools/build.sh test   build and run the whole test suite
#   tools/build.sh asan-test
#                         build into build-asan with AddressSanitizer and
#                         UndefinedBehaviorSanitizer and run the whole suite
#                         there (slower: not part of CI)
#   tools/build.sh tsan-test
#                         build the service and its tests into build-tsan
#                         with ThreadSanitizer and run the service's tests
#                         there (races of libraries themselves are listed in
#                         tools/sanitizer/tsan.supp; not part of CI)
#   tools/build.sh        build only
set -eu
cd "$(dirname "$0")/.."

missing=""
for pkg in $(grep -v '^#' tools/debian-packages.txt); do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing="$missing $pkg"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

jobs=$(nproc 2>/dev/null || echo 2)
# CTest counts thirds of a core: a test that keeps a core busy takes three
# slots, one that mostly waits one (tests/CMakeLists.txt).
slots=$((jobs * 3))
# One compiler more than cores: the build's steps that read more than they
# compute (moc, the linker, the generated files) leave a core idle otherwise.
build_jobs=$((jobs + 1))
if [ "${1:-}" = asan-test ]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SANITIZE=ON -DCORVANE_BUILD_BENCH=OFF
    cmake --build build-asan -j "$jobs"
    cd build-asan
    exec ctest --output-on-failure -j "$slots" --timeout 1800
fi
if [ "${1:-}" = tsan-test ]; then
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SANITIZE_THREAD=ON -DCORVANE_BUILD_BENCH=OFF
    cmake --build build-tsan -j "$jobs" --target test_service
    cd build-tsan
    exec ctest --output-on-failure -j "$jobs" --timeout 1800 -R '^service\.'
fi
# CORVANE_DEBUG_INFO=lines (CI) builds with line tables only.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_DEBUG_INFO="${CORVANE_DEBUG_INFO:-full}"
cmake --build build -j "$build_jobs"

case "${1:-}" in
run)
    exec build/bin/corvane-client
    ;;
test)
    cd build
    exec ctest --output-on-failure -j "$slots" --timeout 900
    ;;
esac
