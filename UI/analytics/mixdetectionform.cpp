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
    if (nCode < 0 || i < 0 || i >= nCount)
        return QCoreApplication::translate("MixDetectionForm", "Unknown");
    return QCoreApplication::translate("MixDetectionForm", pTable[i]);
}

#define MIX_TEXT(s) QT_TRANSLATE_NOOP("MixDetectionForm", s)

const char* const kAge[] = {MIX_TEXT("Child"), MIX_TEXT("Teenager"), MIX_TEXT("Youth"), MIX_TEXT("Middle Age"), MIX_TEXT("Senior")};
const char* const kGlasses[] = {MIX_TEXT("Common Glasses"), MIX_TEXT("Sunglasses"), MIX_TEXT("Other")};
const char* const kSleeve[] = {MIX_TEXT("Short Sleeve"), MIX_TEXT("Long Sleeve")};
const char* const kLower[] = {MIX_TEXT("Shorts"), MIX_TEXT("Trousers")};
const char* const kShoe[] = {MIX_TEXT("Boots"), MIX_TEXT("Ordinary Shoes")};
const char* const kHair[] = {MIX_TEXT("Long Hair"), MIX_TEXT("Short Hair")};
const char* const kBag[] = {MIX_TEXT("No"), MIX_TEXT("Handbag"), MIX_TEXT("Backpack")};
const char* const kDirection[] = {MIX_TEXT("Motionless"), MIX_TEXT("Upward"),     MIX_TEXT("Downward"),
                                  MIX_TEXT("Leftward"),   MIX_TEXT("Rightward"),  MIX_TEXT("Upper Left"),
                                  MIX_TEXT("Lower Left"), MIX_TEXT("Upper Right"), MIX_TEXT("Lower Right")};
const char* const kNonMotor[] = {MIX_TEXT("Bicycle"), MIX_TEXT("3-wheel Vehicle"), MIX_TEXT("Motorcycle"),
                                 MIX_TEXT("Electric Scooter"), MIX_TEXT("2-wheel Vehicle")};
const char* const kSpeed[] = {MIX_TEXT("Motionless"), MIX_TEXT("Slow"), MIX_TEXT("Moderate"), MIX_TEXT("Fast")};
const char* const kColor[] = {MIX_TEXT("Black"),       MIX_TEXT("White"),         MIX_TEXT("Gray"),     MIX_TEXT("Red"),
                              MIX_TEXT("Blue"),        MIX_TEXT("Yellow"),        MIX_TEXT("Orange"),   MIX_TEXT("Brown"),
                              MIX_TEXT("Green"),       MIX_TEXT("Purple"),        MIX_TEXT("Cyan"),     MIX_TEXT("Pink"),
                              MIX_TEXT("Transparent"), MIX_TEXT("Silvery White"), MIX_TEXT("Dark"),     MIX_TEXT("Light"),
                              MIX_TEXT("No Color"),    MIX_TEXT("Yellow&Green"),  MIX_TEXT("Gradated Green"), MIX_TEXT("Other")};

#define MIX_TABLE(t) t, int(sizeof t / sizeof *t)

const int kRightLive = USER_PERM_MIXED_DETECTION_1;
const int kRightRecords = USER_PERM_MIXED_DETECTION_2;

} // namespace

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

MixDetectionForm::MixDetectionForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("MixDetectionForm"));
    tabWidget = PageTabs::Fill(this, 0);
    QWidget* tabPages = PageTabs::TabParent(tabWidget);
    // One tab a turn while the page is made in steps.
    PageParts::Later([this, tabPages] { m_pLive = PageParts::Hidden(new MixDetectionLiveForm(tabPages)); });
    PageParts::Later([this, tabPages] { m_pRecords = PageParts::Hidden(new MixDetectionVideoStructForm(tabPages)); });
}

MixDetectionForm::~MixDetectionForm()
{
    // Both pages may be outside the tab widget; delete them while it lives.
    delete m_pLive;
    delete m_pRecords;
}

void MixDetectionForm::InitPage()
{
    PageTabs::ShowPermitted(tabWidget, {{m_pLive, tr("Realtime Monitoring"), kRightLive, [this] { m_pLive->ResetPage(); }},
                                        {m_pRecords, tr("Detection Records"), kRightRecords, [this] { m_pRecords->ResetPages(); }}});
}

void MixDetectionForm::OnPageClose()
{
    if (m_pLive)
        m_pLive->ClosePage();
}
