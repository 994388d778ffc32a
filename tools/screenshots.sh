#!/bin/sh
# The README's pictures, taken from the current build under a virtual X
# server of 1440 x 900, light and dark skin: the home page, the main window
# with a live view tab, a message box and a notification
# (docs/{home,live,message,notification}_{white,black}.png), and the video
# windows, the alarm records page and its history tab of the gallery
# (docs/video_windows.png, docs/alarm_records.png, docs/alarm_history.png).
#
#   tools/screenshots.sh            (after a build into build/)
set -e
cd "$(dirname "$0")/.."
cmake --build build --target corvane-readme-shots corvane-gallery -j4 >/dev/null
mkdir -p docs
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1440x900x24" build/bin/corvane-readme-shots docs
shots=$(mktemp -d)
xvfb-run -a -s "-screen 0 1440x900x24" build/bin/corvane-gallery "$shots" video_windows alarm_records alarm_history >/dev/null
cp "$shots/video_windows_Black.png" docs/video_windows.png
cp "$shots/alarm_records_White.png" docs/alarm_records.png
cp "$shots/alarm_history_White.png" docs/alarm_history.png
rm -rf "$shots"
