#pragma once
// The small frameless pop-up that plays a channel live beside the pointer
// while it rests on a channel's hover buttons in the wall channel tree.
// It plays the sub-stream: a 280 x 160 glimpse needs no main stream.

#include <QtWidgets/QDialog>

#include "SvcTypes.h"

class VideoPlay;

class PreviewWidget : public QDialog
{
    Q_OBJECT
public:
    // The flags are the pop-up's for good: set before its children, so that
    // none of them is styled again for a change of window.
    explicit PreviewWidget(QWidget* parent = nullptr, Qt::WindowFlags eFlags = Qt::FramelessWindowHint);
    ~PreviewWidget() override;

    // Nothing plays while the stop flag is set.
    void PlayChannel(CHN_ID lChnId);
    void SetStopped(bool bStopped) { m_bStopped = bStopped; }
    bool IsStopped() const { return m_bStopped; }
    VideoPlay* Video() const { return m_pVideo; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    VideoPlay* m_pVideo = nullptr;
    bool m_bStopped = true;
};
