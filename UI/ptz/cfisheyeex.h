#pragma once
// The fisheye panel of a play area. This holds what the window managers rely
// on: the window it serves, the wanted flag, the mount and view modes and the
// signal that asks the window to apply them. Dewarping itself is the
// service's; the panel's further controls are the PTZ tools' own work.

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class QButtonGroup;
class QLabel;

class CFisheyeEx : public QWidget
{
    Q_OBJECT
public:
    explicit CFisheyeEx(QWidget* parent = nullptr);

    void SetFixPtzMode(FISHEYE_FIX_MODE_E enFix, FISHEYE_PTZ_MODE_E enPtz);
    void SetWndInfo(int nIndex, const QString& strName);
    FISHEYE_FIX_MODE_E GetFixMode() const { return enFixMode; }
    FISHEYE_PTZ_MODE_E GetPtzMode() const { return enPtzMode; }
    QString GetTitle() const;

    bool bWanted = false;
    int nWndIndex = -1;

signals:
    void fisheye_fixptzmode(int nWndIndex, FISHEYE_FIX_MODE_E enFix, FISHEYE_PTZ_MODE_E enPtz, bool bFisheye);

private slots:
    void OnModeClicked(int nId);

private:
    QLabel* pTitle;
    QButtonGroup* pModes;
    FISHEYE_FIX_MODE_E enFixMode = static_cast<FISHEYE_FIX_MODE_E>(0);
    FISHEYE_PTZ_MODE_E enPtzMode = static_cast<FISHEYE_PTZ_MODE_E>(0);
};
