#pragma once
// The state of the wall window taken over by alarms, kept in an ini file in
// the data folder so that it survives a restart: which window of which wall
// is the alarming window, whether an alarm occupies it, and what it showed
// before (layout, window sequence, the channel of each pane).
//
// The file is kept per server and user ("AlarmLinkJn-<key>.ini", the key a
// hash of the session's server, port and user): one operator's alarming
// window is not another's. GetInstance follows the session that is logged
// in; without one it uses "AlarmLinkJn.ini".
//
// The fields are read and set on the GUI thread; loads and saves take the
// state mutex.

#include "beans/Wall.h"

#include <QtCore/QMutex>
#include <QtCore/QString>

#include <map>
#include <string>

class QSettings;

// An ini file holding part of the client's state, saved and loaded by section.
class CIniFlieCfgBase
{
public:
    CIniFlieCfgBase() = default;
    virtual ~CIniFlieCfgBase();
    CIniFlieCfgBase(const CIniFlieCfgBase&) = delete;
    CIniFlieCfgBase& operator=(const CIniFlieCfgBase&) = delete;

    virtual void SaveIni(int nSection) = 0;
    virtual void LoadIni(int nSection) = 0;

protected:
    QString m_strFilePath;
    QSettings* m_pSettings = nullptr;
};

class CAlarmJNWallIni : public CIniFlieCfgBase
{
public:
    enum
    {
        SectionAlarm = 0,
        SectionWallInfo = 1,
        SectionPatrol = 2,
        SectionPanes = 3,
        SectionAll = 4
    };

    // The state of the session logged in now (created on first use).
    static CAlarmJNWallIni* GetInstance();
    // The file of a session; an empty user gives the file used without one.
    static QString FilePathFor(const std::string& strServer, int nPort, const std::string& strUser);

    void SaveIni(int nSection) override;
    void LoadIni(int nSection) override;
    // Back to the defaults, and everything saved.
    void Reset();
    QString FilePath() const { return m_strFilePath; }

    bool IsAlarming = false;
    int TaskNo = -1;
    CHVWndIniInfo wallInfo;
    int GroupId = -1;
    std::map<int, CVideoWallSceneSubWndInfo> panes;

private:
    CAlarmJNWallIni() = default;
    void Open(const QString& strPath);
    void SetDefaults();

    QMutex m_mutex;
};
