#pragma once
// clang-format off
// Result codes of the service boundary, the one place for these numbers:
// the service returns them and the client compares against them. 0 is
// success; every other code has its text in the client's error table
// (TxtErrCode), quoted beside each name. Plain enumerators, so they compare
// with the int every operation returns.

enum tagSvcResult
{
    SVC_OK = 0,

    // General
    SVC_ERR_FAILED = 1,                                     // Failed.
    SVC_ERR_INVALID_PARAMETER = 2,                          // Invalid parameter.
    SVC_ERR_SYSTEM_FAILED = 3,                              // System failed.
    SVC_ERR_NOT_SUPPORTED = 4,                              // Function not supported.
    SVC_ERR_INSUFFICIENT_MEMORY = 5,                        // Insufficient memory.
    SVC_ERR_IO_FAILED = 6,                                  // I/O failed.
    SVC_ERR_NAME_EXISTS = 7,                                // The name already exists.
    SVC_ERR_OBJECT_NOT_FOUND = 8,                           // Object not found.
    SVC_ERR_TIMEOUT = 9,                                    // Timeout.
    SVC_ERR_NOT_MATCH = 10,                                 // Not match.
    SVC_ERR_TASK_BEING_PROCESSED = 11,                      // The task is being processed.
    SVC_ERR_ONE_LOGIN_PER_PROCESS = 12,                     // Each process allows only one user to log in.
    SVC_ERR_SERVER_BUSY = 13,                               // Server busy.
    SVC_ERR_RANGE_EXCEEDED = 14,                            // Range exceeded.
    SVC_ERR_MJPEG_STORAGE_NOT_SUPPORTED = 15,               // Storage in MJPEG and JPEG format is not supported. Please check the video compression format.
    SVC_ERR_NO_MORE_CHANNELS_ALLOWED = 16,                  // No more channels are allowed.
    SVC_ERR_SELECT_ONE_VIDEO_CHANNEL = 17,                  // Please select one video channel.
    SVC_ERR_NO_MORE_DECODING_CHANNELS_ALLOWED = 18,         // No more decoding channels are allowed.
    SVC_ERR_NO_MORE_DEVICES_ALLOWED = 19,                   // No more devices are allowed.

    // Store
    SVC_ERR_DB_CONNECT_FAILED = 1000,                       // Failed to connect to database.
    SVC_ERR_DB_OPERATION_FAILED = 1001,                     // Failed to operate database.
    SVC_ERR_DB_AUTO_COMMIT_MODE = 1002,                     // Auto submitting mode.
    SVC_ERR_DB_EXCEPTION = 1003,                            // Database operation exception.

