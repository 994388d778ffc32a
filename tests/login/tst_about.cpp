/*
 * Checks the About and Updates dialogs through their labels, buttons and hidden state, and through
 * what a package download leaves on disk. Before every test, init takes a fresh service, clears
 * the download folder and logs in, so no test starts with the package of an earlier one. Tests
 * about a package call LookUpUpdate first and pass its result to the Updates dialog. The download
 * is then started on the service, not in the dialog, which has to follow the service's reports.
 * The shared m_boxes answers message boxes and keeps their texts, which show whether a question
 * was asked.
 */
#include "testcodes.h"
#include "logintest.h"
#include "testmain.h"

#include "login/aboutdlg.h"
#include "login/cversiondlg.h"

#include "corvane_version.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTextEdit>

#include <algorithm>

using namespace LoginTest;

namespace {

// Runs the service's update look-up and waits for its result.
CDeviceBean LookUpUpdate()
{
    // qFail marks the test as failed but does not leave this function, so the wait below still
    // runs and the caller still gets a bean.
    if (const int rc = Svc()->QueryUpgradeInfo(); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("QueryUpgradeInfo answered %1").arg(rc)), __FILE__, __LINE__);
    CDeviceBean info;
    (void)QTest::qWaitFor([&info] {
        // Either state ends the wait, but only when the call itself answers 0. The outcome of the
        // wait is dropped: after qWaitFor's default five seconds info is returned as it stands, so
        // callers check the fields they rely on.
        return Svc()->GetCheckUpgradeInfo(info) == 0 && (info.nUpgradeState == 21 || info.nUpgradeState == 20);
    });
    return info;
}

// Both helpers search by object name, which must match the name set in the dialog. The button's
// text shows the state of the download: "Stop" while it runs, "Download" before and after.
QPushButton* DownloadBtn(CVersionDlg* dlg) { return dlg->findChild<QPushButton*>(QStringLiteral("btnOk")); }
QProgressBar* DownloadBar(CVersionDlg* dlg) { return dlg->findChild<QProgressBar*>(QStringLiteral("oDownloadBar")); }

} // namespace

// The About dialog by the customisation record and the upgrade state, and the
// Updates dialog following a client-package download of the service.
class TestAbout : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;

