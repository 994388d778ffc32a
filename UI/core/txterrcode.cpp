/*
 * Turns numeric result codes and connection states into translated text for display. Two constant
 * arrays hold the English source strings, and the constructor translates them into two maps that
 * are not written again, so several threads can read one table without locking. The mutex guards
 * only the global pointer, which GetInstance sets and DestroyInstance empties; the shared pointers
 * handed out decide how long a table lives, and their deleter brings destruction back to the
 * object's own thread. The plain lookups return complete sentences, while the InSentence variants
 * pass the same result through ToSentence so that it fits inside a longer message.
 */
#include "txterrcode.h"

#include "Beans.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <mutex>

namespace {

// One row of a source table: a number and its untranslated English text. Both arrays below use it,
// and the rows are plain constant data, so they are ready before any code runs and need no
// translator at that point.
struct ErrEntry
{
    // The key in the map that the row is loaded into. A result code and a connection state may
    // share a number, because each array goes into a map of its own.
    int nCode;
    // Points to a string literal, so it is valid for the whole run and must not be freed. The
    // literal is also the lookup key in the translation catalogue: once a text is edited here,
    // tr() finds no match for it and returns the English until the catalogue is updated too.
    const char* szText;
};

// QT_TRANSLATE_NOOP only marks a string for extraction and leaves it in English; the constructor
// does the translating. Its context argument must stay equal to the class name, because tr()
// searches under that name. Row order has no effect on lookups, but a code must appear once:
// QMap::insert replaces an existing value, so the later of two rows would win. Codes without a
// row, such as 0 or 2002, get the "Unknown error" text from GetErrText.
const ErrEntry kErrTexts[] = {
    {1, QT_TRANSLATE_NOOP("TxtErrCode", "Failed.")},
    {2, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid parameter.")},
    {3, QT_TRANSLATE_NOOP("TxtErrCode", "System failed.")},
    {4, QT_TRANSLATE_NOOP("TxtErrCode", "Function not supported.")},
    {5, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient memory.")},
    {6, QT_TRANSLATE_NOOP("TxtErrCode", "I/O failed.")},
    {7, QT_TRANSLATE_NOOP("TxtErrCode", "The name already exists.")},
    {8, QT_TRANSLATE_NOOP("TxtErrCode", "Object not found.")},
    {9, QT_TRANSLATE_NOOP("TxtErrCode", "Timeout.")},
    {10, QT_TRANSLATE_NOOP("TxtErrCode", "Not match.")},
    {11, QT_TRANSLATE_NOOP("TxtErrCode", "The task is being processed.")},
    {12, QT_TRANSLATE_NOOP("TxtErrCode", "Each process allows only one user to log in.")},
    {13, QT_TRANSLATE_NOOP("TxtErrCode", "Server busy.")},
    {14, QT_TRANSLATE_NOOP("TxtErrCode", "Range exceeded.")},
    {15, QT_TRANSLATE_NOOP("TxtErrCode", "Storage in MJPEG and JPEG format is not supported. Please check the video compression format.")},
    {16, QT_TRANSLATE_NOOP("TxtErrCode", "No more channels are allowed.")},
    {17, QT_TRANSLATE_NOOP("TxtErrCode", "Please select one video channel.")},
    {18, QT_TRANSLATE_NOOP("TxtErrCode", "No more decoding channels are allowed.")},
    {19, QT_TRANSLATE_NOOP("TxtErrCode", "No more devices are allowed.")},
    {1000, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to connect to database.")},
    {1001, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to operate database.")},
    {1002, QT_TRANSLATE_NOOP("TxtErrCode", "Auto submitting mode.")},
    {1003, QT_TRANSLATE_NOOP("TxtErrCode", "Database operation exception.")},
    {2000, QT_TRANSLATE_NOOP("TxtErrCode", "SDK initialization failed.")},
    {2001, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to call SOAP.")},
    {2003, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid device capability format.")},
    {2004, QT_TRANSLATE_NOOP("TxtErrCode", "Connecting...")},
    {2005, QT_TRANSLATE_NOOP("TxtErrCode", "Disconnected.")},
    {2007, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid device serial code.")},
    {2008, QT_TRANSLATE_NOOP("TxtErrCode", "Device serial code expired.")},
    {2009, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect device password.")},
    {2010, QT_TRANSLATE_NOOP("TxtErrCode", "Device IP conflict.")},
    {2013, QT_TRANSLATE_NOOP("TxtErrCode", "Configuration not modified.")},
    {2014, QT_TRANSLATE_NOOP("TxtErrCode", "The content of the protocol is invalid.")},
    {2015, QT_TRANSLATE_NOOP("TxtErrCode", "The preset does not exist.")},
    {2018, QT_TRANSLATE_NOOP("TxtErrCode", "The camera does not exist.")},
    {2019, QT_TRANSLATE_NOOP("TxtErrCode", "Camera offline.")},
    {2020, QT_TRANSLATE_NOOP("TxtErrCode", "The camera is not a PTZ camera and you cannot add a preset.")},
    {2021, QT_TRANSLATE_NOOP("TxtErrCode", "Bandwidth not enough.")},
    {2022, QT_TRANSLATE_NOOP("TxtErrCode", "The user is offline.")},
    {2024, QT_TRANSLATE_NOOP("TxtErrCode", "Encoding capability not supported.")},
    {2025, QT_TRANSLATE_NOOP("TxtErrCode", "You do not have device or operate permission.")},
    {2026, QT_TRANSLATE_NOOP("TxtErrCode", "The view name already exists.")},
    {2027, QT_TRANSLATE_NOOP("TxtErrCode", "The emap name already exists.")},
    {2028, QT_TRANSLATE_NOOP("TxtErrCode", "The hot spot already exists.")},
    {2029, QT_TRANSLATE_NOOP("TxtErrCode", "The hot zone name already exists.")},
    {2030, QT_TRANSLATE_NOOP("TxtErrCode", "The device name already exists.")},
    {2031, QT_TRANSLATE_NOOP("TxtErrCode", "The IP address already exists.")},
    {2032, QT_TRANSLATE_NOOP("TxtErrCode", "The name already exists.")},
    {2033, QT_TRANSLATE_NOOP("TxtErrCode", "The device has been deleted.")},
    {2034, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to connect to server.")},
    {2035, QT_TRANSLATE_NOOP("TxtErrCode", "The device name has already been registered.")},
    {2036, QT_TRANSLATE_NOOP("TxtErrCode", "The register code does not exist.")},
    {2037, QT_TRANSLATE_NOOP("TxtErrCode", "The device has already been registered.")},
    {2038, QT_TRANSLATE_NOOP("TxtErrCode", "The device has not been registered.")},
    {2039, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to connect to the SMTP server. Please check server settings.")},
    {2040, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to authenticate on the SMTP server. Please check the username or password.")},
    {2041, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to send the email. Please check the recipient's address.")},
    {2042, QT_TRANSLATE_NOOP("TxtErrCode", "The decoding channel is already in use.")},
    {2043, QT_TRANSLATE_NOOP("TxtErrCode", "Channel occupied.")},
    {2044, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set layout.")},
    {2048, QT_TRANSLATE_NOOP("TxtErrCode", "Channel is not bound.")},
    {2049, QT_TRANSLATE_NOOP("TxtErrCode", "Cascade splice not supported.")},
    {2050, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set splice.")},
    {2051, QT_TRANSLATE_NOOP("TxtErrCode", "Cannot share with yourself.")},
    {2052, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid keyboard number for the camera.")},
    {2053, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid keyboard number for the decoder.")},
    {2054, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid keyboard number for the window.")},
    {2055, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid window number. ")},
    {2056, QT_TRANSLATE_NOOP("TxtErrCode", "No match found.")},
    {2058, QT_TRANSLATE_NOOP("TxtErrCode", "Decoding device offline.")},
    {2059, QT_TRANSLATE_NOOP("TxtErrCode", "User has been locked.")},
    {2060, QT_TRANSLATE_NOOP("TxtErrCode", "You are not allowed to log in during this period. Please contact admin.")},
    {2061, QT_TRANSLATE_NOOP("TxtErrCode", "Login failed. Please change the password into a strong one locally and try again.")},
    {2062, QT_TRANSLATE_NOOP("TxtErrCode", "Login failed. Please contact admin to set a strong password and then try again.")},
    {2063, QT_TRANSLATE_NOOP("TxtErrCode", "Your IP address is on the blacklist. Please contact admin.")},
    {2066, QT_TRANSLATE_NOOP("TxtErrCode", "The number of images reached the upper limit.")},
    {2067, QT_TRANSLATE_NOOP("TxtErrCode", "The root map already exists.")},
    {2068, QT_TRANSLATE_NOOP("TxtErrCode", "Register code already exists.")},
    {2070, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to export.")},
    {2071, QT_TRANSLATE_NOOP("TxtErrCode", "The cache queue is full.")},
    {2072, QT_TRANSLATE_NOOP("TxtErrCode", "Recording saved.")},
    {2073, QT_TRANSLATE_NOOP("TxtErrCode", "Recording already opened.")},
    {2074, QT_TRANSLATE_NOOP("TxtErrCode", "The snapshot format is not supported.")},
    {2075, QT_TRANSLATE_NOOP("TxtErrCode", "Not enough disk space.")},
    {2076, QT_TRANSLATE_NOOP("TxtErrCode", "Single snapshot failed.")},
    {2077, QT_TRANSLATE_NOOP("TxtErrCode", "Playback ended abnormally.")},
    {2078, QT_TRANSLATE_NOOP("TxtErrCode", "Playback ended.")},
    {2079, QT_TRANSLATE_NOOP("TxtErrCode", "No more playback/download allowed.")},
    {2080, QT_TRANSLATE_NOOP("TxtErrCode", "The device does not support smart playback.")},
    {2081, QT_TRANSLATE_NOOP("TxtErrCode", "The person does not exist.")},
    {2082, QT_TRANSLATE_NOOP("TxtErrCode", "The person already exists.")},
    {2083, QT_TRANSLATE_NOOP("TxtErrCode", "The card already exists.")},
    {2084, QT_TRANSLATE_NOOP("TxtErrCode", "The card does not exist.")},
    {2085, QT_TRANSLATE_NOOP("TxtErrCode", "The number of cards reached the upper limit.")},
    {2086, QT_TRANSLATE_NOOP("TxtErrCode", "The permission group has been assigned and cannot be deleted.")},
    {2087, QT_TRANSLATE_NOOP("TxtErrCode", "The visitor is already on the blacklist.")},
    {2088, QT_TRANSLATE_NOOP("TxtErrCode", "The visitor is on the blacklist and cannot be added.")},
    {2089, QT_TRANSLATE_NOOP("TxtErrCode", "Alarm-triggered video is playing on video wall.")},
    {2090, QT_TRANSLATE_NOOP("TxtErrCode", "Switching video wall scene.")},
    {2091, QT_TRANSLATE_NOOP("TxtErrCode", "No more scenes allowed.")},
    {2092, QT_TRANSLATE_NOOP("TxtErrCode", "Sequence resource is playing on video wall.")},
    {2093, QT_TRANSLATE_NOOP("TxtErrCode", "Please open window(s) first.")},
    {2094, QT_TRANSLATE_NOOP("TxtErrCode", "Failure. Too many windows overlap.")},
    {2095, QT_TRANSLATE_NOOP("TxtErrCode", "You are using a temporary password. Please change it on the Web client first.")},
    {2096, QT_TRANSLATE_NOOP("TxtErrCode", "Temporary password is usable on LAN only.")},
    {2097, QT_TRANSLATE_NOOP("TxtErrCode", "The image size exceeded the limit.")},
    {2099, QT_TRANSLATE_NOOP("TxtErrCode", "No member in this face library.")},
    {2100, QT_TRANSLATE_NOOP("TxtErrCode", "No more libraries allowed.")},
    {2101, QT_TRANSLATE_NOOP("TxtErrCode", "No more monitoring tasks allowed.")},
    {2102, QT_TRANSLATE_NOOP("TxtErrCode", "No more members allowed in this library.")},
    {2103, QT_TRANSLATE_NOOP("TxtErrCode", "Empty ID number.")},
    {2104, QT_TRANSLATE_NOOP("TxtErrCode", "The ID number already exists.")},
    {2105, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid ID number.")},
    {2106, QT_TRANSLATE_NOOP("TxtErrCode", "ID No. length exceeds the upper limit.")},
    {2107, QT_TRANSLATE_NOOP("TxtErrCode", "Empty No.")},
    {2108, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid No.")},
    {2109, QT_TRANSLATE_NOOP("TxtErrCode", "No. length exceeds the upper limit.")},
    {2110, QT_TRANSLATE_NOOP("TxtErrCode", "Remarks length exceeds the upper limit.")},
    {2111, QT_TRANSLATE_NOOP("TxtErrCode", "The versions of face recognition algorithm do not match.")},
    {2112, QT_TRANSLATE_NOOP("TxtErrCode", "The face library is in use by a monitoring task.")},
    {2113, QT_TRANSLATE_NOOP("TxtErrCode", "The camera is in use by a monitoring task.")},
    {2115, QT_TRANSLATE_NOOP("TxtErrCode", "GA/T1400 offline.")},
    {2116, QT_TRANSLATE_NOOP("TxtErrCode", "A monitoring task is being activated on another client. Please try again later.")},
    {2117, QT_TRANSLATE_NOOP("TxtErrCode", "The selected monitoring device is already in use.")},
    {2118, QT_TRANSLATE_NOOP("TxtErrCode", "The number of face libraries has reached the upper limit on the selected monitoring device.")},
    {2119, QT_TRANSLATE_NOOP("TxtErrCode", "The number of faces has reached the upper limit on the selected monitoring device.")},
    {2120, QT_TRANSLATE_NOOP("TxtErrCode", "The smart bar is not in position on the selected device.")},
    {2121, QT_TRANSLATE_NOOP("TxtErrCode", "Not connected to the selected device's Video&Image Database.")},
    {2122, QT_TRANSLATE_NOOP("TxtErrCode", "Face monitoring task not exist.")},
    {2123, QT_TRANSLATE_NOOP("TxtErrCode", "Face recognition alarm record not exist.")},
    {2124, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to obtain face snapshot.")},
    {2125, QT_TRANSLATE_NOOP("TxtErrCode", "Vehicle monitoring task not exist.")},
    {2126, QT_TRANSLATE_NOOP("TxtErrCode", "Vehicle record not exist.")},
    {2127, QT_TRANSLATE_NOOP("TxtErrCode", "Monitoring task is not enabled.")},
    {2128, QT_TRANSLATE_NOOP("TxtErrCode", "In use for monitoring.")},
    {2130, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid image format. Only JPG is allowed.")},
    {2131, QT_TRANSLATE_NOOP("TxtErrCode", "Abnormal snapshot storage.")},
    {2132, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to obtain snapshot or encountered an error.")},
    {2133, QT_TRANSLATE_NOOP("TxtErrCode", "No image.")},
    {2134, QT_TRANSLATE_NOOP("TxtErrCode", "Please select devices that use the same image protocol.")},
    {2135, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to clear the library. Some members are in use for monitoring. Please cancel monitoring first.")},
    {2137, QT_TRANSLATE_NOOP("TxtErrCode", "The sequence resource has no video channels that can be played on the current video wall.")},
    {2138, QT_TRANSLATE_NOOP("TxtErrCode", "Please select a video channel of the NVR on which the decoding card is installed.")},
    {2139, QT_TRANSLATE_NOOP("TxtErrCode", "The name is empty.")},
    {2140, QT_TRANSLATE_NOOP("TxtErrCode", "Name length exceeds the upper limit.")},
    {2141, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid IC card number.")},
    {2142, QT_TRANSLATE_NOOP("TxtErrCode", "The IC card number cannot exceed 20 characters.")},
    {2143, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid date of birth.")},
    {2144, QT_TRANSLATE_NOOP("TxtErrCode", "Initialization failed.")},
    {2145, QT_TRANSLATE_NOOP("TxtErrCode", "Face detection failed.")},
    {2146, QT_TRANSLATE_NOOP("TxtErrCode", "No face detected in the image.")},
    {2147, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to decode JPEG image.")},
    {2148, QT_TRANSLATE_NOOP("TxtErrCode", "Low image quality.")},
    {2149, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to resize image.")},
    {2150, QT_TRANSLATE_NOOP("TxtErrCode", "Intelligent function is not enabled.")},
    {2151, QT_TRANSLATE_NOOP("TxtErrCode", "The imported image is too small.")},
    {2152, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to create face library.")},
    {2153, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to create monitoring task.")},
    {2154, QT_TRANSLATE_NOOP("TxtErrCode", "The imported image is too large.")},
    {2155, QT_TRANSLATE_NOOP("TxtErrCode", "The resolution of an imported image exceeds 1920*1080.")},
    {2156, QT_TRANSLATE_NOOP("TxtErrCode", "Image not exist.")},
    {2157, QT_TRANSLATE_NOOP("TxtErrCode", "The total number of faces has reached the upper limit.")},
    {2158, QT_TRANSLATE_NOOP("TxtErrCode", "The smart bar version does not match the device.")},
    {2159, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid ID number for imported face library member.")},
    {2160, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid image format for imported face library member.")},
    {2161, QT_TRANSLATE_NOOP("TxtErrCode", "Channel's monitoring capability reached the upper limit.")},
    {2162, QT_TRANSLATE_NOOP("TxtErrCode", "Face library is in use on another client.")},
    {2163, QT_TRANSLATE_NOOP("TxtErrCode", "Face library files are being updated.")},
    {2164, QT_TRANSLATE_NOOP("TxtErrCode", "JSON deserialization failed.")},
    {2165, QT_TRANSLATE_NOOP("TxtErrCode", "Base64 decode failed.")},
    {2166, QT_TRANSLATE_NOOP("TxtErrCode", "The size of encoded face image does not match the received.")},
    {2167, QT_TRANSLATE_NOOP("TxtErrCode", "An error has occurred. Video will resume in a few seconds.")},
    {2168, QT_TRANSLATE_NOOP("TxtErrCode", "An error has occurred.")},
    {2169, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to play scrambled video.")},
    {2171, QT_TRANSLATE_NOOP("TxtErrCode", "Neither an image nor an IC card number exists.")},
    {5000, QT_TRANSLATE_NOOP("TxtErrCode", "Operation failed.")},
    {5001, QT_TRANSLATE_NOOP("TxtErrCode", "Device stream full.")},
    {5002, QT_TRANSLATE_NOOP("TxtErrCode", "No more stream is allowed or the stream type is not enabled in the device.")},
    {5003, QT_TRANSLATE_NOOP("TxtErrCode", "Device stream terminated.")},
    {5004, QT_TRANSLATE_NOOP("TxtErrCode", "The device stream does not exist.")},
    {5005, QT_TRANSLATE_NOOP("TxtErrCode", "User password has been modified.")},
    {5006, QT_TRANSLATE_NOOP("TxtErrCode", "User has been deleted.")},
    {5007, QT_TRANSLATE_NOOP("TxtErrCode", "User mode changed.")},
    {5008, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to obtain file/folder status.")},
    {5009, QT_TRANSLATE_NOOP("TxtErrCode", "The file does not exist.")},
    {5010, QT_TRANSLATE_NOOP("TxtErrCode", "User has not been authorized.")},
    {5011, QT_TRANSLATE_NOOP("TxtErrCode", "The number of users reached the upper limit.")},
    {5012, QT_TRANSLATE_NOOP("TxtErrCode", "The user does not exist.")},
    {5013, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect username or password.")},
    {5014, QT_TRANSLATE_NOOP("TxtErrCode", "User failed to keep alive.")},
    {5015, QT_TRANSLATE_NOOP("TxtErrCode", "SDK not initialized.")},
    {5016, QT_TRANSLATE_NOOP("TxtErrCode", "SDK has been initialized.")},
    {5018, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to create thread.")},
    {5019, QT_TRANSLATE_NOOP("TxtErrCode", "Buffer for receiving data is too small.")},
    {5020, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to create listening socket.")},
    {5021, QT_TRANSLATE_NOOP("TxtErrCode", "Cannot subscribe more.")},
    {5022, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to send request.")},
    {5023, QT_TRANSLATE_NOOP("TxtErrCode", "Request timed out.")},
    {5024, QT_TRANSLATE_NOOP("TxtErrCode", "Only admin can upgrade.")},
    {5025, QT_TRANSLATE_NOOP("TxtErrCode", "Upgrade has not been started yet.")},
    {5026, QT_TRANSLATE_NOOP("TxtErrCode", "Upgrade in process.")},
    {5027, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient memory for upgrade.")},
    {5028, QT_TRANSLATE_NOOP("TxtErrCode", "Error occurred when opening image file.")},
    {5029, QT_TRANSLATE_NOOP("TxtErrCode", "FLASH upgrade error.")},
    {5030, QT_TRANSLATE_NOOP("TxtErrCode", "Cannot load multiple upgrade processes simultaneously.")},
    {5031, QT_TRANSLATE_NOOP("TxtErrCode", "Upgrade timed out.")},
    {5032, QT_TRANSLATE_NOOP("TxtErrCode", "IP address conflict.")},
    {5034, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid configuration file.")},
    {5035, QT_TRANSLATE_NOOP("TxtErrCode", "No more audio service allowed.")},
    {5037, QT_TRANSLATE_NOOP("TxtErrCode", "The route is in use and cannot be deleted.")},
    {5038, QT_TRANSLATE_NOOP("TxtErrCode", "The serial port mode does not match.")},
    {5040, QT_TRANSLATE_NOOP("TxtErrCode", "The route does not exist.")},
    {5041, QT_TRANSLATE_NOOP("TxtErrCode", "The number of actions in mode route reached the upper limit.")},
    {5042, QT_TRANSLATE_NOOP("TxtErrCode", "Network error.")},
    {5043, QT_TRANSLATE_NOOP("TxtErrCode", "User already logged in.")},
    {5044, QT_TRANSLATE_NOOP("TxtErrCode", "Authorization failed.")},
    {5045, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid IP.")},
    {5049, QT_TRANSLATE_NOOP("TxtErrCode", "Task full.")},
    {5051, QT_TRANSLATE_NOOP("TxtErrCode", "Stop when storage is full.")},
    {5053, QT_TRANSLATE_NOOP("TxtErrCode", "Read/write failed.")},
    {5054, QT_TRANSLATE_NOOP("TxtErrCode", "Service unavailable.")},
    {5055, QT_TRANSLATE_NOOP("TxtErrCode", "Service stopped.")},
    {5056, QT_TRANSLATE_NOOP("TxtErrCode", "Service running.")},
    {5057, QT_TRANSLATE_NOOP("TxtErrCode", "Port conflict.")},
    {5058, QT_TRANSLATE_NOOP("TxtErrCode", "The code already exists.")},
    {5060, QT_TRANSLATE_NOOP("TxtErrCode", "Device upgrade failed because the version number does not match.")},
    {5061, QT_TRANSLATE_NOOP("TxtErrCode", "Device upgrade failed because device type does not match.")},
    {5062, QT_TRANSLATE_NOOP("TxtErrCode", "Device upgrade failed possibly because memory application failed.")},
    {5063, QT_TRANSLATE_NOOP("TxtErrCode", "Live video established.")},
    {5064, QT_TRANSLATE_NOOP("TxtErrCode", "Media stream not ready.")},
    {5065, QT_TRANSLATE_NOOP("TxtErrCode", "Resource required by live video has been occupied.")},
    {5066, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set the preset.")},
    {5067, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to query presets.")},
    {5068, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid preset.")},
    {5069, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to operate the PTZ.")},
    {5070, QT_TRANSLATE_NOOP("TxtErrCode", "You do not have permission.")},
    {5071, QT_TRANSLATE_NOOP("TxtErrCode", "The number of users reached the upper limit.")},
    {5072, QT_TRANSLATE_NOOP("TxtErrCode", "Username already exists.")},
    {5074, QT_TRANSLATE_NOOP("TxtErrCode", "No write permission for the network disk.")},
    {5092, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect Username or Password.")},
    {5093, QT_TRANSLATE_NOOP("TxtErrCode", "Network Disconnected.")},
    {5096, QT_TRANSLATE_NOOP("TxtErrCode", "No more broadcast service allowed.")},
    {5097, QT_TRANSLATE_NOOP("TxtErrCode", "Audio channel occupied.")},
    {5098, QT_TRANSLATE_NOOP("TxtErrCode", "The preset is in use by auto guard. Please disable auto guard first.")},
    {5099, QT_TRANSLATE_NOOP("TxtErrCode", "The patrol route is in use by auto guard. Please disable auto guard first.")},
    {5100, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to start recording route.")},
    {5101, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to end recording route.")},
    {5102, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to search the patrol route.")},
    {5103, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set the patrol route.")},
    {5104, QT_TRANSLATE_NOOP("TxtErrCode", "The set presets are not continuous.")},
    {5105, QT_TRANSLATE_NOOP("TxtErrCode", "The preset is in use by a route and cannot be deleted.")},
    {5106, QT_TRANSLATE_NOOP("TxtErrCode", "The PTZ is in use.")},
    {5107, QT_TRANSLATE_NOOP("TxtErrCode", "The function is not supported.")},
    {5108, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient bandwidth to receive streams.")},
    {5109, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient bandwidth to send streams.")},
    {5110, QT_TRANSLATE_NOOP("TxtErrCode", "Login timed out.")},
    {5112, QT_TRANSLATE_NOOP("TxtErrCode", "P2P access failed. Please contact technical support.")},
    {5113, QT_TRANSLATE_NOOP("TxtErrCode", "Unsupported encoding format. Please check camera settings.")},
    {5114, QT_TRANSLATE_NOOP("TxtErrCode", "No more windows allowed for the output channel.")},
    {5115, QT_TRANSLATE_NOOP("TxtErrCode", "Port usage is incorrect. Please change it into Screen Control on the device Web interface")},
    {5117, QT_TRANSLATE_NOOP("TxtErrCode", "Unsupported display device")},
    {8000, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to initialize player.")},
    {8001, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to allocate player channel.")},
    {8002, QT_TRANSLATE_NOOP("TxtErrCode", "The player channel does not exist.")},
    {8003, QT_TRANSLATE_NOOP("TxtErrCode", "Player start stream failed.")},
    {8004, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to start playing.")},
    {8006, QT_TRANSLATE_NOOP("TxtErrCode", "Remaining disk space lower than the threshold.")},
    {8007, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient free disk space.")},
    {8008, QT_TRANSLATE_NOOP("TxtErrCode", "No decoded images can be captured.")},
    {8009, QT_TRANSLATE_NOOP("TxtErrCode", "Snapshot failed in a continuous snapshot process.")},
    {8010, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to write file.")},
    {8011, QT_TRANSLATE_NOOP("TxtErrCode", "File corrupted.")},
    {8012, QT_TRANSLATE_NOOP("TxtErrCode", "Media encoding format does not support recording.")},
    {8013, QT_TRANSLATE_NOOP("TxtErrCode", "Media data processing failed.")},
    {8015, QT_TRANSLATE_NOOP("TxtErrCode", "Stream resolution changed.")},
    {8016, QT_TRANSLATE_NOOP("TxtErrCode", "An error occurred during two-way audio or broadcast.")},
    {8017, QT_TRANSLATE_NOOP("TxtErrCode", "Audio device not ready.")},
    {8018, QT_TRANSLATE_NOOP("TxtErrCode", "Stop manually.")},
    {8019, QT_TRANSLATE_NOOP("TxtErrCode", "Slip by rule.")},
    {8020, QT_TRANSLATE_NOOP("TxtErrCode", "Capacity is full.")},
    {11000, QT_TRANSLATE_NOOP("TxtErrCode", "The storage stopped abnormally.")},
    {11001, QT_TRANSLATE_NOOP("TxtErrCode", "The array already exists.")},
    {11002, QT_TRANSLATE_NOOP("TxtErrCode", "Non-array mode.")},
    {11003, QT_TRANSLATE_NOOP("TxtErrCode", "No recording schedule for the channel.")},
    {11004, QT_TRANSLATE_NOOP("TxtErrCode", "No disk or disk abnormal.")},
    {11005, QT_TRANSLATE_NOOP("TxtErrCode", "Slot 1 disk is abnormal.")},
    {11006, QT_TRANSLATE_NOOP("TxtErrCode", "The system detected that slot 1 disk has been removed. Please insert the disk first.")},
    {11008, QT_TRANSLATE_NOOP("TxtErrCode", "Battery is not in position or is faulty. Please check battery.")},
    {11602, QT_TRANSLATE_NOOP("TxtErrCode", "The device already exists.")},
    {11605, QT_TRANSLATE_NOOP("TxtErrCode", "The number of devices reached the upper limit.")},
};

// Kept apart from kErrTexts because the numbers overlap: 5 is "Timeout." here but "Insufficient
// memory." there. A state without a row is shown as "Connecting..." by GetConnStateText, so a
// state that should read differently needs a row of its own.
const ErrEntry kConnStates[] = {
    {2, QT_TRANSLATE_NOOP("TxtErrCode", "Connecting...")},
    {3, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect username or password.")},
    {4, QT_TRANSLATE_NOOP("TxtErrCode", "Device not supported.")},
    {5, QT_TRANSLATE_NOOP("TxtErrCode", "Timeout.")},
    {255, QT_TRANSLATE_NOOP("TxtErrCode", "Failed.")},
};

// Guards g_instance and nothing else; the maps inside a table are read without it. It is not
// recursive, so nothing that runs while it is held, the TxtErrCode constructor included, may call
// GetInstance or DestroyInstance.
std::mutex g_mutex;
// Holds one reference of its own, which keeps the table alive between calls when no caller has a
// pointer. Null means that no table exists, which is the case both before the first GetInstance
// and after DestroyInstance.
std::shared_ptr<TxtErrCode> g_instance;

// The last holder may be a worker thread; the object itself belongs to the
// GUI thread and is deleted there.
void DeleteTable(TxtErrCode* pTable)
{
    // Deleting a QObject directly is only right in the thread it lives in, as events for it could
    // be in delivery there. From another thread deleteLater posts the deletion instead, and it
    // takes place once the owning thread's event loop handles that event.
    if (pTable->thread() == QThread::currentThread())
        delete pTable;
    else
        pTable->deleteLater();
}

} // namespace

// The base gets no parent for two reasons: moveToThread refuses an object that has one, and a
// parent would delete the table although the shared pointers own it. The constructor is private,
// so GetInstance is the one place that creates a table.
TxtErrCode::TxtErrCode() : QObject(nullptr)
{
    // tr() runs here, so the map keeps the strings of the translator installed at this moment.
    // Installing another one later does not change them; that takes DestroyInstance and a new
    // fill. A text with no translation is stored in English.
    for (const ErrEntry& e : kErrTexts)
        m_mapErr.insert(e.nCode, tr(e.szText));
    // The same translation step for the second map. After this loop neither map is modified again,
    // and the lock-free lookups from several threads depend on that.
    for (const ErrEntry& e : kConnStates)
        m_mapConnState.insert(e.nCode, tr(e.szText));
}

// Creates the table on demand and returns a counted reference to it. Callers should fetch it for
// each use or hold it briefly: a pointer stored for long keeps the old table, and so the old
// language, after a DestroyInstance.
std::shared_ptr<TxtErrCode> TxtErrCode::GetInstance()
{
    // Held over both the test and the creation, so two threads that arrive together cannot build
    // two tables. The second waits until the first has finished filling, and taking the lock also
    // guarantees that it sees the finished maps.
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_instance) {
        // Filled completely before anyone can see it.
        auto* table = new TxtErrCode;
        // Null when no application object exists yet. The table then stays in the thread that
        // created it, and DeleteTable treats that thread as its owner.
        QCoreApplication* app = QCoreApplication::instance();
        // The first caller may be a worker thread, whose event loop may be missing or gone by the
        // time the table is released, and a deleteLater would then not be carried out. Moving the
        // table to the application's thread avoids that. moveToThread has to be called from the
        // object's current thread, which holds here because this thread has just created it.
        if (app && table->thread() != app->thread())
            table->moveToThread(app->thread());
        // The custom deleter travels with every copy of the pointer, so whichever holder releases
        // last goes through DeleteTable and not through a plain delete. The assignment comes after
        // the move, so other threads never get a table whose thread is still about to change.
        g_instance = std::shared_ptr<TxtErrCode>(table, DeleteTable);
    }
    // The copy is made while the lock is still held, so the reference count has already gone up
    // before a DestroyInstance in another thread can take g_instance away.
    return g_instance;
}

// To change the language, install the new translator first and call this afterwards. In the other
// order, a worker calling GetInstance in between would fill a new table with the old translation.
// Calling it with no table present does nothing, and calling it twice is harmless.
void TxtErrCode::DestroyInstance()
{
    // Declared outside the inner block so that it outlives the lock. Its destructor drops the
    // global reference at the end of the function; if that was the last one, DeleteTable runs
    // then.
    std::shared_ptr<TxtErrCode> old;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Swapping leaves g_instance null without releasing anything at this point. A reset() here
        // would run DeleteTable, and possibly the whole destructor, with the mutex held.
        old.swap(g_instance);
    }
    // Released outside the lock: a GetInstance from another thread never
    // waits for the deletion.
}

// Returns a full sentence for any number and never an empty string for a missing code. For
// example, 9 gives "Timeout." and 2002, which has no row, gives "Unknown error(2002)." in an
// English setup.
QString TxtErrCode::GetErrText(int nCode) const
{
    // constFind neither inserts a missing key nor detaches the map, so this stays a pure read.
    // operator[] on a non-const map would add an empty entry for each unknown code and break the
    // concurrent use.
    auto it = m_mapErr.constFind(nCode);
    if (it != m_mapErr.constEnd())
        return it.value();
    // This text is not in the map, so it is translated at the time of the call. A caller that
    // still holds an old table after a language switch gets it in the current language, while the
    // listed codes keep the old one. The number is kept in the message so that an unlisted code
    // can still be identified.
    return tr("Unknown error(%1).").arg(nCode);
}

// For text placed inside a longer message, for instance after a colon. Code 9 gives "timeout"
// instead of "Timeout.", and the unknown code 2002 gives "unknown error(2002)", since the fallback
// text goes through the same conversion.
QString TxtErrCode::GetErrTextInSentence(int nCode) const
{
    return ToSentence(GetErrText(nCode));
}

// Takes a connection state, not a result code. Passing a result code would compile and return a
// wrong text: 3 means "Incorrect username or password." here and "System failed." in GetErrText.
QString TxtErrCode::GetConnStateText(int nState) const
{
    auto it = m_mapConnState.constFind(nState);
    if (it != m_mapConnState.constEnd())
        return it.value();
    // Any state without a row, such as 0 or 1, ends up here and reads the same as state 2. Unlike
    // GetErrText, the number is not shown, so an unlisted state cannot be recognised from the
    // text. This string too is translated on each call.
    return tr("Connecting...");
}

// State 5 becomes "timeout", whereas state 2 becomes "connecting..." with its dots kept, because
// ToSentence does not treat an ellipsis as a final stop.
QString TxtErrCode::GetConnStateTextInSentence(int nState) const
{
    return ToSentence(GetConnStateText(nState));
}

// Summarises a batch in one line. An empty result means there is nothing to report, so callers can
// test isEmpty() to decide whether to show a message. The header only forward-declares
// CBatchTaskResult, so its full definition has to be included in this file for nResult to be read.
QString TxtErrCode::GetBatchResultText(const std::list<CBatchTaskResult>& listResult) const
{
    int nSucceeded = 0;
    int nFailed = 0;
    for (const CBatchTaskResult& r : listResult) {
        // Zero is the one value that counts as success; every other value, negative ones included,
        // is a failure. The codes themselves are not kept, only the two totals.
        if (r.nResult == 0)
            ++nSucceeded;
        else
            ++nFailed;
    }
    // Covers two cases: every item succeeded, or the list was empty. Both return a null QString,
    // for which isEmpty() is true.
    if (nFailed == 0)
        return QString();
    // Results 0, 0, 7, 0, 12 give "Result: 3 succeeded, 2 failed." Each arg() replaces the
    // lowest-numbered marker still present, so the success count must be passed first, while a
    // translation may place %1 and %2 in either order.
    return tr("Result: %1 succeeded, %2 failed.").arg(nSucceeded).arg(nFailed);
}

// Works on its own copy, since the parameter is passed by value; QString detaches on the first
// write, so the string stored in the map stays as it was. The order of the steps matters: the test
// for several sentences comes first because such a text has to be returned untouched.
QString TxtErrCode::ToSentence(QString strText)
{
    // The full stop of Chinese and Japanese text. The input may be a translation, so this
    // character has to be recognised alongside the ASCII dot.
    const QChar kIdeographicStop(0x3002);
    // Counts every dot, not just those that end a sentence. "ID No. length exceeds the upper
    // limit." therefore has two, is taken for several sentences and keeps both its capital and its
    // final stop.
    const int nDots = strText.count(QLatin1Char('.'));
    bool bSeveral = nDots > 1;
    // Needed only when the ASCII dots did not settle the question. A translated text with two
    // ideographic stops and no ASCII dot is recognised as several sentences here.
    if (!bSeveral)
        bSeveral = strText.count(kIdeographicStop) > 1;
    // An ellipsis alone does not make a second sentence.
    if (bSeveral && !(nDots == 3 && strText.contains(QLatin1String("..."))))
        return strText;

    // at(0) and strText[0] require at least one character, so an empty text skips this step. The
    // checks below then find no ending to remove, and it is returned empty.
    if (!strText.isEmpty()) {
        const QChar first = strText.at(0);
        const ushort u = first.unicode();
        // Plain ASCII capitals are decided by range, and the Unicode category is looked up only
        // from 0x80 upwards, so that a translated text starting with a letter such as É is lowered
        // as well. Scripts without case, Chinese for example, have a different category and stay
        // unchanged.
        if ((u >= 'A' && u <= 'Z') || (u >= 0x80 && first.category() == QChar::Letter_Uppercase))
            strText[0] = first.toLower();
    }
    // Must come before the single-stop check: "connecting..." also ends in a dot, and chop(1)
    // would leave it with two. Only the capital of such a text changes.
    if (strText.endsWith(QLatin1String("...")))
        return strText;
    // Removes one character at most, and only when it is a stop. A text that ends in anything
    // else, like "Unsupported display device", keeps its full length and has just its first letter
    // lowered.
    if (strText.endsWith(QLatin1Char('.')) || strText.endsWith(kIdeographicStop))
        strText.chop(1);
    return strText;
}