    // Service operations
    SVC_ERR_SDK_INITIALIZATION_FAILED = 2000,               // SDK initialization failed.
    SVC_ERR_SOAP_CALL_FAILED = 2001,                        // Failed to call SOAP.
    SVC_ERR_INVALID_DEVICE_CAPABILITY_FORMAT = 2003,        // Invalid device capability format.
    SVC_ERR_CONNECTING = 2004,                              // Connecting...
    SVC_ERR_DISCONNECTED = 2005,                            // Disconnected.
    SVC_ERR_INVALID_DEVICE_SERIAL_CODE = 2007,              // Invalid device serial code.
    SVC_ERR_DEVICE_SERIAL_CODE_EXPIRED = 2008,              // Device serial code expired.
    SVC_ERR_WRONG_DEVICE_PASSWORD = 2009,                   // Incorrect device password.
    SVC_ERR_DEVICE_IP_CONFLICT = 2010,                      // Device IP conflict.
    SVC_ERR_CONFIGURATION_NOT_MODIFIED = 2013,              // Configuration not modified.
    SVC_ERR_INVALID_PROTOCOL_CONTENT = 2014,                // The content of the protocol is invalid.
    SVC_ERR_PRESET_NOT_FOUND = 2015,                        // The preset does not exist.
    SVC_ERR_CAMERA_NOT_FOUND = 2018,                        // The camera does not exist.
    SVC_ERR_CAMERA_OFFLINE = 2019,                          // Camera offline.
    SVC_ERR_CAMERA_NOT_PTZ = 2020,                          // The camera is not a PTZ camera and you cannot add a preset.
    SVC_ERR_BANDWIDTH_NOT_ENOUGH = 2021,                    // Bandwidth not enough.
    SVC_ERR_USER_OFFLINE = 2022,                            // The user is offline.
    SVC_ERR_ENCODING_CAPABILITY_NOT_SUPPORTED = 2024,       // Encoding capability not supported.
    SVC_ERR_NO_DEVICE_PERMISSION = 2025,                    // You do not have device or operate permission.
    SVC_ERR_VIEW_NAME_EXISTS = 2026,                        // The view name already exists.
    SVC_ERR_EMAP_NAME_EXISTS = 2027,                        // The emap name already exists.
    SVC_ERR_HOT_SPOT_EXISTS = 2028,                         // The hot spot already exists.
    SVC_ERR_HOT_ZONE_NAME_EXISTS = 2029,                    // The hot zone name already exists.
    SVC_ERR_DEVICE_NAME_EXISTS = 2030,                      // The device name already exists.
    SVC_ERR_IP_ADDRESS_EXISTS = 2031,                       // The IP address already exists.
    SVC_ERR_ORG_NAME_EXISTS = 2032,                         // The name already exists.
    SVC_ERR_DEVICE_DELETED = 2033,                          // The device has been deleted.
    SVC_ERR_SERVER_CONNECT_FAILED = 2034,                   // Failed to connect to server.
    SVC_ERR_DEVICE_NAME_REGISTERED = 2035,                  // The device name has already been registered.
    SVC_ERR_REGISTER_CODE_NOT_FOUND = 2036,                 // The register code does not exist.
    SVC_ERR_DEVICE_ALREADY_REGISTERED = 2037,               // The device has already been registered.
    SVC_ERR_DEVICE_NOT_REGISTERED = 2038,                   // The device has not been registered.
    SVC_ERR_SMTP_CONNECT_FAILED = 2039,                     // Failed to connect to the SMTP server. Please check server settings.
    SVC_ERR_SMTP_AUTH_FAILED = 2040,                        // Failed to authenticate on the SMTP server. Please check the username or password.
    SVC_ERR_SMTP_SEND_FAILED = 2041,                        // Failed to send the email. Please check the recipient's address.
    SVC_ERR_DECODING_CHANNEL_IN_USE = 2042,                 // The decoding channel is already in use.
    SVC_ERR_CHANNEL_OCCUPIED = 2043,                        // Channel occupied.
    SVC_ERR_SET_LAYOUT_FAILED = 2044,                       // Failed to set layout.
    SVC_ERR_CHANNEL_NOT_BOUND = 2048,                       // Channel is not bound.
    SVC_ERR_CASCADE_SPLICE_NOT_SUPPORTED = 2049,            // Cascade splice not supported.
    SVC_ERR_SET_SPLICE_FAILED = 2050,                       // Failed to set splice.
    SVC_ERR_SHARE_WITH_SELF = 2051,                         // Cannot share with yourself.
    SVC_ERR_INVALID_CAMERA_KEYBOARD_NUMBER = 2052,          // Invalid keyboard number for the camera.
    SVC_ERR_INVALID_DECODER_KEYBOARD_NUMBER = 2053,         // Invalid keyboard number for the decoder.
    SVC_ERR_INVALID_WINDOW_KEYBOARD_NUMBER = 2054,          // Invalid keyboard number for the window.
    SVC_ERR_INVALID_WINDOW_NUMBER = 2055,                   // Invalid window number.
    SVC_ERR_NO_MATCH_FOUND = 2056,                          // No match found.
    SVC_ERR_DECODING_DEVICE_OFFLINE = 2058,                 // Decoding device offline.
    SVC_ERR_USER_LOCKED = 2059,                             // User has been locked.
    SVC_ERR_LOGIN_TIME_NOT_ALLOWED = 2060,                  // You are not allowed to log in during this period. Please contact admin.
    SVC_ERR_WEAK_PASSWORD_CHANGE_LOCALLY = 2061,            // Login failed. Please change the password into a strong one locally and try again.
    SVC_ERR_WEAK_PASSWORD_ASK_ADMIN = 2062,                 // Login failed. Please contact admin to set a strong password and then try again.
    SVC_ERR_IP_BLACKLISTED = 2063,                          // Your IP address is on the blacklist. Please contact admin.
    SVC_ERR_IMAGE_LIMIT_REACHED = 2066,                     // The number of images reached the upper limit.
    SVC_ERR_ROOT_MAP_EXISTS = 2067,                         // The root map already exists.
    SVC_ERR_REGISTER_CODE_EXISTS = 2068,                    // Register code already exists.
    SVC_ERR_EXPORT_FAILED = 2070,                           // Failed to export.
    SVC_ERR_CACHE_QUEUE_FULL = 2071,                        // The cache queue is full.
    SVC_ERR_RECORDING_SAVED = 2072,                         // Recording saved.
    SVC_ERR_RECORDING_ALREADY_OPEN = 2073,                  // Recording already opened.
    SVC_ERR_SNAPSHOT_FORMAT_NOT_SUPPORTED = 2074,           // The snapshot format is not supported.
    SVC_ERR_DISK_SPACE_NOT_ENOUGH = 2075,                   // Not enough disk space.
    SVC_ERR_SINGLE_SNAPSHOT_FAILED = 2076,                  // Single snapshot failed.
    SVC_ERR_PLAYBACK_ENDED_ABNORMALLY = 2077,               // Playback ended abnormally.
    SVC_ERR_PLAYBACK_ENDED = 2078,                          // Playback ended.
    SVC_ERR_NO_MORE_PLAYBACK_DOWNLOAD = 2079,               // No more playback/download allowed.
    SVC_ERR_SMART_PLAYBACK_NOT_SUPPORTED = 2080,            // The device does not support smart playback.
    SVC_ERR_PERSON_NOT_FOUND = 2081,                        // The person does not exist.
    SVC_ERR_PERSON_EXISTS = 2082,                           // The person already exists.
    SVC_ERR_CARD_EXISTS = 2083,                             // The card already exists.
    SVC_ERR_CARD_NOT_FOUND = 2084,                          // The card does not exist.
    SVC_ERR_CARD_LIMIT_REACHED = 2085,                      // The number of cards reached the upper limit.
    SVC_ERR_PERMISSION_GROUP_ASSIGNED = 2086,               // The permission group has been assigned and cannot be deleted.
    SVC_ERR_VISITOR_ALREADY_BLACKLISTED = 2087,             // The visitor is already on the blacklist.
    SVC_ERR_VISITOR_BLACKLISTED = 2088,                     // The visitor is on the blacklist and cannot be added.
    SVC_ERR_WALL_PLAYING_ALARM_VIDEO = 2089,                // Alarm-triggered video is playing on video wall.
    SVC_ERR_WALL_SWITCHING_SCENE = 2090,                    // Switching video wall scene.
    SVC_ERR_NO_MORE_SCENES_ALLOWED = 2091,                  // No more scenes allowed.
    SVC_ERR_WALL_PLAYING_SEQUENCE = 2092,                   // Sequence resource is playing on video wall.
    SVC_ERR_OPEN_WINDOWS_FIRST = 2093,                      // Please open window(s) first.
    SVC_ERR_TOO_MANY_WINDOWS_OVERLAP = 2094,                // Failure. Too many windows overlap.
    SVC_ERR_TEMPORARY_PASSWORD = 2095,                      // You are using a temporary password. Please change it on the Web client first.
    SVC_ERR_TEMPORARY_PASSWORD_LAN_ONLY = 2096,             // Temporary password is usable on LAN only.
    SVC_ERR_IMAGE_TOO_BIG = 2097,                           // The image size exceeded the limit.
    SVC_ERR_FACE_LIBRARY_EMPTY = 2099,                      // No member in this face library.
    SVC_ERR_NO_MORE_LIBRARIES_ALLOWED = 2100,               // No more libraries allowed.
    SVC_ERR_NO_MORE_MONITORING_TASKS_ALLOWED = 2101,        // No more monitoring tasks allowed.
    SVC_ERR_NO_MORE_LIBRARY_MEMBERS = 2102,                 // No more members allowed in this library.
    SVC_ERR_EMPTY_ID_NUMBER = 2103,                         // Empty ID number.
    SVC_ERR_ID_NUMBER_EXISTS = 2104,                        // The ID number already exists.
    SVC_ERR_INVALID_ID_NUMBER = 2105,                       // Invalid ID number.
    SVC_ERR_ID_NUMBER_TOO_LONG = 2106,                      // ID No. length exceeds the upper limit.
    SVC_ERR_EMPTY_NUMBER = 2107,                            // Empty No.
    SVC_ERR_INVALID_NUMBER = 2108,                          // Invalid No.
    SVC_ERR_NUMBER_TOO_LONG = 2109,                         // No. length exceeds the upper limit.
    SVC_ERR_REMARKS_TOO_LONG = 2110,                        // Remarks length exceeds the upper limit.
    SVC_ERR_FACE_ALGORITHM_MISMATCH = 2111,                 // The versions of face recognition algorithm do not match.
    SVC_ERR_FACE_LIBRARY_MONITORED = 2112,                  // The face library is in use by a monitoring task.
    SVC_ERR_CAMERA_MONITORED = 2113,                        // The camera is in use by a monitoring task.
    SVC_ERR_GA_T1400_OFFLINE = 2115,                        // GA/T1400 offline.
    SVC_ERR_MONITORING_TASK_ACTIVATING_ELSEWHERE = 2116,    // A monitoring task is being activated on another client. Please try again later.
    SVC_ERR_MONITORING_DEVICE_IN_USE = 2117,                // The selected monitoring device is already in use.
    SVC_ERR_DEVICE_FACE_LIBRARY_LIMIT = 2118,               // The number of face libraries has reached the upper limit on the selected monitoring device.
    SVC_ERR_DEVICE_FACE_LIMIT = 2119,                       // The number of faces has reached the upper limit on the selected monitoring device.
    SVC_ERR_SMART_BAR_ABSENT = 2120,                        // The smart bar is not in position on the selected device.
    SVC_ERR_IMAGE_DATABASE_NOT_CONNECTED = 2121,            // Not connected to the selected device's Video&Image Database.
    SVC_ERR_FACE_TASK_NOT_FOUND = 2122,                     // Face monitoring task not exist.
    SVC_ERR_FACE_ALARM_RECORD_NOT_FOUND = 2123,             // Face recognition alarm record not exist.
    SVC_ERR_FACE_SNAPSHOT_FAILED = 2124,                    // Failed to obtain face snapshot.
    SVC_ERR_VEHICLE_TASK_NOT_FOUND = 2125,                  // Vehicle monitoring task not exist.
    SVC_ERR_VEHICLE_RECORD_NOT_FOUND = 2126,                // Vehicle record not exist.
    SVC_ERR_MONITORING_TASK_NOT_ENABLED = 2127,             // Monitoring task is not enabled.
    SVC_ERR_IN_USE_FOR_MONITORING = 2128,                   // In use for monitoring.
    SVC_ERR_IMAGE_NOT_JPG = 2130,                           // Invalid image format. Only JPG is allowed.
    SVC_ERR_ABNORMAL_SNAPSHOT_STORAGE = 2131,               // Abnormal snapshot storage.
    SVC_ERR_SNAPSHOT_FAILED = 2132,                         // Failed to obtain snapshot or encountered an error.
    SVC_ERR_NO_IMAGE = 2133,                                // No image.
    SVC_ERR_MIXED_IMAGE_PROTOCOLS = 2134,                   // Please select devices that use the same image protocol.
    SVC_ERR_CLEAR_LIBRARY_FAILED = 2135,                    // Failed to clear the library. Some members are in use for monitoring. Please cancel monitoring first.
    SVC_ERR_SEQUENCE_NOT_PLAYABLE_ON_WALL = 2137,           // The sequence resource has no video channels that can be played on the current video wall.
    SVC_ERR_SELECT_DECODING_CARD_NVR_CHANNEL = 2138,        // Please select a video channel of the NVR on which the decoding card is installed.
    SVC_ERR_NAME_EMPTY = 2139,                              // The name is empty.
    SVC_ERR_NAME_TOO_LONG = 2140,                           // Name length exceeds the upper limit.
    SVC_ERR_INVALID_IC_CARD_NUMBER = 2141,                  // Invalid IC card number.
    SVC_ERR_IC_CARD_NUMBER_TOO_LONG = 2142,                 // The IC card number cannot exceed 20 characters.
    SVC_ERR_INVALID_BIRTH_DATE = 2143,                      // Invalid date of birth.
    SVC_ERR_INITIALIZATION_FAILED = 2144,                   // Initialization failed.
    SVC_ERR_FACE_DETECTION_FAILED = 2145,                   // Face detection failed.
    SVC_ERR_NO_FACE_DETECTED_IMAGE = 2146,                  // No face detected in the image.
    SVC_ERR_JPEG_DECODE_FAILED = 2147,                      // Failed to decode JPEG image.
    SVC_ERR_LOW_IMAGE_QUALITY = 2148,                       // Low image quality.
    SVC_ERR_IMAGE_RESIZE_FAILED = 2149,                     // Failed to resize image.
    SVC_ERR_INTELLIGENT_FUNCTION_NOT_ENABLED = 2150,        // Intelligent function is not enabled.
    SVC_ERR_IMPORTED_IMAGE_TOO_SMALL = 2151,                // The imported image is too small.
    SVC_ERR_CREATE_FACE_LIBRARY_FAILED = 2152,              // Failed to create face library.
    SVC_ERR_CREATE_MONITORING_TASK_FAILED = 2153,           // Failed to create monitoring task.
    SVC_ERR_IMPORTED_IMAGE_TOO_LARGE = 2154,                // The imported image is too large.
    SVC_ERR_IMAGE_RESOLUTION_TOO_HIGH = 2155,               // The resolution of an imported image exceeds 1920*1080.
    SVC_ERR_IMAGE_NOT_FOUND = 2156,                         // Image not exist.
    SVC_ERR_TOTAL_FACE_LIMIT = 2157,                        // The total number of faces has reached the upper limit.
    SVC_ERR_SMART_BAR_VERSION_MISMATCH = 2158,              // The smart bar version does not match the device.
    SVC_ERR_IMPORT_INVALID_ID_NUMBER = 2159,                // Invalid ID number for imported face library member.
    SVC_ERR_IMPORT_INVALID_IMAGE_FORMAT = 2160,             // Invalid image format for imported face library member.
    SVC_ERR_CHANNEL_MONITORING_LIMIT = 2161,                // Channel's monitoring capability reached the upper limit.
    SVC_ERR_FACE_LIBRARY_IN_USE_ELSEWHERE = 2162,           // Face library is in use on another client.
    SVC_ERR_FACE_LIBRARY_UPDATING = 2163,                   // Face library files are being updated.
    SVC_ERR_JSON_DESERIALIZATION_FAILED = 2164,             // JSON deserialization failed.
    SVC_ERR_BASE64_DECODE_FAILED = 2165,                    // Base64 decode failed.
    SVC_ERR_FACE_IMAGE_SIZE_MISMATCH = 2166,                // The size of encoded face image does not match the received.
    SVC_ERR_ERROR_VIDEO_RESUMES = 2167,                     // An error has occurred. Video will resume in a few seconds.
    SVC_ERR_ERROR_OCCURRED = 2168,                          // An error has occurred.
    SVC_ERR_SCRAMBLED_VIDEO = 2169,                         // Failed to play scrambled video.
    SVC_ERR_NO_IMAGE_NOR_IC_CARD = 2171,                    // Neither an image nor an IC card number exists.

