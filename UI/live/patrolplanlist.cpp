#include "live/patrolplanlist.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "widgets/custombtn.h"
#include "framework/customtablewdt.h"
#include "widgets/customtimeedit.h"

#include "Beans.h"

#include <QtCore/QTime>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <list>
#include <map>

namespace {

enum PlanRowButton
{
    kPlanRowUp,
    kPlanRowDown,
    kPlanRowTop,
    kPlanRowBottom,
    kPlanRowDelete
};

const char* const kPlanRowAction = "planRowAction";

QCheckBox* PlanRowCheck(const CustomTableWdt* pTable, int nRow, int nCol)
{
    QWidget* cell = nCol < 0 ? nullptr : pTable->cellWidget(nRow, nCol);
    if (auto* box = qobject_cast<QCheckBox*>(cell))
        return box;
    return cell ? cell->findChild<QCheckBox*>() : nullptr;
}

CustomTimeEdit* PlanRowTimeEdit(const CustomTableWdt* pTable, int nRow, int nCol)
{
    QWidget* cell = nCol < 0 ? nullptr : pTable->cellWidget(nRow, nCol);
    return cell ? cell->findChild<CustomTimeEdit*>() : nullptr;
}

} // namespace

PatrolPlanList::PatrolPlanList(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PatrolPlanList"));
    resize(629, 321);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(this);
    m_pBar = bar;
    bar->setObjectName(QStringLiteral("widget"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(10, 6, 10, 6);
    btnDel = new CustomComBtn(bar);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->setText(tr("Delete"));
    btnDel->setMinimumWidth(75);
    btnDel->setIcon(QIcon(QStringLiteral(":/png/del.png")));
    btnDel->setIconSize(QSize(24, 24));
    barLayout->addWidget(btnDel);
    barLayout->addStretch();
    outer->addWidget(bar);
    m_pTable = new CustomTableWdt(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->hide();
    m_pTable->SetCheckAllEnabled(true);
    outer->addWidget(m_pTable, 1);
    connect(btnDel, &QAbstractButton::clicked, this, &PatrolPlanList::on_btnDel_clicked);
    InitHeader();
}

PatrolPlanList::~PatrolPlanList() = default;

void PatrolPlanList::SetMode(int nMode)
{
    m_nMode = nMode;
    InitHeader();
}

void PatrolPlanList::InitHeader()
{
    const QString name = m_nPlanKind == 1 ? tr("View Name") : tr("Scene Name");
    QStringList labels;
    QList<int> widths;
    if (m_bOperate) {
        labels << QStringLiteral("√");
        widths << 30;
    }
    labels << name;
    widths << (m_bOperate || m_nMode == 1 ? 150 : 200);
    if (m_nMode == 1) {
        labels << tr("Start Time");
        widths << 130;
    }
    if (m_bOperate) {
        labels << tr("Operation");
        widths << 150;
    }
    m_pTable->setColumnCount(labels.size());
    m_pTable->SetHeaderLabels(labels);
    for (int c = 0; c < widths.size(); ++c)
        m_pTable->setColumnWidth(c, widths[c]);
}

void PatrolPlanList::SetToolbarVisible(bool bVisible)
{
    m_pBar->setVisible(bVisible);
    if (bVisible)
        return;
    m_pTable->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    m_pTable->horizontalScrollBar()->setObjectName(QStringLiteral("WallScrollbarHorizontal"));
    m_pTable->setObjectName(QStringLiteral("TableViewframe"));
    m_pTable->setStyleSheet(QStringLiteral(
        "QHeaderView::section{background:#263040;color:#FFFFFF;border:none;border-bottom:1px solid #5E6A7A;border-right:1px solid #5E6A7A;}"
        "QTableWidget{background:#263040;gridline-color:#5E6A7A;color:#FFFFFF;border-left:1px solid #5E6A7A;}"));
}

void PatrolPlanList::SetTableObjectName(const QString& strName)
{
    m_pTable->setObjectName(strName);
}

QTime PatrolPlanList::GetDayStartTime()
{
    return QTime(8, 0, 0);
}

QTime PatrolPlanList::GetDayEndTime()
{
    return QTime(8, 0, 0);
}

int PatrolPlanList::GetRowCount() const
{
    return m_pTable->rowCount();
}

void PatrolPlanList::AddRow(qint64 nId, const QString& strName, const QString& strStartTime)
{
    const int row = m_pTable->rowCount();
    if (row >= kMaxRows)
        return;
    m_pTable->insertRow(row);
    if (m_bOperate) {
        auto* box = new QCheckBox;
        connect(box, &QCheckBox::stateChanged, m_pTable, [this](int nState) { m_pTable->slotAllCheckedChanged(nState, false); });
        m_pTable->SetCellWidget(row, CheckColumn(), box, false);
    }
    if (m_nMode == 1 && m_bTimeEdit) {
        auto* edit = new CustomTimeEdit(nullptr);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->SetTimeType(0);
        edit->setTime(QTime::fromString(strStartTime, Qt::TextDate));
        m_pTable->SetCellWidget(row, TimeColumn(), edit, true);
    } else if (m_nMode == 1) {
        auto* time = new TableWidgetItemEx;
        time->SetText(strStartTime);
        m_pTable->setItem(row, TimeColumn(), time);
    }
    auto* item = new TableWidgetItemEx;
    item->SetText(strName);
    item->setData(Qt::UserRole, QVariant(qlonglong(nId)));
    m_pTable->setItem(row, NameColumn(), item);
    if (!m_bOperate)
        return;

    auto* cell = new QWidget;
    auto* buttons = new QHBoxLayout(cell);
    buttons->setContentsMargins(20, 0, 10, 0);
    buttons->setAlignment(Qt::AlignLeft);
    const struct
    {
        int nAction;
        int nNormal;
        int nActive;
        const char* szTip;
    } defs[] = {{kPlanRowUp, 308, 313, QT_TR_NOOP("Up")},
                {kPlanRowDown, 309, 314, QT_TR_NOOP("Down")},
                {kPlanRowTop, 310, 315, QT_TR_NOOP("Top")},
                {kPlanRowBottom, 311, 316, QT_TR_NOOP("Bottom")},
                {kPlanRowDelete, 312, 317, QT_TR_NOOP("Delete")}};
    for (const auto& def : defs) {
        auto* btn = new CustomTranPicBtn(cell);
        btn->SetIconIds(def.nNormal, def.nActive, def.nNormal);
        btn->setToolTip(tr(def.szTip));
        btn->setProperty(kPlanRowAction, def.nAction);
        connect(btn, &QAbstractButton::clicked, this, &PatrolPlanList::OnRowButton);
        buttons->addWidget(btn);
    }
    m_pTable->setCellWidget(row, ButtonColumn(), cell);
}

void PatrolPlanList::Reload(const std::vector<std::pair<long long, QString>>& vecItems)
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_pTable->slotAllCheckedChanged(0, true);
    std::map<long long, QString> names;
    int rc = SVC_OK;
    if (CServiceManager* svc = Svc()) {
        if (m_nPlanKind == 0) {
            std::list<CVideoWallSceneInfo> scenes;
            rc = svc->VideoWallGetSceneList(m_lWallId, scenes);
            for (const CVideoWallSceneInfo& scene : scenes)
                names[scene.lId] = QString::fromUtf8(scene.strName.c_str());
        } else {
            std::list<CViewBean> views;
            rc = svc->ViewQueryElement(views, 1);
            for (const CViewBean& view : views)
                names[view.lId] = QString::fromUtf8(view.strName.c_str());
        }
    }
    // An item whose resource is gone gives no row. Unread names are not
    // gone resources: every item keeps its row, under its id, so that a
    // save writes the plan back whole.
    const bool read = !ShowSvcFailure(rc);
    for (const auto& item : vecItems) {
        auto it = names.find(item.first);
        if (it != names.end())
            AddRow(item.first, it->second, item.second);
        else if (!read)
            AddRow(item.first, QString::number(item.first), item.second);
    }
}

void PatrolPlanList::LoadTimerInfo(const CPatrolPlanTimerInfo& oInfo)
{
    std::vector<std::pair<long long, QString>> items;
    for (long long id : oInfo.listResId)
        items.emplace_back(id, QString());
    Reload(items);
}

void PatrolPlanList::LoadTimeTable(const CPatrolPlanTimeTableInfo& oInfo)
{
    std::vector<std::pair<long long, QString>> items;
    for (const CPatrolTimeTableInfo& entry : oInfo.listTimeTable)
        items.emplace_back(entry.lResId, QString::fromStdString(entry.strStartTime));
    Reload(items);
}

qint64 PatrolPlanList::RowId(int nRow) const
{
    const QTableWidgetItem* item = m_pTable->item(nRow, NameColumn());
    return item ? item->data(Qt::UserRole).toLongLong() : -1;
}

QString PatrolPlanList::RowTime(int nRow) const
{
    if (const CustomTimeEdit* edit = PlanRowTimeEdit(m_pTable, nRow, TimeColumn()))
        return edit->time().toString(QStringLiteral("hh:mm:ss"));
    auto* item = TimeColumn() < 0 ? nullptr : dynamic_cast<TableWidgetItemEx*>(m_pTable->item(nRow, TimeColumn()));
    return item ? item->GetText() : QString();
}

bool PatrolPlanList::HasResource(long long lId) const
{
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        if (RowId(r) == lId)
            return true;
    return false;
}

int PatrolPlanList::GetCheckedRow() const
{
    int found = -1;
    int count = 0;
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        if (IsRowChecked(r)) {
            found = r;
            ++count;
        }
    }
    if (count == 1)
        return found;
    ShowNotice(MSG_KIND_ERROR, tr("Please select one row."));
    return -1;
}

void PatrolPlanList::SetRowTime(int nRow, const QTime& oTime)
{
    if (CustomTimeEdit* edit = PlanRowTimeEdit(m_pTable, nRow, TimeColumn()))
        edit->setTime(oTime);
}

bool PatrolPlanList::GetResIds(CPatrolPlanTimerInfo& oInfo) const
{
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        oInfo.listResId.push_back(RowId(r));
    return m_pTable->rowCount() > 0;
}

bool PatrolPlanList::GetTimeTable(CPatrolPlanTimeTableInfo& oInfo) const
{
    if (!m_bTimeEdit)
        return false;
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        CPatrolTimeTableInfo entry;
        entry.lResId = RowId(r);
        if (PlanRowTimeEdit(m_pTable, r, TimeColumn()))
            entry.strStartTime = RowTime(r).toStdString();
        oInfo.listTimeTable.push_back(entry);
    }
    return m_pTable->rowCount() > 0;
}

