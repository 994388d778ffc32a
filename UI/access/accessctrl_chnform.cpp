#include "access/accessctrl_chnform.h"
#include "core/form_parts.h"

#include "core/notice.h"
#include "access/access_common.h"
#include "core/plain_text.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "framework/customtablewdt.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

// Door states of a door channel.
const int kDoorOpen = 0;
const int kDoorClosed = 1;

} // namespace

int AccessUi::RowOfCellButton(QTableWidget* pTable, QObject* pSender)
{
    auto* button = qobject_cast<QPushButton*>(pSender);
    if (!button || !button->parentWidget())
        return -1;
    const QPoint corner = button->parentWidget()->mapTo(pTable->viewport(), QPoint(0, 0));
    return pTable->indexAt(corner).row();
}

// ---- AccessCtrlPanel

AccessCtrlPanel::AccessCtrlPanel(QWidget* parent) : DevicePanel(parent)
{
    // Devices without channel nodes: a count would always read (0/0).
    bShowCount = false;
    InitTree(false, false, false, false);
    // Every later rebuild (device and channel events) shows the doors again.
    connect(this, &DevicePanel::tree_refresh, this, &DevicePanel::sel_changed);
}

void AccessCtrlPanel::LoadChannelMap(const QSet<DEV_ID>&, std::map<DEV_ID, std::list<CChannelBean>>&)
{
}

bool AccessCtrlPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    if (!AccessUi::IsDoorDevice(oDev))
        return false;
    bKeepNode = true;
    return true;
}

// ---- AccessCtrlChnForm

