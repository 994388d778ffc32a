#include "xerrors.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <atomic>

namespace XErrors {

namespace {
// The part of a resource id that names its client, and this client's value.
std::atomic<quint32> g_clientMask{0};
std::atomic<quint32> g_ownClient{0};

void LearnOwnClient(WId own)
{
    if (g_clientMask.load() == 0) {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(c))
            g_clientMask = ~xcb_get_setup(c)->resource_id_mask;
        xcb_disconnect(c);
    }
    g_ownClient = static_cast<quint32>(own) & g_clientMask.load();
}
} // namespace

bool IsReport(const QString& text)
{
    return text.contains(QLatin1String("XCB error")) || text.contains(QLatin1String("X Error"));
}

bool Flush(int nTimeoutMs)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // The server answers in order and Qt handles its answers in order: once
    // a window mapped after everything else is exposed, every error caused
    // before it has been reported. An override-redirect window, so that no
    // window manager places, activates or decorates it.
    QWidget probe(nullptr, Qt::ToolTip | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint);
    probe.setAttribute(Qt::WA_ShowWithoutActivating);
    probe.setGeometry(0, 0, 1, 1);
    probe.show();
    LearnOwnClient(probe.winId());
    const bool answered = QTest::qWaitForWindowExposed(&probe, nTimeoutMs);
    probe.hide();
    return answered;
}

QStringList WithoutOtherClients(const QStringList& texts)
{
    static const QRegularExpression kResource(QStringLiteral("resource id: (\\d+)"));
    const quint32 mask = g_clientMask.load();
    QStringList out;
    for (const QString& text : texts) {
        const QRegularExpressionMatch m = kResource.match(text);
        const quint32 resource = m.hasMatch() ? m.captured(1).toUInt() : 0;
        const bool otherClient = IsReport(text) && mask != 0 && resource != 0 && (resource & mask) != g_ownClient.load();
        if (!otherClient)
            out << text;
    }
    return out;
}

} // namespace XErrors
