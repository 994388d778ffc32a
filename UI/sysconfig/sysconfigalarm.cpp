/*
 * Edits the alarm sound record through a page of plain widgets. LoadConfig fills the widgets and
 * keeps a copy in m_stored; SaveConfig builds a new record from the widgets and writes it only if
 * it differs from that copy. CheckInput has to run before SaveConfig, which converts the seconds
 * without judging them. A browsed sound goes from Browse through SelectWavFile and CopyIntoFolder
 * to TakeWavFile, which changes just the field, so the record stays untouched until the page is
 * saved.
 */
#include "sysconfigalarm.h"

#include "sysconfig_common.h"
#include "core/dialog_folders.h"
#include "core/notice.h"

#include "CommonUtil.h"
#include "core/svc.h"
#include "framework/filenames.h"
#include "core/sound_output.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace {
// Shared by all instances of the page. While it holds a function, SelectWavFile calls that instead
// of opening a file dialog; setting an empty function brings the dialog back.
std::function<QString()> g_testChooser;


} // namespace

void SysConfigAlarm::SetChooserForTest(std::function<QString()> fnChoose)
{
    g_testChooser = std::move(fnChoose);
}

// The order matters: widgets get unique object names, the slots are connected by those names, and
// LoadConfig comes last because it uses both button groups and the edit fields.
SysConfigAlarm::SysConfigAlarm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigAlarm"));
    QVBoxLayout* page = SysConfig::PageLayout(this);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout_5"));
    auto* outer = new QGridLayout();
    outer->setObjectName(QStringLiteral("gridLayout_3"));
    outer->setVerticalSpacing(10);
    EnableSound = new CustomCheck(this);
    EnableSound->setObjectName(QStringLiteral("EnableSound"));
    outer->addWidget(EnableSound, 0, 0);

    // The sound-mode section: carried through load and save, never shown.
    auto* vms = new QWidget(this);
    vms->setObjectName(QStringLiteral("oVmsPart"));
    auto* vmsGrid = new QGridLayout(vms);
    vmsGrid->setObjectName(QStringLiteral("gridLayout_2"));
    vmsGrid->setContentsMargins(27, 0, 0, 0);
    auto* tts = new QRadioButton(QStringLiteral("TTS"), vms);
    tts->setObjectName(QStringLiteral("rbtnTTS"));
    auto* local = new QRadioButton(tr("Local Sound"), vms);
    local->setObjectName(QStringLiteral("rbtnLocalSound"));
    vmsGrid->addWidget(SysConfig::Label(vms, "label_2", tr("Alarm Sound")), 0, 0);
    auto* modes = new QVBoxLayout();
    modes->addWidget(tts);
    modes->addWidget(local);
    vmsGrid->addLayout(modes, 0, 1);
    audioFileName = new CustomEdit(vms);
    audioFileName->setObjectName(QStringLiteral("audioFileName"));
    audioFileName->setEnabled(false);
    vmsGrid->addWidget(audioFileName, 1, 1);
    outer->addWidget(vms, 1, 0);

    auto* kinds = new QWidget(this);
    kinds->setObjectName(QStringLiteral("oCorvanePart"));
    auto* grid = new QGridLayout(kinds);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(27, 0, 0, 0);
    int r = 0;
    // Adds one grid row with label, edit and range tip. The row counter r is shared with the
    // lambda for the sound kinds and moves on only with the last cell, so the three widgets land
    // in the same row.
    auto seconds = [&](const char* szLabel, const QString& strText, const char* szEdit, const char* szTip) {
        auto* edit = new CustomEdit(kinds);
        edit->setObjectName(QLatin1String(szEdit));
        edit->setFixedSize(220, 25);
        auto* tip = SysConfig::Label(kinds, szTip, QStringLiteral("[0-86400]"));
        grid->addWidget(SysConfig::Label(kinds, szLabel, strText), r, 0);
        grid->addWidget(edit, r, 1);
        grid->addWidget(tip, r++, 2);
        edit->SetRange(kMaxSeconds, 0, tip);
        // A number out of range stays as typed, which lets CheckInput refuse it with a note
        // instead of the edit changing it unseen.
        edit->SetClamped(false);
        return edit;
    };
    oAlarmDnT = seconds("label_15", tr("Stop Playback After(s)"), "oAlarmDnT", "label_AlarmBefTimeTip");
    oAlarmUpT = seconds("label_10", tr("Start Playback Before(s)"), "oAlarmUpT", "label_AlarmAftTimeTip");
    // Adds the row of one alarm kind. The field is disabled, so its path changes only through
    // Browse or a reload, and the names given to the two buttons decide which slots they reach.
    auto kind = [&](const char* szLabel, const QString& strText, const char* szField, const char* szBrowse, const char* szTest) {
        auto* field = new QLineEdit(kinds);
        field->setObjectName(QLatin1String(szField));
        field->setFixedWidth(220);
        field->setEnabled(false);
        auto* line = new QHBoxLayout();
        line->setSpacing(10);
        auto* browse = new CustomMainBtn(kinds);
        browse->setObjectName(QLatin1String(szBrowse));
        browse->setText(tr("Browse..."));
        browse->setFixedWidth(80);
        browse->setMinimumHeight(23);
        browse->setMaximumHeight(30);
        auto* test = new CustomTranPicBtn(kinds);
        test->setObjectName(QLatin1String(szTest));
        test->SetIconIds(290, 291, 292);
        test->setFixedSize(24, 24);
        line->addWidget(browse);
        line->addWidget(test);
        grid->addWidget(SysConfig::Label(kinds, szLabel, strText), r, 0);
        grid->addWidget(field, r, 1);
        grid->addLayout(line, r++, 2);
        return field;
    };
    audioMotionDecFileName = kind("label_7", tr("Motion Detection"), "audioMotionDecFileName", "btnGetMotionDecWav", "MotionDecbtnTest");
    audioMaskDecFileName = kind("label_3", tr("Tampering Alarm"), "audioMaskDecFileName", "btnGetMaskDecWav", "MaskDecbtnTest");
    audioAlarmInputFileName = kind("label_5", tr("Alarm Input"), "audioAlarmInputFileName", "btnGetAlarmInputWav", "AlarmInputbtnTest");
    audioDeviceOffFileName = kind("label_6", tr("Device Offline"), "audioDeviceOffFileName", "btnGetDeviceOffWav", "DeviceOffbtnTest");
    audioOtherAlarmFileName = kind("label_14", tr("Other Alarm"), "audioOtherAlarmFileName", "btnGetOtherAlarmWav", "OtherAlarmbtnTest");
    auto* repeat = new QHBoxLayout();
    repeat->setObjectName(QStringLiteral("horizontalLayout"));
    m_pRepeatGroup = new QButtonGroup(this);
    // The button id is the repeat count itself, so checkedId() can be stored directly: choosing
    // "5" yields 5. A new count needs just another entry here.
    for (const auto& times : std::vector<std::pair<const char*, int>>{{"rbtnTimes_1", 1}, {"rbtnTimes_3", 3}, {"rbtntTimes_5", 5}, {"rbtnTimes_10", 10}}) {
        auto* button = new QRadioButton(QString::number(times.second), kinds);
        button->setObjectName(QLatin1String(times.first));
        repeat->addWidget(button);
        m_pRepeatGroup->addButton(button, times.second);
    }
    repeat->addStretch();
    grid->addWidget(SysConfig::Label(kinds, "label", tr("Repeat Times")), r, 0);
    grid->addLayout(repeat, r, 1);
    outer->addWidget(kinds, 2, 0);
    row->addLayout(outer);
    row->addStretch();
    page->addLayout(row);
    page->addStretch();
    // Must run while the test buttons still have their own names, such as "MotionDecbtnTest"; the
    // loop below gives them one common name, after which they could no longer be matched to
    // separate slots.
    QMetaObject::connectSlotsByName(this);

    // Hidden, not removed: LoadConfig and SaveConfig go on using its mode buttons and file name,
    // so the stored values survive a save from this page.
    vms->hide();
    for (auto* test : kinds->findChildren<CustomTranPicBtn*>()) {
        test->setObjectName(QStringLiteral("btnTest"));
        test->setToolTip(tr("Test"));
    }
    EnableSound->SetText(tr("Enable Alarm Sound"));
    m_pRepeatGroup->setExclusive(true);
    m_pModeGroup = new QButtonGroup(this);
    // These ids are the values of nSoundMode: 1 for TTS, 0 for the local sound.
    m_pModeGroup->addButton(tts, 1);
    m_pModeGroup->addButton(local, 0);
    LoadConfig();
}

