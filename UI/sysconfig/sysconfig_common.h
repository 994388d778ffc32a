#pragma once
// What the settings pages share: notes posted the dialog's way, the Default
// button's sequence, combo boxes whose item data is the record value, and
// the page frame.

#include "SvcConfigIds.h"

#include <QtCore/QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace SysConfig {

// The outcome notes OK, Apply and Default post.
QString SavedText();
QString FailedText();

// Default on a page: asks "Restore values to the defaults?", resets record
// nId in the service, then reloads the page and reports; true when reset.
bool RestoreRecord(int nId, const std::function<void()>& fnReload);

// Reads record nId for pPage and returns the service's code. A page whose
// record could not be read shows defaults, not what is stored, so it says
// so at its top and everything else on it is closed until a read succeeds:
// neither an edit nor OK or Apply may put those defaults over the stored
// values. The code is shown at once, or by the ReadNotes alive at the time.
int ReadRecord(QWidget* pPage, int nId, void* pRecord);
// True while the last read of pPage's record failed.
bool PageUnread(const QWidget* pPage);
// The page's "could not be read" note (null before its first read).
const QLabel* PageNote(const QWidget* pPage);
// The reason of another failed call while a page loads: shown at once, or
// once by the ReadNotes alive at the time.
void NoteLoadFailure(int nCode);

// While one lives, the reasons of failed reads are gathered and shown once
// each when it ends: a service that answers no page shows one note, not ten.
class ReadNotes
{
public:
    ReadNotes();
    ~ReadNotes();
    ReadNotes(const ReadNotes&) = delete;
    ReadNotes& operator=(const ReadNotes&) = delete;
    void Add(int nCode);

private:
    ReadNotes* m_pOuter;
    std::vector<int> m_codes;
};

// Items (text, record value); a QListView as pop-up view, so that style
// sheets reach the items.
void FillCombo(QComboBox* pCombo, const std::vector<std::pair<QString, int>>& items);
// Selects the item holding the value; none (-1) when no item does.
void SelectData(QComboBox* pCombo, int nValue);
// The current item's value, or nNone without a current item.
int CurrentData(const QComboBox* pCombo, int nNone = 0);

// The page's outer layout, margins 22, 26, 22, 22.
QVBoxLayout* PageLayout(QWidget* pPage);
// A label with its object name; texts shown as plain text.
QLabel* Label(QWidget* pParent, const char* szName, const QString& strText);

// Record texts are UTF-8.
QString Text(const std::string& str);
std::string Utf8(const QString& str);

// Longest folder a page takes from Browse.
const int kMaxPathChars = 128;

// A folder a page takes for recordings (whose Record folder may be made
// yet, inside a folder that takes files), downloads or snapshots.
enum class FolderCheck
{
    Taken,
    TooLong,
    Unwritable
};
FolderCheck CheckFolder(const QString& strFolder, bool bRecordings);

// A number typed into a field of nMin..nMax: digits only, not empty. The
// pages refuse any other text rather than change it into a bound.
bool InRange(const QString& strText, unsigned long long nMin, unsigned long long nMax);
// The note on a field whose number is refused ("Port must be from 1 to
// 65535."); strUnit follows the maximum when given.
QString RangeNote(const QString& strField, unsigned long long nMin, unsigned long long nMax, const QString& strUnit = QString());

// A value of an imported configuration that its page refuses, as the
// import's answer names it: the field, the value and why.
QString RefusedValue(const QString& strField, const QString& strValue, const QString& strWhy);
QString RangeWhy(unsigned long long nMin, unsigned long long nMax, const QString& strUnit = QString());
QString UnwritableWhy();
QString TooLongWhy();

} // namespace SysConfig
