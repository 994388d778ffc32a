// The "Trigger Actions" table of the linkage editor: one row per linked
// camera or device with its choosers, and the conversion between the rows
// and the stored linkage record.
#include "alarmconfig_linkinfo.h"

#include "alarmcfg_dialogs.h"
#include "alarmconfig_logic.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "framework/customtablewdt.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListView>

using namespace AlarmCfgLogic;

namespace {

// These numbers index the table's columns and also follow the order of the header labels and the
// widths array in BuildTable, so a column that is moved or added has to change in all three places
// and in the column count.
enum
{
    kLinkColCheck = 0,
    kLinkColResource = 1,
    kLinkColLive = 2,
    kLinkColPreset = 3,
    kLinkColOutput = 4,
    kLinkColWall = 5
};

// Live view choices: text, count, seconds.
struct LiveChoice
{
    // Both texts of a choice come from one template: nCount replaces %1 for display, while
    // nSeconds is the item data that is compared with and written to the linkage record. The entry
    // 5, 300 shows five minutes and stores 300.
    const char* szText;
    int nCount;
    int nSeconds;
};
// The texts are only marked for translation here, because a namespace-level array is set up before
// a translator can be installed. AddActionRow translates them, and its context string must stay
// equal to the one in these macros.
const LiveChoice kLiveChoices[] = {
    {QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Second(s)"), 10, 10},
    {QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Second(s)"), 30, 30},
    {QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Minute"), 1, 60},
    {QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Minute(s)"), 5, 300},
    {QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Minute(s)"), 15, 900},
    {QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Minute(s)"), 30, 1800},
    {QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Minute(s)"), 60, 3600},
};

// The leading blank entry lets the user go back to "no choice". The resource entries carry no item
// data, so CollectActions recovers number and name from the text; the blank contains no '[' and is
// therefore read as nothing chosen.
void FillResourceList(CustomBaseComboBox* pCombo, const std::list<CResourceBean>& listRes)
{
    pCombo->addItem(QStringLiteral(" "), -1);
    for (const CResourceBean& r : listRes)
        pCombo->addItem(FormatResourceText(QString::number(r.lId), QString::fromUtf8(r.strName.c_str())));
}

} // namespace

// ---- Choosers

AlarmPresetComboBox::AlarmPresetComboBox(long long lResId, QWidget* parent) : CustomBaseComboBox(parent), m_lResId(lResId)
{
}

void AlarmPresetComboBox::showPopup()
{
    // The text has to be taken before clear(), since it is the only link to the previous choice.
    // After the reload it is looked up again by exact, case-sensitive match; if the preset is gone
    // or was renamed, findText gives -1 and the box shows no selection.
    const QString shown = currentText();
    clear();
    std::list<CResourceBean> presets;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->PtzGetPresetList(m_lResId, presets) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    FillResourceList(this, presets);
    setCurrentIndex(findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
    CustomBaseComboBox::showPopup();
}

SwitchComboBox::SwitchComboBox(long long lResId, QWidget* parent) : CustomBaseComboBox(parent), m_lResId(lResId)
{
}

void SwitchComboBox::showPopup()
{
    clear();
    std::list<CResourceBean> outputs;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevGetSwitchOutList(m_lResId, outputs) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    FillResourceList(this, outputs);
    CustomBaseComboBox::showPopup();
}

// ---- The table

void AlarmConfigLinkCfg::BuildTable()
{
    m_pTable->SetCheckAllEnabled(true);
    m_pTable->setColumnCount(6);
    m_pTable->SetHeaderLabels({QStringLiteral("√"), tr("Triggered Camera"), tr("Live View"), tr("Goto Preset"), tr("Alarm Output"),
                               tr("To Video Wall")});
    // Wide enough for "30 Minute(s)" and "n[name]" behind the cell margins.
    const int widths[] = {30, 180, 150, 170, 230, 100};
    // Widths are initial values in column order; the last one is only a starting point, because
    // the final section stretches to fill the table.
    for (int c = 0; c < 6; ++c)
        m_pTable->setColumnWidth(c, widths[c]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->setDefaultSectionSize(30);
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Builds the widgets of a row that the caller has already inserted. The service reads are chained
// through rc: the first failure, or a missing service, skips the later reads, so svc is not used
// when it is null and at most one error is shown per row.
void AlarmConfigLinkCfg::AddActionRow(int nRow, long long lId)
{
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    int rc = svc ? svc->DevGetElement(lId, dev) : kSvcMissing;
    const int type = dev.nDevSubType;
    const RowChoosers choosers = ChoosersOf(lId, type);

    auto* check = new QCheckBox;
    m_pTable->SetCellWidget(nRow, kLinkColCheck, check, false);
    connect(check, &QCheckBox::stateChanged, m_pTable, [this](int state) { m_pTable->slotAllCheckedChanged(state); });

    auto* name = new TableWidgetItemEx;
    name->SetText(QString::fromUtf8(dev.strName.c_str()));
    // The resource id travels with the name cell. CollectActions and the add dialog identify a row
    // by this value and not by the displayed name, which stays empty when the element could not be
    // read.
    name->setData(Qt::UserRole, QVariant(qlonglong(lId)));
    m_pTable->setItem(nRow, kLinkColResource, name);

    auto* wall = new QCheckBox;
    // Joining the group is what lets onAlarmJNWallClicked find this box among the other rows, so a
    // row must leave the group again when it is removed.
    m_pWallButtons->addButton(wall);
    wall->setEnabled(choosers.bWall);
    m_pTable->SetCellWidget(nRow, kLinkColWall, wall, false);

    auto* live = new CustomBaseComboBox(nullptr);
    // A resource without live view still gets a chooser, disabled and holding just the blank
    // entry. Its data is -1, the same value FillActionTable treats as no live time.
    if (!choosers.bLive) {
        live->addItem(QStringLiteral(" "), -1);
        live->setEnabled(false);
    } else {
        live->setView(new QListView(live));
        live->addItem(QStringLiteral(" "), -1);
        for (const LiveChoice& c : kLiveChoices)
            live->addItem(QCoreApplication::translate("AlarmConfigLinkCfg", c.szText).arg(c.nCount), c.nSeconds);
        live->setCurrentIndex(0);
    }
    m_pTable->SetCellWidget(nRow, kLinkColLive, live, true);

    auto* output = new SwitchComboBox(lId, nullptr);
    output->setView(new QListView(output));
    std::list<CResourceBean> outputs;
    if (rc == SVC_OK)
        rc = svc->DevGetSwitchOutList(lId, outputs);
    // The outputs read here only decide whether the box is usable. The list itself stays empty
    // until the popup opens or FillActionTable adds the stored output.
    output->setEnabled(!outputs.empty());
    m_pTable->SetCellWidget(nRow, kLinkColOutput, output, true);

    std::list<CResourceBean> presets;
    if (choosers.bPreset && rc == SVC_OK)
        rc = svc->PtzGetPresetList(lId, presets);
    // The row stands with what was read; the note says what was not.
    if (rc != SVC_OK)
        ShowSvcError(rc);
    // The preset cell stays without a widget when there is nothing to choose, so code that reads
    // this column must accept a null result from the cast.
    if (!presets.empty()) {
        auto* preset = new AlarmPresetComboBox(lId, nullptr);
        preset->setView(new QListView(preset));
        m_pTable->SetCellWidget(nRow, kLinkColPreset, preset, true);
    }
}

// Rebuilds the table from m_stored, discarding what the rows held. Each row is first created with
// its choosers by AddActionRow and then given the stored values, where -1 means the action is not
// set.
void AlarmConfigLinkCfg::FillActionTable()
{
    m_pSendMail->setChecked(m_stored.nSendMail == 1);
    // The boxes leave the group before their rows go, so the group never refers to rows of the
    // previous record. buttons() returns a copy of the list, which makes removing during the loop
    // possible.
    for (QAbstractButton* b : m_pWallButtons->buttons())
        m_pWallButtons->removeButton(b);
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_pTable->slotAllCheckedChanged(0, true);
    for (const auto& entry : m_stored.mapLinkAct) {
        const CAlarmLinkActBean& a = entry.second;
        const int row = m_pTable->rowCount();
        m_pTable->insertRow(row);
        AddActionRow(row, entry.first);
        // The time is matched by item data: a stored 300 selects index 4, after the blank, 10, 30
        // and 60. A time that is not offered yields index -1 and an empty box.
        if (a.nLiveTime != -1)
            if (auto* live = qobject_cast<CustomBaseComboBox*>(m_pTable->GetCellWidget(row, kLinkColLive)))
                live->setCurrentIndex(live->findData(a.nLiveTime));
        if (a.nPresetNo != -1)
            if (auto* preset = qobject_cast<AlarmPresetComboBox*>(m_pTable->GetCellWidget(row, kLinkColPreset))) {
                // The stored preset becomes the only item and so index 0, shown with the name from
                // the record. The current list replaces it when the popup opens.
                preset->addItem(FormatResourceText(QString::number(a.nPresetNo), QString::fromUtf8(a.strPresetName.c_str())));
                preset->setCurrentIndex(0);
            }
        if (a.nSwitchNo != -1)
            if (auto* output = qobject_cast<SwitchComboBox*>(m_pTable->GetCellWidget(row, kLinkColOutput))) {
                output->addItem(FormatResourceText(QString::number(a.nSwitchNo), QString::fromUtf8(a.strSwitchName.c_str())));
                output->setCurrentIndex(0);
            }
        if (a.nTvwall == 1)
            if (auto* wall = qobject_cast<QCheckBox*>(m_pTable->GetCellWidget(row, kLinkColWall)))
                wall->setChecked(true);
    }
}

// The reverse of FillActionTable: turns the rows into a record. With bShowErrors, a row without
// any action stops the conversion and returns false, leaving oCfg filled only up to that row;
// without it, such rows are left out and the result is true.
bool AlarmConfigLinkCfg::CollectActions(CAlarmLinkActCfg& oCfg, bool bShowErrors)
{
    oCfg.Clear();
    oCfg.nSendMail = m_pSendMail->isChecked() ? 1 : 0;
    const CAlarmLinkActBean none;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        QTableWidgetItem* item = m_pTable->item(row, kLinkColResource);
        bool ok = false;
        long long id = item ? item->data(Qt::UserRole).toLongLong(&ok) : 0;
        if (!ok)
            id = 0;
        CAlarmLinkActBean a;
        if (auto* wall = qobject_cast<QCheckBox*>(m_pTable->GetCellWidget(row, kLinkColWall)))
            if (wall->isChecked())
                a.nTvwall = 1;
        // A stored time the list does not offer is kept as "none".
        if (auto* live = qobject_cast<CustomBaseComboBox*>(m_pTable->GetCellWidget(row, kLinkColLive)))
            if (live->currentIndex() >= 0)
                a.nLiveTime = live->currentData().toInt();
        // Only text with a '[' names a preset, which excludes the blank entry and an empty box.
        // The text has the form n[name], so "3[Gate]" gives number 3 and name Gate.
        if (auto* preset = qobject_cast<AlarmPresetComboBox*>(m_pTable->GetCellWidget(row, kLinkColPreset)))
            if (preset->currentText().contains(QLatin1Char('['))) {
                QString number, presetName;
                ParseResourceText(preset->currentText(), number, presetName);
                a.nPresetNo = number.toInt();
                a.strPresetName = presetName.toStdString();
            }
        if (auto* output = qobject_cast<SwitchComboBox*>(m_pTable->GetCellWidget(row, kLinkColOutput)))
            if (output->currentText().contains(QLatin1Char('['))) {
                QString number, outputName;
                ParseResourceText(output->currentText(), number, outputName);
                a.nSwitchNo = number.toInt();
                a.strSwitchName = outputName.toStdString();
            }
        // The comparison comes before the id is assigned, so that a row counts as configured
        // through its actions and not merely because it has a resource.
        if (a == none) {
            if (bShowErrors) {
                ShowNotice(MSG_KIND_ERROR, tr("Please select the alarm-triggered action in row %1.").arg(row + 1));
                return false;
            }
            continue;
        }
        a.lResId = id;
        oCfg.mapLinkAct.insert({id, a});
    }
    return true;
}

// An empty table gives true, and a row without a check box counts as unchecked.
bool AlarmConfigLinkCfg::IsAllRowsChecked() const
{
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        auto* box = qobject_cast<QCheckBox*>(m_pTable->GetCellWidget(row, kLinkColCheck));
        if (!box || !box->isChecked())
            return false;
    }
    return true;
}

void AlarmConfigLinkCfg::on_oAddBtn_clicked()
{
    // The ids already in the table are handed to the dialog. Rows added afterwards start with no
    // action chosen, so CollectActions rejects them when showing errors until the user picks one.
    QList<long long> inTable;
    for (int row = 0; row < m_pTable->rowCount(); ++row)
        if (QTableWidgetItem* item = m_pTable->item(row, kLinkColResource))
            inTable << item->data(Qt::UserRole).toLongLong();
    AddAlarmSourceDlg dlg(inTable, this);
    if (dlg.exec() == QDialog::Accepted) {
        for (long long id : dlg.GetSelectedList()) {
            const int row = m_pTable->rowCount();
            m_pTable->insertRow(row);
            AddActionRow(row, id);
        }
    }
    m_pTable->slotAllCheckedChanged(0, false);
}

void AlarmConfigLinkCfg::on_oDeleteBtn_clicked()
{
    if (m_pTable->rowCount() == 0)
        return;
    // Runs from the last row up because removeRow shifts the rows below. Going down with rows 1
    // and 2 checked, removing row 1 would move row 2 into its place and the loop would step past
    // it.
    for (int row = m_pTable->rowCount() - 1; row >= 0; --row) {
        auto* box = qobject_cast<QCheckBox*>(m_pTable->GetCellWidget(row, kLinkColCheck));
        if (!box || !box->isChecked())
            continue;
        if (auto* wall = qobject_cast<QCheckBox*>(m_pTable->GetCellWidget(row, kLinkColWall)))
            m_pWallButtons->removeButton(wall);
        m_pTable->removeRow(row);
    }
    m_pTable->slotAllCheckedChanged(0, false);
}

// Keeps the video wall to one row: ticking a box clears the others in the group. Unticking returns
// at once, so having no row on the wall is allowed too.
void AlarmConfigLinkCfg::onAlarmJNWallClicked(QAbstractButton* pButton)
{
    if (!pButton || !pButton->isChecked())
        return;
    for (QAbstractButton* other : m_pWallButtons->buttons())
        if (other != pButton && other->isChecked())
            other->setChecked(false);
}

void AlarmConfigLinkCfg::on_tableWidget_cellClicked(int, int)
{
}
