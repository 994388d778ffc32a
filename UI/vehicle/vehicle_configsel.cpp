#include "vehicle/vehicle_configsel.h"
#include "core/hidpi_pixmap.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "vehicle/vehicle_common.h"
#include "vehicle/vehicle_libform.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include "ServiceManager.h"

#include <QtGui/QCursor>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kDeleteButton = 0;

} // namespace

// ---- VehicleConfigSelLib

VehicleConfigSelLib::VehicleConfigSelLib(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleConfigSelLib"));
    resize(400, 300);
    auto* outer = Boxes::V(this, 0, QMargins(10, 0, 10, 10));
    const TitledFrame panel = MakeTitledFrame(this, "PanelBackgroud2_1", "PanelCtrl", tr("Vehicle Library"));
    listWidget = Named<QListWidget>("listWidget", panel.pFrame);
    listWidget->setFrameShape(QFrame::NoFrame);
    listWidget->setFrameShadow(QFrame::Plain);
    // Rows follow the list's width (a skin with another scroll bar).
    listWidget->setResizeMode(QListView::Adjust);
    panel.pColumn->addWidget(listWidget, 1);
    outer->addWidget(panel.pFrame);
    m_pBtnGroup = new QButtonGroup(this);
    m_pBtnGroup->setExclusive(true);
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->VehicleGetAllLib(m_listLib) : kSvcMissing)
        ShowSvcError(rc);
    if (!m_listLib.empty())
        RefreshLibList();
}

VehicleConfigSelLib::~VehicleConfigSelLib()
{
    delete m_pBtnGroup;
}

void VehicleConfigSelLib::RefreshLibList()
{
    for (QAbstractButton* b : m_pBtnGroup->buttons())
        m_pBtnGroup->removeButton(b);
    listWidget->clear();
    for (const CVehicleLibInfo& lib : m_listLib) {
        if (lib.nMemberCount == 0)
            continue;
        auto* item = new QListWidgetItem(listWidget);
        item->setSizeHint(QSize(50, 38));
        item->setData(Qt::UserRole, QVariant(qlonglong(lib.lLibId)));
        auto* row = new QWidget(listWidget);
        auto* layout = new QHBoxLayout(row);
        auto* radio = new QRadioButton(row);
        radio->setChecked(lib.lLibId == m_lSelLibId);
        m_pBtnGroup->addButton(radio);
        auto* icon = new QLabel(row);
        icon->setPixmap(HiDpi::Pixmap(QStringLiteral(":/pic/widget/folder_unexpand.png"), icon));
        auto* text = new QLabel(row);
        text->setTextFormat(Qt::PlainText);
        text->setText(lib.lLibId == VehicleUi::kRootLibrary
                          ? tr("Root Library(%1)").arg(lib.nMemberCount)
                          : QStringLiteral("%1(%2)").arg(QString::fromStdString(lib.strName)).arg(lib.nMemberCount));
        layout->addWidget(radio);
        layout->addWidget(icon);
        layout->addWidget(text);
        layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        listWidget->setItemWidget(item, row);
    }
}

void VehicleConfigSelLib::SetSelectedLib(const long long& lLibId)
{
    if (lLibId <= 0)
        return;
    m_lSelLibId = lLibId;
    RefreshLibList();
}

void VehicleConfigSelLib::GetTaskInfo(CVehicleTaskInfo& oTask) const
{
    for (int row = 0; row < listWidget->count(); ++row) {
        QListWidgetItem* item = listWidget->item(row);
        QWidget* widget = listWidget->itemWidget(item);
        auto* radio = widget ? widget->findChild<QRadioButton*>() : nullptr;
        if (radio && radio->isChecked()) {
            oTask.lLibId = item->data(Qt::UserRole).toLongLong();
            return;
        }
    }
}

void VehicleConfigSelLib::GetVehicleCount(int& nCount) const
{
    nCount = 0;
    CVehicleTaskInfo task;
    GetTaskInfo(task);
    for (const CVehicleLibInfo& lib : m_listLib)
        if (task.lLibId > 0 && lib.lLibId == task.lLibId)
            nCount = lib.nMemberCount;
}

// ---- VehicleMonitorList

