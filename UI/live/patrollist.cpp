/*
 * Shows and edits the ordered channels of a sequence, each with a stream and a preset. The widget
 * owns the rows and the table model reads them through a pointer, so a handler changes the list
 * first and then resets the model. Rows come in through MakeItem, which asks the service about the
 * channel, and go out through GetPatrolResList, which refuses a row without a stream. The row
 * tools act on the checked rows.
 */
#include "live/patrollist.h"

#include "core/pop_info.h"
#include "core/syslog.h"
#include "framework/modelex.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"

#include "ServiceManager.h"
#include "SvcResult.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kPatrolListRowHeight = 36;
// The order matches the header texts in the model's constructor, and kColCount, being last, is the
// number of columns. A new column needs a place in both.
enum PatrolListColumn { kColCheck = 0, kColName, kColStream, kColPreset, kColOperation, kColCount };

void PatrolListError(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, strText));
}

} // namespace

// The rows' table model: the list owns the rows, the model reads them.
class PatrolModelEx : public ModelEx
{
public:
    PatrolModelEx(QTableView* pView, QList<PatrolListItem>* pItems, QObject* pParent)
        : ModelEx(pView, pParent), m_pItems(pItems)
    {
        headerList << QString() << QCoreApplication::translate("PatrolModelEx", "Channel Name")
                   << QCoreApplication::translate("PatrolModelEx", "Stream")
                   << QCoreApplication::translate("PatrolModelEx", "Preset")
                   << QCoreApplication::translate("PatrolModelEx", "Operation");
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A valid parent has no children, which keeps the table flat.
        return parent.isValid() ? 0 : m_pItems->size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : kColCount;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The list can shrink before the model is reset, so an index from the view may point past
        // its end.
        if (!index.isValid() || index.row() >= m_pItems->size())
            return QVariant();
        const PatrolListItem& item = m_pItems->at(index.row());
        if (role == Qt::CheckStateRole && index.column() == kColCheck)
            return item.bChecked ? Qt::Checked : Qt::Unchecked;
        // The channel id is the answer for every column of the row.
        if (role == Qt::UserRole)
            return QVariant(qlonglong(item.lChnId));
        if (role == kTextRole) {
            switch (index.column()) {
            case kColName: return item.strName;
            case kColStream: return PatrolList::GetStreamText(item.nStream);
            // Preset 0 means none and shows as an empty cell.
            case kColPreset: return item.nPreset > 0 ? QString::number(item.nPreset) : QString();
            default: return QString();
            }
        }
        return ModelEx::data(index, role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || index.row() >= m_pItems->size())
            return false;
        // Only the check cell can be written through the model. A partial check counts as
        // unchecked, since the comparison is with Qt::Checked alone.
        if (role == Qt::CheckStateRole && index.column() == kColCheck) {
            (*m_pItems)[index.row()].bChecked = value.toInt() == Qt::Checked;
            emit dataChanged(index, index);
            return true;
        }
        return false;
    }
    void Reset()
    {
        // Called after the rows have already changed. The reset makes the view read everything
        // again and drops its selection, but the check marks survive because they are kept in the
        // rows.
        beginResetModel();
        endResetModel();
    }

private:
    QList<PatrolListItem>* m_pItems;
};

PatrolList::PatrolList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PatrolList"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pView = new TableViewEx(this);
    m_pView->setObjectName(QStringLiteral("tableWidget"));
    m_pView->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_pView);
    // The model keeps the address of m_listItem, so the list may be refilled but must remain the
    // same object.
    m_pModel = new PatrolModelEx(m_pView, &m_listItem, this);
    m_pView->setModel(m_pModel);
    m_pView->setItemDelegate(new NoFocusDelegate(m_pView, this));
    // Widths come after setModel, because the header ignores sizes for sections it does not have
    // yet. The last column gets no width, as it stretches.
    m_pView->setColumnWidth(kColCheck, 30);
    m_pView->setColumnWidth(kColName, 180);
    m_pView->setColumnWidth(kColStream, 180);
    m_pView->setColumnWidth(kColPreset, 150);
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->verticalHeader()->setDefaultSectionSize(kPatrolListRowHeight);
    m_pView->SetOperateList({OPERAT_UP, OPERAT_DOWN, OPERAT_BOTTOM, OPERAT_TOP, OPERAT_DELETE}, kColOperation);
    // These slots take no row number: they work on the check marks, not on the row whose button
    // was pressed.
    connect(m_pView, &TableViewEx::sigItemUp, this, &PatrolList::on_btnUp_clicked);
    connect(m_pView, &TableViewEx::sigItemDown, this, &PatrolList::on_btnDown_clicked);
    connect(m_pView, &TableViewEx::sigItemTop, this, &PatrolList::on_btnTop_clicked);
    connect(m_pView, &TableViewEx::sigItemBottom, this, &PatrolList::on_btnBottom_clicked);
    connect(m_pView, &TableViewEx::sigItemDelete, this, &PatrolList::on_btnDel_clicked);
}