void PatrolPlanList::MakeEvenTimes(unsigned int nCount, std::vector<QString>& vecTimes)
{
    vecTimes.clear();
    if (nCount == 0)
        return;
    const unsigned int dayMs = 86400000u;
    const unsigned int step = dayMs / nCount;
    const unsigned int startMs = static_cast<unsigned int>(GetDayStartTime().msecsSinceStartOfDay());
    unsigned long long at = startMs;
    for (unsigned int i = 0; i < nCount; ++i) {
        vecTimes.push_back(QTime::fromMSecsSinceStartOfDay(static_cast<int>(at % dayMs)).toString(QStringLiteral("hh:mm:ss")));
        at += step;
    }
}

void PatrolPlanList::ResetStartTimes()
{
    if (m_nMode != 1)
        return;
    std::vector<QString> times;
    MakeEvenTimes(static_cast<unsigned int>(m_pTable->rowCount()), times);
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        if (CustomTimeEdit* edit = PlanRowTimeEdit(m_pTable, r, TimeColumn())) {
            edit->setTime(QTime::fromString(times[static_cast<size_t>(r)], Qt::TextDate));
            edit->setEnabled(true);
        }
    }
}

bool PatrolPlanList::IsRowChecked(int nRow) const
{
    const QCheckBox* box = PlanRowCheck(m_pTable, nRow, CheckColumn());
    return box && box->isChecked();
}

