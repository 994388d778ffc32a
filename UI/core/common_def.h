#pragma once
// Constants shared by every source file: fixed colours of widgets that paint
// themselves without the style table, the device-type sets that filter device
// trees, and a number-to-text helper. They never change with the theme.

#include <QtCore/QSet>
#include <QtGui/QColor>

#include <string>

// HV-family device status table.
inline const QColor CLR_ROW_CURRENT{0x4F, 0x63, 0x81};
inline const QColor CLR_ROW_HOVER{0x5A, 0x70, 0x91};
inline const QColor CLR_ROW_NORMAL{0x40, 0x4D, 0x61};
inline const QColor CLR_TEXT_LIGHT{0xFF, 0xFF, 0xFF};
inline const QColor CLR_TEXT_DIM{0x93, 0x9F, 0xB1};
inline const QColor CLR_GRID_LINE{0x26, 0x30, 0x40};

// Face monitoring task tables and marked cells.
inline const QColor CLR_ROW_FLAGGED{0x25, 0x2F, 0x3F};
inline const QColor CLR_ROW_PLAIN{0xF0, 0xF0, 0xF0};
inline const QColor CLR_CELL_SELECTED{0x50, 0x98, 0xE0};

// Video wall canvas.
inline const QColor CLR_WALL_OUTLINE{0x64, 0x64, 0x64};
inline const QColor CLR_WALL_GRID{0x00, 0x00, 0x00};
inline const QColor CLR_WALL_FILL{0x00, 0x00, 0x00};
inline const QColor CLR_WALL_PEN{0x00, 0x00, 0x00};
inline const QColor CLR_WALL_BORDER{0xA6, 0xA6, 0xA6};
inline const QColor CLR_WALL_BORDER_ALT{0xA6, 0xA6, 0xA6};
inline const QColor CLR_WALL_LABEL_TEXT{0xFF, 0xFF, 0xFF};
inline const QColor CLR_WALL_LABEL_BG{0x44, 0x44, 0x44};
inline const QColor CLR_WALL_BLANK{0x00, 0x00, 0x00};

// Invisible pen of the real-time people-counting chart.
inline const QColor CLR_TRANSPARENT{0x00, 0x00, 0x00, 0x00};

// Disk usage bar of the device list.
inline const QColor CLR_DISK_BACK{0xE1, 0xE1, 0xE1};
inline const QColor CLR_DISK_PART1{0xFF, 0x00, 0x00};
inline const QColor CLR_DISK_PART2{0x00, 0x00, 0xFF};
inline const QColor CLR_DISK_PART3{0x00, 0xFF, 0x00};

// Recording file tree of the playback page.
inline const QColor CLR_FILE_ROW_SELECTED{0xB6, 0xD9, 0xE9};
inline const QColor CLR_FILE_ROW_HOVER{0xD4, 0xEA, 0xF4};
inline const QColor CLR_FILE_ROW_NORMAL{0xF4, 0xF5, 0xF7};
inline const QColor CLR_FILE_ROW_LINE{0xD5, 0xD9, 0xDC};
inline const QColor CLR_FILE_ROW_TEXT{0x00, 0x00, 0x00};
inline const QColor CLR_FILE_HEADER_FILL{0xDC, 0xE1, 0xE4};
inline const QColor CLR_FILE_HEADER_TEXT{0x3F, 0x44, 0x47};
inline const QColor CLR_FILE_HEADER_LINE{0xB2, 0xB6, 0xB9};

// Recording tag list.
inline const QColor CLR_TAG_TEXT_CURRENT{0xFF, 0xFF, 0xFF};
inline const QColor CLR_TAG_TEXT_MARKED{0xC9, 0xE2, 0xFE};
inline const QColor CLR_TAG_TEXT_NORMAL{0x99, 0x99, 0x99};

// Custom layout editor.
inline const QColor CLR_LAYOUT_SELECTED{0xFF, 0x99, 0x33};
inline const QColor CLR_LAYOUT_GRID{0x99, 0x5C, 0x1F};
inline const QColor CLR_LAYOUT_MARK{0xFF, 0xFF, 0xFF};

inline const QColor CLR_LINK_PICTURE_BG{0x0F, 0x17, 0x21};
inline const QColor CLR_LED_GRID{0x3E, 0x3E, 0x3E};
inline const QColor CLR_TARGET_FRAME{0xFF, 0x00, 0x00};

// Device type codes of the service library, by the trees that show them.
inline const QSet<int> DEV_TYPE_SET_A{1, 2, 4, 8, 16, 64, 128, 256,
                                      512, 1024, 2048, 4096, 8192, 12288, 36868, 36869};
inline const QSet<int> DEV_TYPE_SET_B{1, 2, 16, 256, 1024, 2048, 36868, 36869};
inline const QSet<int> DEV_TYPE_SET_C = QSet<int>(DEV_TYPE_SET_A) << 32;

// Decimal text of a number, as the service library takes numbers in text fields.
inline std::string ToStdString(int nValue)
{
    return std::to_string(nValue);
}
