/*
 * Shows the on/off flags of one record as checkable buttons in three captioned groups. The
 * position in m_buttons ties everything together: button i stands for kFlags[i], and the groups,
 * LoadConfig and SaveConfig all rely on that order. LoadConfig keeps the record it read in
 * m_stored, and SaveConfig writes only when the buttons give a different one.
 */
#include "sysconfigattribute.h"

#include "sysconfig_common.h"

#include "core/svc.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {
// The record's flags in its order, each with its button.
int CAttributeParam::*const kFlags[] = {
    &CAttributeParam::nMatchChnName, &CAttributeParam::nMatchName, &CAttributeParam::nMatchTime,
    &CAttributeParam::nMatchLibName, &CAttributeParam::nMatchSimilarity, &CAttributeParam::nMatchTemp,
    &CAttributeParam::nMatchMask, &CAttributeParam::nNoMatchChnName, &CAttributeParam::nNoMatchTime,
    &CAttributeParam::nNoMatchTemp, &CAttributeParam::nNoMatchMask, &CAttributeParam::nSnapChnName,
    &CAttributeParam::nSnapTime, &CAttributeParam::nSnapTemp, &CAttributeParam::nSnapMask};
// Zero-based index into both kFlags and m_buttons, here nMatchLibName; it has to move if an entry
// is inserted before it.
const int kLibraryButton = 3;
} // namespace

SysConfigAttribute::SysConfigAttribute(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigAttribute"));
    QVBoxLayout* page = SysConfig::PageLayout(this);
    // Must list the buttons in the same order and number as kFlags. A swapped pair would load and
    // save each other's flags, and a surplus button would index past the end of kFlags.
    const std::vector<std::pair<const char*, QString>> buttons = {
        // clang-format off
        {"btnMatchChnName", tr("Channel Name")}, {"btnMatchName", tr("Name")},           {"btnMatchTime", tr("Time")},
        {"btnMatchLibName", tr("Library Name")}, {"btnMatchSimilarity", tr("Match Degree")}, {"btnMatchTemp", tr("Temperature")},
        {"btnMatchMask", tr("Mask")},            {"btnNoMatchChnName", tr("Channel Name")}, {"btnNoMatchTime", tr("Time")},
        {"btnNoMatchTemp", tr("Temperature")},   {"btnNoMatchMask", tr("Mask")},          {"btnSnapChnName", tr("Channel Name")},
        {"btnSnapTime", tr("Time")},             {"btnSnapTemp", tr("Temperature")},      {"btnSnapMask", tr("Mask ")}};
    // clang-format on
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.second, this);
        button->setObjectName(QLatin1String(b.first));
        button->setCheckable(true);
        button->setFixedSize(95, 25);
        m_buttons.push_back(button);
    }
    // Group caption, then its buttons (first index, count, per row).
    auto group = [&](const char* szCaption, const QString& strCaption, size_t nFirst, size_t nCount, size_t nPerRow) {
        // Takes the buttons from nFirst on and wraps them into rows. In the first group, with 7
        // buttons and 4 per row, i = 5 gives row 5 / 4 = 1 and column 5 % 4 = 1.
        auto* caption = new QLabel(strCaption, this);
        caption->setObjectName(QLatin1String(szCaption));
        page->addWidget(caption);
        auto* row = new QHBoxLayout();
        auto* grid = new QGridLayout();
        grid->setSpacing(10);
        for (size_t i = 0; i < nCount; ++i)
            grid->addWidget(m_buttons[nFirst + i], static_cast<int>(i / nPerRow), static_cast<int>(i % nPerRow));
        row->addLayout(grid);
        row->addStretch();
        page->addLayout(row);
    };
    // The three ranges, 0 to 6, 7 to 10 and 11 to 14, cover the fifteen buttons without gap or
    // overlap. A new flag shifts the ranges that follow it.
    group("label_FaceMatch", tr("Match Face Info Display"), 0, 7, 4);
    group("label_NoMatch", tr("Not Match Face Info Display"), 7, 4, 4);
    group("label_FaceSnap", tr("Face Snapshot Info Display"), 11, 4, 4);
    page->addStretch();
    // From here the buttons share one object name, so a single button can be told apart only by
    // its index in m_buttons.
    for (QPushButton* button : m_buttons)
        button->setObjectName(QStringLiteral("btnAttribute"));
    LoadConfig();
    // Hidden but still loaded and saved, so the stored library name flag is kept when other flags
    // change.
    m_buttons[kLibraryButton]->hide();
}

SysConfigAttribute::~SysConfigAttribute() = default;

void SysConfigAttribute::LoadConfig()
{
    CAttributeParam record;
    m_nReadRc = SysConfig::ReadRecord(this, SYS_CFG_FACE_ATTRIBUTES, &record);
    // Only 1 counts as on; any other stored value shows the button unchecked.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(record.*kFlags[i] == 1);
    m_stored = record;
}

int SysConfigAttribute::SaveConfig()
{
    // Nothing was read, so nothing on the page is the user's to store.
    if (m_nReadRc != SVC_OK)
        return 0;
    CAttributeParam record;
    for (size_t i = 0; i < m_buttons.size(); ++i)
        record.*kFlags[i] = m_buttons[i]->isChecked() ? 1 : 0;
    if (record == m_stored)
        return 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->SetSysConfig(SYS_CFG_FACE_ATTRIBUTES, &record) : kSvcMissing;
    // After a failed write m_stored stays old, so the next save still sees the change and tries
    // again.
    if (rc == 0)
        m_stored = record;
    return rc;
}

void SysConfigAttribute::RestoreDefault()
{
    SysConfig::RestoreRecord(SYS_CFG_FACE_ATTRIBUTES, [this] { LoadConfig(); });
}
