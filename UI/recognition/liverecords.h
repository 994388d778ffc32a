#pragma once
// What the live record lists of the face and vehicle tabs share: the
// cameras whose records the "Current" camera filter keeps are the ones the
// service delivers live records of to the tab's playing windows.

#include "SvcTypes.h"

#include <QtCore/QList>

namespace LiveRecords {

// A window of the tab started (live) or stopped (idle) playing: its channel
// is subscribed or unsubscribed for live records of that kind. True when the
// subscriptions changed and could be read; listChn then holds them.
bool FollowPlay(tagSmartSubscribeInfo eKind, VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd, QList<CHN_ID>& listChn);

// The records of the channels listed, in their order.
template <class Record>
QList<Record> OfChannels(const QList<Record>& list, const QList<CHN_ID>& listChn, CHN_ID Record::*pChannel)
{
    QList<Record> out;
    for (const Record& r : list)
        if (listChn.contains(r.*pChannel))
            out.append(r);
    return out;
}

} // namespace LiveRecords
