#pragma once
// A fault the eye catches in a video window: a text over its picture that
// was written for another channel than the one it plays (an old camera's
// error staying over the next camera's video). One line per window found.
// For the smoke test and the visual check; the includer links the client.

#include "video/video_play.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

namespace PaneTexts {

inline QStringList Faults(const QWidget* pRoot)
{
    QStringList faults;
    if (!pRoot)
        return faults;
    for (const VideoPlay* pane : pRoot->findChildren<VideoPlay*>()) {
        if (!pane->isVisible() || pane->GetLabelText().isEmpty())
            continue;
        const CHN_ID written = pane->GetErrMsgChannel();
        const CHN_ID playing = pane->WindowChannel();
        if (written > 0 && written != playing)
            faults << QStringLiteral("window %1 shows \"%2\", written for channel %3, while it plays channel %4")
                          .arg(pane->GetPaneIndex() + 1)
                          .arg(pane->GetLabelText())
                          .arg(written)
                          .arg(playing);
    }
    return faults;
}

} // namespace PaneTexts
