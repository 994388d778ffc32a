#!/bin/sh
# The pictures of the README and docs/, taken from the current build under a virtual X
# server of 1440 x 900, light and dark skin: the home page, the main window
# with a live view tab, a message box and a notification
# (docs/{home,live,message,notification}_{white,black}.png), and the video
# windows, the alarm records page and its history tab, the device page, the
# view editor, the alarm-host page, the PTZ panel, the alarm configuration
# page, the recording schedule page, the settings dialog's recording page and
# the download window of the gallery (docs/video_windows.png, docs/alarm_*.png,
# docs/devices_white.png, docs/view_editor.png, docs/ptz_panel.png,
# docs/alarm_config.png, docs/recplan.png, docs/emap.png, docs/face.png, docs/face_live.png, docs/face-records.png, docs/vehicle.png, docs/vehicle_live.png, docs/system_configuration.png,
# docs/downloads.png), the user page and the operation log (docs/users.png,
# docs/oplog.png), the audio page (docs/audio.png), the Cloud tab (docs/cloud_white.png), the HV
# encoder list (docs/hv_encoders.png), the behaviour search and the people-counting report
# (docs/behaviour.png, docs/counting.png), the attendance statistics of the door page (docs/attendance.png),
# the visitor records (docs/visitors.png).
#
#   tools/screenshots.sh            (after a build into build/)
set -e
cd "$(dirname "$0")/.."
cmake --build build --target corvane-readme-shots corvane-gallery -j4 >/dev/null
mkdir -p docs
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1440x900x24" build/bin/corvane-readme-shots docs
shots=$(mktemp -d)
xvfb-run -a -s "-screen 0 1440x900x24" build/bin/corvane-gallery "$shots" video_windows alarm_records alarm_history \
    device_management live_view_editor alarm_host_partitions ptz_panel_on_dome alarm_config_camera recplan_page users_page log_page \
    system_configuration_recording emap_page face_library_page face_live_page face_alarm_records vehicle_library_page vehicle_live_page audio_page \
    multi_download_window cloud_account hv_encoder_list behavior_page people_counting_report door_attendance door_visitor_records \
    mixdetection_live_page >/dev/null
cp "$shots/video_windows_Black.png" docs/video_windows.png
cp "$shots/alarm_records_White.png" docs/alarm_records.png
cp "$shots/alarm_history_White.png" docs/alarm_history.png
cp "$shots/device_management_White.png" docs/devices_white.png
cp "$shots/live_view_editor_White.png" docs/view_editor.png
cp "$shots/alarm_host_partitions_Black.png" docs/alarm_host.png
cp "$shots/ptz_panel_on_dome_Black.png" docs/ptz_panel.png
cp "$shots/alarm_config_camera_White.png" docs/alarm_config.png
cp "$shots/recplan_page_White.png" docs/recplan.png
cp "$shots/emap_page_White.png" docs/emap.png
cp "$shots/face_library_page_White.png" docs/face.png
cp "$shots/face_live_page_Black.png" docs/face_live.png
cp "$shots/door_attendance_White.png" docs/attendance.png
cp "$shots/face_alarm_records_White.png" docs/face-records.png
cp "$shots/vehicle_library_page_White.png" docs/vehicle.png
cp "$shots/vehicle_live_page_White.png" docs/vehicle_live.png
cp "$shots/multi_download_window_Black.png" docs/downloads.png
cp "$shots/users_page_White.png" docs/users.png
cp "$shots/log_page_White.png" docs/oplog.png
cp "$shots/audio_page_White.png" docs/audio.png
cp "$shots/system_configuration_recording_White.png" docs/system_configuration.png
cp "$shots/cloud_account_White.png" docs/cloud_white.png
cp "$shots/behavior_page_White.png" docs/behaviour.png
cp "$shots/people_counting_report_Black.png" docs/counting.png
cp "$shots/door_visitor_records_White.png" docs/visitors.png
cp "$shots/hv_encoder_list_White.png" docs/hv_encoders.png
cp "$shots/mixdetection_live_page_Black.png" docs/mixed-detection.png
rm -rf "$shots"
