#pragma once
// One pass-through card of the live page: the face snapshot beside the
// registered person's photo, camera, time, mask and temperature (in the
// colour of an alarm when the pass would raise one), and the person's name
// and library, or "Unknown" for a stranger.

#include "beans/Face.h"

#include <QtWidgets/QFrame>

class CPreventionParam;

class CustomLabel;
class QLabel;
class QPushButton;

class AccessSnapInfoShow : public QFrame
{
    Q_OBJECT
public:
    explicit AccessSnapInfoShow(QWidget* parent = nullptr);

    void SetSnapInfo(const CFaceRecordLogInfo& oInfo, bool bHideAdd);
    void SetTempUnit(bool bCentigrade);

    const CFaceRecordLogInfo& Record() const { return m_oInfo; }
    QLabel* TemperatureLabel() const { return m_pTemp; }
    QLabel* MaskLabel() const { return m_pMask; }
    QLabel* NameLabel() const { return m_pName; }
    QLabel* LibraryLabel() const { return m_pLib; }
    CustomLabel* SnapLabel() const { return m_pSnap; }

    // Whether a pass raises the pass-through alarm under the epidemic
    // settings (the threshold in their unit; a threshold that is not a
    // number raises none).
    static bool IsAlarm(const CFaceRecordLogInfo& oInfo, const CPreventionParam& oParam);

signals:
    void sigShowSnapDetail(COMMON_ID lRecordId);
    void sigPlayLive(CHN_ID lChnId, int nStream);
    void sigSelChn(CHN_ID lChnId);
    void sigBtnAddFaceToLibClick(CFaceInfo& oFace);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    void ShowTemperature();

    CFaceRecordLogInfo m_oInfo;
    bool m_bCentigrade = true;
    bool m_bAlarmTemp = false;
    CustomLabel* m_pSnap = nullptr;
    QLabel* m_pPhoto = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pLib = nullptr;
    QLabel* m_pCamera = nullptr;
    QLabel* m_pTime = nullptr;
    QLabel* m_pMask = nullptr;
    QLabel* m_pTemp = nullptr;
    QPushButton* m_pLive = nullptr;
};