PatrolList::~PatrolList() = default;

QString PatrolList::GetStreamText(int nStream)
{
    switch (nStream) {
    case 0: return QCoreApplication::translate("PatrolList", "Main");
    case 1: return QCoreApplication::translate("PatrolList", "Sub");
    case 2: return QCoreApplication::translate("PatrolList", "Third");
    default: return QString();
    }
}

void PatrolList::SetEditable(bool bEditable, int nLook)
{
    m_bEditable = bEditable;
    // Look 1 gives the table, header and scroll bars other object names. Any other value leaves
    // the names as they are, so a later call does not bring the old ones back.
    if (nLook == 1) {
        m_pView->horizontalHeader()->setObjectName(QStringLiteral("WallOperateHeaderView"));
        m_pView->setObjectName(QStringLiteral("WallOperateTabView"));
        m_pView->verticalScrollBar()->setObjectName(QStringLiteral("WallWinListScrollBar"));
        m_pView->horizontalScrollBar()->setObjectName(QStringLiteral("WallWinListScrollBar"));
    }
    // Checks and row buttons need both flags, and m_bSequence is read at this moment, so it has to
    // be set before this call. on_btnDel_clicked tests the same pair.
    const bool rowTools = m_bEditable && m_bSequence;
    m_pView->setColumnHidden(kColCheck, !rowTools);
    m_pView->setColumnHidden(kColOperation, !rowTools);
}

void PatrolList::HidePresetColumn(bool bHide)
{
    m_pView->setColumnHidden(kColPreset, bHide);
}

bool PatrolList::MakeItem(CPatrolRes oRes, bool bResolve, PatrolListItem& oItem) const
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return false;
    // oRes is a by-value copy, so a channel id changed by this call is used below without touching
    // the caller's record.
    svc->ViewCheckLinkChannel(false, oRes.strDevCode, oRes.lChnId);
    CChannelBean chn;
    // A channel the service cannot describe makes no item, and both callers then leave it out of
    // the list.
    if (svc->GetChnInfo(oRes.lChnId, chn) != SVC_OK)
        return false;
    oItem = PatrolListItem();
    oItem.lChnId = oRes.lChnId;
    oItem.strName = QString::fromUtf8(chn.strChnName.c_str());
    // On a wall the channel also needs bit 0x08 of nAbility: 0x0A has it, 0x07 does not. Without
    // bPtz the preset is dropped to 0.
    oItem.bPtz = chn.oVideoChn.bPtz != 0 && (!m_bWallMode || (chn.nAbility & 0x08) != 0);
    oItem.nPreset = oItem.bPtz ? oRes.nPreset : 0;
    oItem.nStream = oRes.nStream;
    // Saved entries stop here and keep their stream as it was stored; only newly added ones have
    // it resolved.
    if (!bResolve)
        return true;
    if (!m_bStreamChoice) {
        // A negative stream marks the choice as open, and GetPatrolResList fails while such a row
        // exists.
        oItem.nStream = -1;
    } else if (oRes.nStream == 255) {
        // A sequence shows the sub stream where it can; a wall the main one.
        int wish = m_bWallMode ? 0 : 1;
        // Without a supported stream the item keeps 255 and is still returned as made.
        if (svc->GetRealSupportStream(chn, wish))
            oItem.nStream = wish;
        else
            SYS_LOG(4, QStringLiteral("Unsupported encoding format"));
    }
    return true;
}

void PatrolList::SetPatrolResList(const std::vector<CPatrolRes>& listRes)
{
    // Forget the pane of the former content, as delete_all would otherwise report it for the new
    // rows.
    m_pPane = nullptr;
    m_listItem.clear();
    for (const CPatrolRes& res : listRes) {
        PatrolListItem item;
        if (MakeItem(res, false, item))
            m_listItem.append(item);
    }
    m_pModel->Reset();
}

