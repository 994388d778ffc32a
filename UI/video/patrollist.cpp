#include "video/patrollist.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "video/patrolitemdelegate.h"
#include "video/patrolmodelex.h"

#include "SvcResult.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kPatrolListRowHeight = 36;

} // namespace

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
    m_pModel = new PatrolModelEx(m_pView, &m_listItem, this);
    m_pModel->SetSequence(m_bSequence);
    m_pView->setModel(m_pModel);
    m_pView->setItemDelegate(new PatrolItemDelegate(m_pView, this));
    m_pView->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                             | QAbstractItemView::SelectedClicked);
    m_pView->setMouseTracking(true);
    m_pView->setColumnWidth(kColCheck, 30);
    m_pView->setColumnWidth(kColName, 180);
    m_pView->setColumnWidth(kColStream, 180);
    m_pView->setColumnWidth(kColPreset, 150);
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->verticalHeader()->setDefaultSectionSize(kPatrolListRowHeight);
    m_pView->SetOperateList({OPERAT_UP, OPERAT_DOWN, OPERAT_BOTTOM, OPERAT_TOP, OPERAT_DELETE}, kColOperation);
    connect(m_pView, &TableViewEx::sigItemUp, this, &PatrolList::on_btnUp_clicked);
    connect(m_pView, &TableViewEx::sigItemDown, this, &PatrolList::on_btnDown_clicked);
    connect(m_pView, &TableViewEx::sigItemTop, this, &PatrolList::on_btnTop_clicked);
    connect(m_pView, &TableViewEx::sigItemBottom, this, &PatrolList::on_btnBottom_clicked);
    connect(m_pView, &TableViewEx::sigItemDelete, this, &PatrolList::on_btnDel_clicked);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this, &PatrolList::checkAll);
    connect(m_pModel, &PatrolModelEx::sigStreamChanged, this, &PatrolList::onStreamChanged);
    connect(m_pModel, &PatrolModelEx::sigPresetChanged, this, &PatrolList::onPresetChanged);
    connect(m_pModel, &ModelEx::AllCheckedChanged, m_pView->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(m_pView, &QAbstractItemView::entered, m_pModel, [this](const QModelIndex& index) {
        m_pModel->SetHoverRow(index.row());
    });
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
    m_nLook = nLook;
    m_pModel->SetEditable(bEditable);
    if (nLook == 1) {
        m_pView->horizontalHeader()->setObjectName(QStringLiteral("WallOperateHeaderView"));
        m_pView->setObjectName(QStringLiteral("WallOperateTabView"));
        m_pView->verticalScrollBar()->setObjectName(QStringLiteral("WallWinListScrollBar"));
        m_pView->horizontalScrollBar()->setObjectName(QStringLiteral("WallWinListScrollBar"));
    }
    ApplyRowTools();
}

void PatrolList::ApplyRowTools()
{
    const bool rowTools = m_bEditable && m_bSequence;
    m_pView->setColumnHidden(kColCheck, !rowTools);
    m_pView->setColumnHidden(kColOperation, !rowTools);
}

void PatrolList::SetStreamChoice(bool bChoice)
{
    m_bStreamChoice = bChoice;
    m_pModel->SetStreamChoice(bChoice);
}

void PatrolList::SetViewRes(void* pPaneKey, const CViewRes& oRes)
{
    m_pPane = pPaneKey;
    m_bSequence = oRes.nType != 0;
    m_pModel->SetSequence(m_bSequence);
    ApplyRowTools();
    m_listItem.clear();
    m_pModel->ClearChecked();
    CServiceManager* svc = Svc();
    if (m_bSequence) {
        CPatrolBean seq;
        if (svc && svc->PatrolGetElement(oRes.nPatrolId, seq) == SVC_OK) {
            for (const CPatrolRes& res : seq.vecPatrolRes) {
                PatrolListItem item;
                if (MakeItem(res, false, item))
                    m_listItem.append(item);
            }
        }
    } else if (oRes.lChnId > 0) {
        CPatrolRes res;
        res.lChnId = oRes.lChnId;
        res.nStream = oRes.nStream;
        res.nPreset = oRes.nPreset;
        res.strDevCode = oRes.strDevCode;
        PatrolListItem item;
        if (MakeItem(res, true, item))
            m_listItem.append(item);
    }
    m_pModel->Reset();
}

