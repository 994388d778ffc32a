// Record searches of a slow service leave the GUI thread free: every record
// page of the main window searches on the record kit's worker under its busy
// overlay, the window goes on turning while the service takes its time, a
// forced logout meanwhile is handled at once, and the answer that comes
// after the end shows nothing.
#include "logintest.h"
#include "testmain.h"
#include "testwait.h"

#include "../analytics/analyticstest.h"

#include "access/accessctrl_attendance.h"
#include "access/accessctrl_inoutrecord.h"
#include "access/accessctrl_visitorinfo.h"
#include "access/accessrecordform.h"
#include "admin/logform.h"
#include "alarms/alarmrecord_history.h"
#include "alarms/alarmrecord_historyrecordinfo.h"
#include "alarms/alarmrecord_server.h"
#include "alarms/alarmrecordform.h"
#include "analytics/behaviorform.h"
#include "analytics/mixdetectionsearches.h"
#include "analytics/passengerreal.h"
#include "analytics/passengerreport.h"
#include "access/accessfacelist.h"
#include "framework/customtablewdt.h"
#include "framework/recordkit.h"
#include "framework/tableviewex.h"
#include "framework/treepanel.h"
#include "mainwindow/frame.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombtn.h"
#include "widgets/pop_info.h"

#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableWidget>

#include <atomic>
#include <functional>
#include <map>
#include <thread>

using namespace LoginTest;

namespace {

// Long enough that nothing but the test lets the call go.
const int kHeldMs = 10 * 60 * 1000;

// One record page's search: where it is, the operation it waits for,
// how a user starts it there, and the records it shows.
struct SlowSearch
{
    TAB_PAGE_E ePage;
    // The class that searches, inside the page.
    const char* szClass;
    const char* szOp;
    std::function<void(QWidget*)> fnStart;
    std::function<int(QWidget*)> fnShown;
    // A background count (the real-time people counting) has no overlay.
    bool bOverlay = true;
};

template <class P>
P* As(QWidget* w)
{
    return qobject_cast<P*>(w);
}

void TickCamera(TreeModel* model, const char* szDevice, int nCamera = 1)
{
    QVERIFY(AnalyticsTest::CheckChannel(model, TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 0, nCamera)));
}

int TableRows(QAbstractItemView* view)
{
    return view->model() ? view->model()->rowCount() : 0;
}