VehicleMonitorList::VehicleMonitorList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleMonitorList"));
    resize(400, 300);
    auto* outer = Boxes::V(this, 0, QMargins(0, 0, 0, 0));
    const TitledFrame panel = MakeTitledFrame(this, "PanelFrame5", "PanelCtrl", tr("Selected"));
    treeView = Named<TreeViewEx>("treeView", panel.pFrame);
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setFrameShadow(QFrame::Plain);
    panel.pColumn->addWidget(treeView, 1);
    outer->addWidget(panel.pFrame);
    m_pVehicleModel = new TreeModel(treeView, false);
    treeView->setModel(m_pVehicleModel);
    m_pDelegate = new TreeItemDelegate(false, true, this);
    treeView->setItemDelegate(m_pDelegate);
    connect(treeView, &TreeViewEx::click_left_button, this, &VehicleMonitorList::on_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_over_button, this, &VehicleMonitorList::OnMouseOverTreeButton);
}

VehicleMonitorList::~VehicleMonitorList()
{
    treeView->setItemDelegate(nullptr);
    treeView->setModel(nullptr);
    delete m_pDelegate;
    delete m_pVehicleModel;
}

void VehicleMonitorList::SetList(const QList<CVehicleInfo>& listVehicle)
{
    if (&listVehicle != &m_listVehicle)
        m_listVehicle = listVehicle;
    Rebuild();
}

void VehicleMonitorList::GetList(QList<CVehicleInfo>& listVehicle) const
{
    listVehicle = m_listVehicle;
}

void VehicleMonitorList::Rebuild()
{
    m_pVehicleModel->Clear(false);
    const QString deletePicture = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DELETE);
    for (const CVehicleInfo& v : qAsConst(m_listVehicle)) {
        TreeItem item;
        item.bean.id = QVariant(qlonglong(v.lVehicleId));
        item.bean.name = QString::fromStdString(v.strPlateNo);
        item.icon = QStringLiteral(":/piccommon/tree_node/vehicle_normal.png");
        item.buttons.append(TreeButton{kDeleteButton, deletePicture});
        item.hoverPictures << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DELETE_ACTIVE);
        m_pVehicleModel->AddItem(item, nullptr);
    }
    m_pVehicleModel->Refresh();
}

void VehicleMonitorList::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    if (lBtnId != kDeleteButton)
        return;
    const TreeItem* item = m_pVehicleModel->ItemOf(index);
    if (!item)
        return;
    const long long id = item->bean.id.toLongLong();
    for (int i = 0; i < m_listVehicle.size(); ++i) {
        if (m_listVehicle.at(i).lVehicleId == id) {
            m_listVehicle.removeAt(i);
            break;
        }
    }
    Rebuild();
}

void VehicleMonitorList::OnMouseOverTreeButton(int nBtnId)
{
    if (nBtnId == kDeleteButton)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
}

// ---- VehicleSelMemberDlg

VehicleSelMemberDlg::VehicleSelMemberDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("VehicleSelMemberDlg"));
    resize(1170, 780);
    setWindowTitle(tr("Select Vehicle"));
    auto* outer = Boxes::V(this, 0, QMargins(0, 0, 0, 0));
    outer->addSpacing(30);
    auto* frame = Named<QFrame>("frame", this);
    auto* row = Boxes::H(frame, 0, QMargins(0, 10, 10, 10));
    vehicleLibForm = Named<VehicleLibForm>("vehicleLibForm", frame);
    row->addWidget(vehicleLibForm, 1);
    auto* column = Boxes::V(nullptr, 6);
    column->addStretch();
    btnAdd = Named<QPushButton>("btnAdd", frame);
    btnAdd->setIconSize(QSize(60, 24));
    btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    btnAdd->setToolTip(tr("Add"));
    column->addWidget(btnAdd);
    column->addStretch();
    row->addLayout(column);
    row->addSpacing(10);
    m_pMonitorList = Named<VehicleMonitorList>("MonitorList", frame);
    m_pMonitorList->setMinimumWidth(180);
    row->addWidget(m_pMonitorList);
    outer->addWidget(frame, 1);
    auto* frame2 = Named<QFrame>("frame_2", this);
    auto* buttons = Boxes::H(frame2, 6, QMargins(11, 11, 11, 11));
    buttons->addStretch();
    btnOk = Named<CustomMainBtn>("btnOk", frame2);
    btnOk->setText(tr("OK"));
    btnCancel = Named<CustomComBtn>("btnCancel", frame2);
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    outer->addWidget(frame2);
    QMetaObject::connectSlotsByName(this);
    frame2->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    btnAdd->setObjectName(QStringLiteral("btnStep1"));
    vehicleLibForm->SetEditable(false);
    vehicleLibForm->InitPage();
    TxtRc::SetDefaultBtn(btnOk);
}