    // Devices, streams, users and PTZ
    SVC_ERR_OPERATION_FAILED = 5000,                        // Operation failed.
    SVC_ERR_DEVICE_STREAM_FULL = 5001,                      // Device stream full.
    SVC_ERR_NO_MORE_STREAMS = 5002,                         // No more stream is allowed or the stream type is not enabled in the device.
    SVC_ERR_DEVICE_STREAM_TERMINATED = 5003,                // Device stream terminated.
    SVC_ERR_DEVICE_STREAM_NOT_FOUND = 5004,                 // The device stream does not exist.
    SVC_ERR_USER_PASSWORD_MODIFIED = 5005,                  // User password has been modified.
    SVC_ERR_USER_DELETED = 5006,                            // User has been deleted.
    SVC_ERR_USER_MODE_CHANGED = 5007,                       // User mode changed.
    SVC_ERR_FILE_STATUS_FAILED = 5008,                      // Failed to obtain file/folder status.
    SVC_ERR_FILE_NOT_FOUND = 5009,                          // The file does not exist.
    SVC_ERR_USER_NOT_AUTHORIZED = 5010,                     // User has not been authorized.
    SVC_ERR_USER_LIMIT_REACHED = 5011,                      // The number of users reached the upper limit.
    SVC_ERR_USER_NOT_FOUND = 5012,                          // The user does not exist.
    SVC_ERR_WRONG_USER_OR_PASSWORD = 5013,                  // Incorrect username or password.
    SVC_ERR_KEEP_ALIVE_FAILED = 5014,                       // User failed to keep alive.
    SVC_ERR_SDK_NOT_INITIALIZED = 5015,                     // SDK not initialized.
    SVC_ERR_SDK_ALREADY_INITIALIZED = 5016,                 // SDK has been initialized.
    SVC_ERR_CREATE_THREAD_FAILED = 5018,                    // Failed to create thread.
    SVC_ERR_RECEIVE_BUFFER_TOO_SMALL = 5019,                // Buffer for receiving data is too small.
    SVC_ERR_LISTEN_SOCKET_FAILED = 5020,                    // Failed to create listening socket.
    SVC_ERR_CANNOT_SUBSCRIBE_MORE = 5021,                   // Cannot subscribe more.
    SVC_ERR_SEND_REQUEST_FAILED = 5022,                     // Failed to send request.
    SVC_ERR_REQUEST_TIMED_OUT = 5023,                       // Request timed out.
    SVC_ERR_UPGRADE_ADMIN_ONLY = 5024,                      // Only admin can upgrade.
    SVC_ERR_UPGRADE_NOT_STARTED = 5025,                     // Upgrade has not been started yet.
    SVC_ERR_UPGRADE_IN_PROCESS = 5026,                      // Upgrade in process.
    SVC_ERR_UPGRADE_NO_MEMORY = 5027,                       // Insufficient memory for upgrade.
    SVC_ERR_IMAGE_FILE_OPEN_FAILED = 5028,                  // Error occurred when opening image file.
    SVC_ERR_FLASH_UPGRADE_ERROR = 5029,                     // FLASH upgrade error.
    SVC_ERR_UPGRADE_ALREADY_RUNNING = 5030,                 // Cannot load multiple upgrade processes simultaneously.
    SVC_ERR_UPGRADE_TIMED_OUT = 5031,                       // Upgrade timed out.
    SVC_ERR_IP_ADDRESS_CONFLICT = 5032,                     // IP address conflict.
    SVC_ERR_INVALID_CONFIGURATION_FILE = 5034,              // Invalid configuration file.
    SVC_ERR_NO_MORE_AUDIO_SERVICE_ALLOWED = 5035,           // No more audio service allowed.
    SVC_ERR_ROUTE_IN_USE = 5037,                            // The route is in use and cannot be deleted.
    SVC_ERR_SERIAL_PORT_MODE_MISMATCH = 5038,               // The serial port mode does not match.
    SVC_ERR_ROUTE_NOT_FOUND = 5040,                         // The route does not exist.
    SVC_ERR_ROUTE_ACTION_LIMIT = 5041,                      // The number of actions in mode route reached the upper limit.
    SVC_ERR_NETWORK_ERROR = 5042,                           // Network error.
    SVC_ERR_USER_ALREADY_LOGGED_IN = 5043,                  // User already logged in.
    SVC_ERR_AUTHORIZATION_FAILED = 5044,                    // Authorization failed.
    SVC_ERR_INVALID_IP = 5045,                              // Invalid IP.
    SVC_ERR_TASK_FULL = 5049,                               // Task full.
    SVC_ERR_STORAGE_FULL_STOP = 5051,                       // Stop when storage is full.
    SVC_ERR_READ_WRITE_FAILED = 5053,                       // Read/write failed.
    SVC_ERR_SERVICE_UNAVAILABLE = 5054,                     // Service unavailable.
    SVC_ERR_SERVICE_STOPPED = 5055,                         // Service stopped.
    SVC_ERR_SERVICE_RUNNING = 5056,                         // Service running.
    SVC_ERR_PORT_CONFLICT = 5057,                           // Port conflict.
    SVC_ERR_CODE_EXISTS = 5058,                             // The code already exists.
    SVC_ERR_UPGRADE_VERSION_MISMATCH = 5060,                // Device upgrade failed because the version number does not match.
    SVC_ERR_UPGRADE_DEVICE_TYPE_MISMATCH = 5061,            // Device upgrade failed because device type does not match.
    SVC_ERR_UPGRADE_MEMORY_FAILED = 5062,                   // Device upgrade failed possibly because memory application failed.
    SVC_ERR_LIVE_VIDEO_ESTABLISHED = 5063,                  // Live video established.
    SVC_ERR_MEDIA_STREAM_NOT_READY = 5064,                  // Media stream not ready.
    SVC_ERR_LIVE_RESOURCE_OCCUPIED = 5065,                  // Resource required by live video has been occupied.
    SVC_ERR_SET_PRESET_FAILED = 5066,                       // Failed to set the preset.
    SVC_ERR_QUERY_PRESETS_FAILED = 5067,                    // Failed to query presets.
    SVC_ERR_INVALID_PRESET = 5068,                          // Invalid preset.
    SVC_ERR_PTZ_OPERATION_FAILED = 5069,                    // Failed to operate the PTZ.
    SVC_ERR_NO_PERMISSION = 5070,                           // You do not have permission.
    SVC_ERR_USER_COUNT_LIMIT = 5071,                        // The number of users reached the upper limit.
    SVC_ERR_USERNAME_EXISTS = 5072,                         // Username already exists.
    SVC_ERR_NETWORK_DISK_READ_ONLY = 5074,                  // No write permission for the network disk.
    SVC_ERR_WRONG_CREDENTIALS = 5092,                       // Incorrect Username or Password.
    SVC_ERR_NETWORK_DISCONNECTED = 5093,                    // Network Disconnected.
    SVC_ERR_NO_MORE_BROADCAST_SERVICE_ALLOWED = 5096,       // No more broadcast service allowed.
    SVC_ERR_AUDIO_CHANNEL_OCCUPIED = 5097,                  // Audio channel occupied.
    SVC_ERR_PRESET_USED_BY_AUTO_GUARD = 5098,               // The preset is in use by auto guard. Please disable auto guard first.
    SVC_ERR_ROUTE_USED_BY_AUTO_GUARD = 5099,                // The patrol route is in use by auto guard. Please disable auto guard first.
    SVC_ERR_START_ROUTE_RECORDING_FAILED = 5100,            // Failed to start recording route.
    SVC_ERR_END_ROUTE_RECORDING_FAILED = 5101,              // Failed to end recording route.
    SVC_ERR_SEARCH_ROUTE_FAILED = 5102,                     // Failed to search the patrol route.
    SVC_ERR_SET_ROUTE_FAILED = 5103,                        // Failed to set the patrol route.
    SVC_ERR_PRESETS_NOT_CONTINUOUS = 5104,                  // The set presets are not continuous.
    SVC_ERR_PRESET_USED_BY_ROUTE = 5105,                    // The preset is in use by a route and cannot be deleted.
    SVC_ERR_PTZ_IN_USE = 5106,                              // The PTZ is in use.
    SVC_ERR_DEVICE_FUNCTION_NOT_SUPPORTED = 5107,           // The function is not supported.
    SVC_ERR_RECEIVE_BANDWIDTH_LOW = 5108,                   // Insufficient bandwidth to receive streams.
    SVC_ERR_SEND_BANDWIDTH_LOW = 5109,                      // Insufficient bandwidth to send streams.
    SVC_ERR_LOGIN_TIMED_OUT = 5110,                         // Login timed out.
    SVC_ERR_P2P_ACCESS_FAILED = 5112,                       // P2P access failed. Please contact technical support.
    SVC_ERR_UNSUPPORTED_ENCODING_FORMAT = 5113,             // Unsupported encoding format. Please check camera settings.
    SVC_ERR_NO_MORE_OUTPUT_WINDOWS = 5114,                  // No more windows allowed for the output channel.
    SVC_ERR_WRONG_PORT_USAGE = 5115,                        // Port usage is incorrect. Please change it into Screen Control on the device Web interface
    SVC_ERR_UNSUPPORTED_DISPLAY_DEVICE = 5117,              // Unsupported display device

