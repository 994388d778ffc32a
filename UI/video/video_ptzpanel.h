#pragma once
// The floating PTZ panel a video window shows beside a pane: the window
// binds it to the pane's channel, places it and follows its signals. The PTZ
// page makes the real one (video_pagedialogs.h); without it the window
// keeps this inert one, which shows nothing.

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class VideoPtzPanel : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Binds the panel to a window; a channel without PTZ hides it.
    virtual void SetInfo(const QString& name, CHN_ID channel, int windowId, N_HWND handle);
    virtual void SetModeButtonVisible(bool bVisible);
    // Opened by the user from pFrom's window: the panel takes the keyboard,
    // and Escape in it gives the keyboard back there.
    virtual void TakeKeyboard(QWidget* pFrom);
    // The owner's older name for the same.
    void ShowPtzModeButton(bool bShow) { SetModeButtonVisible(bShow); }

    // Set while the owner shows the panel for a pane.
    bool m_bShown = false;
    // Index of the bound pane in its window manager.
    int nWndIndex = -1;

signals:
    void ptzClosed();
    void sizeChanged();
    void sigPtzSuspended(bool bSuspended);
    void sigSet3DStatus(bool bOn);
};
