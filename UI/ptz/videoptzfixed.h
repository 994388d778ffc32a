#pragma once
// The docked PTZ panel at the foot of the live page's left column: the
// second face of the floating PTZ panel, bound to the same window. It shows
// the channel it controls and switches back to the floating panel or
// closes. The steering, lens, 3D and auxiliary controls are the PTZ tools'
// own work; until they are built the docked panel carries the binding only.

#include "SvcTypes.h"

#include <QtWidgets/QFrame>

class QLabel;
class QPushButton;

class VideoPtzFixed : public QFrame
{
    Q_OBJECT
public:
    explicit VideoPtzFixed(QWidget* parent = nullptr);

    CHN_ID GetChnId() const { return m_lChnId; }
    QString GetTitle() const;
    bool Is3DOn() const { return m_b3D; }

    // Kept equal to the panel's visibility by the live page.
    bool m_bShown = false;

signals:
    // The user switched between floating (true) and docked (false).
    void sigSwitchPtzMode(bool bFloating);
    void sigCloseFixedPtz();
    void sigReleased();
    void sigBtnWatch_Clicked();

public slots:
    void slotSet3DState(bool bOn);
    void slotSetInfo(QString strTitle, CHN_ID lChnId, int nWndIndex, N_HWND hWnd);

private:
    QLabel* m_pTitle = nullptr;
    QPushButton* m_pMode = nullptr;
    QPushButton* m_pClose = nullptr;
    CHN_ID m_lChnId = -1;
    int m_nWndIndex = -1;
    N_HWND m_hWnd = nullptr;
    bool m_b3D = false;
};