AccessCtrlChnForm::AccessCtrlChnForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlChnForm"));
    resize(624, 421);
    auto* column = Boxes::V(this, Boxes::kStyleSpacing, QMargins(5, 5, 5, 5), "verticalLayout_3");
    auto* splitter = Named<QSplitter>("splitter", Qt::Horizontal, this);
    column->addWidget(splitter);

    auto* left = Named<QWidget>("layoutWidget", splitter);
    auto* leftColumn = Boxes::V(left, 0, QMargins(0, 0, 0, 0), "verticalLayout");
    auto* header = Named<QPushButton>("PanelCtrl", tr("Device"), left);
    leftColumn->addWidget(header);
    m_pPanel = Named<AccessCtrlPanel>("oDevicePanel", left);
    leftColumn->addWidget(m_pPanel, 1);

    auto* right = Named<QWidget>("layoutWidget1", splitter);
    auto* rightColumn = Boxes::V(right, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0), "verticalLayout_2");
    auto* bar = Named<QHBoxLayout>("horizontalLayout_3");
    m_pOpen = Named<CustomIconBtn>("btnDoorOpen", right);
    m_pOpen->setText(tr("Open Door"));
    m_pClose = Named<CustomIconBtn>("btnDoorClose", right);
    m_pClose->setText(tr("Close Door"));
    for (CustomIconBtn* b : {m_pOpen, m_pClose}) {
        b->setIconSize(QSize(24, 24));
        bar->addWidget(b);
    }
    SetDoorPictures();
    // The buttons drop their file pictures at a theme switch: give them back
    // once every part of the switch has run.
    connect(m_pPanel->GetTreeView(), &TreeViewEx::sig_switch_style, this,
            [this] { QTimer::singleShot(0, this, &AccessCtrlChnForm::SetDoorPictures); });
    bar->addStretch();
    rightColumn->addLayout(bar);
    m_pTable = Named<CustomTableWdt>("tableWidget", right);
    rightColumn->addWidget(m_pTable, 1);
    splitter->setSizes({100, 400});

    connect(m_pOpen, &QPushButton::clicked, this, &AccessCtrlChnForm::OnBtnOpenClicked);
    connect(m_pClose, &QPushButton::clicked, this, &AccessCtrlChnForm::OnBtnCloseClicked);
    connect(m_pPanel, &DevicePanel::sel_changed, this, &AccessCtrlChnForm::OnSelChanged);

    m_pTable->SetCheckAllEnabled(true);
    m_pTable->setColumnCount(6);
    m_pTable->SetHeaderLabels({QStringLiteral("\u221A"), tr("Channel Name"), tr("Device"), tr("Status"), tr("Door Status"), tr("Operation")});
    const int widths[] = {30, 200, 200, 150, 150};
    for (int c = 0; c < 5; ++c)
        m_pTable->setColumnWidth(c, widths[c]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void AccessCtrlChnForm::SetDoorPictures()
{
    m_pOpen->SetIconFiles(QStringLiteral(":/pic/button/door_open_normal.png"), QString(), QString());
    m_pClose->SetIconFiles(QStringLiteral(":/pic/button/door_close_normal.png"), QString(), QString());
}

void AccessCtrlChnForm::OnSelChanged()
{
    LoadDevice(static_cast<DEV_ID>(m_pPanel->GetCurItemId(TREE_NODE_DEVICE)));
}

void AccessCtrlChnForm::LoadDevice(DEV_ID lDevId)
{
    CDeviceBean dev;
    std::list<CChannelBean> doors;
    CServiceManager* svc = Svc();
    if (lDevId > 0 && svc) {
        int rc = svc->DevGetElement(lDevId, dev);
        if (rc == SVC_OK)
            rc = svc->DevGetChannelList(lDevId, CHN_TYPE_DOOR, AccessUi::kDoorSelector, doors);
        if (rc != SVC_OK) {
            doors.clear();
            ShowSvcError(rc);
        }
    }
    m_pOpen->setEnabled(!doors.empty());
    m_pClose->setEnabled(!doors.empty());
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    for (const CChannelBean& d : doors) {
        const int row = m_pTable->rowCount();
        m_pTable->insertRow(row);
        AddDoorRow(row, dev, d);
    }
    // Rebuilt rows start unticked: the check-all box says so too.
    m_pTable->slotAllCheckedChanged();
}

void AccessCtrlChnForm::AddDoorRow(int nRow, const CDeviceBean& oDev, const CChannelBean& oChn)
{
    auto* check = new CustomCenterCheck(nullptr);
    connect(check, &CustomCenterCheck::toggled, m_pTable, [this] { m_pTable->slotAllCheckedChanged(); });
    m_pTable->SetCellWidget(nRow, 0, check, false);
    auto* name = new TableWidgetItemEx(QString::fromStdString(oChn.strChnName));
    name->setData(Qt::UserRole, static_cast<qlonglong>(oChn.lChnId));
    name->setToolTip(PlainText::ToolTip(name->text()));
    m_pTable->setItem(nRow, 1, name);
    m_pTable->setItem(nRow, 2, new TableWidgetItemEx(QString::fromStdString(oDev.strName)));
    const bool online = SvcStatusIsOnline(oChn.nStatus);
    auto* status = Named<QPushButton>("StatusInTable", online ? tr("Online") : tr("Offline"));
    status->setIcon(QIcon(online ? QStringLiteral(":/pic/status/status_online.png") : QStringLiteral(":/pic/status/status_offline.png")));
    m_pTable->SetCellWidget(nRow, 3, status, false);
    if (!online)
        return;
    const int state = oChn.oDoorChn.nDoorState;
    auto* door = Named<QPushButton>("StatusInTable", state == kDoorOpen ? tr("Open") : state == kDoorClosed ? tr("Closed")
                                                                                                            : QStringLiteral("--"));
    if (state == kDoorOpen || state == kDoorClosed)
        door->setIcon(QIcon(state == kDoorOpen ? QStringLiteral(":/pic/status/status_open.png") : QStringLiteral(":/pic/status/status_close.png")));
    m_pTable->SetCellWidget(nRow, 4, door, false);

    auto* cell = new QWidget;
    auto* row = Boxes::H(cell, Boxes::kStyleSpacing, QMargins(AccessUi::kCellButtonsIndent, 0, 0, 0));
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* open = Named<QPushButton>("Action_Open", cell);
    open->setToolTip(tr("Open Door"));
    auto* close = Named<QPushButton>("Action_Close", cell);
    close->setToolTip(tr("Close Door"));
    open->setIcon(QIcon(QStringLiteral(":/pic/button/door_open_normal.png")));
    close->setIcon(QIcon(QStringLiteral(":/pic/button/door_close_normal.png")));
    row->addWidget(open);
    row->addWidget(close);
    open->setVisible(state != kDoorOpen);
    close->setVisible(state != kDoorClosed);
    connect(open, &QPushButton::clicked, this, &AccessCtrlChnForm::OnClickOpen);
    connect(close, &QPushButton::clicked, this, &AccessCtrlChnForm::OnClickClose);
    m_pTable->SetCellWidget(nRow, 5, cell, false);
}

bool AccessCtrlChnForm::IsRowChecked(int nRow) const
{
    auto* check = qobject_cast<CustomCenterCheck*>(m_pTable->cellWidget(nRow, 0));
    return check && check->IsChecked();
}

void AccessCtrlChnForm::SetRowChecked(int nRow, bool bChecked)
{
    if (auto* check = qobject_cast<CustomCenterCheck*>(m_pTable->cellWidget(nRow, 0)))
        check->SetChecked(bChecked);
}

void AccessCtrlChnForm::OnClickOpen()
{
    SendRowCommand(DOOR_OPEN);
}

void AccessCtrlChnForm::OnClickClose()
{
    SendRowCommand(DOOR_CLOSE);
}

void AccessCtrlChnForm::OnBtnOpenClicked()
{
    SendCheckedCommand(DOOR_OPEN);
}

void AccessCtrlChnForm::OnBtnCloseClicked()
{
    SendCheckedCommand(DOOR_CLOSE);
}

void AccessCtrlChnForm::SendRowCommand(tagDoorAction eAction)
{
    if (!qobject_cast<QPushButton*>(sender()))
        return;
    const int row = AccessUi::RowOfCellButton(m_pTable, sender());
    if (row < 0) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    QTableWidgetItem* item = m_pTable->item(row, 1);
    if (!item) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("pItem is null"));
        return;
    }
    SendDoorCommand(eAction, {item->data(Qt::UserRole).toLongLong()});
}

void AccessCtrlChnForm::SendCheckedCommand(tagDoorAction eAction)
{
    if (m_pTable->rowCount() == 0)
        return;
    QList<CHN_ID> ids;
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        if (IsRowChecked(r) && m_pTable->item(r, 1))
            ids << m_pTable->item(r, 1)->data(Qt::UserRole).toLongLong();
    SendDoorCommand(eAction, ids);
}

void AccessCtrlChnForm::SendDoorCommand(tagDoorAction eAction, const QList<CHN_ID>& listId)
{
    if (listId.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
        return;
    }
    std::list<CBatchTaskResult> list;
    for (CHN_ID id : listId) {
        CBatchTaskResult r;
        r.lId = id;
        list.push_back(r);
    }
    CServiceManager* svc = Svc();
    const int code = svc ? svc->DoorSetCommand(eAction, list) : kSvcMissing;
    if (code != 0)
        ShowSvcError(code);
    else
        PopInfo::GetInstance()->ShowBatchResult(list, false);
}
