/*
 * Turns the numeric attribute codes of structured records into translated texts, and runs the page
 * with its live and records tabs. Every text getter goes through FromTable with its own table and
 * first code, so out-of-range codes read the same everywhere. The constructor only sets up the tab
 * widget and hands the making of the two pages to later steps. InitPage then offers the pages with
 * the right each one needs, and closing the page reaches the live tab alone.
 */
#include "analytics/mixdetectionform.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"
#include "analytics/mixdetectionliveform.h"
#include "analytics/mixdetectionvideostructform.h"

#include "core/svc.h"

#include "SvcTypes.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Code n of a table is entry n - nFirst; other codes read "Unknown".
QString FromTable(const char* const* pTable, int nCount, int nFirst, int nCode)
{
    const int i = nCode - nFirst;
    // With the five ages and nFirst 1, code 3 gives i = 2, "Youth"; code 0 gives -1 and code 6
    // gives 5, and both read "Unknown".
    if (nCode < 0 || i < 0 || i >= nCount)
        return QCoreApplication::translate("MixDetectionForm", "Unknown");
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
    // English text shows. Translating at each call, not in the table, lets a text follow the
    // translator installed at that time.
    return QCoreApplication::translate("MixDetectionForm", pTable[i]);
}

// Written out in full at each text: lupdate does not expand a macro, and a
// text behind one never reaches the catalogue.
const char* const kAge[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Child"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Teenager"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Youth"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Middle Age"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Senior"),
};

// Position is the code in all these tables: a text put in the middle shifts the meaning of every
// code after it. Within the one context, equal source texts such as this "Other" and the one in
// kColor share a single translation.
const char* const kGlasses[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Common Glasses"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Sunglasses"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Other"),
};

const char* const kSleeve[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Short Sleeve"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Long Sleeve"),
};

const char* const kLower[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Shorts"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Trousers"),
};

const char* const kShoe[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Boots"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Ordinary Shoes"),
};

const char* const kHair[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Long Hair"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Short Hair"),
};

// Read from code 0, unlike its neighbours: 0 is "No", 1 "Handbag", 2 "Backpack".
const char* const kBag[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "No"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Handbag"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Backpack"),
};

// Codes 1 to 9. The live cards use it for motor and non-motor vehicles alike, so a change here
// shows on both.
const char* const kDirection[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Motionless"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Upward"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Downward"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Leftward"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Rightward"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Upper Left"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Lower Left"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Upper Right"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Lower Right"),
};

const char* const kNonMotor[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Bicycle"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "3-wheel Vehicle"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Motorcycle"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Electric Scooter"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "2-wheel Vehicle"),
};

// These are speed classes 1 to 4, not measured speeds; a value in km/h passed here would mostly
// read "Unknown".
const char* const kSpeed[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Motionless"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Slow"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Moderate"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Fast"),
};

// Codes 1 to 20, from "Black" to "Other". The live cards use these for garments only and take a
// motor vehicle's colour from VehicleForm.
const char* const kColor[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Black"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "White"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Gray"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Red"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Blue"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Yellow"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Orange"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Brown"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Green"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Purple"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Cyan"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Pink"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Transparent"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Silvery White"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Dark"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Light"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "No Color"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Yellow&Green"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Gradated Green"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Other"),
};

// Expands to two arguments, the table and its entry count. It needs a true array: for a pointer
// the division would give 1, and only the first entry would be found.
#define MIX_TABLE(t) t, int(sizeof t / sizeof *t)

// The rights InitPage names for the two tabs, live first.
const int kRightLive = USER_PERM_MIXED_DETECTION_1;
const int kRightRecords = USER_PERM_MIXED_DETECTION_2;

} // namespace

// Tables read with a first code of 1 have no text for 0, so an attribute left at 0 shows as
// "Unknown".
QString MixDetectionForm::GetAgeGroupText(int nCode) { return FromTable(MIX_TABLE(kAge), 1, nCode); }
QString MixDetectionForm::GetGlassesText(int nCode) { return FromTable(MIX_TABLE(kGlasses), 1, nCode); }
QString MixDetectionForm::GetSleeveText(int nCode) { return FromTable(MIX_TABLE(kSleeve), 1, nCode); }
QString MixDetectionForm::GetLowerGarmentText(int nCode) { return FromTable(MIX_TABLE(kLower), 1, nCode); }
QString MixDetectionForm::GetShoeStyleText(int nCode) { return FromTable(MIX_TABLE(kShoe), 1, nCode); }
QString MixDetectionForm::GetHairstyleText(int nCode) { return FromTable(MIX_TABLE(kHair), 1, nCode); }
// The only table where 0 has a text of its own.
QString MixDetectionForm::GetBagStyleText(int nCode) { return FromTable(MIX_TABLE(kBag), 0, nCode); }
QString MixDetectionForm::GetDirectionText(int nCode) { return FromTable(MIX_TABLE(kDirection), 1, nCode); }
QString MixDetectionForm::GetNonMotorTypeText(int nCode) { return FromTable(MIX_TABLE(kNonMotor), 1, nCode); }
QString MixDetectionForm::GetSpeedText(int nCode) { return FromTable(MIX_TABLE(kSpeed), 1, nCode); }
QString MixDetectionForm::GetColorText(int nCode) { return FromTable(MIX_TABLE(kColor), 1, nCode); }

// Both page pointers stay null until their step has run, so code that may come earlier has to
// check them, as OnPageClose does.
MixDetectionForm::MixDetectionForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("MixDetectionForm"));
    tabWidget = PageTabs::Fill(this, 0);
    QWidget* tabPages = PageTabs::TabParent(tabWidget);
    // One tab a turn while the page is made in steps.
    PageParts::Later([this, tabPages] { m_pLive = PageParts::Hidden(new MixDetectionLiveForm(tabPages)); });
    // Both pages get the same parent, taken from the tab widget, so tabWidget must be filled
    // before the steps are queued.
    PageParts::Later([this, tabPages] { m_pRecords = PageParts::Hidden(new MixDetectionVideoStructForm(tabPages)); });
}

MixDetectionForm::~MixDetectionForm()
{
    // Both pages may be outside the tab widget; delete them while it lives.
    delete m_pLive;
    // Deleting null does nothing, so a page whose step never ran needs no test. A page deleted
    // here also leaves its parent's child list, so Qt does not delete it a second time.
    delete m_pRecords;
}

void MixDetectionForm::InitPage()
{
    // The page pointers are read now, as the list is built, so both steps should have run by this
    // time. The reset lambdas capture this and read the member only when they are called.
    PageTabs::ShowPermitted(tabWidget, {{m_pLive, tr("Realtime Monitoring"), kRightLive, [this] { m_pLive->ResetPage(); }},
                                        {m_pRecords, tr("Detection Records"), kRightRecords, [this] { m_pRecords->ResetPages(); }}});
}

void MixDetectionForm::OnPageClose()
{
    // The page can be closed before the first step has made the live form.
    if (m_pLive)
        m_pLive->ClosePage();
}
