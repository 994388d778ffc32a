#include "answermodal.h"
#include "logintest.h"
#include "testmain.h"
#include "testwait.h"

#include "devices/devencode.h"
#include "devices/devencodeinfo.h"
#include "devices/devmanageform.h"
#include "download/multidownloadwindow.h"
#include "mainwindow/frame.h"
#include "mainwindow/framestatue.h"
#include "mainwindow/guideadddev.h"
#include "framework/device_panel.h"
#include "widgets/custombtn.h"
#include "widgets/ipaddress.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <functional>

using namespace LoginTest;

namespace {

const int kBatch = 12;

bool SessionShown(LoginDlg* dlg)
{
    return QTest::qWaitFor([dlg] { return dlg->MainWindow() && dlg->MainWindow()->isVisible() && !dlg->Progress()->isVisible(); },
                           10000 * TestEnv::kSlowFactor);
}

// A batch of encoding devices at addresses nobody holds yet.
QList<CDeviceBean> Batch()
{
    QList<CDeviceBean> list;
    for (int i = 1; i <= kBatch; ++i) {
        CDeviceBean dev;
        dev.lDevId = -1;
        dev.strName = dev.strAddress = QStringLiteral("10.66.0.%1").arg(i).toStdString();
        dev.nPort = 80;
        dev.strUser = "admin";
        dev.nDevType = DEVICE_TYPE_ENCODER;
        dev.nDevSubType = -1;
        list << dev;
    }
    return list;
}

// The results of the calls of an operation the service saw, from call
// nFrom of its log on.
QList<int> CodesOf(const std::string& op, size_t nFrom = 0)
{
    QList<int> codes;
    const auto calls = SimControl::CallLog();
    for (size_t i = nFrom; i < calls.size(); ++i)
        if (calls[i].strOp == op)
            codes << calls[i].nCode;
    return codes;
}

QList<int> AddCodes(size_t nFrom = 0)
{
    return CodesOf("DevAddElement", nFrom);
}

// Operation-log entries of a user about adding devices.
QStringList AddEntriesOf(const QString& user)
{
    QStringList found;
    unsigned int count = 0;
    std::list<CLogBean> logs;
    if (Svc()->LogQueryElement("", count) != 0 || Svc()->LogGetElement(0, count, logs) != 0)
        return {QStringLiteral("(log not read)")};
    for (const CLogBean& log : logs)
        if (QString::fromStdString(log.strUserName) == user
            && (log.nLogTextCode == 3 || log.strParam1.find("add device") == 0))
            found << QString::fromStdString(log.strParam1 + " " + log.strParam2);
    return found;
}

} // namespace

// A session's end (a forced logout, leaving the client) stops the work its
// user started before anyone else can log in: a batch add of devices in
// the background is cut between two devices, its window closes, and
// nothing of it is done or logged under the next user.
class TestSessionEnd : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    DevEncode* EncodePage()
    {
        auto* devices = qobject_cast<DevManageForm*>(m_dlg->MainWindow()->Page(TAB_PAGE_DEVICES));
        return devices ? devices->EncodePage() : nullptr;
    }

    // Starts the batch the way the row names: the "IP Segment" form of the
    // add dialog (a stack dialog run with exec, which returns only once it
    // closed), the discovery panel's Add on the device page, the add-device
    // guide, or a search of the status bar's download window over channels.
    void StartBatch(const QString& how)
    {
        if (how == QLatin1String("download")) {
            MultiDownloadWindow* window = m_dlg->MainWindow()->StatusBar()->GetDownloadWindow();
            window->show();
            QList<qint64> channels;
            const long long nvr = TestEnv::DeviceId("NVR Building A");
            for (int i = 1; i <= kBatch; ++i)
                channels << TestEnv::ChannelId(nvr, 0, i);
            window->ChannelTree()->SetCheckedList(channels, 3);
            window->SearchButton()->click();
        } else if (how == QLatin1String("segment")) {
            AnswerModal<DevEncodeInfo>([](DevEncodeInfo* add) {
                QMetaObject::invokeMethod(add->SegmentMode(), "click");
                add->StartIp()->SetText(QStringLiteral("10.66.0.1"));
                add->EndIp()->SetText(QStringLiteral("10.66.0.%1").arg(kBatch));
                add->findChild<QPushButton*>(QStringLiteral("addBtn"))->click();
            });
            QMetaObject::invokeMethod(EncodePage(), "on_oAddEncDevBtn_clicked");
        } else if (how == QLatin1String("discovery")) {
            QList<CDeviceBean> list = Batch();
            EncodePage()->addToGroup_slot(-1, list);
        } else {
            m_dlg->MainWindow()->AddDeviceGuide()->AddDevices(Batch());
        }
    }

