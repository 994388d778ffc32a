// The route editor's point table: one row per point, each a check box, a
// preset list, a dwell time and the row's buttons. Rows move by exchanging
// their contents, so the row records stay in table order.

#include "ptz/livepatrolroute.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListView>

namespace {

const int kMinDwell = 5;
const int kMaxDwell = 1800;
const int kMaxPresetId = 255;

struct RowButton
{
    const char* tip;
    int ids[3];
    void (LivePatrolRoute::*slot)();
};

const RowButton kRowButtons[] = {
    {QT_TRANSLATE_NOOP("LivePatrolRoute", "Start Patrol"), {290, 291, 292}, &LivePatrolRoute::OnBtnOpreation},
    {QT_TRANSLATE_NOOP("LivePatrolRoute", "Up"), {308, 313, 318}, &LivePatrolRoute::on_btnUp_clicked},
    {QT_TRANSLATE_NOOP("LivePatrolRoute", "Down"), {309, 314, 319}, &LivePatrolRoute::on_btnDown_clicked},
    {QT_TRANSLATE_NOOP("LivePatrolRoute", "Top"), {310, 315, 320}, &LivePatrolRoute::on_btnTop_clicked},
    {QT_TRANSLATE_NOOP("LivePatrolRoute", "Bottom"), {311, 316, 321}, &LivePatrolRoute::on_btnBottom_clicked},
    {QT_TRANSLATE_NOOP("LivePatrolRoute", "Delete"), {312, 317, 322}, &LivePatrolRoute::on_btnDelRow_clicked},
};

QString PresetEntryText(const CResourceBean& p)
{
    return QStringLiteral("%1[%2]").arg(p.lId).arg(QString::fromStdString(p.strName));
}

} // namespace

TableRowData::TableRowData(CHN_ID lChnId) : lChnId(lChnId)
{
    pCheck = new QCheckBox;
    pPreset = new PresetCmbInTabWgt;
    pPreset->setView(new QListView(pPreset));
    pPreset->setEnabled(true);
    connect(pPreset, &PresetCmbInTabWgt::showPresetList, this, &TableRowData::getPresetList);
    pDwell = new CustomEdit(nullptr);
    pDwell->SetRange(kMaxDwell, kMinDwell, nullptr);
    pDwell->setText(QStringLiteral("10"));
    pOperation = new QWidget;
}

TableRowData::~TableRowData()
{
    // Placed widgets belong to the table.
    if (!bPlaced) {
        delete pCheck;
        delete pPreset;
        delete pDwell;
        delete pOperation;
    }
}

bool TableRowData::SetPresetList(const std::list<CResourceBean>& listPreset)
{
    const QString current = pPreset->currentText();
    pPreset->clear();
    for (const CResourceBean& p : listPreset)
        pPreset->addItem(PresetEntryText(p), static_cast<int>(p.lId));
    pPreset->setCurrentIndex(pPreset->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
    return true;
}

int TableRowData::PresetId() const
{
    return pPreset->currentIndex() < 0 ? 0 : pPreset->currentData().toInt();
}

void TableRowData::SelectPreset(int nPresetId)
{
    pPreset->setCurrentIndex(nPresetId > 0 ? pPreset->findData(nPresetId) : -1);
}

void TableRowData::getPresetList()
{
    std::list<CResourceBean> presets;
    if (CServiceManager* svc = Svc())
        if (const int rc = svc->PtzGetPresetList(lChnId, presets))
            ShowSvcError(rc);
    SetPresetList(presets);
}

void LivePatrolRoute::InsertRow(int nRow, TableRowData* pRow)
{
    tableWidget->scrollToTop();
    tableWidget->insertRow(nRow);
    tableWidget->SetCellWidget(nRow, 0, pRow->pCheck, false);
    connect(pRow->pCheck, &QCheckBox::stateChanged, tableWidget, [this](int state) { tableWidget->slotAllCheckedChanged(state); });
    tableWidget->SetCellWidget(nRow, 1, pRow->pPreset, true);
    tableWidget->SetCellWidget(nRow, 2, pRow->pDwell, true);
    auto* row = new QHBoxLayout(pRow->pOperation);
    row->setAlignment(Qt::AlignLeft);
    row->setContentsMargins(20, 0, 10, 0);
    for (const RowButton& b : kRowButtons) {
        auto* button = new CustomTranPicBtn(pRow->pOperation);
        button->SetIconIds(b.ids[0], b.ids[1], b.ids[2]);
        button->setToolTip(tr(b.tip));
        connect(button, &QPushButton::clicked, this, b.slot);
        row->addWidget(button);
    }
    tableWidget->SetCellWidget(nRow, 3, pRow->pOperation, false);
    tableWidget->scrollTo(tableWidget->model()->index(nRow, 0), QAbstractItemView::PositionAtTop);
    pRow->bPlaced = true;
}

void LivePatrolRoute::on_btnAddRoute_clicked()
{
    const int limit = PointLimit();
    if (m_nRowCount >= limit) {
        ShowNotice(MSG_KIND_ERROR, tr("Up to %1 presets are allowed.").arg(limit));
        return;
    }
    auto* row = new TableRowData(m_lChannelId);
    tableWidget->slotAllCheckedChanged(0, true);
    row->SetPresetList(m_listPreset);
    m_listRows.append(row);
    InsertRow(m_nRowCount, row);
    ++m_nRowCount;
}

// The table deletes the row's widgets; the record goes with them.
void LivePatrolRoute::RemoveRow(int nRow)
{
    tableWidget->removeRow(nRow);
    delete m_listRows.takeAt(nRow);
    --m_nRowCount;
}

void LivePatrolRoute::on_btnDelRoute_clicked()
{
    QList<int> checked;
    for (int r = 0; r < m_listRows.size(); ++r)
        if (m_listRows.at(r)->pCheck->isChecked())
            checked.append(r);
    if (checked.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
        return;
    }
    for (int i = checked.size() - 1; i >= 0; --i)
        RemoveRow(checked.at(i));
    tableWidget->slotAllCheckedChanged(0, false);
}

// The row whose operation strip holds the clicked button.
int LivePatrolRoute::ClickedRow() const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return -1;
    for (int r = 0; r < m_listRows.size(); ++r)
        if (m_listRows.at(r)->pOperation == button->parentWidget())
            return r;
    return -1;
}

