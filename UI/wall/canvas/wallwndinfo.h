#pragma once
// "Window Info": the decoding state of one pane of a wall window as the
// decoder reports it (ids, task, stream state, the devices and channel it
// joins, ports, protocol, formats, frame rate, resolution, packet loss).
// "Refresh" reads it again; a window running a sequence picks the pane.

#include "framework/dialogex.h"

#include "beans/Wall.h"

#include <QtCore/QMap>

class QComboBox;
class QLabel;

class WallWndInfo : public DialogEx
{
    Q_OBJECT
public:
    WallWndInfo(WALL_ID lWallId, const CVideoWallSceneSubWndInfo& oSubWnd, const CVideoWallWndDeCodeInfo& oDecodeInfo,
                const CVideoWallSceneWndBean& oWnd, QWidget* parent = nullptr);
    ~WallWndInfo() override;

    void ShowDecodeInfo(const CVideoWallWndDeCodeInfo& oInfo);
    void ClearInfo();
    // The value label of a field by its form name ("lTaskID", ...).
    QLabel* Value(const char* szName) const { return m_mapValue.value(QLatin1String(szName)); }
    QComboBox* PaneChoice() const { return m_pCombo; }
    static QString StreamStatusText(int nStatus);

public slots:
    void OnRefresh();
    void OnCurIndexChanged(int nIndex);

private:
    QLabel* AddValue(const char* szName, QWidget* parent);

    WALL_ID m_lWallId = 0;
    CVideoWallSceneWndBean m_oWnd;
    CVideoWallSceneSubWndInfo m_oSubWnd;
    CVideoWallWndDeCodeInfo m_oDecodeInfo;
    QMap<QString, QLabel*> m_mapValue;
    QComboBox* m_pCombo = nullptr;
};