SysConfigAlarm::~SysConfigAlarm() = default;

// Also runs after construction, as the callback of RestoreDefault, so it overwrites whatever was
// typed and not yet saved.
void SysConfigAlarm::LoadConfig()
{
    CAlarmParam record;
    // The code is kept because the widgets are filled even when the read fails; SaveConfig and
    // CheckInput look at it to leave such a page alone.
    m_nReadRc = SysConfig::ReadRecord(this, SYS_CFG_ALARM, &record);
    EnableSound->SetChecked(record.nSoundOn == 1);
    if (QAbstractButton* mode = m_pModeGroup->button(record.nSoundMode))
        mode->setChecked(true);
    // A stored count that has no button, for example 4, is shown as 1, so one button is checked in
    // every case.
    QAbstractButton* times = m_pRepeatGroup->button(record.nRepeatCount);
    (times ? times : m_pRepeatGroup->button(1))->setChecked(true);
    audioFileName->setText(SysConfig::Text(record.strSoundFile));
    // The field names do not tell the direction: oAlarmUpT holds the seconds before an alarm and
    // oAlarmDnT those after it. SaveConfig and CheckInput use the same pairing.
    oAlarmUpT->setText(QString::number(record.nPlaybackBefore));
    oAlarmDnT->setText(QString::number(record.nPlaybackAfter));
    audioMotionDecFileName->setText(SysConfig::Text(record.strMotionSound));
    audioMaskDecFileName->setText(SysConfig::Text(record.strTamperingSound));
    audioAlarmInputFileName->setText(SysConfig::Text(record.strAlarmInputSound));
    audioDeviceOffFileName->setText(SysConfig::Text(record.strDeviceOfflineSound));
    audioOtherAlarmFileName->setText(SysConfig::Text(record.strOtherSound));
    // Later saves compare against this copy, and CheckInput uses it to recognise values the user
    // has not changed.
    m_stored = record;
}

