#include "logintest.h"
#include "testmain.h"

#include "../playback/playbackday.h"

#include "alarms/alarmrecord_history.h"
#include "alarms/alarmrecord_historyrecordinfo.h"
#include "alarms/alarmrecordform.h"
#include "download/multidownloadwindow.h"
#include "face/face_recordbase.h"
#include "face/face_recordpassing.h"
#include "face/faceform.h"
#include "framework/customtablewdt.h"
#include "framework/recordkit.h"
#include "framework/commonpagewdt.h"
#include "framework/treemodel.h"
#include "mainwindow/frame.h"
#include "mainwindow/framestatue.h"
#include "playback/playbackform.h"
#include "playback/playbacktimelineform.h"
#include "vehicle/vehicle_recordsearch.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/pictablewidget.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableWidget>

using namespace LoginTest;

namespace {

const int kAnswerDelayMs = 1500;

bool AnswersSessionShown(LoginDlg* dlg)
{
    return QTest::qWaitFor([dlg] { return dlg->MainWindow() && dlg->MainWindow()->isVisible() && !dlg->Progress()->isVisible(); },
                           10000 * TestEnv::kSlowFactor);
}

CHN_ID FirstCameraOf(const char* szDevice)
{
    return TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 0, 1);
}

// The operation-log entries of a user other than its logins and logouts,
// each "text code: first parameter".
QStringList AnswerEntriesOf(const QString& user)
{
    QStringList found;
    unsigned int count = 0;
    std::list<CLogBean> logs;
    if (Svc()->LogQueryElement("", count) != 0 || Svc()->LogGetElement(0, count, logs) != 0)
        return {QStringLiteral("(log not read)")};
    for (const CLogBean& log : logs)
        if (QString::fromStdString(log.strUserName) == user && log.nLogTextCode > 2)
            found << QStringLiteral("%1: %2").arg(log.nLogTextCode).arg(QString::fromStdString(log.strParam1));
    return found;
}

QList<int> AnswerCodesOf(const std::string& op)
{
    QList<int> codes;
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        if (call.strOp == op)
            codes << call.nCode;
    return codes;
}

} // namespace

// A session's end drops whatever its user had in flight: a search the
// service still answers, the queued requests of its video windows, the
// answers its pages' workers bring back. The next user is shown none of it
// (no result, no note), and nothing is done or logged in their name. What
// the last user ticked or found leaves no mark on the next one's forms
// either: no check marks, no count on a paging bar.
class TestSessionAnswers : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    Frame* Main() const { return m_dlg->MainWindow(); }

    void LogIn(const QString& user)
    {
        TypeAndLogin(m_dlg, user, PasswordOf(user.toLatin1().constData()));
        QVERIFY(AnswersSessionShown(m_dlg));
    }

    // The server ends the session; the next user logs in as soon as the
    // login is offered.
    void ForcedOutThenLogIn(const QString& next)
    {
        SimControl::ForceLogout(3);
        QTRY_VERIFY_WITH_TIMEOUT(m_dlg->isVisible() && m_dlg->LoginMode() == 4, 10000 * TestEnv::kSlowFactor);
        LogIn(next);
    }

    template <class P>
    P* OpenPage(TAB_PAGE_E id)
    {
        Main()->OpenTab(id);
        return qobject_cast<P*>(Main()->Page(id));
    }

