/*
 * Holds the helpers the settings pages use to read, reset, check and word their values. ReadRecord
 * sends each result to the page's note, which closes or reopens the page, and then to
 * NoteLoadFailure, which shows a failure at once or hands it to the innermost living ReadNotes.
 * Combo helpers keep the record value as item data, and the range and folder checks have matching
 * functions that word a refusal.
 */
#include "sysconfig_common.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/dialog_folders.h"
#include "framework/mymessagbox.h"
#include "framework/unreadnote.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace SysConfig {

QString SavedText()
{
    return QCoreApplication::translate("SysConfigDlg", "System configurations saved successfully.");
}

QString FailedText()
{
    return QCoreApplication::translate("SysConfigDlg", "Failed to save system configurations.");
}

// False means either that the user declined, which posts nothing, or that the reset failed, which
// posts FailedText. A missing service takes the failure path, and fnReload runs only after a
// successful reset.
bool RestoreRecord(int nId, const std::function<void()>& fnReload)
{
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, QCoreApplication::translate("SysConfigDlg", "Restore values to the defaults?")) != 1)
        return false;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->ResetSysConfig(nId) : kSvcMissing;
    if (rc != 0) {
        SvcCodeNotShown(rc, SvcWhy::Noted);
        ShowNotice(MSG_KIND_INFO, FailedText());
        return false;
    }
    fnReload();
    ShowNotice(MSG_KIND_INFO, SavedText());
    return true;
}

namespace {
ReadNotes* s_pReadNotes = nullptr;
} // namespace

// Nested objects form a chain through m_pOuter, so they must end in the reverse order of their
// creation. An inner one shows its own codes and does not pass them outward.
ReadNotes::ReadNotes() : m_pOuter(s_pReadNotes)
{
    s_pReadNotes = this;
}

ReadNotes::~ReadNotes()
{
    // Unhooked before anything is shown, so a failure noted meanwhile goes to the outer object and
    // cannot grow m_codes during the loop.
    s_pReadNotes = m_pOuter;
    for (int code : m_codes)
        ShowSvcError(code);
}

void ReadNotes::Add(int nCode)
{
    // Codes keep the order of their first arrival: 5, 7, 5 is shown as 5, 7.
    if (std::find(m_codes.begin(), m_codes.end(), nCode) == m_codes.end())
        m_codes.push_back(nCode);
}

namespace {

// The page's note, made at its first read above what the page shows; every
// other part of the page is closed while the note stands.
UnreadNote* NoteOf(QWidget* pPage)
{
    auto* note = pPage->findChild<UnreadNote*>(QString(), Qt::FindDirectChildrenOnly);
    if (note)
        return note;
    note = new UnreadNote(QCoreApplication::translate("SysConfigDlg", "The settings of this page could not be read."), pPage);
    if (auto* layout = qobject_cast<QBoxLayout*>(pPage->layout()))
        layout->insertWidget(0, note);
    // Only widgets that exist at the first read are guarded, so a page must be built before it
    // calls ReadRecord. The note is a child too and is taken out, or it would be closed with the
    // rest.
    QList<QWidget*> parts = pPage->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    parts.removeAll(note);
    note->Guard(parts);
    return note;
}

} // namespace

int ReadRecord(QWidget* pPage, int nId, void* pRecord)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GetSysConfig(nId, pRecord) : kSvcMissing;
    // Passed on success as well, since that is how the note learns that the page may open again.
    NoteOf(pPage)->Take(rc, false);
    NoteLoadFailure(rc);
    return rc;
}

bool PageUnread(const QWidget* pPage)
{
    // A page that has not been read yet has no note and counts as not unread.
    const auto* note = pPage->findChild<const UnreadNote*>(QString(), Qt::FindDirectChildrenOnly);
    return note && note->Unread();
}

const QLabel* PageNote(const QWidget* pPage)
{
    return pPage->findChild<const UnreadNote*>(QString(), Qt::FindDirectChildrenOnly);
}

void NoteLoadFailure(int nCode)
{
    if (nCode == SVC_OK)
        return;
    if (s_pReadNotes)
        s_pReadNotes->Add(nCode);
    else
        ShowSvcError(nCode);
}