void VehicleSelMemberDlg::SetList(const QList<CVehicleInfo>& listVehicle)
{
    m_pMonitorList->SetList(listVehicle);
}

void VehicleSelMemberDlg::GetList(QList<CVehicleInfo>& listVehicle) const
{
    m_pMonitorList->GetList(listVehicle);
}

bool VehicleSelMemberDlg::MergeVehicles(QList<CVehicleInfo>& listTo, const QList<CVehicleInfo>& listChecked, int nMax)
{
    QList<CVehicleInfo> merged = listTo;
    for (const CVehicleInfo& v : listChecked) {
        const bool listed = std::any_of(merged.cbegin(), merged.cend(),
                                        [&v](const CVehicleInfo& m) { return m.lVehicleId == v.lVehicleId; });
        if (!listed)
            merged.append(v);
    }
    if (merged.size() > nMax)
        return false;
    listTo = merged;
    return true;
}

void VehicleSelMemberDlg::on_btnAdd_clicked()
{
    QList<CVehicleInfo> checked;
    vehicleLibForm->GetCheckedVehicles(checked);
    QList<CVehicleInfo> list;
    m_pMonitorList->GetList(list);
    if (!MergeVehicles(list, checked, VehicleUi::kMaxTaskVehicles)) {
        ShowNotice(MSG_KIND_INFO, tr("Up to %1 vehicles are allowed.").arg(VehicleUi::kMaxTaskVehicles));
        return;
    }
    m_pMonitorList->SetList(list);
    vehicleLibForm->ClearChecked();
}

void VehicleSelMemberDlg::on_btnOk_clicked()
{
    QList<CVehicleInfo> checked;
    vehicleLibForm->GetCheckedVehicles(checked);
    if (!checked.isEmpty()
        && MyMessagBox::ShowMessage(MSGBOX_OK_CANCEL, tr("The selected vehicle(s) are not added to the monitoring list. Do you want to "
                                                         "cancel the selection and continue the current operation?"),
                                    tr("OK"), tr("Cancel"))
               != 1)
        return;
    accept();
}

void VehicleSelMemberDlg::on_btnCancel_clicked()
{
    reject();
}

// ---- VehicleConfigSelVehicle

VehicleConfigSelVehicle::VehicleConfigSelVehicle(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleConfigSelVehicle"));
    resize(400, 300);
    auto* outer = Boxes::V(this, 5, QMargins(10, 0, 10, 0));
    auto* row = Boxes::H(nullptr, 10);
    btnSelVehicle = Named<QPushButton>("btnSelVehicle", tr("Select Vehicle"), this);
    labelNote = Named<QLabel>("labelNote", tr("Note: Up to 32 vehicles are allowed."), this);
    labelNote->setMargin(5);
    row->addWidget(btnSelVehicle);
    row->addWidget(labelNote);
    row->addStretch();
    outer->addLayout(row);
    m_pMonitorList = Named<VehicleMonitorList>("MonitorList", this);
    outer->addWidget(m_pMonitorList, 1);
    QMetaObject::connectSlotsByName(this);
    btnSelVehicle->setObjectName(QStringLiteral("btnStep"));
    labelNote->setObjectName(QStringLiteral("TipText"));
}

void VehicleConfigSelVehicle::SetTaskInfo(const std::map<long long, std::string>& mapVehicles)
{
    QList<CVehicleInfo> list;
    for (const auto& entry : mapVehicles) {
        CVehicleInfo v;
        v.lVehicleId = entry.first;
        v.strPlateNo = entry.second;
        list.append(v);
    }
    m_pMonitorList->SetList(list);
}

void VehicleConfigSelVehicle::GetTaskInfo(CVehicleTaskInfo& oTask) const
{
    oTask.lLibId = 0;
    QList<CVehicleInfo> list;
    m_pMonitorList->GetList(list);
    for (const CVehicleInfo& v : qAsConst(list))
        oTask.mapVehicles.emplace(v.lVehicleId, std::string());
    oTask.nVehicleCount = static_cast<int>(oTask.mapVehicles.size());
}

void VehicleConfigSelVehicle::GetVehicleCount(int& nCount) const
{
    QList<CVehicleInfo> list;
    m_pMonitorList->GetList(list);
    nCount = list.size();
}

void VehicleConfigSelVehicle::on_btnSelVehicle_clicked()
{
    QList<CVehicleInfo> list;
    m_pMonitorList->GetList(list);
    VehicleSelMemberDlg dlg(this);
    dlg.SetList(list);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetList(list);
    m_pMonitorList->SetList(list);
}