int SysConfigAlarm::SaveConfig()
{
    // Nothing was read, so nothing on the page is the user's to store.
    if (m_nReadRc != SVC_OK)
        return 0;
    CAlarmParam record;
    record.nSoundOn = EnableSound->IsChecked() ? 1 : 0;
    record.strSoundFile = SysConfig::Utf8(audioFileName->text());
    // The fields may show native separators, set by TakeWavFile, while the record is stored with
    // forward slashes: on Windows "C:\sound\bell.wav" is saved as "C:/sound/bell.wav". Without the
    // conversion, the same path could look like a change.
    record.strMotionSound = SysConfig::Utf8(QDir::fromNativeSeparators(audioMotionDecFileName->text()));
    record.strTamperingSound = SysConfig::Utf8(QDir::fromNativeSeparators(audioMaskDecFileName->text()));
    record.strAlarmInputSound = SysConfig::Utf8(QDir::fromNativeSeparators(audioAlarmInputFileName->text()));
    record.strDeviceOfflineSound = SysConfig::Utf8(QDir::fromNativeSeparators(audioDeviceOffFileName->text()));
    record.strOtherSound = SysConfig::Utf8(QDir::fromNativeSeparators(audioOtherAlarmFileName->text()));
    // toInt() gives 0 for empty or non-numeric text, so a cleared field would be stored as 0 if
    // CheckInput had not refused it first.
    record.nPlaybackAfter = oAlarmDnT->text().toInt();
    record.nPlaybackBefore = oAlarmUpT->text().toInt();
    record.nSoundMode = m_pModeGroup->checkedId();
    record.nRepeatCount = m_pRepeatGroup->checkedId();
    // An unchanged page reports success without calling the service.
    if (record == m_stored)
        return 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->SetSysConfig(SYS_CFG_ALARM, &record) : kSvcMissing;
    // The copy moves on only after a successful write; after a failure the page still counts as
    // changed, and the next save tries again.
    if (rc == 0)
        m_stored = record;
    return rc;
}

bool SysConfigAlarm::CheckInput()
{
    if (m_nReadRc != SVC_OK)
        return true; // saves nothing, so nothing to check
    // Only a changed value is judged: a stored one stays storable.
    const struct
    {
        CustomEdit* pEdit;
        int nStored;
        QString strName;
    } fields[] = {{oAlarmUpT, m_stored.nPlaybackBefore, tr("Start Playback Before(s)")},
                  {oAlarmDnT, m_stored.nPlaybackAfter, tr("Stop Playback After(s)")}};
    for (const auto& f : fields) {
        const QString text = f.pEdit->text();
        // With 90000 stored, an untouched "90000" passes although it exceeds 86400, while a newly
        // typed "90001" is refused. The comparison is on text, so a stored 5 retyped as "05" is
        // judged by its range.
        if (text == QString::number(f.nStored) || SysConfig::InRange(text, 0, kMaxSeconds))
            continue;
        ShowNotice(MSG_KIND_INFO, SysConfig::RangeNote(f.strName, 0, kMaxSeconds));
        // Queued, so the focus is set from the event loop, after SysConfigDlg::CheckInput has
        // received false and brought this page to the front.
        QMetaObject::invokeMethod(f.pEdit, "setFocus", Qt::QueuedConnection);
        return false;
    }
    return true;
}

void SysConfigAlarm::RestoreDefault()
{
    // LoadConfig is handed over as the callback that refills the widgets, the read code and
    // m_stored together.
    SysConfig::RestoreRecord(SYS_CFG_ALARM, [this] { LoadConfig(); });
}