void PatrolList::HidePresetColumn(bool bHide)
{
    m_pView->setColumnHidden(kColPreset, bHide);
}

bool PatrolList::MakeItem(CPatrolRes oRes, bool bResolve, PatrolListItem& oItem)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    svc->ViewCheckLinkChannel(false, oRes.strDevCode, oRes.lChnId);
    CChannelBean chn;
    if (svc->GetChnInfo(oRes.lChnId, chn) != SVC_OK)
        return false;
    oItem = PatrolListItem();
    oItem.lChnId = oRes.lChnId;
    oItem.lKey = m_lNextKey++;
    oItem.strName = QString::fromUtf8(chn.strChnName.c_str());
    oItem.bPtz = chn.oVideoChn.bPtz != 0 && (!m_bWallMode || (chn.nAbility & 0x08) != 0);
    oItem.nPreset = oItem.bPtz ? oRes.nPreset : 0;
    oItem.nStream = oRes.nStream;
    if (!bResolve)
        return true;
    if (!m_bStreamChoice) {
        oItem.nStream = -1;
    } else if (oRes.nStream == 255) {
        // A sequence shows the sub stream where it can; a wall the main one.
        int wish = m_bWallMode ? 0 : 1;
        if (svc->GetRealSupportStream(chn, wish))
            oItem.nStream = wish;
        else
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Unsupported encoding format"));
    }
    return true;
}

void PatrolList::SetPatrolResList(const std::vector<CPatrolRes>& listRes)
{
    m_pPane = nullptr;
    m_bSequence = true;
    m_pModel->SetSequence(true);
    ApplyRowTools();
    m_listItem.clear();
    m_pModel->ClearChecked();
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
    if (MakeItem(oRes, true, item))
        m_listItem.append(item);
    Refresh(m_listItem.size());
}

bool PatrolList::GetPatrolResList(std::vector<CPatrolRes>& listRes)
{
    listRes.clear();
    for (const PatrolListItem& item : m_listItem) {
        if (item.nStream < 0) {
            m_pView->verticalScrollBar()->setValue(int(listRes.size()));
            ShowNotice(MSG_KIND_ERROR, tr("Please select a stream type."));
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
    listItem = m_listItem;
}

void PatrolList::SetChecked(int nRow, bool bChecked)
{
    m_pModel->setData(m_pModel->index(nRow, kColCheck), bChecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

bool PatrolList::IsChecked(int nRow) const
{
    return nRow >= 0 && nRow < m_listItem.size() && m_pModel->IsChecked(m_listItem.at(nRow).lKey);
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
        for (int i = m_listItem.size() - 1; i >= 0; --i) {
            if (IsChecked(i)) {
                m_pModel->Uncheck(m_listItem.at(i).lKey);
                m_listItem.removeAt(i);
                any = true;
            }
        }
        if (!any) {
            ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
            return;
        }
    } else {
        m_listItem.clear();
        m_pModel->ClearChecked();
        emit delete_all(m_pPane);
    }
    m_pModel->Reset();
}

void PatrolList::checkAll(int nColumn)
{
    if (nColumn == kColCheck)
        m_pModel->ToggleAllChecked();
}

void PatrolList::onStreamChanged(int nRow)
{
    if (nRow >= 0 && nRow < m_listItem.size())
        emit change_stream(m_pPane, m_listItem.at(nRow).nStream);
}

void PatrolList::onPresetChanged(int nRow)
{
    if (nRow >= 0 && nRow < m_listItem.size()) {
        const PatrolListItem& item = m_listItem.at(nRow);
        emit change_preset(m_pPane, item.lChnId, qMax(0, item.nPreset));
    }
}

int PatrolList::SingleChecked()
{
    int found = -1;
    for (int i = 0; i < m_listItem.size(); ++i) {
        if (!IsChecked(i))
            continue;
        if (found >= 0) {
            found = -2;
            break;
        }
        found = i;
    }
    if (found < 0)
        ShowNotice(MSG_KIND_ERROR, tr("Please select one item."));
    return found < 0 ? -1 : found;
}

void PatrolList::on_btnUp_clicked()
{
    const int row = SingleChecked();
    if (row <= 0)
        return;
    m_listItem.swapItemsAt(row, row - 1);
    Refresh(row - 1);
}

void PatrolList::on_btnDown_clicked()
{
    const int row = SingleChecked();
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