void LivePatrolRoute::on_btnDelRow_clicked()
{
    const int row = ClickedRow();
    if (row < 0)
        return;
    RemoveRow(row);
    tableWidget->slotAllCheckedChanged(0, false);
}

// Rows exchange their check state, preset (by id: two lists may differ
// after one re-read the presets) and dwell time.
void LivePatrolRoute::SwapRows(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_listRows.size() || b >= m_listRows.size() || !tableWidget->cellWidget(a, 0))
        return;
    TableRowData* ra = m_listRows.at(a);
    TableRowData* rb = m_listRows.at(b);
    const bool checkA = ra->pCheck->isChecked();
    ra->pCheck->setChecked(rb->pCheck->isChecked());
    rb->pCheck->setChecked(checkA);
    const int presetA = ra->PresetId();
    const int presetB = rb->PresetId();
    for (TableRowData* r : {ra, rb}) {
        const int wanted = r == ra ? presetB : presetA;
        if (wanted > 0 && r->pPreset->findData(wanted) < 0)
            r->SetPresetList(m_listPreset);
        r->SelectPreset(wanted);
    }
    const QString dwellA = ra->pDwell->text();
    ra->pDwell->setText(rb->pDwell->text());
    rb->pDwell->setText(dwellA);
}

void LivePatrolRoute::on_btnUp_clicked()
{
    const int r = ClickedRow();
    if (r > 0)
        SwapRows(r, r - 1);
}

void LivePatrolRoute::on_btnDown_clicked()
{
    const int r = ClickedRow();
    if (r >= 0 && r <= m_nRowCount - 2)
        SwapRows(r, r + 1);
}

void LivePatrolRoute::on_btnTop_clicked()
{
    for (int r = ClickedRow(); r > 0; --r)
        SwapRows(r, r - 1);
}

void LivePatrolRoute::on_btnBottom_clicked()
{
    const int first = ClickedRow();
    if (first < 0)
        return;
    for (int r = first; r <= m_nRowCount - 2; ++r)
        SwapRows(r, r + 1);
}

void LivePatrolRoute::OnBtnOpreation()
{
    const int r = ClickedRow();
    if (r < 0)
        return;
    TableRowData* row = m_listRows.at(r);
    emit prePresetId(row->PresetId(), row->pPreset->currentIndex() != -1);
}

// A row without a valid preset stops the build: a point is never guessed.
bool LivePatrolRoute::BuildTrackList()
{
    m_listTrack.clear();
    for (int i = 0; i < m_nRowCount && i < 32; ++i) {
        auto* preset = qobject_cast<PresetCmbInTabWgt*>(tableWidget->GetCellWidget(i, 1));
        auto* dwell = qobject_cast<CustomEdit*>(tableWidget->GetCellWidget(i, 2));
        const int id = preset && preset->currentIndex() >= 0 ? preset->currentData().toInt() : 0;
        if (!preset || !dwell || preset->currentText().isEmpty() || id < 1 || id > kMaxPresetId) {
            m_listTrack.clear();
            ShowNotice(MSG_KIND_ERROR, tr("The preset cannot be empty."));
            return false;
        }
        CTrackBean point;
        point.nIndex = i;
        point.nDwellTime = dwell->text().toInt();
        point.nPresetNo = id;
        point.nReserved = 0;
        m_listTrack.push_back(point);
    }
    return true;
}

void LivePatrolRoute::ClearRows()
{
    while (m_nRowCount > 0)
        RemoveRow(m_nRowCount - 1);
}

void LivePatrolRoute::FillTable(const CCruiseBean& oCruise)
{
    ClearRows();
    for (const CTrackBean& point : oCruise.listTrack) {
        if (point.nPresetNo < 1 || point.nPresetNo > kMaxPresetId)
            continue;
        auto* row = new TableRowData(m_lChannelId);
        row->SetPresetList(m_listPreset);
        row->SelectPreset(point.nPresetNo);
        row->pDwell->setText(QString::number(point.nDwellTime));
        m_listRows.append(row);
        InsertRow(m_nRowCount, row);
        ++m_nRowCount;
    }
}