// Works out a free name in the folder and copies there. An empty result covers a missing source, a
// folder that cannot be created, no free name, and a failed copy; callers cannot tell these apart.
QString SysConfigAlarm::CopyIntoFolder(const QString& strChosen, const QString& strFolder)
{
    const QFileInfo chosen(strChosen);
    // Turns away directories as well as files that do not exist.
    if (!chosen.isFile())
        return QString();
    const QDir folder(strFolder);
    // mkpath() also creates missing parent folders, so the first sound can go into a folder that
    // does not exist yet.
    if (!folder.exists() && !QDir().mkpath(strFolder))
        return QString();
    QString target = folder.absoluteFilePath(chosen.fileName());
    // Canonical paths resolve links and relative parts, so the same file is recognised however it
    // was reached. For a target that does not exist the canonical path is empty and cannot equal
    // that of the existing source.
    if (QFileInfo(target).canonicalFilePath() == chosen.canonicalFilePath())
        return target;
    // Another file of that name is some kind's sound: this one gets a name
    // of its own rather than being dropped or replacing it.
    for (int n = 1; QFileInfo::exists(target) && n < 1000; ++n)
        target = folder.absoluteFilePath(QStringLiteral("%1_%2.%3").arg(chosen.completeBaseName()).arg(n).arg(chosen.suffix()));
    // If the folder holds bell.wav and bell_1.wav, the loop ends with bell_2.wav. It tries
    // suffixes up to 999; if the last name is taken as well, the result is empty and nothing is
    // overwritten.
    return !QFileInfo::exists(target) && FileNames::CopyPrivate(chosen.absoluteFilePath(), target) ? target : QString();
}

// strFolder is both where the dialog is asked to start and where the chosen file is copied.
// Cancelling returns before any folder is created.
QString SysConfigAlarm::SelectWavFile(const QString& strFolder)
{
    const QString chosen = g_testChooser ? g_testChooser()
                                         : QFileDialog::getOpenFileName(this, tr("Select Audio File"),
                                                                        DialogFolders::ConfiguredFolder(strFolder, DialogFolders::kImport),
                                                                        tr("Audio Files(*.wav)"));
    if (chosen.isEmpty())
        return QString();
    // A kind without a sound yet keeps its sounds in the data folder.
    const QString folder = strFolder.isEmpty() ? CCommonUtil::GetDefaultDataPath() + QStringLiteral("sound") : strFolder;
    return CopyIntoFolder(chosen, folder);
}

// An empty path means cancelled or not copied, and the field then keeps its present sound.
void SysConfigAlarm::TakeWavFile(QLineEdit* pField, const QString& strChosen)
{
    if (!strChosen.isEmpty())
        pField->setText(QDir::toNativeSeparators(strChosen));
}

// The folder comes from the sound currently in the field, so a replacement is placed beside the
// old one. An empty field passes an empty folder, for which SelectWavFile uses the "sound" folder.
void SysConfigAlarm::Browse(QLineEdit* pField)
{
    const QString current = QDir::fromNativeSeparators(pField->text());
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    TakeWavFile(pField, SelectWavFile(folder));
}

void SysConfigAlarm::Test(QLineEdit* pField)
{
    // Plays what the field shows, saved or not. The member owns the sound, so it outlives this
    // call; the next test replaces and destroys it. Create may return null, hence the check before
    // Play.
    m_pTestSound.reset(SoundModule::Create(QDir::fromNativeSeparators(pField->text())));
    if (m_pTestSound)
        m_pTestSound->Play();
}

// The slot names must match the names the buttons had when the constructor connected them, not the
// common "btnTest" they carry afterwards.
void SysConfigAlarm::on_MotionDecbtnTest_clicked() { Test(audioMotionDecFileName); }
void SysConfigAlarm::on_MaskDecbtnTest_clicked() { Test(audioMaskDecFileName); }
void SysConfigAlarm::on_AlarmInputbtnTest_clicked() { Test(audioAlarmInputFileName); }
void SysConfigAlarm::on_DeviceOffbtnTest_clicked() { Test(audioDeviceOffFileName); }
void SysConfigAlarm::on_OtherAlarmbtnTest_clicked() { Test(audioOtherAlarmFileName); }
void SysConfigAlarm::on_btnGetMotionDecWav_clicked() { Browse(audioMotionDecFileName); }
void SysConfigAlarm::on_btnGetMaskDecWav_clicked() { Browse(audioMaskDecFileName); }
void SysConfigAlarm::on_btnGetAlarmInputWav_clicked() { Browse(audioAlarmInputFileName); }
void SysConfigAlarm::on_btnGetDeviceOffWav_clicked() { Browse(audioDeviceOffFileName); }
void SysConfigAlarm::on_btnGetOtherAlarmWav_clicked() { Browse(audioOtherAlarmFileName); }