void FillCombo(QComboBox* pCombo, const std::vector<std::pair<QString, int>>& items)
{
    // The items are appended, so a second call on the same box would list them twice.
    pCombo->setView(new QListView(pCombo));
    for (const auto& item : items)
        pCombo->addItem(item.first, item.second);
}

void SelectData(QComboBox* pCombo, int nValue)
{
    pCombo->setCurrentIndex(pCombo->findData(nValue, Qt::UserRole, Qt::MatchExactly));
}

int CurrentData(const QComboBox* pCombo, int nNone)
{
    // With the default nNone, no selection looks like an item of value 0; pass another nNone where
    // 0 is a real value.
    return pCombo->currentIndex() < 0 ? nNone : pCombo->currentData().toInt();
}

QVBoxLayout* PageLayout(QWidget* pPage)
{
    auto* layout = new QVBoxLayout(pPage);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setContentsMargins(22, 26, 22, 22);
    return layout;
}

QLabel* Label(QWidget* pParent, const char* szName, const QString& strText)
{
    auto* label = new QLabel(strText, pParent);
    label->setObjectName(QLatin1String(szName));
    label->setTextFormat(Qt::PlainText);
    return label;
}

FolderCheck CheckFolder(const QString& strFolder, bool bRecordings)
{
    QString folder = QDir::fromNativeSeparators(strFolder);
    // Trimmed before the length test, so 129 characters ending in a slash still pass as 128. A
    // lone slash stays, as it is the root.
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (folder.size() > kMaxPathChars)
        return FolderCheck::TooLong;
    if (DialogFolders::IsWritableFolder(folder))
        return FolderCheck::Taken;
    // A missing "D:/Video/Record" is taken when "D:/Video" is writable. If Record exists but
    // cannot be written, the exists test sends it on to Unwritable.
    if (bRecordings && !QFileInfo::exists(folder) && folder.endsWith(QLatin1String("/Record"))
        && DialogFolders::IsWritableFolder(QFileInfo(folder).absolutePath()))
        return FolderCheck::Taken;
    return FolderCheck::Unwritable;
}

bool InRange(const QString& strText, unsigned long long nMin, unsigned long long nMax)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const unsigned long long value = strText.toULongLong(&ok);
    // toULongLong alone would also take a plus sign or surrounding spaces, which the pattern
    // refuses. A number too large for the type clears ok, and "007" passes as 7.
    return ok && digits.match(strText).hasMatch() && value >= nMin && value <= nMax;
}

QString RangeNote(const QString& strField, unsigned long long nMin, unsigned long long nMax, const QString& strUnit)
{
    if (strUnit.isEmpty())
        return QCoreApplication::translate("SysConfigDlg", "%1 must be from %2 to %3.").arg(strField).arg(nMin).arg(nMax);
    return QCoreApplication::translate("SysConfigDlg", "%1 must be from %2 to %3 %4.").arg(strField).arg(nMin).arg(nMax).arg(strUnit);
}

QString RefusedValue(const QString& strField, const QString& strValue, const QString& strWhy)
{
    // One call fills all three places in a single pass, so a "%3" inside the value is kept as
    // typed and not replaced by the reason.
    return QCoreApplication::translate("SysConfigDlg", "%1 \"%2\": %3").arg(strField, strValue, strWhy);
}

QString RangeWhy(unsigned long long nMin, unsigned long long nMax, const QString& strUnit)
{
    if (strUnit.isEmpty())
        return QCoreApplication::translate("SysConfigDlg", "It must be from %1 to %2.").arg(nMin).arg(nMax);
    return QCoreApplication::translate("SysConfigDlg", "It must be from %1 to %2 %3.").arg(nMin).arg(nMax).arg(strUnit);
}

QString UnwritableWhy()
{
    return QCoreApplication::translate("SysConfigDlg", "The folder does not exist or cannot be written.");
}

QString TooLongWhy()
{
    return QCoreApplication::translate("SysConfigDlg", "The path is too long.");
}

QString Text(const std::string& str)
{
    // Goes through c_str(), so the text ends at the first zero character.
    return QString::fromUtf8(str.c_str());
}

std::string Utf8(const QString& str)
{
    return str.toUtf8().toStdString();
}

} // namespace SysConfig