    // Player, snapshots, recording and audio
    SVC_ERR_PLAYER_INIT_FAILED = 8000,                      // Failed to initialize player.
    SVC_ERR_PLAYER_CHANNEL_ALLOC_FAILED = 8001,             // Failed to allocate player channel.
    SVC_ERR_PLAYER_CHANNEL_NOT_FOUND = 8002,                // The player channel does not exist.
    SVC_ERR_PLAYER_STREAM_FAILED = 8003,                    // Player start stream failed.
    SVC_ERR_PLAY_START_FAILED = 8004,                       // Failed to start playing.
    SVC_ERR_DISK_SPACE_BELOW_THRESHOLD = 8006,              // Remaining disk space lower than the threshold.
    SVC_ERR_DISK_SPACE_LOW = 8007,                          // Insufficient free disk space.
    SVC_ERR_NO_DECODED_IMAGE = 8008,                        // No decoded images can be captured.
    SVC_ERR_CONTINUOUS_SNAPSHOT_FAILED = 8009,              // Snapshot failed in a continuous snapshot process.
    SVC_ERR_FILE_WRITE_FAILED = 8010,                       // Failed to write file.
    SVC_ERR_FILE_CORRUPTED = 8011,                          // File corrupted.
    SVC_ERR_FORMAT_NOT_RECORDABLE = 8012,                   // Media encoding format does not support recording.
    SVC_ERR_MEDIA_PROCESSING_FAILED = 8013,                 // Media data processing failed.
    SVC_ERR_STREAM_RESOLUTION_CHANGED = 8015,               // Stream resolution changed.
    SVC_ERR_AUDIO_SESSION_ERROR = 8016,                     // An error occurred during two-way audio or broadcast.
    SVC_ERR_AUDIO_DEVICE_NOT_READY = 8017,                  // Audio device not ready.
    SVC_ERR_STOP_MANUALLY = 8018,                           // Stop manually.
    SVC_ERR_SLIP_BY_RULE = 8019,                            // Slip by rule.
    SVC_ERR_CAPACITY_FULL = 8020,                           // Capacity is full.

