#include "logintest.h"
#include "testmain.h"

#include "mainwindow/frame.h"
#include "recplan/recplanform.h"

#include <QtCore/QPointer>

using namespace LoginTest;

namespace UnsavedChanges {

bool MainShownAfterLogin(LoginDlg* dlg)
{
    return QTest::qWaitFor([dlg] { return dlg->MainWindow() && dlg->MainWindow()->isVisible() && !dlg->Progress()->isVisible(); },
                           10000 * TestEnv::kSlowFactor);
}

const char* const kScheduleQuestion = "The recording schedule has been changed. Save the settings?";

long long Camera()
{
    return TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
}

CLocalRecordPlanBean StoredPlan()
{
    CLocalRecordPlanBean plan;
    if (const int rc = Svc()->CameraGetLocalRecordPlan(Camera(), plan); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("CameraGetLocalRecordPlan answered %1").arg(rc)), __FILE__, __LINE__);
    return plan;
}

// The entries of the schedule's saves, newest first: user and result.
QList<QPair<QString, int>> ScheduleSaves()
{
    unsigned int count = 0;
    std::list<CLogBean> logs;
    QList<QPair<QString, int>> saves;
    if (Svc()->LogQueryElement("", count) != 0 || Svc()->LogGetElement(0, 0, logs) != 0)
        return saves;
    for (const CLogBean& log : logs)
        if (log.strParam1.find("recording schedule of a camera") == 0)
            saves << qMakePair(QString::fromStdString(log.strUserName), log.nResult);
    return saves;
}

} // namespace UnsavedChanges

using namespace UnsavedChanges;

// A question about unsaved changes is asked of the user who made them, while
// his session is open: at his switch of user or exit, never at the next
// user's login, and nothing of his is saved under another session.
class TestUnsavedChanges : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    // Logs in as the user and leaves the schedule page holding an unsaved
    // change: the camera's plan switched off.
    RecPlanForm* EditScheduleAs(const char* szUser)
    {
        TypeAndLogin(m_dlg, QString::fromLatin1(szUser), PasswordOf(szUser));
        if (!MainShownAfterLogin(m_dlg))
            return nullptr;
        auto* page = qobject_cast<RecPlanForm*>(m_dlg->MainWindow()->Page(TAB_PAGE_RECORD_PLAN));
        if (!page)
            return nullptr;
        page->LoadCamera(Camera());
        if (!page->EnableCheck()->IsChecked())
            return nullptr;
        page->EnableCheck()->SetChecked(false);
        QMetaObject::invokeMethod(page, "on_openCheckBox_clicked");
        m_boxes.texts.clear();
        return page;
    }

private slots:
    void init()
    {
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        m_boxes.nAnswer = 1;
        m_boxes.Install();
    }
    void cleanupTestCase() { LoginDlg::DeleteInstance(); }

    // Yes saves under the session that made the change, No drops it; either
    // way the next user's login asks nothing and saves nothing.
    void askedAtTheSwitchOfTheUserWhoChanged_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes") << 1 << true;
        QTest::newRow("no") << 0 << false;
    }
    void askedAtTheSwitchOfTheUserWhoChanged()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        RecPlanForm* page = EditScheduleAs("manager");
        QVERIFY(page);
        m_boxes.nAnswer = answer;

        QPointer<Frame> frame = m_dlg->MainWindow();
        frame->OnSwitchUser();
        // Asked before the session ended, of the manager.
        QCOMPARE(m_boxes.texts, QStringList{QString::fromLatin1(kScheduleQuestion)});
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(StoredPlan().nEnable, saved ? 0 : 1);
        QCOMPARE(ScheduleSaves().size(), saved ? 1 : 0);
        if (saved)
            QCOMPARE(ScheduleSaves().first(), qMakePair(QStringLiteral("manager"), 0));

        // The administrator's login runs to the end without a question.
        m_boxes.nAnswer = 1;
        m_boxes.texts.clear();
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QVERIFY(MainShownAfterLogin(m_dlg));
        QVERIFY2(m_boxes.texts.isEmpty(), qPrintable(m_boxes.texts.join(QLatin1Char('|'))));
        QCOMPARE(ScheduleSaves().size(), saved ? 1 : 0);
        QCOMPARE(StoredPlan().nEnable, saved ? 0 : 1);
    }

    // A session the service ended (forced logout) can save nothing: the
    // change is dropped, and the next login neither asks nor saves it.
    void droppedWhenTheServiceEndedTheSession()
    {
        RecPlanForm* page = EditScheduleAs("manager");
        QVERIFY(page);
        SimControl::ForceLogout(0);
        QVERIFY(QTest::qWaitFor([this] { return m_dlg->LoginMode() == 4 && m_dlg->isVisible(); }, 10000 * TestEnv::kSlowFactor));
        QVERIFY(QTest::qWaitFor([this] { return !m_dlg->MainWindow()->isVisible(); }, 10000 * TestEnv::kSlowFactor));
        m_boxes.texts.clear();
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QVERIFY(MainShownAfterLogin(m_dlg));
        QVERIFY2(m_boxes.texts.isEmpty(), qPrintable(m_boxes.texts.join(QLatin1Char('|'))));
        QVERIFY(ScheduleSaves().isEmpty());
        QCOMPARE(StoredPlan().nEnable, 1);
        QCOMPARE(page->CurrentCamera(), -1LL);
    }
};

CORVANE_TEST(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
