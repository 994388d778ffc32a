#pragma once

// Helpers shared by the device tests (one batch of the unity build).

#include "answermodal.h"
#include "testcodes.h"
#include "testenv.h"

#include "widgets/pop_info.h"
#include "framework/mymessagbox.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <functional>
#include <list>

namespace DevTest {

inline CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

inline QString Ini()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

inline int DeviceCount(tagDeviceType nDevType)
{
    std::list<long long> ids;
    if (const int rc = svc()->DevGetDeviceList(nDevType, ids); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("DevGetDeviceList answered %1").arg(rc)), __FILE__, __LINE__);
    return static_cast<int>(ids.size());
}

// Brings the site to nCount devices of a kind: the newest beyond it are
// deleted (the site seeds some kinds), the i-th missing one is added as
// make(i) builds it.
inline void FillTo(tagDeviceType nDevType, int nCount, const std::function<CDeviceBean(int)>& make)
{
    std::list<long long> ids;
    QCOMPARE(svc()->DevGetDeviceList(nDevType, ids), 0);
    while (static_cast<int>(ids.size()) > nCount) {
        QCOMPARE(svc()->DevDelElement(ids.back()), 0);
        ids.pop_back();
    }
    for (int i = DeviceCount(nDevType); i < nCount; ++i) {
        CDeviceBean dev = make(i);
        if (dev.nPort == 0)
            dev.nPort = 80; // the service takes no port for a default
        QCOMPARE(svc()->DevAddElement(dev, -1), 0);
    }
}

// Whether a pop-up showed the text; the pop-up elides a long text at its
// right end.
inline bool PopShown(const QStringList& listShown, const QString& strText)
{
    for (const QString& shown : listShown)
        if (shown == strText || (shown.endsWith(QChar(0x2026)) && strText.startsWith(shown.chopped(1))))
            return true;
    return false;
}

// The frame of a device page test. Its slots call these: initTestCase
// CatchPops, cleanupTestCase ReleasePops, init QVERIFY(StartFresh()),
// cleanup ClearTestState. Pop-ups are caught as texts against a host window,
// questions are answered "Yes", and every test starts on a fresh service as
// admin (the rows of a function that changes nothing may share one), without
// config.ini, faults or right overrides.
class PageFixture : public QObject
{
protected:
    QStringList m_popTexts;
    QWidget m_host;
    QByteArray m_siteOfRows;

    bool Popped(const QString& text) const { return PopShown(m_popTexts, text); }

    void CatchPops()
    {
        PopInfo::GetInstance()->SetIntervalForTest(5);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_popTexts << msg.strText; });
    }
    void ReleasePops()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
        MyMessagBox::SetTestResponder(nullptr);
    }
    // False, with the failure recorded, when the service could not be reset.
    bool StartFresh()
    {
        ClearTestState();
        m_siteOfRows.clear();
        [] {
            QCOMPARE(TestEnv::FreshService(), 0);
            QCOMPARE(TestEnv::Login("admin"), 0);
        }();
        if (QTest::currentTestFailed())
            return false;
        StartRow();
        return true;
    }
    // For a function whose rows change nothing on the site (each row checks
    // that): its rows share the site its first row started; the rest starts
    // fresh for every row.
    bool StartFreshPerFunction()
    {
        const QByteArray function = QTest::currentTestFunction();
        if (m_siteOfRows == function) {
            ClearTestState();
            StartRow();
            return true;
        }
        if (!StartFresh())
            return false;
        m_siteOfRows = function;
        return true;
    }
    void StartRow()
    {
        QFile::remove(Ini());
        m_popTexts.clear();
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    }
    void ClearTestState()
    {
        SimControl::ClearFaults();
        SimControl::ClearPermissionOverrides();
        MyMessagBox::SetTestResponder(nullptr);
    }
};

} // namespace DevTest
