#!/bin/sh
# Screenshots of the main window after login, light and dark skin, under a
# virtual X server: docs/mainwindow_white.png and docs/mainwindow_black.png.
#
#   tools/screenshots.sh            (after a build into build/)
set -e
cd "$(dirname "$0")/.."
cmake --build build --target corvane-mainwindow-shots -j4 >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1440x900x24" build/bin/corvane-mainwindow-shots docs
