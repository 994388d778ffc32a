/*
 * Holds one sink pointer for the whole process; ShowNotice calls it, or logs the text while it is
 * null.
 */
#include "core/notice.h"

#include "core/syslog.h"

namespace {
NoticeSink g_sink = nullptr;
}

NoticeSink SetNoticeSink(NoticeSink pSink)
{
    NoticeSink previous = g_sink;
    g_sink = pSink;
    return previous;
}

void ShowNotice(MessageKind eKind, const QString& strText)
{
    if (g_sink)
        g_sink(eKind, strText);
    else
        SYS_LOG_AT(LOG_LEVEL_INVALID, "UI/notice", __LINE__, strText);
}
