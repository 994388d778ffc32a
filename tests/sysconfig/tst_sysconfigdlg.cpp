/*
 * Runs the settings pages against a freshly started service in each case: widgets are set
 * directly, the dialog's button slots or a page's own save are called, and the record is then read
 * back from the service. Tables of functions describe one edit per page and one case per imported
 * archive, so that several tests share the same rows. What the user would be told is collected by
 * two hooks: pop-up notes are listed as they are shown, and message boxes take their answers from
 * a queue. Notes come out later than the call that asked for them, so the tests wait for them and,
 * where an old one could mislead, empty the queue first. SimControl supplies failures, the free
 * disk space, the call log and the sent mail.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "answermodal.h"
#include "tabwalk.h"

#include "widgets/pop_info.h"
#include "framework/mymessagbox.h"
#include "sysconfig/sysconfig_common.h"
#include "sysconfig/sysconfig_maintenance.h"
#include "sysconfig/sysconfigalarm.h"
#include "sysconfig/sysconfigattribute.h"
#include "core/accessible_names.h"
#include "sysconfig/sysconfigdlg.h"
#include "sysconfig/sysconfiglog.h"
#include "sysconfig/mailaddress.h"
#include "sysconfig/sysconfigmail.h"
#include "sysconfig/sysconfigpic.h"
#include "sysconfig/sysconfigprevention.h"
#include "sysconfig/sysconfigrec.h"
#include "sysconfig/sysconfigservice.h"
#include "sysconfig/sysconfigstart.h"
#include "sysconfig/sysconfigvideo.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "CommonUtil.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

#include <functional>

#include <zip.h>

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

template <class R>
R Stored(int nId)
{
    // A failed read marks the test as failed but does not leave it: the caller goes on with a
    // default-constructed record, so later checks in the same case may fail as a consequence.
    R r;
    if (const int rc = svc()->GetSysConfig(nId, &r); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("GetSysConfig answered %1").arg(rc)), __FILE__, __LINE__);
    return r;
}

template <class T>
T* PageOf(SysConfigDlg& dlg, int nIndex)
{
    // Gives null when the page at the index is of another class. The callers use the result
    // unchecked, so index and type must belong together.
    return qobject_cast<T*>(dlg.Page(nIndex));
}

// One page's round trip: an edit made on the page, and what the stored
// record then holds.
struct RoundTrip
{
    const char* name;
    // Also the key for StoreChanged, AtDefaults, Reload and PageTitle: a page added to the table
    // needs an entry in each of them.
    int page;
    // Changes widgets and saves nothing; saving is the test's part.
    std::function<void(SysConfigDlg&)> edit;
    // Has to be false for a fresh service, or a test could not tell a saved edit from one that was
    // refused.
    std::function<bool()> stored;
    // Asked of a dialog built after the save, so it judges what loading makes of the record, not
    // what the edit left in the widgets.
    std::function<bool(SysConfigDlg&)> shown;
};

const std::vector<RoundTrip>& RoundTrips()
{
    // Built at the first call and kept, so the references handed out stay valid. Three data-driven
    // tests use it, each passing the index of a row as its test data.
    static const std::vector<RoundTrip> trips = {
        {"video", SYSCFG_PAGE_VIDEO,
         [](SysConfigDlg& d) {
             // The stream box counts for a default stream, which is why the later check also wants
             // it enabled. Index 1 in both boxes is stored as 1.
             auto* p = PageOf<SysConfigVideo>(d, SYSCFG_PAGE_VIDEO);
             p->radDefaultStream->setChecked(true);
             p->cbxStreamtype->setCurrentIndex(1);
             p->cbxProto->setCurrentIndex(1);
         },
         [] { const auto r = Stored<CVideoParam>(SYS_CFG_VIDEO); return r.nDefaultStream == 1 && r.nProtocol == 1; },
         [](SysConfigDlg& d) {
             auto* p = PageOf<SysConfigVideo>(d, SYSCFG_PAGE_VIDEO);
             return p->radDefaultStream->isChecked() && p->cbxStreamtype->isEnabled() && p->cbxStreamtype->currentData().toInt() == 1;
         }},
        {"snapshot", SYSCFG_PAGE_SNAPSHOT,
         [](SysConfigDlg& d) {
             // Index and value differ for the interval: entry 4 is stored as 5.
             auto* p = PageOf<SysConfigPic>(d, SYSCFG_PAGE_SNAPSHOT);
             p->rbtnFormatBMP->setChecked(true);
             p->SnapInterval->setCurrentIndex(4);
             // The folder has to exist before it is taken, as the page refuses a missing one and
             // keeps the folder it had.
             QDir().mkpath(TestEnv::DataDir() + QStringLiteral("Pictures"));
             p->TakeFolder(TestEnv::DataDir() + QStringLiteral("Pictures"));
         },
         [] {
             const auto r = Stored<CSnapshotParam>(SYS_CFG_SNAPSHOT);
             // The stored folder has gained a slash at its end: Pictures was chosen, Pictures/ is
             // expected.
             return r.nPicFormat == 0 && r.nSnapInterval == 5 && r.strPicPath == TestEnv::DataDir() + QStringLiteral("Pictures/");
         },
         [](SysConfigDlg& d) { return PageOf<SysConfigPic>(d, SYSCFG_PAGE_SNAPSHOT)->rbtnFormatBMP->isChecked(); }},
        {"recording", SYSCFG_PAGE_RECORDING,
         [](SysConfigDlg& d) {
             // 200 lies in the range of 100 to 4000 MB that the page accepts. Choosing to stop
             // when the disk is full is stored as policy 0.
             auto* p = PageOf<SysConfigRec>(d, SYSCFG_PAGE_RECORDING);
             p->oDownFmt->setCurrentIndex(1);
             p->oFileSize->setText(QStringLiteral("200"));
             p->rbtnFullStop->setChecked(true);
         },
         [] { const auto r = Stored<CRecordParam>(SYS_CFG_RECORD); return r.nDownloadFormat == 1 && r.nFileSize == 200 && r.nDiskFullPolicy == 0; },
         [](SysConfigDlg& d) { return PageOf<SysConfigRec>(d, SYSCFG_PAGE_RECORDING)->rbtnFullStop->isChecked(); }},
        {"startup", SYSCFG_PAGE_STARTUP,
         [](SysConfigDlg& d) { PageOf<SysConfigStart>(d, SYSCFG_PAGE_STARTUP)->EnableAutoLogin->SetChecked(true); },
         [] { return Stored<CStartupParam>(SYS_CFG_STARTUP).nAutoLogin == 1; },
         [](SysConfigDlg& d) { return PageOf<SysConfigStart>(d, SYSCFG_PAGE_STARTUP)->EnableAutoLogin->IsChecked(); }},
        {"alarm", SYSCFG_PAGE_ALARM,
         [](SysConfigDlg& d) {
             auto* p = PageOf<SysConfigAlarm>(d, SYSCFG_PAGE_ALARM);
             // The buttons' ids in the group are the repeat counts themselves, so id 5 is stored
             // as 5.
             p->m_pRepeatGroup->button(5)->setChecked(true);
             p->oAlarmUpT->setText(QStringLiteral("30"));
         },
         [] { const auto r = Stored<CAlarmParam>(SYS_CFG_ALARM); return r.nRepeatCount == 5 && r.nPlaybackBefore == 30; },
         [](SysConfigDlg& d) { return PageOf<SysConfigAlarm>(d, SYSCFG_PAGE_ALARM)->oAlarmUpT->text() == QLatin1String("30"); }},
        {"log", SYSCFG_PAGE_LOG,
         [](SysConfigDlg& d) { PageOf<SysConfigLog>(d, SYSCFG_PAGE_LOG)->oAlarmLog->setCurrentIndex(3); },
         [] { return Stored<CLogParam>(SYS_CFG_LOG).nAlarmLogRetention == 3; },
         [](SysConfigDlg& d) { return PageOf<SysConfigLog>(d, SYSCFG_PAGE_LOG)->oAlarmLog->currentIndex() == 3; }},
        {"time sync", SYSCFG_PAGE_SERVICE,
         [](SysConfigDlg& d) {
             // Entry 8 of the interval box is stored as 1440. The later check asks whether the box
             // is enabled, which depends on synchronisation having been loaded as on.
             auto* p = PageOf<SysConfigService>(d, SYSCFG_PAGE_SERVICE);
             p->EnableSync->SetChecked(true);
             p->oInterval->setCurrentIndex(8);
         },
         [] { const auto r = Stored<CServiceParam>(SYS_CFG_SERVICE); return r.nAutoSync == 1 && r.nSyncInterval == 1440; },
         [](SysConfigDlg& d) { return PageOf<SysConfigService>(d, SYSCFG_PAGE_SERVICE)->oInterval->isEnabled(); }},
        {"mail", SYSCFG_PAGE_EMAIL,
         [](SysConfigDlg& d) {
             // The TLS button is stored as encryption 2. Receiver2 rather than the first recipient
             // shows that the fields are not mixed up on the way.
             auto* p = PageOf<SysConfigMail>(d, SYSCFG_PAGE_EMAIL);
             p->SMTPSvr->setText(QStringLiteral("smtp.example.org"));
             p->btnTLSEncrypt->setChecked(true);
             p->Receiver2->setText(QStringLiteral("guard@example.org"));
         },
         [] {
             const auto r = Stored<CEmailParam>(SYS_CFG_EMAIL);
             return r.strSmtpServer == "smtp.example.org" && r.nEncryption == 2 && r.strRecipient2 == "guard@example.org";
         },
         [](SysConfigDlg& d) { return PageOf<SysConfigMail>(d, SYSCFG_PAGE_EMAIL)->btnTLSEncrypt->isChecked(); }},
        {"epidemic control", SYSCFG_PAGE_PREVENTION,
         [](SysConfigDlg& d) {
             // No threshold is typed here. Changing the unit converts the one in the field: 37.3 ×
             // 1.8 + 32 = 99.14, which is stored as 99.1 with unit 0.
             auto* p = PageOf<SysConfigPrevention>(d, SYSCFG_PAGE_PREVENTION);
             p->cbxMaskStatus->SetChecked(true);
             p->radioBtnFahrenheit->setChecked(true);
         },
         [] {
             const auto r = Stored<CPreventionParam>(SYS_CFG_PREVENTION);
             return r.nMaskDetect == 1 && r.nTempUnit == 0 && r.strTempThreshold == QLatin1String("99.1");
         },
         [](SysConfigDlg& d) { return PageOf<SysConfigPrevention>(d, SYSCFG_PAGE_PREVENTION)->radioBtnFahrenheit->isChecked(); }},
        {"attribute display", SYSCFG_PAGE_ATTRIBUTE,
         [](SysConfigDlg& d) { PageOf<SysConfigAttribute>(d, SYSCFG_PAGE_ATTRIBUTE)->Buttons()[4]->click(); },
         [] { return Stored<CAttributeParam>(SYS_CFG_FACE_ATTRIBUTES).nMatchSimilarity == 0; },
         [](SysConfigDlg& d) { return !PageOf<SysConfigAttribute>(d, SYSCFG_PAGE_ATTRIBUTE)->Buttons()[4]->isChecked(); }},
    };
    return trips;
}

// Stores a record that differs from the defaults, for the Default test.
void StoreChanged(int nPage)
{
    // Every branch changes a single field, the very one AtDefaults looks at for that page; the two
    // must be changed together. Some branches start from the stored record to keep its other
    // fields, the others from a newly constructed one.
    switch (nPage) {
    case SYSCFG_PAGE_VIDEO: {
        CVideoParam r;
        r.nProtocol = 1;
        SVC_VERIFY(svc()->SetSysConfig(SYS_CFG_VIDEO, &r));
        break;
    }
    case SYSCFG_PAGE_SNAPSHOT: {
        // Read first so that the picture folder and the interval stay as the service has them.
        CSnapshotParam r = Stored<CSnapshotParam>(SYS_CFG_SNAPSHOT);
        r.nPicFormat = 0;
        SVC_VERIFY(svc()->SetSysConfig(SYS_CFG_SNAPSHOT, &r));
        break;
    }
    case SYSCFG_PAGE_RECORDING: {
        // Read first, as this record also holds the two recording folders and the sizes.
        CRecordParam r = Stored<CRecordParam>(SYS_CFG_RECORD);
        r.nLocalFormat = 1;
        SVC_VERIFY(svc()->SetSysConfig(SYS_CFG_RECORD, &r));
        break;
    }
    case SYSCFG_PAGE_STARTUP: {
        CStartupParam r = Stored<CStartupParam>(SYS_CFG_STARTUP);
        r.nAutoLogin = 1;
        SVC_VERIFY(svc()->SetSysConfig(SYS_CFG_STARTUP, &r));
        break;
    }
    case SYSCFG_PAGE_ALARM: {
        CAlarmParam r;
        r.nRepeatCount = 10;
        SVC_VERIFY(svc()->SetSysConfig(SYS_CFG_ALARM, &r));
        break;
    }
    case SYSCFG_PAGE_LOG: {
        CLogParam r;
        // The default is 1. The value 3 is checked again by number in
        // aDialogReadingNothingSavesNothing.
        r.nOpLogRetention = 3;
        SVC_VERIFY(svc()->SetSysConfig(SYS_CFG_LOG, &r));
        break;
    }
    case SYSCFG_PAGE_SERVICE: {
        CServiceParam r;
        r.nAutoSync = 1;
        SVC_VERIFY(svc()->SetSysConfig(SYS_CFG_SERVICE, &r));
        break;
    }
    case SYSCFG_PAGE_EMAIL: {
        CEmailParam r;
        r.strSmtpServer = "smtp.example.org";
        SVC_VERIFY(svc()->SetSysConfig(SYS_CFG_EMAIL, &r));
        break;
    }
    case SYSCFG_PAGE_PREVENTION: {
        CPreventionParam r;
        r.nMaskDetect = 1;
        SVC_VERIFY(svc()->SetSysConfig(SYS_CFG_PREVENTION, &r));
        break;
    }
    case SYSCFG_PAGE_ATTRIBUTE: {
        CAttributeParam r;
        // This switch is on by default, so the changed record turns it off.
        r.nSnapMask = 0;
        SVC_VERIFY(svc()->SetSysConfig(SYS_CFG_FACE_ATTRIBUTES, &r));
        break;
    }
    // A page without a record stores nothing and raises no error here. AtDefaults answers false
    // for it, so a test that expects defaults would then fail.
    default: break;
    }
}

// True when the page's record is back at the service's defaults.
bool AtDefaults(int nPage)
{
    // One field stands for the whole record, the one StoreChanged alters. A true answer says
    // nothing about the record's other fields.
    switch (nPage) {
    case SYSCFG_PAGE_VIDEO: return Stored<CVideoParam>(SYS_CFG_VIDEO).nProtocol == 0;
    case SYSCFG_PAGE_SNAPSHOT: return Stored<CSnapshotParam>(SYS_CFG_SNAPSHOT).nPicFormat == 1;
    case SYSCFG_PAGE_RECORDING: return Stored<CRecordParam>(SYS_CFG_RECORD).nLocalFormat == 0;
    case SYSCFG_PAGE_STARTUP: return Stored<CStartupParam>(SYS_CFG_STARTUP).nAutoLogin == 0;
    case SYSCFG_PAGE_ALARM: return Stored<CAlarmParam>(SYS_CFG_ALARM).nRepeatCount == 1;
    case SYSCFG_PAGE_LOG: return Stored<CLogParam>(SYS_CFG_LOG).nOpLogRetention == 1;
    case SYSCFG_PAGE_SERVICE: return Stored<CServiceParam>(SYS_CFG_SERVICE).nAutoSync == 0;
    case SYSCFG_PAGE_EMAIL: return Stored<CEmailParam>(SYS_CFG_EMAIL).strSmtpServer.empty();
    case SYSCFG_PAGE_PREVENTION: return Stored<CPreventionParam>(SYS_CFG_PREVENTION).nMaskDetect == 0;
    case SYSCFG_PAGE_ATTRIBUTE: return Stored<CAttributeParam>(SYS_CFG_FACE_ATTRIBUTES).nSnapMask == 1;
    default: return false;
    }
}

// The page reads its record again, as after Default.
void Reload(SysConfigDlg& d, int nPage)
{
    // Calls the page's own load directly, without the dialog, so one page can be made to fail its
    // read while the others keep what they have.
    switch (nPage) {
    case SYSCFG_PAGE_VIDEO: PageOf<SysConfigVideo>(d, nPage)->LoadConfig(); break;
    case SYSCFG_PAGE_SNAPSHOT: PageOf<SysConfigPic>(d, nPage)->LoadConfig(); break;
    case SYSCFG_PAGE_RECORDING: PageOf<SysConfigRec>(d, nPage)->LoadConfig(); break;
    case SYSCFG_PAGE_STARTUP: PageOf<SysConfigStart>(d, nPage)->LoadConfig(); break;
    case SYSCFG_PAGE_ALARM: PageOf<SysConfigAlarm>(d, nPage)->LoadConfig(); break;
    case SYSCFG_PAGE_LOG: PageOf<SysConfigLog>(d, nPage)->LoadConfig(); break;
    case SYSCFG_PAGE_SERVICE: PageOf<SysConfigService>(d, nPage)->LoadConfig(); break;
    case SYSCFG_PAGE_EMAIL: PageOf<SysConfigMail>(d, nPage)->LoadConfig(); break;
    case SYSCFG_PAGE_PREVENTION: PageOf<SysConfigPrevention>(d, nPage)->LoadConfig(); break;
    case SYSCFG_PAGE_ATTRIBUTE: PageOf<SysConfigAttribute>(d, nPage)->LoadConfig(); break;
    default: break;
    }
}

// The title of each page's own row, as the tree shows it.
QString PageTitle(int nPage)
{
    // clang-format off
    static const QMap<int, QString> titles = {
        {SYSCFG_PAGE_VIDEO, "Video"},         {SYSCFG_PAGE_SNAPSHOT, "Snapshot"},
        {SYSCFG_PAGE_RECORDING, "Recording"}, {SYSCFG_PAGE_STARTUP, "Startup"},
        {SYSCFG_PAGE_ALARM, "Alarm"},         {SYSCFG_PAGE_LOG, "Log"},
        {SYSCFG_PAGE_SERVICE, "Service"},     {SYSCFG_PAGE_EMAIL, "Email"},
        {SYSCFG_PAGE_PREVENTION, "Epidemic Control"}, {SYSCFG_PAGE_ATTRIBUTE, "Attribute Display"}};
    // clang-format on
    return titles.value(nPage);
}

// What the user sees of a page whose record could not be read: the note
// on the page, and every other part of it closed.
bool ShowsUnread(SysConfigDlg& d, int nPage, const QString& strReason)
{
    QWidget* page = d.Page(nPage);
    // isVisible needs the dialog shown and the page current in the stack, so callers must see to
    // both before asking.
    const QLabel* note = SysConfig::PageNote(page);
    // The text is compared whole, fixed sentence and reason together, so a note giving another
    // reason does not pass.
    if (!note || !note->isVisible() || note->text() != QStringLiteral("The settings of this page could not be read. ") + strReason)
        return false;
    // Pop-ups of the page's combo boxes are windows of their own.
    for (const QWidget* part : page->findChildren<QWidget*>())
        if (part != note && part->window() == page->window() && part->isEnabled())
            return false;
    // Reached when no part is open. isEnabled takes the parents into account, so a page that
    // closes one container around its fields passes as well.
    return true;
}

// A page as read: no note, and its fields open again.
bool ShowsRead(SysConfigDlg& d, int nPage)
{
    // Not the plain opposite of ShowsUnread: a page without a note whose fields are all closed
    // satisfies neither.
    QWidget* page = d.Page(nPage);
    const QLabel* note = SysConfig::PageNote(page);
    if (note && note->isVisible())
        return false;
    // One open part is enough, as a page that was read may rightly keep some fields closed, such
    // as the sync interval while synchronisation is off.
    for (const QWidget* part : page->findChildren<QWidget*>())
        if (part != note && part->window() == page->window() && part->isEnabled())
            return true;
    return false;
}

// A configuration archive as another installation, or a hand, could make
// it: one config.json setting the records given.
bool WriteArchive(const QString& strPath, const QJsonObject& records)
{
    // The records object is keyed by the record's id written as text, each holding the fields to
    // set. Fields left out are not mentioned to the importer at all.
    QJsonObject root;
    root.insert(QStringLiteral("format"), QStringLiteral("corvane-config"));
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("records"), records);
    const QByteArray document = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // An existing file at the path is replaced. The name is encoded as the file system wants it,
    // so folders with other letters work too.
    zipFile zip = zipOpen64(QFile::encodeName(strPath).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    zip_fileinfo info{};
    bool ok = zipOpenNewFileInZip(zip, "config.json", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK
              && zipWriteInFileInZip(zip, document.constData(), static_cast<unsigned>(document.size())) == ZIP_OK;
    // The close stands before && so that it runs even when writing failed; zipClose below is
    // placed likewise. With the operands swapped a failed write would leave the archive open.
    ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// One archive record and what its pages make of it: the lines the import's
// answer names (the value put back to the stored one), and, once applied,
// whether the record holds the rest of the archive and the stored values
// where they were refused. %1 in a record or a line stands for a folder of
// the test's own.
struct ImportCase
{
    const char* name;
    // The SYS_CFG_ id the record is filed under in the archive, as text.
    int id;
    // JSON text of the record. It is parsed after the folder has been put in, and the test checks
    // that the result is not empty, which catches a typing error here.
    const char* record;
    // Lines in the order the answer gives them, which need not be the order in the record. Empty
    // means that everything is accepted, and then a note is expected instead of a message box.
    QStringList refused;
    // Called after the archive has taken effect, with the test's own folder for comparing paths.
    std::function<bool(const QString& strOwn)> applied;
};

const std::vector<ImportCase>& ImportCases()
{
    // Static, so that the functions in the table can use it without capturing it and after this
    // function has returned. It is worked out once, so the data folder must stay the same for the
    // whole run.
    static const QString defaultDownloads = TestEnv::DataDir() + QStringLiteral("Download/");
    static const std::vector<ImportCase> cases = {
        {"downloads into /proc/self/", SYS_CFG_RECORD, R"({"downloadFolder": "/proc/self/", "downloadFormat": 1})", {R"(Downloaded Recording Path "/proc/self/": The folder does not exist or cannot be written.)"}, [](const QString&) {
             // Both halves matter: the refused folder leaves the stored one, and the format from
             // the same record is applied all the same.
             const auto r = Stored<CRecordParam>(SYS_CFG_RECORD);
             return r.strDownloadPath == defaultDownloads && r.nDownloadFormat == 1;
         }},
        {"recordings into a folder that is gone", SYS_CFG_RECORD, R"({"localFolder": "%1/gone/Record/", "fileSize": 200})", {R"(Local Recording Path "%1/gone/Record/": The folder does not exist or cannot be written.)"}, [](const QString& own) {
             // Here the parent folder is missing too, unlike in the last case, where new exists
             // and just the Record folder in it does not.
             const auto r = Stored<CRecordParam>(SYS_CFG_RECORD);
             return r.strLocalPath != own + QStringLiteral("/gone/Record/") && r.nFileSize == 200;
         }},
        {"recording space out of its range", SYS_CFG_RECORD, R"({"recordSpace": 5000, "diskFullPolicy": 0})", {R"(Recording Space "5000": It must be from 2 to 1000 GB.)"}, [](const QString&) {
             // 10 GB is what a fresh service has stored; 5000 lies beyond the upper bound of 1000.
             const auto r = Stored<CRecordParam>(SYS_CFG_RECORD);
             return r.nRecordSpace == 10 && r.nDiskFullPolicy == 0;
         }},
        {"recording space beyond the free disk", SYS_CFG_RECORD, R"({"recordSpace": 900})", {R"(Recording Space "900": The set storage space exceeds the space available (500G).)"}, [](const QString&) { return Stored<CRecordParam>(SYS_CFG_RECORD).nRecordSpace == 10; }},
        {"file size and download folder refused together", SYS_CFG_RECORD, R"({"fileSize": 50, "downloadFolder": "%1/missing/"})", {R"(Downloaded Recording Path "%1/missing/": The folder does not exist or cannot be written.)", R"(Recording File Size "50": It must be from 100 to 4000 MB.)"}, [](const QString&) {
             // The record names the size first, yet the answer lists the folder first. The test
             // compares the joined lines, so this order is part of what is checked. 512 is the
             // size stored before.
             const auto r = Stored<CRecordParam>(SYS_CFG_RECORD);
             return r.nFileSize == 512 && r.strDownloadPath == defaultDownloads;
         }},
        {"snapshots into /proc/self/", SYS_CFG_SNAPSHOT, R"({"folder": "/proc/self/", "interval": 5})", {R"(Image Save Path "/proc/self/": The folder does not exist or cannot be written.)"}, [](const QString&) {
             const auto r = Stored<CSnapshotParam>(SYS_CFG_SNAPSHOT);
             return r.strPicPath == TestEnv::DataDir() + QStringLiteral("Snapshot/") && r.nSnapInterval == 5;
         }},
        {"a sender the mail page refuses", SYS_CFG_EMAIL, R"({"sender": "ops@1234", "recipient1": "guard@example.org", "port": 587})", {R"(Sender "ops@1234": It is not an e-mail address (name@example.com).)"}, [](const QString&) {
             // The stored sender must be neither the refused text nor emptied, while recipient and
             // port from the same record are taken.
             const auto r = Stored<CEmailParam>(SYS_CFG_EMAIL);
             return r.strSender != "ops@1234" && !r.strSender.empty() && r.strRecipient1 == "guard@example.org" && r.nPort == 587;
         }},
        {"folders that take files", SYS_CFG_RECORD, R"({"downloadFolder": "%1/downloads/", "localFolder": "%1/new/Record/"})", {}, [](const QString& own) {
             // The folder new is made by the test but the Record folder in it is not, so accepting
             // this shows that a Record folder still to be made is no reason to refuse.
             const auto r = Stored<CRecordParam>(SYS_CFG_RECORD);
             return r.strDownloadPath == own + QStringLiteral("/downloads/") && r.strLocalPath == own + QStringLiteral("/new/Record/");
         }},
    };
    return cases;
}

int Writes()
{
    // Counts from the last ClearCallLog, so a test either clears the log before the step it
    // watches or compares with a count taken earlier.
    int writes = 0;
    for (const auto& call : SimControl::CallLog())
        writes += call.strOp == "SetSysConfig" ? 1 : 0;
    return writes;
}

} // namespace

// The settings dialog over the real service: openers' pages and rows, OK /
// Apply / Cancel / Default, every page's round trip, and the mended faults.
class TestSysConfigDlg : public QObject
{
    Q_OBJECT
private:
    // The pop-up object keeps a pointer to this widget for the run, and it is taken back in
    // cleanupTestCase before the widget goes.
    QWidget m_host;
    // Texts of the notes in the order they were shown, not asked for; a note still queued is not
    // in it yet.
    QStringList m_notes;
    std::vector<int> m_answers; // the message box's answers, in order
    // One entry per message box, made of the texts of all its labels joined by line breaks. Tests
    // therefore look for a part or the end of an entry.
    QStringList m_asked;

    void Answer(std::vector<int> answers)
    {
        // Replaces the queue, so answers left over from an earlier step are dropped, and the
        // questions counted so far are forgotten with them.
        m_answers = std::move(answers);
        m_asked.clear();
    }

    // Notes still queued from before are shown, then forgotten: a marker
    // asked for after them has come out.
    bool ForgetEarlierNotes()
    {
        // The counter gives each call a text of its own, marker 1, marker 2 and so on, so a marker
        // of an earlier call cannot end the wait too soon.
        static int n = 0;
        const QString marker = QStringLiteral("marker %1").arg(++n);
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_INFO, marker));
        const bool shown = QTest::qWaitFor([this, &marker] { return m_notes.contains(marker); }, 20000);
        // Emptied even when the marker did not come in time; the result tells the caller, who must
        // check it, as old notes may then still follow.
        m_notes.clear();
        return shown;
    }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = &m_host;
        // Set to 1 because many cases wait for notes that are shown one after another.
        PopInfo::GetInstance()->SetIntervalForTest(1);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_notes << msg.strText; });
        // Called in place of a user for every message box. The texts are recorded before the
        // answer is looked up, so a question nobody expected is listed too.
        MyMessagBox::SetTestResponder([this](MyMessagBox* box) {
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                texts << label->text();
            m_asked << texts.join(QLatin1Char('\n'));
            // With no answer queued the box gets 0, which is No: an unexpected question does not
            // confirm anything. 1 is Yes.
            if (m_answers.empty())
                return 0;
            const int answer = m_answers.front();
            m_answers.erase(m_answers.begin());
            return answer;
        });
    }
    void cleanupTestCase()
    {
        // Both point into this test object, so they are taken out before it is destroyed.
        MyMessagBox::SetTestResponder(nullptr);
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }
    void init()
    {
        // Runs before every case and every data row, so no row depends on records stored by the
        // one before.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Clears what has been shown. Notes an earlier case has queued can still come after this,
        // which is why some cases call ForgetEarlierNotes.
        m_notes.clear();
        Answer({});
        // The recording page judges its space against the disk; the other
        // cases must not hang on how full this machine's disk is.
        SimControl::SetDiskSpace(500, 1000);
    }
    // Runs after a case that failed halfway as well, so a failure armed but not used up does not
    // reach the next case.
    void cleanup() { SimControl::ClearFaults(); }

    void opensOnThePageItsOpenerAsks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("current");
        QTest::newRow("main window, video window") << 0 << "Video"
                                                   << "Video";
        // The one opener that ends on a page whose row is current but not selected, hence the
        // empty text for the selection.
        QTest::newRow("alarm linkage mail button") << 8 << QString() << "Email";
        QTest::newRow("face temperature button") << 9 << "Epidemic Control"
                                                 << "Epidemic Control";
        QTest::newRow("face attribute button") << 10 << "Attribute Display"
                                               << "Attribute Display";
    }
    void opensOnThePageItsOpenerAsks()
    {
        QFETCH(int, index);
        QFETCH(QString, selected);
        QFETCH(QString, current);
        SysConfigDlg dlg(index, nullptr);
        // The opener's number is the page's index in the stack, without translation.
        QCOMPARE(dlg.Stack()->currentIndex(), index);
        const QList<QTreeWidgetItem*> chosen = dlg.Tree()->selectedItems();
        QCOMPARE(chosen.isEmpty() ? QString() : chosen.first()->text(0), selected);
        // The keyboard starts on the page's row even where none is selected.
        QVERIFY(dlg.Tree()->currentItem());
        QCOMPARE(dlg.Tree()->currentItem()->text(0), current);
        QVERIFY(!dlg.DefaultButton()->isHidden());
        QCOMPARE(dlg.Tree()->topLevelItemCount(), 3);
        // The number here is not a page index: the page called Epidemic Control has index 9. 14
        // names nothing and gives an empty title, not an error.
        QCOMPARE(dlg.GetItemTitle(12), QStringLiteral("Epidemic Control"));
        QCOMPARE(dlg.GetItemTitle(14), QString());
    }

    void treeRowsChooseThePages()
    {
        SysConfigDlg dlg(0, nullptr);
        QTreeWidgetItem* operation = dlg.Tree()->topLevelItem(2);
        QVERIFY(operation->isExpanded());
        // The signal is emitted by hand, so the dialog need not be shown. Clicking a group's row
        // folds it and goes to the group's first page, here Alarm.
        emit dlg.Tree()->itemClicked(operation, 0);
        QVERIFY(!operation->isExpanded());
        QCOMPARE(dlg.Stack()->currentIndex(), int(SYSCFG_PAGE_ALARM));
        QTreeWidgetItem* system = dlg.Tree()->topLevelItem(1);
        emit dlg.Tree()->itemClicked(system->child(2), 0); // Maintenance
        QCOMPARE(dlg.Stack()->currentIndex(), int(SYSCFG_PAGE_MAINTENANCE));
        // The maintenance page has no record, so there is nothing to set back and the button goes.
        QVERIFY(dlg.DefaultButton()->isHidden());
        // The slot is called although its button is hidden, to show that it returns without asking
        // anything.
        dlg.on_btnDefault_clicked(); // nothing to restore there
        QVERIFY(m_asked.isEmpty());
        emit dlg.Tree()->itemClicked(system->child(1), 0); // Log
        QCOMPARE(dlg.Stack()->currentIndex(), int(SYSCFG_PAGE_LOG));
        // The button is back after a page without it, so its visibility follows each change of
        // page and is not settled when the dialog opens.
        QVERIFY(!dlg.DefaultButton()->isHidden());
    }

    // By keys: Tab reaches the tree, which a screen reader calls by name,
    // without changing the page; the arrows walk the rows and each shows its
    // page (a group its first).
    void keysChooseThePages()
    {
        SysConfigDlg dlg(SYSCFG_PAGE_ALARM, nullptr);
        dlg.show();
        // Without an active window there is no focus widget, and the keys below would have no
        // target.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QTreeWidget* tree = dlg.Tree();
        QVERIFY(TabWalk::Within(&dlg).contains(tree));
        QCOMPARE(AccessibleNames::NameOf(tree), QStringLiteral("Categories"));
        // Gives the focus as Tab would. The page and the current row checked next must not move
        // from that alone.
        tree->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));
        QCOMPARE(dlg.Stack()->currentIndex(), int(SYSCFG_PAGE_ALARM));
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Alarm"));
        // clang-format off
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Down, SYSCFG_PAGE_SERVICE}, {Qt::Key_Down, SYSCFG_PAGE_EMAIL}, {Qt::Key_Down, SYSCFG_PAGE_PREVENTION},
            {Qt::Key_Down, SYSCFG_PAGE_ATTRIBUTE}, {Qt::Key_Up, SYSCFG_PAGE_PREVENTION}, {Qt::Key_Up, SYSCFG_PAGE_EMAIL},
            {Qt::Key_Up, SYSCFG_PAGE_SERVICE}, {Qt::Key_Up, SYSCFG_PAGE_ALARM}, {Qt::Key_Up, SYSCFG_PAGE_ALARM},
            {Qt::Key_Up, SYSCFG_PAGE_MAINTENANCE}, {Qt::Key_Up, SYSCFG_PAGE_LOG}};
        // clang-format on
        for (const auto& step : steps) {
            // The key goes to whatever has the focus, as from a keyboard. If showing a page took
            // the focus away, the following key would land there, so the focus is checked after
            // each step.
            QTest::keyClick(QApplication::focusWidget(), step.first);
            // The page shown leaves the keyboard on the tree.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));
            // Alarm comes twice on the way up: once for its own row and once for the group's row
            // above it, which shows the group's first page. The next step up is the last page of
            // the group before, Maintenance.
            QCOMPARE(dlg.Stack()->currentIndex(), step.second);
        }
        QVERIFY(!dlg.DefaultButton()->isHidden());
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Log"));
    }

    void eachPageRoundTrips_data()
    {
        QTest::addColumn<int>("trip");
        // The row carries the index, as the functions in the table are not a type that a test
        // column can hold without further registration.
        for (size_t i = 0; i < RoundTrips().size(); ++i)
            QTest::newRow(RoundTrips()[i].name) << static_cast<int>(i);
    }
    void eachPageRoundTrips()
    {
        QFETCH(int, trip);
        const RoundTrip& t = RoundTrips()[static_cast<size_t>(trip)];
        {
            // The dialog lives in a block of its own, so it is gone before the record is read and
            // the second dialog is built; what that one shows can come from the service alone.
            SysConfigDlg dlg(t.page, nullptr);
            t.edit(dlg);
            // Cleared after the edit, so the count below holds what OK wrote and nothing from
            // loading or editing.
            SimControl::ClearCallLog();
            dlg.on_btnOK_clicked();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            // Only the changed record is written.
            int writes = 0;
            for (const auto& call : SimControl::CallLog())
                writes += call.strOp == "SetSysConfig" ? 1 : 0;
            // OK goes through all the pages, so exactly one write also shows that the untouched
            // ones recognised that nothing had changed.
            QCOMPARE(writes, 1);
        }
        QVERIFY(t.stored());
        // The note is shown from the pop-up queue some time after the save, so it is waited for,
        // not expected at once.
        QTRY_VERIFY(m_notes.contains(QStringLiteral("System configurations saved successfully.")));
        SysConfigDlg again(t.page, nullptr);
        QVERIFY(t.shown(again));
        // Apply without edits writes nothing and reports success.
        SimControl::ClearCallLog();
        // The dialog was just built from the store, so its pages match it and there must be no
        // write.
        again.on_btnApply_clicked();
        for (const auto& call : SimControl::CallLog())
            QVERIFY(call.strOp != "SetSysConfig");
    }

    // A page whose record could not be read shows defaults, not what is
    // stored: it says so on the page, its fields are closed, and OK writes
    // nothing over the stored record even after an edit, nor claims to have
    // saved it; a later read brings the page back.
    void anUnreadRecordIsNotWrittenOver_data() { eachPageRoundTrips_data(); }
    void anUnreadRecordIsNotWrittenOver()
    {
        QFETCH(int, trip);
        const RoundTrip& t = RoundTrips()[static_cast<size_t>(trip)];
        // Stored before the dialog is built. A page that wrote its defaults over the record would
        // be found out by AtDefaults at the end.
        StoreChanged(t.page);
        QVERIFY(ForgetEarlierNotes());
        {
            SysConfigDlg dlg(t.page, nullptr);
            dlg.show();
            QVERIFY(ShowsRead(dlg, t.page));
            // Armed after the dialog was built: the constructor reads the records of the other
            // pages too, and one of those reads would have used up the failure.
            SimControl::FailNext("GetSysConfig", SVC_ERR_SERVER_BUSY);
            Reload(dlg, t.page);
            QVERIFY(ShowsUnread(dlg, t.page, QStringLiteral("Server busy.")));
            // Setters such as setText and setChecked work on a closed field as well, so the page
            // can hold a change that a user could not have made. OK must still not store it.
            t.edit(dlg);
            SimControl::ClearCallLog();
            dlg.on_btnOK_clicked();
            QCOMPARE(dlg.result(), int(QDialog::Accepted)); // the other pages had nothing to save
            QCOMPARE(Writes(), 0);
            // The failure was for one read, so this one succeeds and must open the page again.
            Reload(dlg, t.page);
            QVERIFY(ShowsRead(dlg, t.page));
        }
        QVERIFY(!AtDefaults(t.page));
        // The note names the page by the title of its row in the tree, which is why PageTitle has
        // to match the tree's texts.
        const QString partly = QStringLiteral("Saved, except the pages that could not be read: %1.").arg(PageTitle(t.page));
        QTRY_VERIFY_WITH_TIMEOUT(m_notes.contains(partly), 20000);
        QVERIFY(!m_notes.contains(QStringLiteral("System configurations saved successfully.")));
        // One read failed, so the service's message must have come out once and not again when OK
        // passed over the page.
        QCOMPARE(m_notes.count(QStringLiteral("Server busy.")), 1);
    }

    // Built while the service answers no read: every page with a record
    // says so and is closed, the code shows once, and Apply stores nothing
    // and says so.
    void aDialogReadingNothingSavesNothing()
    {
        StoreChanged(SYSCFG_PAGE_LOG);
        QVERIFY(ForgetEarlierNotes());
        // The count is far above the number of pages, so every read the constructor makes fails.
        SimControl::FailNext("GetSysConfig", SVC_ERR_SERVER_BUSY, 1000);
        SysConfigDlg dlg(SYSCFG_PAGE_LOG, nullptr);
        // The pages keep the failure they met when built. From here on the service answers again,
        // which the reads of the test itself and the later Default need.
        SimControl::ClearFaults();
        dlg.show();
        // The maintenance page is left out: it has no record to read and is checked after the
        // loop.
        for (int page : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10}) {
            // Made current first, as ShowsUnread needs a visible note and the stack shows one page
            // at a time.
            dlg.Stack()->setCurrentIndex(page);
            QVERIFY2(ShowsUnread(dlg, page, QStringLiteral("Server busy.")), qPrintable(PageTitle(page)));
        }
        QVERIFY(dlg.Page(SYSCFG_PAGE_MAINTENANCE)->isEnabled());
        QVERIFY(!SysConfig::PageNote(dlg.Page(SYSCFG_PAGE_MAINTENANCE)));
        // An edit on the closed page, so that Apply has a change it might wrongly store.
        PageOf<SysConfigLog>(dlg, SYSCFG_PAGE_LOG)->oOpLog->setCurrentIndex(0);
        SimControl::ClearCallLog();
        dlg.on_btnApply_clicked();
        QCOMPARE(Writes(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_notes.contains(QStringLiteral("The system configurations could not be read; nothing was saved.")), 20000);
        QVERIFY(!m_notes.contains(QStringLiteral("System configurations saved successfully.")));
        // Ten pages failed with the same code, yet the user is told once.
        QCOMPARE(m_notes.count(QStringLiteral("Server busy.")), 1);
        // 3 is what StoreChanged put there: neither the default 1 nor the 0 chosen on the page.
        QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG).nOpLogRetention, 3);
        // Default resets the record and reads it again: the page is back.
        dlg.Stack()->setCurrentIndex(SYSCFG_PAGE_LOG);
        Answer({1});
        // Setting back works from a page that could not be read, as it needs nothing the page
        // holds.
        dlg.on_btnDefault_clicked();
        QVERIFY(ShowsRead(dlg, SYSCFG_PAGE_LOG));
        QVERIFY(AtDefaults(SYSCFG_PAGE_LOG));
        dlg.close();
    }

    void cancelDiscardsEdits()
    {
        {
            SysConfigDlg dlg(SYSCFG_PAGE_LOG, nullptr);
            // Entry 0 differs from the stored 1, so a save by mistake would be seen.
            PageOf<SysConfigLog>(dlg, SYSCFG_PAGE_LOG)->oOpLog->setCurrentIndex(0);
            dlg.on_btnCancel_clicked();
        }
        QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG).nOpLogRetention, 1);
    }

    void defaultResetsTheCurrentPage_data()
    {
        QTest::addColumn<int>("page");
        for (int page : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10})
            QTest::newRow(qPrintable(QString::number(page))) << page;
    }
    void defaultResetsTheCurrentPage()
    {
        QFETCH(int, page);
        // Stored before the dialog opens, so the page starts from values that are not the defaults
        // and the reset has something to do.
        StoreChanged(page);
        QVERIFY(!AtDefaults(page));
        SysConfigDlg dlg(page, nullptr);
        // First No, then Yes: the refusal must leave the record as it is, and the same button must
        // work afterwards.
        Answer({0});
        dlg.on_btnDefault_clicked();
        QCOMPARE(m_asked.size(), 1);
        QVERIFY(m_asked.first().contains(QStringLiteral("Restore values to the defaults?")));
        QVERIFY(!AtDefaults(page));
        Answer({1});
        dlg.on_btnDefault_clicked();
        QVERIFY(AtDefaults(page));
        // The reset went to the service when it was confirmed and is not one of the edits Cancel
        // drops.
        dlg.on_btnCancel_clicked(); // the reset stays
        QVERIFY(AtDefaults(page));
        QTRY_VERIFY(m_notes.contains(QStringLiteral("System configurations saved successfully.")));
    }

    // A refused page stops its own group only; the dialog stays open.
    void aFailingPageStopsItsGroupOnly()
    {
        SysConfigDlg dlg(0, nullptr);
        // The stored value is 10. The alarm page comes after the recording page in the same group,
        // so its edit must not get through.
        PageOf<SysConfigAlarm>(dlg, SYSCFG_PAGE_ALARM)->oAlarmUpT->setText(QStringLiteral("20"));
        PageOf<SysConfigLog>(dlg, SYSCFG_PAGE_LOG)->oOpLog->setCurrentIndex(2);
        // A click flips the button, turning the stored 1 into 0 if it is saved.
        PageOf<SysConfigAttribute>(dlg, SYSCFG_PAGE_ATTRIBUTE)->Buttons()[0]->click();
        // The recording page asks before a new folder; No refuses its save.
        QTemporaryDir other;
        PageOf<SysConfigRec>(dlg, SYSCFG_PAGE_RECORDING)->oLocalPath->setText(other.path() + QStringLiteral("/Record/"));
        Answer({0});
        dlg.show();
        dlg.on_btnOK_clicked();
        QVERIFY(dlg.isVisible());
        // Still the old value: the recording page refused, and the rest of its group was not
        // saved.
        QCOMPARE(Stored<CAlarmParam>(SYS_CFG_ALARM).nPlaybackBefore, 10); // after Recording in group A
        // The log and the attribute page belong to the other group, which is saved in spite of the
        // first one's refusal.
        QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG).nOpLogRetention, 2);      // group B saved
        QCOMPARE(Stored<CAttributeParam>(SYS_CFG_FACE_ATTRIBUTES).nMatchChnName, 0);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Failed to save system configurations.")));
        // The service refusing the log record stops the pages after it.
        SimControl::FailNext("SetSysConfig", 3);
        // Flips the button back, so a save would store 1 again. The 0 expected below shows that
        // this page was not reached.
        PageOf<SysConfigAttribute>(dlg, SYSCFG_PAGE_ATTRIBUTE)->Buttons()[0]->click();
        PageOf<SysConfigLog>(dlg, SYSCFG_PAGE_LOG)->oOpLog->setCurrentIndex(0);
        // The folder question comes again and is refused again, so the recording page writes
        // nothing and the armed failure is left for the log record.
        Answer({0});
        dlg.on_btnApply_clicked();
        QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG).nOpLogRetention, 2);
        QCOMPARE(Stored<CAttributeParam>(SYS_CFG_FACE_ATTRIBUTES).nMatchChnName, 0);
        dlg.close();
    }

    // The recording record is stored, but the recorder refused to work to
    // it: Apply says it failed instead of "saved".
    void aRecorderRefusingTheRecordingSettingsFailsApply()
    {
        SysConfigDlg dlg(SYSCFG_PAGE_RECORDING, nullptr);
        PageOf<SysConfigRec>(dlg, SYSCFG_PAGE_RECORDING)->oFileSize->setText(QStringLiteral("300"));
        m_notes.clear();
        // The failure is on a call other than SetSysConfig, so the record itself can be written
        // before the recorder refuses.
        SimControl::FailNext("SaveCruRecordInfo", SVC_ERR_SERVER_BUSY);
        dlg.on_btnApply_clicked();
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Failed to save system configurations.")));
        QVERIFY(!m_notes.contains(QStringLiteral("System configurations saved successfully.")));
        // The new size is in the record although Apply reported a failure; here that note does not
        // mean that nothing was stored.
        QCOMPARE(Stored<CRecordParam>(SYS_CFG_RECORD).nFileSize, 300u);
    }

    // A stored operating-system login without a user name used to stop every
    // save with nothing to see: it now shows, and is mended there.
    void aStoredLoginWithoutUserShowsItsCause()
    {
        CStartupParam r = Stored<CStartupParam>(SYS_CFG_STARTUP);
        r.nOsAutoLogin = 1;
        r.strOsUser.clear();
        // The service takes such a record without complaint, so the page is what has to deal with
        // it.
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_STARTUP, &r), 0);
        SysConfigDlg dlg(SYSCFG_PAGE_LOG, nullptr);
        auto* start = PageOf<SysConfigStart>(dlg, SYSCFG_PAGE_STARTUP);
        // isHidden is asked, not isVisible, as the dialog has not been shown yet and nothing in it
        // is visible.
        QVERIFY(!start->frameWinSysInfo->isHidden());
        dlg.show();
        dlg.on_btnOK_clicked();
        QVERIFY(dlg.isVisible());
        // The dialog was opened on the log page, so the change to the startup page is its own
        // doing, to bring the user to the cause.
        QCOMPARE(dlg.Stack()->currentIndex(), int(SYSCFG_PAGE_STARTUP));
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Please enter the username.")));
        start->userNameEdit->setText(QStringLiteral("kiosk"));
        start->passWordEdit->setText(QStringLiteral("0s-Secret"));
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const CStartupParam after = Stored<CStartupParam>(SYS_CFG_STARTUP);
        QCOMPARE(after.strOsUser, std::string("kiosk"));
        // Reading the record gives a fixed marker in place of the password, which says that one is
        // stored without giving it away.
        QCOMPARE(after.strOsPassword, std::string(kKeptSecret));
        // Reopened: the password is not shown, and an empty field keeps it.
        SysConfigDlg again(SYSCFG_PAGE_STARTUP, nullptr);
        auto* page = PageOf<SysConfigStart>(again, SYSCFG_PAGE_STARTUP);
        QVERIFY(page->passWordEdit->text().isEmpty());
        // The field is empty, but an empty field with a stored password means keep it, so the save
        // must not fail for want of one.
        QCOMPARE(page->SaveConfig(), 0);
        QVERIFY(!TestEnv::ReadServiceLog().contains(QStringLiteral("0s-Secret")));
    }

    void mailPasswordIsKeptAndTestMailUsesIt()
    {
        SysConfigDlg dlg(SYSCFG_PAGE_EMAIL, nullptr);
        auto* mail = PageOf<SysConfigMail>(dlg, SYSCFG_PAGE_EMAIL);
        mail->SMTPSvr->setText(QStringLiteral("smtp.example.org"));
        mail->UseAuth->SetChecked(true);
        // SetChecked is followed by the slot called by hand, to do what a click of the user would
        // set off on the page.
        mail->on_UseAuth_clicked();
        mail->Username->setText(QStringLiteral("ops"));
        mail->Password->setText(QStringLiteral("m4il-Secret"));
        mail->Sender->setText(QStringLiteral("ops@example.org"));
        mail->Receiver1->setText(QStringLiteral("boss@example.org"));
        mail->btnNotEncrypt->setChecked(true);
        // Called again after the encryption changed, so that the warning is worked out anew from
        // authentication and no encryption.
        mail->on_UseAuth_clicked();
        QVERIFY(!mail->labelPlainWarning->isHidden()); // a password without TLS is warned of
        // A real click this time; the warning must go without the test calling any slot.
        mail->btnSSLEncrypt->click();
        QVERIFY(mail->labelPlainWarning->isHidden());
        QCOMPARE(mail->SaveConfig(), 0);
        // The typed password leaves the field once stored, so the test mail below has to work with
        // the one the service keeps.
        QVERIFY(mail->Password->text().isEmpty());
        QCOMPARE(Stored<CEmailParam>(SYS_CFG_EMAIL).strPassword, std::string(kKeptSecret));
        // The number of mails is compared with this start, not with zero. Two are added below, one
        // for Receiver1 and one for Receiver3; the empty Receiver2 is skipped.
        const size_t before = SimControl::Outbox().size();
        mail->Receiver3->setText(QStringLiteral("guard@example.org"));
        mail->on_btnSend_clicked();
        QCOMPARE(SimControl::Outbox().size(), before + 2);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Successfully sent mail to [guard@example.org].")));
        // Nothing typed: the test mail is refused before any attempt.
        for (CustomEdit* e : {mail->Receiver1, mail->Receiver2, mail->Receiver3})
            e->clear();
        mail->on_btnSend_clicked();
        // Still the count from before: a page without recipients adds no mail.
        QCOMPARE(SimControl::Outbox().size(), before + 2);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Please enter the recipient's address.")));
    }

    void mailAddressesAreJudgedWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("mailbox");
        QTest::newRow("host name") << QStringLiteral("smtp.example.org") << true << false;
        QTest::newRow("single label") << QStringLiteral("mailhost") << true << false;
        QTest::newRow("IPv4") << QStringLiteral("192.168.1.20") << true << false;
        QTest::newRow("IPv4 shorthand") << QStringLiteral("1.2") << false << false;
        QTest::newRow("IPv4 out of range") << QStringLiteral("300.1.1.1") << false << false;
        QTest::newRow("IPv6") << QStringLiteral("fe80::1") << true << false;
        // The port has a field of its own, so one behind the name makes the host wrong.
        QTest::newRow("host with port") << QStringLiteral("smtp.example.org:25") << false << false;
        QTest::newRow("hyphen at a label's end") << QStringLiteral("smtp-.example.org") << false << false;
        QTest::newRow("path") << QStringLiteral("../../x") << false << false;
        QTest::newRow("mailbox") << QStringLiteral("a@b.c") << false << true;
        QTest::newRow("mailbox with plus and dots") << QStringLiteral("ops.team+alarms@example.org") << false << true;
        // An address as the domain is accepted in square brackets.
        QTest::newRow("mailbox at an address") << QStringLiteral("ops@[10.0.0.1]") << false << true;
        // A mailbox that lost its at sign is still a good host name, so each field must use the
        // check meant for it.
        QTest::newRow("at sign dropped") << QStringLiteral("ab.c") << true << false;
        QTest::newRow("no local part") << QStringLiteral("@example.org") << false << false;
        QTest::newRow("no domain") << QStringLiteral("ops@") << false << false;
        QTest::newRow("doubled dot") << QStringLiteral("a..b@example.org") << false << false;
        QTest::newRow("two at signs") << QStringLiteral("a@b@example.org") << false << false;
        QTest::newRow("slash in the domain") << QStringLiteral("a@example.org/x") << false << false;
    }

    void mailAddressesAreJudgedWhole()
    {
        QFETCH(QString, text);
        // QTEST takes the expected value from the column of that name. Each text is put to both
        // checks, as good for one says nothing of the other.
        QTEST(MailAddress::IsHost(text), "host");
        QTEST(MailAddress::IsMailbox(text), "mailbox");
    }

    // Typed into the page as a user does, addresses arrive whole; Apply
    // refuses what is not one, names the field and keeps the record.
    void mailPageTakesAddressesAndRefusesOthers_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("recipient") << "Receiver2"
                                   << "guard@example.org" << QString();
        QTest::newRow("sender") << "Sender"
                                << "ops@example.org" << QString();
        QTest::newRow("user name as an address") << "Username"
                                                 << "ops@example.org" << QString();
        QTest::newRow("server") << "SMTPSvr"
                                << "smtp.example.org" << QString();
        // From here on the rows give a refusal text; an empty one means that the address must be
        // stored.
        QTest::newRow("recipient without at sign") << "Receiver2"
                                                   << "ab.c"
                                                   << "Recipient2: \"ab.c\" is not an e-mail address (name@example.com).";
        QTest::newRow("sender as a path") << "Sender"
                                          << "../../x"
                                          << "Sender: \"../../x\" is not an e-mail address (name@example.com).";
        QTest::newRow("server with a path") << "SMTPSvr"
                                            << "mail/relay"
                                            << "SMTP Server: \"mail/relay\" is not a server name or IP address.";
    }

    void mailPageTakesAddressesAndRefusesOthers()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        const CEmailParam before = Stored<CEmailParam>(SYS_CFG_EMAIL);
        // Opened on another page, so that the jump to the mail page after a refusal can be seen.
        SysConfigDlg dlg(SYSCFG_PAGE_VIDEO, nullptr);
        dlg.show();
        auto* mail = PageOf<SysConfigMail>(dlg, SYSCFG_PAGE_EMAIL);
        // A usable server and authentication make the rest of the page acceptable, so a refusal
        // can only come from the field the row fills.
        mail->SMTPSvr->setText(QStringLiteral("smtp.example.org"));
        mail->UseAuth->SetChecked(true);
        mail->on_UseAuth_clicked();
        // The column holds the object name of the field, so renaming a field on the page breaks
        // this lookup.
        auto* edit = mail->findChild<CustomEdit*>(field);
        QVERIFY(edit);
        edit->clear();
        // Typed key by key, as setText would go past a rule that drops single characters or cuts
        // the length; the comparison after it finds any that went missing.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        dlg.on_btnApply_clicked();
        const CEmailParam after = Stored<CEmailParam>(SYS_CFG_EMAIL);
        if (refusal.isEmpty()) {
            QTRY_VERIFY(m_notes.contains(QStringLiteral("System configurations saved successfully.")));
            // Picks the record's field that belongs to the widget. The last branch is for
            // Receiver2, so a row for another field needs a branch of its own.
            const std::string stored = field == QLatin1String("SMTPSvr")    ? after.strSmtpServer
                                       : field == QLatin1String("Sender")   ? after.strSender
                                       : field == QLatin1String("Username") ? after.strUser
                                                                            : after.strRecipient2;
            QCOMPARE(QString::fromStdString(stored), typed);
            return;
        }
        QTRY_VERIFY(m_notes.contains(refusal));
        QVERIFY(!m_notes.contains(QStringLiteral("System configurations saved successfully.")));
        QCOMPARE(dlg.Stack()->currentIndex(), int(SYSCFG_PAGE_EMAIL));
        // Asked of the dialog, not of the application, so it holds even when the window is not the
        // active one.
        QTRY_COMPARE(dlg.focusWidget(), static_cast<QWidget*>(edit));
        // The whole record is compared: the good server name set above must not have been stored
        // either.
        QVERIFY(after == before);
    }

    // The test mail is checked as Apply checks the page, first and with the
    // same note: nothing goes out, not even to the recipients that hold.
    void testMailIsRefusedWhereApplyRefuses_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("server with a port and a path")
            << "SMTPSvr"
            << "smtp.mailhost.example:587/x"
            << "SMTP Server: \"smtp.mailhost.example:587/x\" is not a server name or IP address.";
        // The first recipient stays valid in this row, so sending to it while refusing the second
        // would be noticed by the count of mails.
        QTest::newRow("recipient that is no mailbox") << "Receiver2"
                                                      << "a/b:c@d"
                                                      << "Recipient2: \"a/b:c@d\" is not an e-mail address (name@example.com).";
        QTest::newRow("sender that is no mailbox") << "Sender"
                                                   << "ops"
                                                   << "Sender: \"ops\" is not an e-mail address (name@example.com).";
    }
    void testMailIsRefusedWhereApplyRefuses()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        m_notes.clear();
        SysConfigDlg dlg(SYSCFG_PAGE_EMAIL, nullptr);
        dlg.show();
        auto* mail = PageOf<SysConfigMail>(dlg, SYSCFG_PAGE_EMAIL);
        // All needed fields are filled well first; the row then spoils one of them.
        mail->SMTPSvr->setText(QStringLiteral("smtp.example.org"));
        mail->Sender->setText(QStringLiteral("ops@example.org"));
        mail->Receiver1->setText(QStringLiteral("boss@example.org"));
        auto* edit = mail->findChild<CustomEdit*>(field);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        const size_t before = SimControl::Outbox().size();
        mail->on_btnSend_clicked();
        QTRY_VERIFY(m_notes.contains(refusal));
        // Compared after the refusal has been shown, so the attempt is over by then.
        QCOMPARE(SimControl::Outbox().size(), before);
        QTRY_COMPARE(dlg.focusWidget(), static_cast<QWidget*>(edit));
        // Apply says the same of the same field.
        m_notes.clear();
        // The notes were cleared just before, so the text found next must come from Apply and not
        // from the test mail.
        dlg.on_btnApply_clicked();
        QTRY_VERIFY(m_notes.contains(refusal));
        // Mended, the same page sends.
        edit->setText(field == QLatin1String("SMTPSvr") ? QStringLiteral("smtp.example.org") : QStringLiteral("guard@example.org"));
        mail->on_btnSend_clicked();
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Successfully sent mail to [boss@example.org].")));
        // Not an exact number: the row for Receiver2 now has two good recipients, the others have
        // one.
        QVERIFY(SimControl::Outbox().size() > before);
    }

    // A chosen .wav named like another file of the sound folder is copied
    // under a name of its own, never dropped; one already there is kept.
    void wavFilesAreCopiedUnderTheirOwnName()
    {
        QTemporaryDir dir;
        const QString sounds = dir.filePath(QStringLiteral("sounds"));
        QDir().mkpath(sounds);
        QDir().mkpath(dir.filePath(QStringLiteral("elsewhere")));
        // Gives false on a short write as well. The file is closed when the function returns, so
        // its content is on disk before the copy starts.
        auto write = [](const QString& path, const QByteArray& data) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
        };
        QVERIFY(write(sounds + QStringLiteral("/siren.wav"), "old"));
        // Same name, different content: old and new tell later which file is which.
        QVERIFY(write(dir.filePath(QStringLiteral("elsewhere/siren.wav")), "new"));
        // The source is readable by everyone on purpose, as a plain file copy would hand these
        // permissions on.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("elsewhere/siren.wav")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QString copied = SysConfigAlarm::CopyIntoFolder(dir.filePath(QStringLiteral("elsewhere/siren.wav")), sounds);
        // The first free name is siren_1.wav, as siren.wav is taken.
        QCOMPARE(QFileInfo(copied).fileName(), QStringLiteral("siren_1.wav"));
        // The copy is its owner's alone, whatever the chosen file allowed.
        // clang-format off
        QCOMPARE(QFileInfo(copied).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                                    | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        // clang-format on
        QFile a(copied);
        QVERIFY(a.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), QByteArray("new"));
        QFile b(sounds + QStringLiteral("/siren.wav"));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("old"));
        // A file that already lies in the sound folder is given back as it is, without a second
        // copy.
        QCOMPARE(SysConfigAlarm::CopyIntoFolder(sounds + QStringLiteral("/siren.wav"), sounds), sounds + QStringLiteral("/siren.wav"));

        SysConfigDlg dlg(SYSCFG_PAGE_ALARM, nullptr);
        auto* page = PageOf<SysConfigAlarm>(dlg, SYSCFG_PAGE_ALARM);
        page->audioMotionDecFileName->setText(sounds + QStringLiteral("/siren.wav"));
        // Stands in for the file dialog and refers to the local folder, so it is taken out right
        // after the call.
        SysConfigAlarm::SetChooserForTest([&] { return dir.filePath(QStringLiteral("elsewhere/siren.wav")); });
        QMetaObject::invokeMethod(page, "on_btnGetMotionDecWav_clicked");
        SysConfigAlarm::SetChooserForTest(nullptr);
        // The third of the name: siren.wav and siren_1.wav from the first part are there, so the
        // copy becomes siren_2.wav.
        QCOMPARE(page->audioMotionDecFileName->text(), sounds + QStringLiteral("/siren_2.wav"));
        QCOMPARE(page->SaveConfig(), 0);
        QCOMPARE(QString::fromStdString(Stored<CAlarmParam>(SYS_CFG_ALARM).strMotionSound), sounds + QStringLiteral("/siren_2.wav"));
    }

    void localRecordingFolderGoesIntoRecord_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("folder");
        // The recordings get a Record folder of their own in the folder chosen, with a slash at
        // the end.
        QTest::newRow("plain folder") << "/Volumes/Disk"
                                      << "/Volumes/Disk/Record/";
        // A folder already called Record comes back unchanged, so choosing it again does not nest
        // a second one. No slash is added in this case.
        QTest::newRow("already Record") << "/Volumes/Disk/Record"
                                        << "/Volumes/Disk/Record";
        // The root ends in a slash already, and none may be doubled.
        QTest::newRow("root") << "/"
                              << "/Record/";
        // The name is compared with its case, so record is an ordinary folder and gets Record
        // inside.
        QTest::newRow("lower-case record") << "/data/record"
                                           << "/data/record/Record/";
    }
    void localRecordingFolderGoesIntoRecord()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, folder);
        QCOMPARE(SysConfigRec::RecordFolderOf(chosen, QStringLiteral("/elsewhere/")), folder);
    }

    // A folder for recordings, downloads or snapshots that is missing, a
    // file, or refuses files (/proc/self/, even to root) is refused where it
    // is chosen, with a note, and the page keeps the folder it had; one
    // that goes between the choice and the save is refused there, nothing
    // stored. The recordings' Record folder is made when the page is saved.
    void unusableFoldersAreRefusedWhereChosen_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("chosen");
        const char* fields[] = {"recordings", "downloads", "snapshots"};
        // Three fields times three bad choices give nine rows.
        for (int f = 0; f < 3; ++f)
            for (const char* chosen : {"missing", "file", "/proc/self"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(fields[f]), QLatin1String(chosen)))) << f << chosen;
    }
    void unusableFoldersAreRefusedWhereChosen()
    {
        QFETCH(int, field);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        // A real file with this name, so that the row has something that exists but is no folder.
        // Nothing named missing is made.
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A choice that starts with a slash is taken as it stands, the others are put in the
        // test's own folder.
        const QString path = chosen.startsWith(QLatin1Char('/')) ? chosen : dir.filePath(chosen);
        SysConfigDlg dlg(field == 2 ? SYSCFG_PAGE_SNAPSHOT : SYSCFG_PAGE_RECORDING, nullptr);
        auto* rec = PageOf<SysConfigRec>(dlg, SYSCFG_PAGE_RECORDING);
        auto* pic = PageOf<SysConfigPic>(dlg, SYSCFG_PAGE_SNAPSHOT);
        CustomEdit* edit = field == 0 ? rec->oLocalPath : field == 1 ? rec->oDownPath
                                                                     : pic->oImgPath;
        // Taken before any choice, as a refused one must leave exactly this text in the field.
        const QString before = edit->text();
        const CRecordParam storedRecord = Stored<CRecordParam>(SYS_CFG_RECORD);
        const QString storedSnapshots = Stored<CSnapshotParam>(SYS_CFG_SNAPSHOT).strPicPath;
        // Hides which page and which method belong to the field, so the steps below are the same
        // for all three.
        const auto take = [&](const QString& folder) {
            if (field == 0)
                rec->TakeLocalFolder(folder);
            else if (field == 1)
                rec->TakeDownloadFolder(folder);
            else
                pic->TakeFolder(folder);
        };
        QVERIFY(ForgetEarlierNotes());
        take(path);
        const QString note = QStringLiteral("The folder does not exist or cannot be written. Please select another one.");
        QTRY_VERIFY(m_notes.contains(note));
        QCOMPARE(edit->text(), before);
        // Checking a folder must not create it, which would turn a wrong choice into a usable one.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));

        // Fine when chosen, gone by the save: refused there.
        const QString gone = dir.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(gone));
        take(gone);
        // The choice was accepted while the folder existed, which proves that the refusal below
        // comes from the save.
        QVERIFY(edit->text() != before);
        QVERIFY(QDir(gone).removeRecursively());
        QVERIFY(ForgetEarlierNotes());
        // Yes to that question, so that the save gets as far as the folder check and does not stop
        // at a No.
        Answer({1}); // the recording page asks before a new folder for the recordings
        QVERIFY(field == 2 ? pic->SaveConfig() != 0 : rec->SaveConfig() != 0);
        QTRY_VERIFY(m_notes.contains(note));
        QVERIFY(Stored<CRecordParam>(SYS_CFG_RECORD) == storedRecord);
        QCOMPARE(Stored<CSnapshotParam>(SYS_CFG_SNAPSHOT).strPicPath, storedSnapshots);
        // The failed save must not have made the folder again.
        QVERIFY(!QFileInfo::exists(gone));
        if (field != 0)
            return;
        // The Record folder for the recordings is made in the folder chosen.
        QVERIFY(QDir().mkpath(gone));
        take(gone);
        Answer({1});
        QCOMPARE(rec->SaveConfig(), 0);
        // Taking the folder and saving it were enough; the test itself never makes the Record
        // folder.
        QVERIFY(QFileInfo(gone + QStringLiteral("/Record")).isDir());
        // The field and the record must agree, with Record in both.
        QCOMPARE(Stored<CRecordParam>(SYS_CFG_RECORD).strLocalPath, edit->text());
    }

    void recordingSpaceIsChecked()
    {
        SysConfigDlg dlg(SYSCFG_PAGE_RECORDING, nullptr);
        auto* rec = PageOf<SysConfigRec>(dlg, SYSCFG_PAGE_RECORDING);
        CRecordParam r = Stored<CRecordParam>(SYS_CFG_RECORD);
        r.nRecordSpace = 2;
        r.nFileSize = 100;
        QCOMPARE(rec->CheckRecordSpace(r), 0); // 2000 - 1000 MB leaves room for a file
        r.nFileSize = 1500;
        // 1500 MB do not fit in the 1000 MB left, so the answer is 1. The note proposes 3 GB, as
        // the 1 GB in use and 1500 MB come to 2500 MB.
        QCOMPARE(rec->CheckRecordSpace(r), 1);
        // The note is cut to the pop-up's width, which a long data folder passes.
        const QString said = PopMsg(MSG_KIND_INFO, QStringLiteral("Recording files in %1 already occupy 1 GB. Please set at least 3 GB recording space.")
                                                       .arg(r.strLocalPath))
                                 .strText;
        // Once and no more, so the first check, which passed, has not left a note.
        QTRY_COMPARE(m_notes.count(said), 1);
        // More than the disk has is refused before anything is written.
        rec->oStorageSpace->setText(QStringLiteral("600"));
        // Even an answer of 1 to the box does not let the save through, as the next line expects
        // it to be refused.
        Answer({1});
        QCOMPARE(rec->SaveConfig(), 1);
        QVERIFY(m_asked.value(0).contains(QStringLiteral("The set storage space exceeds the space available")));
        // Still the 10 GB of a fresh service, not the 600 typed nor the 2 used in the checks
        // above.
        QCOMPARE(Stored<CRecordParam>(SYS_CFG_RECORD).nRecordSpace, 10u);
    }

    // Recordings filling the disk bring its free space below the stored
    // recording space (10 GB): only a changed recording record is refused
    // for it, every other page still saves.
    void aDiskFullOfRecordingsStopsOnlyANewRecordingRecord_data() { eachPageRoundTrips_data(); }
    void aDiskFullOfRecordingsStopsOnlyANewRecordingRecord()
    {
        QFETCH(int, trip);
        const RoundTrip& t = RoundTrips()[static_cast<size_t>(trip)];
        const bool recording = t.page == SYSCFG_PAGE_RECORDING;
        // 3 GB are free, fewer than the 10 GB the stored recording space asks for.
        SimControl::SetDiskSpace(3, 100);
        SysConfigDlg dlg(t.page, nullptr);
        t.edit(dlg);
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result() == QDialog::Accepted, !recording);
        // For the recording row this also covers the other edits on that page: format, size and
        // policy must not have been stored on their own.
        QCOMPARE(t.stored(), !recording);
        // The number in the message is the free space set above. The pages that save must not have
        // asked anything of the kind.
        QCOMPARE(m_asked.filter(QStringLiteral("The set storage space exceeds the space available (3G).")).size(), recording ? 1 : 0);
    }

    void temperatureThresholdFollowsItsUnit()
    {
        SysConfigDlg dlg(SYSCFG_PAGE_PREVENTION, nullptr);
        auto* p = PageOf<SysConfigPrevention>(dlg, SYSCFG_PAGE_PREVENTION);
        p->radioBtnCelsius->setChecked(true);
        p->oTempEdit->setText(QStringLiteral("37.3"));
        p->radioBtnFahrenheit->setChecked(true);
        // 37.3 × 1.8 + 32 = 99.14, shown with one decimal as 99.1. The way back gives (99.1 − 32)
        // / 1.8 = 37.28, which rounds to 37.3 again.
        QCOMPARE(p->oTempEdit->text(), QStringLiteral("99.1"));
        p->radioBtnCelsius->setChecked(true);
        QCOMPARE(p->oTempEdit->text(), QStringLiteral("37.3"));
        // 3 is raised to the lower bound 35, 37.0 loses its needless decimal, and 41.9 and 42 are
        // left as they are.
        const std::vector<std::pair<QString, QString>> clamps = {{"3", "35"}, {"37.0", "37"}, {"41.9", "41.9"}, {"42", "42"}};
        for (const auto& c : clamps) {
            p->oTempEdit->setText(c.first);
            // Called by hand, as setText does not report the end of an edit.
            p->slotTempEditFinished();
            QCOMPARE(p->oTempEdit->text(), c.second);
        }
        // An unusable threshold is replaced when saved with detection on.
        p->cbxTemperature->SetChecked(true);
        p->oTempEdit->setText(QString());
        QCOMPARE(p->SaveConfig(), 0);
        // Saving with an empty field succeeds and puts in 37.3, so detection is not left without a
        // threshold.
        QCOMPARE(Stored<CPreventionParam>(SYS_CFG_PREVENTION).strTempThreshold, QStringLiteral("37.3"));
    }

    // Every value an archive sets goes through the check its page makes:
    // one refused is named in the import's answer and keeps the stored
    // value when the next start applies the archive; the rest applies.
    void anImportIsJudgedAsItsPagesJudge_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < ImportCases().size(); ++i)
            QTest::newRow(ImportCases()[i].name) << static_cast<int>(i);
    }
    void anImportIsJudgedAsItsPagesJudge()
    {
        QFETCH(int, index);
        const ImportCase& c = ImportCases()[static_cast<size_t>(index)];
        QTemporaryDir dir;
        const QString own = dir.path();
        // Two folders exist for the case that is accepted. The gone and missing folders of the
        // refused cases are deliberately not made.
        QVERIFY(QDir().mkpath(own + QStringLiteral("/downloads")));
        QVERIFY(QDir().mkpath(own + QStringLiteral("/new")));
        // arg is used only where the text has a place for it, as Qt warns about a text without
        // one.
        const auto own1 = [&own](QString text) { return text.contains(QLatin1String("%1")) ? text.arg(own) : text; };
        const QJsonObject record = QJsonDocument::fromJson(own1(QString::fromUtf8(c.record)).toUtf8()).object();
        // A record that does not parse gives an empty object, which would otherwise pass as an
        // archive with nothing to refuse.
        QVERIFY(!record.isEmpty());
        const QString zip = dir.filePath(QStringLiteral("other.zip"));
        // A second record with a good value goes along in each archive, to show that refusing one
        // value does not hold up the others.
        QVERIFY(WriteArchive(zip, QJsonObject{{QString::number(c.id), record}, {QString::number(SYS_CFG_LOG), QJsonObject{{"alarmLogRetention", 3}}}}));
        // The page works on its own here; the import needs no dialog around it.
        sysConfig_Maintenance page(nullptr);
        QVERIFY(ForgetEarlierNotes());
        Answer({1});
        page.ImportFrom(zip);
        const QString done = QStringLiteral("Configuration files imported successfully. The new configuration will take effect after your next login.");
        if (c.refused.isEmpty()) {
            // The note may be cut to the pop-up's width.
            QTRY_VERIFY(!m_notes.filter(QStringLiteral("Configuration files imported successfully.")).isEmpty());
            QVERIFY(m_asked.isEmpty());
        } else {
            // One box for all the refusals together, not one for each value.
            QCOMPARE(m_asked.size(), 1);
            QStringList lines;
            for (const QString& line : c.refused)
                lines << own1(line);
            const QString answer = done + QStringLiteral("\n\nThese values were not imported and keep their current settings:\n") + lines.join('\n');
            // Just the end is compared, as the recorded text begins with whatever other labels the
            // box has. The order of the lines counts.
            QVERIFY2(m_asked.first().endsWith(answer), qPrintable(m_asked.first()));
        }
        // Does what the next start would do: until this call the import has changed no stored
        // record.
        SVC_VERIFY(svc()->TakeImportCfgEffect());
        QVERIFY(c.applied(own));
        QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG).nAlarmLogRetention, 3); // the archive's other record
        // The pages open on what was applied: the folder refused is not there.
        SysConfigDlg dlg(SYSCFG_PAGE_RECORDING, nullptr);
        QVERIFY(!PageOf<SysConfigRec>(dlg, SYSCFG_PAGE_RECORDING)->oDownPath->text().startsWith(QStringLiteral("/proc")));
        QVERIFY(!PageOf<SysConfigPic>(dlg, SYSCFG_PAGE_SNAPSHOT)->oImgPath->text().startsWith(QStringLiteral("/proc")));
    }

    // An archive whose values cannot be judged is not left for the next
    // start to apply unjudged: the import fails and is withdrawn.
    void anImportThatCannotBeJudgedIsWithdrawn()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("other.zip"));
        QVERIFY(WriteArchive(zip, QJsonObject{{QString::number(SYS_CFG_RECORD), QJsonObject{{"downloadFolder", "/proc/self/"}}}}));
        sysConfig_Maintenance page(nullptr);
        QVERIFY(ForgetEarlierNotes());
        // The judging of the record has to be written back through this call, so its failure
        // leaves an archive that was not judged.
        SimControl::FailNext("SetImportedSysConfig", SVC_ERR_FILE_WRITE_FAILED);
        page.ImportFrom(zip);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Failed to import configuration files. Failed to write file.")));
        QVERIFY(m_asked.isEmpty());
        // The waiting archive must be gone, or the next start would take in the folder the page
        // refuses.
        QVERIFY(!QFile::exists(TestEnv::DataDir() + QStringLiteral("import/pending.cfg")));
        const CRecordParam before = Stored<CRecordParam>(SYS_CFG_RECORD);
        // Nothing is waiting any more, so the call succeeds and changes nothing, as the comparison
        // after it shows.
        SVC_VERIFY(svc()->TakeImportCfgEffect());
        QVERIFY(Stored<CRecordParam>(SYS_CFG_RECORD) == before);
    }

    // The import chooser opens where the last archive was exported (or
    // imported from), not in the data folder.
    void archiveChoosersOpenWhereTheLastArchiveWent()
    {
        QTemporaryDir dir;
        // Cleaned here and where the dialogs are asked, as the paths are compared as text.
        const QString backups = QDir::cleanPath(dir.filePath(QStringLiteral("backups")));
        QVERIFY(QDir().mkpath(backups));
        sysConfig_Maintenance page(nullptr);
        QStringList opened;
        // Set up before the click: the click opens the chooser, and the answer has to be ready by
        // then.
        AnswerModal<QFileDialog>([&](QFileDialog* d) {
            opened << QDir::cleanPath(d->directory().absolutePath());
            ChooseFile(d, backups + QStringLiteral("/config_data.zip"));
        });
        page.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
        QTRY_VERIFY(QFile::exists(backups + QStringLiteral("/config_data.zip")));
        AnswerModal<QFileDialog>([&](QFileDialog* d) {
            opened << QDir::cleanPath(d->directory().absolutePath());
            // The second chooser is asked for its folder alone and then dismissed, so nothing is
            // imported.
            d->reject();
        });
        page.findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
        QTRY_COMPARE(opened.size(), 2);
        // With no archive written yet, the first chooser starts in the default data folder.
        QCOMPARE(opened.first(), QDir::cleanPath(CCommonUtil::GetDefaultDataPath()));
        QCOMPARE(opened.last(), backups);
    }

    // A number out of its field's range is refused at Apply, naming the
    // range, and stays as typed: nothing is stored, nothing turned into a
    // bound (99999 is not saved as 65535). A stored value is not judged again.
    void outOfRangeNumbersAreRefusedNamingTheRange_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        const QString port = QStringLiteral("Port must be from 1 to 65535.");
        const QString space = QStringLiteral("Recording Space must be from 2 to 1000 GB.");
        const QString size = QStringLiteral("Recording File Size must be from 100 to 4000 MB.");
        QTest::newRow("port 99999") << int(SYSCFG_PAGE_EMAIL) << "Port"
                                    << "99999" << port;
        // Far too long for any integer type, so turning the text into a number must end in a
        // refusal and not in some wrapped value.
        QTest::newRow("port of 300 nines") << int(SYSCFG_PAGE_EMAIL) << "Port" << QString(300, QLatin1Char('9')) << port;
        QTest::newRow("port 0") << int(SYSCFG_PAGE_EMAIL) << "Port"
                                << "0" << port;
        QTest::newRow("port empty") << int(SYSCFG_PAGE_EMAIL) << "Port"
                                    << "" << port;
        QTest::newRow("space 5000") << int(SYSCFG_PAGE_RECORDING) << "oStorageSpace"
                                    << "5000" << space;
        QTest::newRow("space 1") << int(SYSCFG_PAGE_RECORDING) << "oStorageSpace"
                                 << "1" << space;
        QTest::newRow("space empty") << int(SYSCFG_PAGE_RECORDING) << "oStorageSpace"
                                     << "" << space;
        // 99 and 4001 lie one step outside the range on either side, so a bound shifted by one is
        // noticed.
        QTest::newRow("file size 99") << int(SYSCFG_PAGE_RECORDING) << "oFileSize"
                                      << "99" << size;
        QTest::newRow("file size 4001") << int(SYSCFG_PAGE_RECORDING) << "oFileSize"
                                        << "4001" << size;
        QTest::newRow("playback before 99999") << int(SYSCFG_PAGE_ALARM) << "oAlarmUpT"
                                               << "99999" << QStringLiteral("Start Playback Before(s) must be from 0 to 86400.");
        QTest::newRow("playback after empty") << int(SYSCFG_PAGE_ALARM) << "oAlarmDnT"
                                              << "" << QStringLiteral("Stop Playback After(s) must be from 0 to 86400.");
    }
    void outOfRangeNumbersAreRefusedNamingTheRange()
    {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        const CEmailParam mail = Stored<CEmailParam>(SYS_CFG_EMAIL);
        const CRecordParam rec = Stored<CRecordParam>(SYS_CFG_RECORD);
        const CAlarmParam alarm = Stored<CAlarmParam>(SYS_CFG_ALARM);
        // Opened on a page none of the rows use, so the change to the page at fault is always
        // visible.
        SysConfigDlg dlg(SYSCFG_PAGE_VIDEO, nullptr);
        auto* edit = dlg.Page(page)->findChild<CustomEdit*>(field);
        QVERIFY(edit);
        edit->setText(typed); // as pasted: the edit's own rule lets five digits at most be typed
        // setText does not report the end of an edit. Sent by hand, it gives the page the chance
        // to change the value, which it must not take.
        emit edit->editingFinished();
        QCOMPARE(edit->text(), typed);
        QVERIFY(ForgetEarlierNotes());
        // Counted before Apply, so that the comparison afterwards covers this one press and no
        // earlier write.
        const int writes = Writes();
        dlg.on_btnApply_clicked();
        QTRY_VERIFY(m_notes.contains(note));
        QCOMPARE(dlg.Stack()->currentIndex(), page); // the page at fault is shown
        QCOMPARE(edit->text(), typed);
        QCOMPARE(Writes(), writes);
        // The three records are compared whole, whichever field the row uses, so a value that
        // strayed into another record is found too.
        QVERIFY(Stored<CEmailParam>(SYS_CFG_EMAIL) == mail);
        QVERIFY(Stored<CRecordParam>(SYS_CFG_RECORD) == rec);
        QVERIFY(Stored<CAlarmParam>(SYS_CFG_ALARM) == alarm);
        // Within the range it is stored as typed.
        edit->setText(field == QLatin1String("Port") ? QStringLiteral("2525") : QStringLiteral("150"));
        // 150 fits every field but the port: 2 to 1000, 100 to 4000 and 0 to 86400. The same
        // dialog saves now, so the refusal has left nothing behind that blocks it.
        dlg.on_btnApply_clicked();
        QTRY_VERIFY(m_notes.contains(QStringLiteral("System configurations saved successfully.")));
        // The conversions bring all the branches to unsigned, the type of the sizes, as QCOMPARE
        // wants both sides alike. The last branch is for the recording space.
        QCOMPARE(field == QLatin1String("Port")        ? unsigned(Stored<CEmailParam>(SYS_CFG_EMAIL).nPort)
                 : field == QLatin1String("oFileSize") ? Stored<CRecordParam>(SYS_CFG_RECORD).nFileSize
                 : field == QLatin1String("oAlarmUpT") ? unsigned(Stored<CAlarmParam>(SYS_CFG_ALARM).nPlaybackBefore)
                 : field == QLatin1String("oAlarmDnT") ? unsigned(Stored<CAlarmParam>(SYS_CFG_ALARM).nPlaybackAfter)
                                                       : Stored<CRecordParam>(SYS_CFG_RECORD).nRecordSpace,
                 field == QLatin1String("Port") ? 2525u : 150u);
    }

    // A refused Apply changes no field of the recording page, and the next
    // Apply stores what the user sees; a space the page proposes for a new
    // folder is said when it replaces what the field held.
    void aRefusedApplyChangesNoField()
    {
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(chosen));
        SysConfigDlg dlg(SYSCFG_PAGE_RECORDING, nullptr);
        auto* rec = PageOf<SysConfigRec>(dlg, SYSCFG_PAGE_RECORDING);
        QVERIFY(ForgetEarlierNotes());
        // Taking the new folder replaces the 10 in the field by the proposed 496, and the note
        // says so.
        rec->TakeLocalFolder(chosen);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Recording Space set to 496 GB for the new folder.")));
        // The user's own number over the proposal. It has to survive the refused Apply and be the
        // one stored in the end.
        rec->oStorageSpace->setText(QStringLiteral("10"));
        QVERIFY(QDir(chosen).removeRecursively());
        // Everything the page shows, fields and the two disk labels, as one list, so a single
        // comparison finds any that changed.
        const auto shown = [rec] {
            return QStringList{rec->oLocalPath->text(), rec->oDownPath->text(), rec->oStorageSpace->text(), rec->oFileSize->text(),
                               rec->labelTotal->text(), rec->labelAvailable->text(), rec->oLocalFmt->currentText(), rec->oDownFmt->currentText(),
                               rec->rbtnFullCover->isChecked() ? QStringLiteral("cover") : QStringLiteral("stop")};
        };
        const QStringList before = shown();
        const CRecordParam stored = Stored<CRecordParam>(SYS_CFG_RECORD);
        Answer({1}); // yes, change the folder
        dlg.on_btnApply_clicked();
        QTRY_VERIFY(m_notes.contains(QStringLiteral("The folder does not exist or cannot be written. Please select another one.")));
        // A save that fails must not leave its own workings in the fields, such as a proposed
        // space or an altered path.
        QCOMPARE(shown(), before);
        QVERIFY(Stored<CRecordParam>(SYS_CFG_RECORD) == stored);
        // The folder back: Apply stores the space the field shows.
        QVERIFY(QDir().mkpath(chosen));
        Answer({1});
        dlg.on_btnApply_clicked();
        QTRY_VERIFY(m_notes.contains(QStringLiteral("System configurations saved successfully.")));
        // The 10 from the field and not 496, so a second proposal for the same folder has not
        // replaced it.
        QCOMPARE(Stored<CRecordParam>(SYS_CFG_RECORD).nRecordSpace, 10u);
        QCOMPARE(shown(), before);
    }

    void maintenanceExportsAndImports()
    {
        QTemporaryDir dir;
        SysConfigDlg dlg(SYSCFG_PAGE_MAINTENANCE, nullptr);
        QVERIFY(dlg.DefaultButton()->isHidden());
        auto* page = PageOf<sysConfig_Maintenance>(dlg, SYSCFG_PAGE_MAINTENANCE);
        // A name without an ending gets .zip.
        page->ExportTo(dir.filePath(QStringLiteral("backup")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("backup.zip"))));
        page->ExportTo(dir.filePath(QStringLiteral("backup.ZIP")));
        // The ending is compared with its case: .ZIP does not count, and .zip is added behind it.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("backup.ZIP.zip"))));
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Configuration files exported successfully.")));
        page->ImportFrom(dir.filePath(QStringLiteral("backup.zip")));
        // The import just puts the archive in waiting; the records are not touched by it yet.
        QVERIFY(QFile::exists(TestEnv::DataDir() + QStringLiteral("import/pending.cfg")));
        QTRY_VERIFY(m_notes.filter(QStringLiteral("Configuration files imported successfully.")).size() == 1);
        // A missing file is reported as a failed import, and the failure is counted apart from the
        // success before it.
        page->ImportFrom(dir.filePath(QStringLiteral("missing.zip")));
        QTRY_VERIFY(m_notes.filter(QStringLiteral("Failed to import configuration files.")).size() == 1);
    }
};

// The .moc file included below is needed because the class with Q_OBJECT is defined in this source
// file and not in a header.
CORVANE_TEST(TestSysConfigDlg)
#include "tst_sysconfigdlg.moc"