const std::map<QString, SlowSearch>& Searches()
{
    static const std::map<QString, SlowSearch> table = {
        {"operation log",
         {TAB_PAGE_OPERATION_LOG, "LogForm", "LogQueryElement",
          [](QWidget* w) { As<LogForm>(w)->on_queryBtn_clicked(); },
          [](QWidget* w) { return TableRows(As<LogForm>(w)->Table()); }}},
        {"history alarms",
         {TAB_PAGE_ALARM_RECORD, "AlarmRecordHistoryRecordInfo", "AlarmQueryElement",
          [](QWidget* w) {
              auto* history = qobject_cast<AlarmRecordHistory*>(w->parentWidget());
              history->TimeRange()->SetTimeRange(QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addSecs(60));
              history->SearchButton()->click();
          },
          [](QWidget* w) { return As<AlarmRecordHistoryRecordInfo>(w)->Records().size(); }}},
        {"server alarm logs",
         {TAB_PAGE_ALARM_RECORD, "AlarmRecordServer", "AlarmQueryElement",
          [](QWidget* w) { As<AlarmRecordServer>(w)->SearchButton()->click(); },
          [](QWidget* w) { return As<AlarmRecordServer>(w)->Table()->Records().size(); }}},
        {"face access passes",
         {TAB_PAGE_FACE_ACCESS, "AccessRecordForm", "QueryAccessRcdInfo",
          [](QWidget* w) {
              auto* page = As<AccessRecordForm>(w);
              page->DeviceCombo()->RefreshDevices();
              page->TimeRange()->SetTimeRange(QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addSecs(60));
              page->slotBtnQueryClicked();
          },
          [](QWidget* w) { return As<AccessRecordForm>(w)->Table()->rowCount(); }}},
        {"door entries and exits",
         {TAB_PAGE_DOOR_ACCESS, "AccessCtrlInoutRecord", "AcsFindInoutRecord",
          [](QWidget* w) { QMetaObject::invokeMethod(w, "on_btnQuery_clicked"); },
          [](QWidget* w) { return As<AccessCtrlInoutRecord>(w)->Table()->rowCount(); }}},
        {"attendance",
         {TAB_PAGE_DOOR_ACCESS, "CAccessCtrlAttendance", "AcsQueryAttendanceRecord",
          [](QWidget* w) { As<CAccessCtrlAttendance>(w)->OnQueryClicked(); },
          [](QWidget* w) { return As<CAccessCtrlAttendance>(w)->Records().size(); }}},
        {"visitors",
         {TAB_PAGE_DOOR_ACCESS, "AccessCtrlVisitorInfo", "AcsFindPersonRegisterRecord",
          [](QWidget* w) { As<AccessCtrlVisitorInfo>(w)->SearchButton()->click(); },
          [](QWidget* w) { return As<AccessCtrlVisitorInfo>(w)->Table()->rowCount(); }}},
        {"detected faces",
         {TAB_PAGE_MIX_DETECTION, "MixDetectionFace", "GetFaceRecordByDetail",
          [](QWidget* w) { As<MixDetectionFace>(w)->on_queryBtn_clicked(); },
          [](QWidget* w) { return As<MixDetectionFace>(w)->RecordCount(); }}},
        {"detected persons",
         {TAB_PAGE_MIX_DETECTION, "MixDetectionPerson", "GetNonVehicleRecordByDetail",
          [](QWidget* w) { As<MixDetectionPerson>(w)->on_queryBtn_clicked(); },
          [](QWidget* w) { return As<MixDetectionPerson>(w)->RecordCount(); }}},
        {"detected vehicles",
         {TAB_PAGE_MIX_DETECTION, "MixDetectionVehicle", "GetVehicleRecordByDetail",
          [](QWidget* w) { As<MixDetectionVehicle>(w)->on_queryBtn_clicked(); },
          [](QWidget* w) { return As<MixDetectionVehicle>(w)->RecordCount(); }}},
        {"people counting report",
         {TAB_PAGE_PEOPLE_COUNTING, "PassengerReport", "AvSearchPassengerFlow",
          [](QWidget* w) {
              auto* report = As<PassengerReport>(w);
              TickCamera(report->ChannelPanel()->GetModel(), "Entrance Counter");
              report->on_btn_Statistics_clicked();
          },
          [](QWidget* w) { return As<PassengerReport>(w)->Rows().size(); }}},
        {"people counting today",
         {TAB_PAGE_PEOPLE_COUNTING, "PassengerReal", "AvSearchPassengerFlow",
          [](QWidget* w) {
              auto* tab = As<PassengerReal>(w);
              TickCamera(tab->ChannelPanel()->GetModel(), "Entrance Counter");
              tab->on_btnCount_clicked();
          },
          [](QWidget* w) { return As<PassengerReal>(w)->EnterText() == QLatin1String("--") ? 0 : 1; }, false}},
        {"behaviour",
         {TAB_PAGE_BEHAVIOR, "BehaviorForm", "BehaviorSearchStart",
          [](QWidget* w) {
              auto* page = As<BehaviorForm>(w);
              QComboBox* combo = page->ChannelPanel()->GetDevCombo();
              const int index = combo->findText(QStringLiteral("NVR Building A"));
              QVERIFY(index >= 0);
              combo->setCurrentIndex(index);
              emit combo->activated(index);
              // A camera that analyses behaviour.
              TickCamera(page->ChannelPanel()->GetModel(), "NVR Building A", 5);
              page->OnSearchBtnClicked();
          },
          [](QWidget* w) { return int(As<BehaviorForm>(w)->Records().size()); }}},
    };
    return table;
}

// What the GUI thread should do while a call of Op is held. Should it wait
// for the call instead, the call is let go after a while, so that the test
// fails (Happened() false) instead of hanging, and before a session's end
// would stop waiting for work of its own (15 s).
class Unless
{
public:
    explicit Unless(const char* szOp) : m_strOp(szOp)
    {
        m_thread = std::thread([this] {
            for (int i = 0; i < kPatienceMs / 50 && !m_bHappened; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!m_bHappened) {
                m_bLetGo = true;
                SimControl::Delay(m_strOp, 0);
            }
        });
    }
    ~Unless()
    {
        m_bHappened = true;
        m_thread.join();
    }
    // Says that it happened, on the GUI thread; false when the call had to
    // be let go first.
    bool Happened()
    {
        m_bHappened = true;
        return !m_bLetGo;
    }

private:
    static constexpr int kPatienceMs = 12000;
    std::string m_strOp;
    std::atomic<bool> m_bHappened{false};
    std::atomic<bool> m_bLetGo{false};
    std::thread m_thread;
};

// The part of the page of that class (or the page itself).
QWidget* Part(QWidget* page, const char* szClass)
{
    if (page->inherits(szClass))
        return page;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->inherits(szClass))
            return w;
    return nullptr;
}