    // Storage and devices
    SVC_ERR_STORAGE_STOPPED_ABNORMALLY = 11000,             // The storage stopped abnormally.
    SVC_ERR_ARRAY_EXISTS = 11001,                           // The array already exists.
    SVC_ERR_NON_ARRAY_MODE = 11002,                         // Non-array mode.
    SVC_ERR_NO_RECORDING_SCHEDULE = 11003,                  // No recording schedule for the channel.
    SVC_ERR_NO_DISK = 11004,                                // No disk or disk abnormal.
    SVC_ERR_SLOT_1_DISK_ABNORMAL = 11005,                   // Slot 1 disk is abnormal.
    SVC_ERR_SLOT_1_DISK_REMOVED = 11006,                    // The system detected that slot 1 disk has been removed. Please insert the disk first.
    SVC_ERR_BATTERY_FAULT = 11008,                          // Battery is not in position or is faulty. Please check battery.
    SVC_ERR_DEVICE_EXISTS = 11602,                          // The device already exists.
    SVC_ERR_DEVICE_LIMIT_REACHED = 11605,                   // The number of devices reached the upper limit.

    // Not failures: a device or channel status that counts as online
    SVC_STATUS_ONLINE_ALARM_UNSUBSCRIBED = 5095, // online, but its alarm subscription failed
    SVC_STATUS_ONLINE_SERVING_OTHERS = 5116,     // online, pass-through records go to another client
};
typedef enum tagSvcResult SVC_RESULT_E;

// A device or channel status (CDeviceBean/CChannelBean::nStatus, event 0's
// lParam2) that counts as online.
inline bool SvcStatusIsOnline(long long nStatus)
{
    return nStatus == SVC_OK || nStatus == SVC_STATUS_ONLINE_ALARM_UNSUBSCRIBED
        || nStatus == SVC_STATUS_ONLINE_SERVING_OTHERS;
}
// clang-format on