private slots:
    void init()
    {
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        m_boxes.nAnswer = 1;
        m_boxes.Install();
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QVERIFY(SessionShown(m_dlg));
        QVERIFY(EncodePage());
        // Long enough an item that the session ends in the middle.
        SimControl::Delay("DevAddElement", 300);
        SimControl::Delay("AvSearchRecord", 300);
        SimControl::ClearCallLog();
    }
    void cleanup() { SimControl::ClearFaults(); }
    void cleanupTestCase() { LoginDlg::DeleteInstance(); }

    void forcedLogoutStopsTheBatchBeforeTheNextLogin_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("op");
        QTest::newRow("segment, manager next") << "segment"
                                               << "manager"
                                               << "DevAddElement";
        QTest::newRow("segment, operator next") << "segment"
                                                << "operator"
                                                << "DevAddElement";
        QTest::newRow("discovery, manager next") << "discovery"
                                                 << "manager"
                                                 << "DevAddElement";
        QTest::newRow("guide, manager next") << "guide"
                                             << "manager"
                                             << "DevAddElement";
        QTest::newRow("download search, manager next") << "download"
                                                       << "manager"
                                                       << "AvSearchRecord";
    }
    void forcedLogoutStopsTheBatchBeforeTheNextLogin()
    {
        QFETCH(QString, how);
        QFETCH(QString, next);
        QFETCH(QString, op);
        const std::string item = op.toStdString();
        // The server ends the session after two devices; the next user logs
        // in as soon as the login is offered, as a user at the desk would.
        size_t atLogout = 0;
        size_t atLoginOffered = 0;
        QList<int> addsBefore;
        bool typed = false;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, [&] {
            if (atLogout == 0 && CodesOf(item).count(0) >= 2) {
                addsBefore = CodesOf(item);
                SimControl::ForceLogout(3);
                atLogout = SimControl::CallLog().size();
            }
            if (atLogout != 0 && !typed && m_dlg->isVisible() && m_dlg->LoginMode() == 4) {
                typed = true;
                atLoginOffered = SimControl::CallLog().size();
                TypeAndLogin(m_dlg, next, PasswordOf(next.toLatin1().constData()));
            }
        });
        watch.start();
        StartBatch(how);
        // A stack dialog's exec() has returned by now: it closed with its
        // session.
        QTRY_VERIFY_WITH_TIMEOUT(typed, 10000 * TestEnv::kSlowFactor);
        QVERIFY(SessionShown(m_dlg));
        watch.stop();
        QCOMPARE(m_boxes.texts, QStringList{QStringLiteral("Disconnected from server. Please log in again.")});
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!(qobject_cast<DevEncodeInfo*>(w) || qobject_cast<MultiDownloadWindow*>(w)) || !w->isVisible(),
                     qPrintable(QStringLiteral("%1 outlived its session").arg(QLatin1String(w->metaObject()->className()))));
        // Nothing was done after the logout. A task had ended before the
        // login was offered, and made no call under the next user; a record
        // search is not waited for: the one call it had under way answers
        // refused (2022), and it asks nothing more.
        QVERIFY(!CodesOf(item, atLogout).contains(0));
        if (how == QLatin1String("download")) {
            QVERIFY(TestWait::SearchesDone());
            QVERIFY(CodesOf(item, atLogout).size() <= 1);
            QVERIFY(!CodesOf(item, atLogout).contains(0));
        } else {
            QCOMPARE(CodesOf(item, atLoginOffered), QList<int>());
        }
        QCOMPARE(CodesOf(item).count(0), addsBefore.count(0));
        QVERIFY(addsBefore.count(0) < kBatch);
        QCOMPARE(AddEntriesOf(next), QStringList());
        // The next user's own add runs as usual.
        SimControl::ClearFaults();
        if (op == QLatin1String("DevAddElement") && next == QLatin1String("manager")) {
            QList<CDeviceBean> one = Batch().mid(kBatch - 1);
            EncodePage()->addToGroup_slot(-1, one);
            QTRY_COMPARE(AddEntriesOf(next).size(), 1);
        }
    }

    // Leaving the client (the exit path a termination signal takes) while
    // the segment is being added: the dialog goes at once and the add stops
    // before its next device instead of finishing first.
    void leavingStopsTheBatch()
    {
        size_t atQuit = 0;
        QList<int> addsBefore;
        bool dialogShownAfterQuit = true;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, [&] {
            if (atQuit != 0 || AddCodes().count(0) < 2)
                return;
            addsBefore = AddCodes();
            m_dlg->MainWindow()->SaveAndQuit();
            atQuit = SimControl::CallLog().size();
            dialogShownAfterQuit = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<DevEncodeInfo*>(w) && w->isVisible())
                    dialogShownAfterQuit = true;
        });
        watch.start();
        StartBatch(QStringLiteral("segment"));
        watch.stop();
        QVERIFY(atQuit != 0);
        QVERIFY(!dialogShownAfterQuit);
        // Stopped and joined inside the exit path: no add came after it.
        QCOMPARE(AddCodes(atQuit), QList<int>());
        QVERIFY(AddCodes().count(0) < kBatch);
        // The exit ended every event loop of this process, the tests' too:
        // one more run of the main loop, ended at once, takes that back.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

CORVANE_TEST(TestSessionEnd)
#include "tst_sessionend.moc"