// The page's busy overlay shows (or the counting's progress layer).
bool CoverShown(QWidget* receiver)
{
    for (QWidget* w : receiver->findChildren<QWidget*>())
        if ((w->inherits("WaitWidget") || w->inherits("PassengerProgress")) && !w->isHidden())
            return true;
    return false;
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

class TestSlowSearches : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    Frame* Main() const { return m_dlg->MainWindow(); }

    bool LoggedIn()
    {
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        return QTest::qWaitFor([this] { return Main() && Main()->isVisible() && !m_dlg->Progress()->isVisible(); },
                               10000 * TestEnv::kSlowFactor);
    }

private slots:
    void init()
    {
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        SimControl::SetSimulatedPacing(false);
        m_boxes.nAnswer = 1;
        m_boxes.Install();
    }
    void cleanup()
    {
        // Lets a call still held go, whatever the test left.
        SimControl::ClearFaults();
        QTRY_COMPARE_WITH_TIMEOUT(RecordKit::SearchesUnderWay(), 0, 10000 * TestEnv::kSlowFactor);
    }
    void initTestCase() { PopInfo::GetInstance()->SetIntervalForTest(5); }
    void cleanupTestCase() { LoginDlg::DeleteInstance(); }

    void aSlowSearchLeavesTheWindowTurning_data()
    {
        QTest::addColumn<QString>("search");
        for (const auto& row : Searches())
            QTest::newRow(qPrintable(row.first)) << row.first;
    }
    void aSlowSearchLeavesTheWindowTurning()
    {
        QFETCH(QString, search);
        const SlowSearch& s = Searches().at(search);
        QVERIFY(LoggedIn());
        Main()->OpenTab(s.ePage);
        QWidget* page = Main()->Page(s.ePage);
        QVERIFY(page);
        // Some parts of a page are made in later turns.
        QWidget* receiver = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((receiver = Part(page, s.szClass)) != nullptr, 10000 * TestEnv::kSlowFactor);
        // What the page searched on its own when it opened is in.
        QTRY_COMPARE_WITH_TIMEOUT(RecordKit::SearchesUnderWay(), 0, 10000 * TestEnv::kSlowFactor);
        QVERIFY(TestWait::TimersArmedBefore(100));
        const int shownBefore = s.fnShown(receiver);
        QStringList notes;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [&notes](PopMsg& msg) { notes << msg.strText; });

        SimControl::Delay(s.szOp, kHeldMs);
        SimControl::ClearCallLog();
        {
            // The click returns while the service still searches; a timer of
            // the GUI thread fires meanwhile, and the page shows it is busy.
            Unless turned(s.szOp);
            s.fnStart(receiver);
            bool fired = false;
            QTimer::singleShot(0, this, [&fired] { fired = true; });
            QVERIFY(QTest::qWaitFor([&fired] { return fired; }, 5000));
            QVERIFY2(turned.Happened(), "the GUI thread waited for the search");
        }
        QVERIFY2(SimControl::WaitDelayed(s.szOp, 1, 20000 * TestEnv::kSlowFactor), "the search did not reach the service");
        if (s.bOverlay)
            QVERIFY(CoverShown(receiver));

        {
            // The server ends the session: the login is offered while the
            // service has not answered yet, and the overlay has gone.
            Unless offered(s.szOp);
            SimControl::ForceLogout(3);
            QTRY_VERIFY_WITH_TIMEOUT(m_dlg->isVisible() && m_dlg->LoginMode() == 4, 10000 * TestEnv::kSlowFactor);
            QVERIFY2(offered.Happened(), "the logout waited for the search");
        }
        QVERIFY(SimControl::WaitDelayed(s.szOp, 1, 0));
        QVERIFY(!CoverShown(receiver));

        // Its answer, when it comes, is refused and shows nothing: neither
        // records nor a note.
        SimControl::Delay(s.szOp, 0);
        QTRY_COMPARE_WITH_TIMEOUT(RecordKit::SearchesUnderWay(), 0, 10000 * TestEnv::kSlowFactor);
        QVERIFY(TestWait::TimersArmedBefore(100));
        disconnect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, nullptr);
        QCOMPARE(AnswerCodesOf(s.szOp), QList<int>{2022});
        QCOMPARE(s.fnShown(receiver), shownBefore);
        QVERIFY(!CoverShown(receiver));
        QCOMPARE(notes, QStringList());
        QCOMPARE(m_boxes.texts, QStringList{QStringLiteral("Disconnected from server. Please log in again.")});
    }
};

CORVANE_TEST(TestSlowSearches)
#include "tst_slowsearches.moc"