void PatrolList::AddPatrolRes(const CPatrolRes& oRes)
{
    PatrolListItem item;
    // Nothing compares the channel with the existing rows, so the same one can be added twice.
    if (MakeItem(oRes, true, item))
        m_listItem.append(item);
    // The row count may lie beyond the bar's maximum; the scroll bar clamps it, which shows the
    // end of the list.
    Refresh(m_listItem.size());
}

bool PatrolList::GetPatrolResList(std::vector<CPatrolRes>& listRes)
{
    listRes.clear();
    for (const PatrolListItem& item : m_listItem) {
        if (item.nStream < 0) {
            // The entries collected so far equal the index of the failing row: with rows 0 and 1
            // taken, the value is 2. On this path the caller's list holds just those earlier rows.
            m_pView->verticalScrollBar()->setValue(int(listRes.size()));
            PatrolListError(tr("Please select a stream type."));
            return false;
        }
        CPatrolRes res;
        res.lChnId = item.lChnId;
        res.nStream = item.nStream;
        res.nPreset = item.nPreset;
        listRes.push_back(res);
    }
    return true;
}

void PatrolList::GetItemList(QList<PatrolListItem>& listItem) const
{
    // A plain copy of the rows, with no check for open streams, unlike GetPatrolResList.
    listItem = m_listItem;
}

void PatrolList::SetChecked(int nRow, bool bChecked)
{
    // Going through setData tells the view about the change, and its index check turns away a row
    // outside the list.
    m_pModel->setData(m_pModel->index(nRow, kColCheck), bChecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void PatrolList::Refresh(int nScrollTo)
{
    m_pModel->Reset();
    m_pView->verticalScrollBar()->setValue(nScrollTo);
}

void PatrolList::on_btnDel_clicked()
{
    if (m_bEditable && m_bSequence) {
        bool any = false;
        // Backwards, so that removing a row does not shift those still to be tested.
        for (int i = m_listItem.size() - 1; i >= 0; --i) {
            if (m_listItem.at(i).bChecked) {
                m_listItem.removeAt(i);
                any = true;
            }
        }
        if (!any) {
            PatrolListError(tr("Please select at least one item."));
            return;
        }
    } else {
        // Without row tools there are no visible checks to go by, so delete empties the whole
        // list.
        m_listItem.clear();
        emit delete_all(m_pPane);
    }
    m_pModel->Reset();
}

int PatrolList::SingleChecked()
{
    int found = -1;
    for (int i = 0; i < m_listItem.size(); ++i) {
        if (!m_listItem.at(i).bChecked)
            continue;
        if (found >= 0) {
            // A second check ends the search. With rows 1 and 3 checked, found goes from 1 to -2,
            // the message appears and the caller gets -1, the same as for no check at all.
            found = -2;
            break;
        }
        found = i;
    }
    if (found < 0)
        PatrolListError(tr("Please select one item."));
    return found < 0 ? -1 : found;
}

void PatrolList::on_btnUp_clicked()
{
    const int row = SingleChecked();
    // Covers both -1, already reported by SingleChecked, and row 0, which cannot go higher and
    // returns silently.
    if (row <= 0)
        return;
    // The check mark moves with the item, so pressing the button again carries the same row
    // further.
    m_listItem.swapItemsAt(row, row - 1);
    Refresh(row - 1);
}

void PatrolList::on_btnDown_clicked()
{
    const int row = SingleChecked();
    // In a list of four, row 3 is the last and stays; row 2 may still move.
    if (row < 0 || row >= m_listItem.size() - 1)
        return;
    m_listItem.swapItemsAt(row, row + 1);
    Refresh(row + 1);
}

void PatrolList::on_btnTop_clicked()
{
    const int row = SingleChecked();
    if (row <= 0)
        return;
    // move keeps the order of the others: taking row 2 of A, B, C to the top gives C, A, B, where
    // a swap would give C, B, A.
    m_listItem.move(row, 0);
    Refresh(0);
}

void PatrolList::on_btnBottom_clicked()
{
    const int row = SingleChecked();
    if (row < 0 || row >= m_listItem.size() - 1)
        return;
    m_listItem.move(row, m_listItem.size() - 1);
    Refresh(m_listItem.size());
}