void PatrolPlanList::SetRowChecked(int nRow, bool bChecked)
{
    if (QCheckBox* box = PlanRowCheck(m_pTable, nRow, CheckColumn()))
        box->setChecked(bChecked);
}

// Exchanges the two rows' check marks and names; the start times stay with
// the positions.
void PatrolPlanList::SwapRows(int nRow, int nOther)
{
    const bool checked = IsRowChecked(nRow);
    SetRowChecked(nRow, IsRowChecked(nOther));
    SetRowChecked(nOther, checked);
    QTableWidgetItem* a = m_pTable->takeItem(nRow, NameColumn());
    QTableWidgetItem* b = m_pTable->takeItem(nOther, NameColumn());
    m_pTable->setItem(nRow, NameColumn(), b);
    m_pTable->setItem(nOther, NameColumn(), a);
}

void PatrolPlanList::OnRowButton()
{
    auto* btn = qobject_cast<QWidget*>(sender());
    if (!btn || !btn->parentWidget())
        return;
    int row = -1;
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        if (m_pTable->cellWidget(r, ButtonColumn()) == btn->parentWidget())
            row = r;
    if (row < 0)
        return;
    const int last = m_pTable->rowCount() - 1;
    switch (btn->property(kPlanRowAction).toInt()) {
    case kPlanRowUp:
        if (row > 0)
            SwapRows(row, row - 1);
        break;
    case kPlanRowDown:
        if (row < last)
            SwapRows(row, row + 1);
        break;
    case kPlanRowTop:
        for (int r = row; r > 0; --r)
            SwapRows(r, r - 1);
        break;
    case kPlanRowBottom:
        for (int r = row; r < last; ++r)
            SwapRows(r, r + 1);
        break;
    case kPlanRowDelete:
        m_pTable->removeRow(row);
        m_pTable->slotAllCheckedChanged(0, false);
        break;
    default:
        break;
    }
}

void PatrolPlanList::on_btnDel_clicked()
{
    bool removed = false;
    for (int r = m_pTable->rowCount() - 1; r >= 0; --r) {
        if (IsRowChecked(r)) {
            m_pTable->removeRow(r);
            removed = true;
        }
    }
    if (!removed)
        ShowNotice(MSG_KIND_ERROR, tr("Please select one or more items."));
    m_pTable->slotAllCheckedChanged(0, false);
}