private slots:
    void init()
    {
        // The look-up result lives in the service, and showsTheCustomisation expects none at its
        // start, so each test needs a fresh service.
        QCOMPARE(TestEnv::FreshService(), 0);
        // closingStopsARunningDownload demands that this folder hold no files, so a package of an
        // earlier test has to go.
        QDir(TestEnv::DataDir() + QStringLiteral("UpgradeBag")).removeRecursively();
        QCOMPARE(TestEnv::Login("admin"), 0);
        // This is the answer to the question that ends a download. downloadFollowedToTheQuestion
        // relies on 0 choosing to install later.
        m_boxes.nAnswer = 0;
        m_boxes.Install();
    }

    void showsTheCustomisation()
    {
        // The dialog is not shown in this test, so isVisible would be false for all its children.
        // isHidden still tells which of them were hidden on purpose.
        AboutDlg about(nullptr);
        QCOMPARE(about.size(), QSize(540, 230));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblAppName"))->text(), QStringLiteral("Corvane Client"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About Corvane Client"));
        CCustomizedInfo custom;
        SVC_VERIFY(Svc()->GetSysConfig(900, &custom));
        QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("oAppVersionBtn"))->text(), QString::fromStdString(custom.strVersion));
        // No QR code and no link in the default customisation.
        QVERIFY(about.findChild<QPushButton*>(QStringLiteral("QRCode"))->isHidden());
        QVERIFY(about.findChild<QPushButton*>(QStringLiteral("CopyrightIcon"))->isHidden());
        // Unlike the two buttons above, which exist but are hidden, the link button must not have
        // been created at all.
        QVERIFY(!about.findChild<QPushButton*>(QStringLiteral("linkBtn")));
        // Before any look-up no package is known.
        QVERIFY(!about.findChild<QFrame*>(QStringLiteral("oCheckFrm"))->isHidden());
        QVERIFY(about.findChild<QFrame*>(QStringLiteral("oNewVerFrm"))->isHidden());

        // The result can be ignored because the service keeps it. A dialog built afterwards has to
        // find it there by itself, which is why a second one is made.
        LookUpUpdate();
        AboutDlg later(nullptr);
        QVERIFY(later.findChild<QFrame*>(QStringLiteral("oCheckFrm"))->isHidden());
        QVERIFY(!later.findChild<QFrame*>(QStringLiteral("oNewVerFrm"))->isHidden());
    }

    void aDoubleClickShowsTheBuildTime()
    {
        AboutDlg about(nullptr);
        about.show();
        QLabel* buildTime = about.findChild<QLabel*>(QStringLiteral("lblBuildTime"));
        QVERIFY(buildTime->isHidden());
        // The double click goes to the label; the button oAppVersionBtn is the one that opens the
        // Updates dialog.
        QTest::mouseDClick(about.findChild<QLabel*>(QStringLiteral("lblVersion")), Qt::LeftButton);
        QVERIFY(!buildTime->isHidden());
        // CORVANE_VERSION has to be a string literal, since it is joined to the text at compile
        // time. The day in the pattern below may start with a space because __DATE__ pads
        // one-digit days, as in "Jan  5 2024".
        QVERIFY(buildTime->text().startsWith(QStringLiteral(CORVANE_VERSION " Built on ")));
        // The dialog's own compile date: this file may be built on another day.
        QVERIFY2(QRegularExpression(QStringLiteral(" Built on [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} "))
                     .match(buildTime->text())
                     .hasMatch(),
                 qPrintable(buildTime->text()));
    }

    void theVersionOpensTheUpdates_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("Space") << true;
    }
    void theVersionOpensTheUpdates()
    {
        QFETCH(bool, byKeys);
        AboutDlg about(nullptr);
        about.show();
        // Keyboard focus needs an active window. Without this wait focusWidget could be null in
        // the Space row.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        auto* version = about.findChild<QPushButton*>(QStringLiteral("oAppVersionBtn"));
        QString line, notes;
        // The click below runs the Updates dialog modally and returns only when it closes, so the
        // code that reads and closes it must be queued first. The texts are copied out before
        // Cancel, so the later checks need no dialog.
        QTimer::singleShot(0, [&line, &notes] {
            QTRY_VERIFY(qobject_cast<CVersionDlg*>(QApplication::activeModalWidget()));
            auto* updates = qobject_cast<CVersionDlg*>(QApplication::activeModalWidget());
            line = updates->findChild<QLabel*>(QStringLiteral("oVerDesLbl"))->text();
            notes = updates->findChild<QTextEdit*>(QStringLiteral("oVerLogEdt"))->toPlainText();
            updates->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
        if (byKeys) {
            version->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), version);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        } else {
            QTest::mouseClick(version, Qt::LeftButton);
        }
        // Still empty if the timer's code found no Updates dialog to read from.
        QVERIFY(!line.isEmpty());
        // The date comes from the build, not from an empty text.
        // The version About shows, and no other.
        QVERIFY2(QRegularExpression(QStringLiteral("^Updates\\(" CORVANE_VERSION " Built on [0-9]{2}/[0-9]{2}/[0-9]{2}\\)$"))
                     .match(line)
                     .hasMatch(),
                 qPrintable(line));
        QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("oAppVersionBtn"))->text(), QStringLiteral(CORVANE_VERSION));
        // The fixed dates of buildDates do not show that this compiler's own format can be read,
        // so its real date is tried as well.
        QVERIFY(!AboutDlg::BuildDateText(QStringLiteral(__DATE__)).isEmpty());
        QVERIFY(notes.startsWith(QStringLiteral("1.Supports switching between dark and light themes.")));
    }

    // The result is year, month and day with two digits each: in "Jan  5 2024" the month name
    // becomes 01 and the padded day 05, giving "24/01/05". Empty input stays empty.
    void buildDates_data()
    {
        QTest::addColumn<QString>("compiler");
        QTest::addColumn<QString>("text");
        QTest::newRow("two-digit day") << "Dec 31 2021"
                                       << "21/12/31";
        QTest::newRow("padded day") << "Jan  5 2024"
                                    << "24/01/05";
        QTest::newRow("empty") << ""
                               << "";
    }
    void buildDates()
    {
        QFETCH(QString, compiler);
        QFETCH(QString, text);
        QCOMPARE(AboutDlg::BuildDateText(compiler), text);
    }

    void linkAddresses_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("opened");
        QTest::newRow("no scheme") << "www.example.com/help"
                                   << "http://www.example.com/help";
        QTest::newRow("http kept") << "http://www.example.com"
                                   << "http://www.example.com";
        QTest::newRow("https kept") << "HTTPS://secure.example.com/a"
                                    << "https://secure.example.com/a";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("not a host") << "javascript:alert(1)"
                                    << "";
    }
    void linkAddresses()
    {
        QFETCH(QString, configured);
        QFETCH(QString, opened);
        QCOMPARE(AboutDlg::LinkAddress(configured.toStdString()), opened);
    }

    void downloadFollowedToTheQuestion()
    {
        const CDeviceBean found = LookUpUpdate();
        QCOMPARE(found.strPackageType, std::string("corvane"));
        QVERIFY(!found.strPackageName.empty());
        CVersionDlg dlg(nullptr);
        dlg.SetVersionInfo(2, QStringLiteral("Updates"), found);
        QVERIFY(DownloadBtn(&dlg)->isHidden());
        QList<int> progress;
        // Connected before the download starts, so that the first step of the bar is recorded too.
        connect(DownloadBar(&dlg), &QProgressBar::valueChanged, this, [&progress](int v) { progress << v; });
        // The service's go-ahead starts the download.
        SVC_VERIFY(Svc()->CheckUpgradeInfo());
        QTRY_COMPARE(DownloadBtn(&dlg)->text(), QStringLiteral("Stop"));
        QTRY_COMPARE(m_boxes.texts.size(), 1);
        QCOMPARE(m_boxes.texts.first(), QStringLiteral("Download completed. Choosing Install Now will close the software automatically."));
        QCOMPARE(DownloadBtn(&dlg)->text(), QStringLiteral("Download"));
        QCOMPARE(progress.last(), 100);
        // The bar may pause or jump, but it must not run backwards.
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        // "Install Later": the client goes on, the package waits, nothing ran.
        QVERIFY(dlg.IsPackageWaiting());
        const QString path = dlg.PackagePath();
        QVERIFY(path.startsWith(TestEnv::DataDir()));
        QFile copy(path);
        QFile origin(TestEnv::BinDir() + QStringLiteral("res/update/corvane-client-1.1.0.pkg"));
        QVERIFY(copy.open(QIODevice::ReadOnly) && origin.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), origin.readAll());
        // The package has to be stored as plain data, without an execute bit for owner, group or
        // others.
        QVERIFY(!(copy.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
    }

    void closingStopsARunningDownload()
    {
        const CDeviceBean found = LookUpUpdate();
        // Made on the heap because the test deletes it halfway, while the service goes on.
        auto* dlg = new CVersionDlg(nullptr);
        dlg->SetVersionInfo(2, QStringLiteral("Updates"), found);
        SimControl::ClearCallLog();
        SVC_VERIFY(Svc()->CheckUpgradeInfo());
        QTRY_COMPARE(DownloadBtn(dlg)->text(), QStringLiteral("Stop"));
        // Shows that the download is unfinished when Cancel is clicked; otherwise there would be
        // nothing to stop. The cancel call is counted before the delete, so it is the button that
        // caused it.
        QVERIFY(DownloadBar(dlg)->value() < 100);
        dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        QCOMPARE(Calls("CancelDownload"), 1);
        delete dlg;
        CDeviceBean info;
        // After the stop the service returns to a state that LookUpUpdate also accepts, has no
        // path to give, and keeps no partial file.
        QTRY_VERIFY(Svc()->GetCheckUpgradeInfo(info) == 0 && info.nUpgradeState == 21);
        QString path;
        QCOMPARE(Svc()->GetFilePath(path), 8);
        QVERIFY(QDir(TestEnv::DataDir() + QStringLiteral("UpgradeBag")).entryList(QDir::Files).isEmpty());
        QVERIFY(m_boxes.texts.isEmpty());
    }

    void eventsWithoutAPackageOrDownloadChangeNothing()
    {
        SimControl::SetUpgradeAvailable(""); // nothing newer to offer
        // The look-up still ends in one of the two awaited states when there is nothing to offer;
        // only the package name stays empty.
        const CDeviceBean none = LookUpUpdate();
        QVERIFY(none.strPackageName.empty());
        CVersionDlg dlg(nullptr);
        dlg.SetVersionInfo(2, QStringLiteral("Updates"), none);
        SimControl::ClearCallLog();
        for (int type : {129, 131, 132, 133, 128})
            SimControl::RaiseEvent(EVENT_GROUP_UPGRADE, CEventBean(type, 0, 0, 0));
        // The checks below expect no change, so they would pass too early if the events were still
        // on their way. First the simulator has to finish, then the calls queued for the GUI
        // thread are run.
        QVERIFY(SimControl::WaitIdle(5000));
        QCoreApplication::processEvents();
        QCOMPARE(DownloadBtn(&dlg)->text(), QStringLiteral("Download"));
        QCOMPARE(DownloadBar(&dlg)->format(), QStringLiteral("%p%"));
        QCOMPARE(Calls("CancelDownload"), 0);
        QCOMPARE(Calls("Download"), 0);
        QVERIFY(m_boxes.texts.isEmpty());
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
CORVANE_TEST(TestAbout)
#include "tst_about.moc"
