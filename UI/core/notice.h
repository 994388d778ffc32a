#pragma once
// Core code tells the user of an outcome without knowing the window that
// shows it: the notification window installs itself as the sink when it is
// linked in (widgets/pop_info.cpp). Until then, or without one, notes are
// only logged.

#include "core/message_kinds.h"

#include <QtCore/QString>

using NoticeSink = void (*)(MessageKind eKind, const QString& strText);

// Answers the sink it replaces, so that a watcher (a test) can pass notes on.
NoticeSink SetNoticeSink(NoticeSink pSink);
// GUI thread only, like the window it reaches.
void ShowNotice(MessageKind eKind, const QString& strText);
