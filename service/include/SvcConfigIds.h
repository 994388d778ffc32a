#pragma once
// Configuration record ids (GetSysConfig / SetSysConfig / ResetSysConfig), the
// one place for these numbers: the store keys records by them and every page
// reads and writes through them. Each comment names the record type passed.

enum tagSysConfigId
{
    SYS_CFG_VIDEO = 0,             // CVideoParam
    SYS_CFG_AUDIO = 1,             // audio settings
    SYS_CFG_SNAPSHOT = 2,          // CSnapshotParam
    SYS_CFG_RECORD = 3,            // CRecordParam
    SYS_CFG_STARTUP = 100,         // CStartupParam (written after every login)
    SYS_CFG_LOG = 102,             // CLogParam
    SYS_CFG_ALARM = 200,           // CAlarmParam
    SYS_CFG_SERVICE = 201,         // CServiceParam
    SYS_CFG_EMAIL = 202,           // CEmailParam
    SYS_CFG_PREVENTION = 203,      // CPreventionParam (a change is reported as event 91)
    SYS_CFG_FACE_ATTRIBUTES = 204, // CAttributeParam
    SYS_CFG_CUSTOMIZED = 900,      // CCustomizedInfo, read only
    SYS_CFG_LANGUAGE = 901,        // std::string, the language code in UTF-8
    SYS_CFG_WALL = 1000,           // CWallParam
    SYS_CFG_THEME = 1100,          // int: 0 light, 1 dark
    SYS_CFG_MAIN_COLOR = 1101      // CCustomMainColor, describes the theme stored in SYS_CFG_THEME
};
typedef enum tagSysConfigId SYS_CONFIG_ID_E;
