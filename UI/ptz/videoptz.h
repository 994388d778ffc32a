#pragma once
// The floating PTZ panel of a play area. This holds what the window managers
// rely on: the binding to one window and channel, the wanted flag, the close
// and dock / float buttons and their signals. The steering controls,
// presets and patrols are the PTZ tools' own work.

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

class VideoPtz : public QWidget
{
    Q_OBJECT
public:
    explicit VideoPtz(QWidget* parent = nullptr);

    // Binds the panel; a channel without PTZ hides it.
    void SetInfo(const QString& strTitle, CHN_ID lChnId, int nWndIndex, N_HWND hWnd);
    void ShowPtzModeButton(bool bShow);
    CHN_ID GetChnId() const { return lChnId; }
    QString GetTitle() const;

    // Set and read by the window manager.
    bool bWanted = false;
    int nWndIndex = -1;

signals:
    void ptzClosed();
    void sizeChanged();
    void sigPtzSuspended(bool bSuspended);
    void sigSet3DStatus(bool bOn);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnClose();
    void OnModeClicked();

private:
    QLabel* pTitle;
    QPushButton* btnPtzMode;
    QPushButton* btnClose;
    CHN_ID lChnId = -1;
    N_HWND hWnd = nullptr;
};