private slots:
    void init()
    {
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        m_boxes.nAnswer = 1;
        m_boxes.Install();
    }
    void cleanup() { SimControl::ClearFaults(); }
    void cleanupTestCase() { LoginDlg::DeleteInstance(); }

    // Manager ticks Lobby PTZ Dome and searches; the session ends while the
    // service still searches, and admin logs in. Admin's own search on the
    // same window comes after whatever the old request could still have
    // said, so its answer proves that nothing of manager's arrived.
    void playbackSearchInFlightShowsTheNextUserNothing()
    {
        LogIn(QStringLiteral("manager"));
        auto* page = OpenPage<PlayBackForm>(TAB_PAGE_PLAYBACK);
        QVERIFY(page);
        const QDate day = QDate::currentDate().addDays(-1);
        ChoosePlaybackDay(*page, day);
        const CHN_ID lobby = FirstCameraOf("Lobby PTZ Dome");
        page->SetCheckedChnList({lobby});
        SimControl::Delay("AvSearchRecord", kAnswerDelayMs);
        SimControl::ClearCallLog();
        page->GetQueryButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::WaitDelayed("AvSearchRecord", 1, 0), 5000);

        ForcedOutThenLogIn(QStringLiteral("admin"));
        QVERIFY(page == Main()->Page(TAB_PAGE_PLAYBACK)); // the page stays, with nothing of manager's
        QVERIFY(page->GetCheckedChannels().isEmpty());
        // What was in flight at the logout answers first, refused (a source
        // the worker had not yet asked for may follow: its answer is dropped).
        // The call log has it once the call returns, a while after it left
        // its latency.
        QTRY_VERIFY_WITH_TIMEOUT(!AnswerCodesOf("AvSearchRecord").isEmpty(), 5000 + kAnswerDelayMs);
        QCOMPARE(AnswerCodesOf("AvSearchRecord").first(), 2022);
        SimControl::ClearFaults();

        Main()->OpenTab(TAB_PAGE_PLAYBACK);
        ChoosePlaybackDay(*page, day);
        const CHN_ID counter = FirstCameraOf("Entrance Counter");
        page->SetCheckedChnList({counter});
        page->GetQueryButton()->click();
        PlayBackTimelineForm* timeline = page->GetTimeline();
        QTRY_VERIFY_WITH_TIMEOUT(!timeline->GetRecords().isEmpty(), 10000);
        QCOMPARE(timeline->GetChnId(), counter);
        VideoPlay* pane = page->GetVideoManager()->GetPane(0);
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlayStatus().nPlayType, int(VIDEO_PLAY_TYPE_PLAYBACK), 10000);
        QCOMPARE(pane->GetPlayStatus().lChnId, counter);
        // Admin's own play is logged as its call returns, after the pane
        // already plays: the marker that what came before it is logged too.
        QTRY_VERIFY_WITH_TIMEOUT(!AnswerEntriesOf(QStringLiteral("admin")).filter(QRegularExpression(QStringLiteral("^45: "))).isEmpty(), 10000);
        for (const QString& entry : AnswerEntriesOf(QStringLiteral("admin")))
            QVERIFY2(!entry.contains(QLatin1String("Lobby PTZ Dome")), qPrintable(entry));
        QCOMPARE(AnswerEntriesOf(QStringLiteral("manager")).filter(QStringLiteral("Lobby PTZ Dome")), QStringList());
        QCOMPARE(m_boxes.texts, QStringList{QStringLiteral("Disconnected from server. Please log in again.")});
    }

    // The record kit's worker (vehicle and face records, the download
    // window's recordings, history alarms): the answer of the ended session
    // is dropped, says nothing, and names nobody.
    void pageSearchesInFlightShowTheNextUserNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("vehicle records, from their worker") << "vehicle";
        QTest::newRow("face records, from their worker") << "face";
        QTest::newRow("download window, from its worker") << "download";
        QTest::newRow("history alarms, from their worker") << "alarms";
    }
    void pageSearchesInFlightShowTheNextUserNothing()
    {
        QFETCH(QString, page);
        LogIn(QStringLiteral("admin"));
        for (int i = 0; i < 3; ++i)
            QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, FirstCameraOf("Lobby PTZ Dome"), 1) > 0);
        SimControl::ClearCallLog();
        if (page == QLatin1String("vehicle")) {
            auto* form = OpenPage<PageForm>(TAB_PAGE_VEHICLE);
            QVERIFY(form);
            auto* records = form->findChild<VehicleRecordPassing*>();
            QVERIFY(records);
            records->StartEdit()->setDateTime(QDateTime::currentDateTime().addDays(-3));
            records->EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(60));
            SimControl::Delay("VehicleRecordGetElement", kAnswerDelayMs);
            records->SearchButton()->click();
            QTRY_VERIFY_WITH_TIMEOUT(SimControl::WaitDelayed("VehicleRecordGetElement", 1, 0), 5000);
            ForcedOutThenLogIn(QStringLiteral("operator"));
            QTRY_VERIFY_WITH_TIMEOUT(!records->IsQuerying(), 5000 + kAnswerDelayMs);
            QCOMPARE(AnswerCodesOf("VehicleRecordGetElement"), QList<int>{2022});
            QVERIFY(records->Records().isEmpty());
            QCOMPARE(records->Table()->rowCount(), 0);
        } else if (page == QLatin1String("face")) {
            auto* form = OpenPage<FaceForm>(TAB_PAGE_FACE);
            QVERIFY(form);
            QTRY_VERIFY(form->PassRecordsPage());
            FaceRecordPassing* records = form->PassRecordsPage();
            TreeModel* model = records->Panel()->GetModel();
            QList<TreeItem*> items;
            model->GetChildItems(nullptr, items);
            QVERIFY(!items.isEmpty());
            model->setData(model->IndexOf(items.first()), Qt::Checked, Qt::CheckStateRole);
            records->TimeRange()->SetTimeRange(QDateTime::currentDateTime().addDays(-7), QDateTime::currentDateTime().addSecs(60));
            SimControl::Delay("FaceAlarmGetElement", kAnswerDelayMs);
            records->on_queryBtn_clicked();
            QTRY_VERIFY_WITH_TIMEOUT(SimControl::WaitDelayed("FaceAlarmGetElement", 1, 0), 5000);
            ForcedOutThenLogIn(QStringLiteral("operator"));
            QVERIFY(!records->IsQuerying());
            QTRY_VERIFY_WITH_TIMEOUT(!RecordKit::Searching(records), 5000 + kAnswerDelayMs);
            QCOMPARE(AnswerCodesOf("FaceAlarmGetElement"), QList<int>{2022});
            QVERIFY(records->Records().isEmpty());
            QCOMPARE(records->Table()->rowCount(), 0);
            QCOMPARE(records->Total(), 0u);
        } else if (page == QLatin1String("download")) {
            FrameStatue* status = Main()->StatusBar();
            status->DownloadButton()->click();
            MultiDownloadWindow* window = status->GetDownloadWindow();
            QVERIFY(window && window->isVisible());
            const DEV_ID nvr = TestEnv::DeviceId("NVR Building A");
            window->ChannelTree()->SetCheckedList({TestEnv::ChannelId(nvr, 0, 1), TestEnv::ChannelId(nvr, 0, 2)}, 3);
            const QDate yesterday = QDate::currentDate().addDays(-1);
            window->StartEdit()->setDateTime(QDateTime(yesterday, QTime(0, 0)));
            window->EndEdit()->setDateTime(QDateTime(yesterday, QTime(23, 59, 59)));
            SimControl::Delay("AvSearchRecord", kAnswerDelayMs);
            window->SearchButton()->click();
            QTRY_VERIFY_WITH_TIMEOUT(SimControl::WaitDelayed("AvSearchRecord", 1, 0), 5000);
            ForcedOutThenLogIn(QStringLiteral("operator"));
            QTRY_VERIFY_WITH_TIMEOUT(!window->IsSearching(), 5000 + kAnswerDelayMs);
            // The second channel is not searched for anyone.
            QCOMPARE(AnswerCodesOf("AvSearchRecord"), QList<int>{2022});
            QVERIFY(window->Results().empty());
            QCOMPARE(window->FileTable()->rowCount(), 0);
            QVERIFY(!window->RangeShown());
        } else {
            auto* form = OpenPage<AlarmRecordForm>(TAB_PAGE_ALARM_RECORD);
            QVERIFY(form);
            AlarmRecordHistory* history = form->History();
            form->SetCurrentTab(1);
            history->TimeRange()->SetTimeRange(QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addSecs(60));
            SimControl::Delay("AlarmQueryElement", kAnswerDelayMs);
            history->SearchButton()->click();
            QTRY_VERIFY_WITH_TIMEOUT(SimControl::WaitDelayed("AlarmQueryElement", 1, 0), 5000);
            ForcedOutThenLogIn(QStringLiteral("operator"));
            QTRY_VERIFY_WITH_TIMEOUT(!RecordKit::Searching(history->Table()), 5000 + kAnswerDelayMs);
            // The count is refused, and the page is not asked for.
            QCOMPARE(AnswerCodesOf("AlarmQueryElement"), QList<int>{2022});
            QVERIFY(history->Table()->Records().isEmpty());
        }
        QCOMPARE(AnswerEntriesOf(QStringLiteral("operator")), QStringList());
        // The re-login said why; the dropped answer said nothing.
        QCOMPARE(m_boxes.texts, QStringList{QStringLiteral("Disconnected from server. Please log in again.")});
    }

    // Admin's history search fills the paging bar; the next user's empty
    // form shows no count and no pages of it. Check marks in the face
    // record tree go with their user too.
    void theNextUserSeesNoFigureOfTheLast_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("operator after admin") << "operator";
        QTest::newRow("manager after admin") << "manager";
    }
    void theNextUserSeesNoFigureOfTheLast()
    {
        QFETCH(QString, next);
        LogIn(QStringLiteral("admin"));
        for (int i = 0; i < 45; ++i)
            QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, FirstCameraOf("Lobby PTZ Dome"), 1) > 0);
        auto* form = OpenPage<AlarmRecordForm>(TAB_PAGE_ALARM_RECORD);
        QVERIFY(form);
        form->SetCurrentTab(1);
        AlarmRecordHistory* history = form->History();
        history->TimeRange()->SetTimeRange(QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addSecs(60));
        history->SearchButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!RecordKit::Searching(history->Table()), 10000 * TestEnv::kSlowFactor);
        CommonPageWdt* bar = history->Table()->PageBar();
        const int total = bar->GetTotalCount();
        QVERIFY(total >= 45);
        QVERIFY(bar->GetPageCount() >= 3);
        QVERIFY(!bar->isHidden());

        auto* face = OpenPage<PageForm>(TAB_PAGE_FACE);
        FaceRecordPageBase* faceRecords = face ? face->findChild<FaceRecordPageBase*>() : nullptr;
        TreeModel* tree = faceRecords ? faceRecords->Panel()->GetModel() : nullptr;
        QVERIFY(tree);
        QComboBox* devices = faceRecords->Panel()->GetDevCombo();
        QVERIFY(devices->count() > 0);
        devices->setCurrentIndex(devices->count() - 1);
        std::list<qint64> channels;
        tree->GetVisibleIdList(TREE_NODE_DECODE_OUT, channels);
        QVERIFY(!channels.empty());
        tree->SetCheckedIdList({channels.front()}, TREE_NODE_DECODE_OUT);
        QList<qint64> ticked;
        tree->GetCheckedIdList(ticked, TREE_NODE_DECODE_OUT, true, true);
        QCOMPARE(ticked.size(), 1);

        ForcedOutThenLogIn(next);
        QCOMPARE(form, Main()->Page(TAB_PAGE_ALARM_RECORD));
        QVERIFY(history->Table()->Records().isEmpty());
        QCOMPARE(bar->GetTotalCount(), 0);
        QCOMPARE(bar->GetPageCount(), 0);
        QCOMPARE(bar->GetCurPage(), 1);
        QVERIFY(bar->isHidden());
        // A page turn on the empty form fetches nothing.
        SimControl::ClearCallLog();
        emit bar->sigPageChange(20 * (total / 20), 20);
        QVERIFY(history->Table()->Records().isEmpty());
        QCOMPARE(AnswerCodesOf("AlarmQueryElement"), QList<int>());
        // The face page stays, without admin's ticks.
        QCOMPARE(Main()->Page(TAB_PAGE_FACE), face);
        QList<qint64> left;
        tree->GetCheckedIdList(left, TREE_NODE_DECODE_OUT, true, true);
        QCOMPARE(left, QList<qint64>());
    }
};

CORVANE_TEST(TestSessionAnswers)
#include "tst_sessionanswers.moc"
