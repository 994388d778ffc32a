#include "vehicle/vehiclewipeindlg.h"
#include "vehicle/vehicle_common.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include "Beans.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <list>

using VehicleUi::kRootLibrary;

VehicleWipeInDlg::VehicleWipeInDlg(COMMON_ID lExcludedLib, QWidget* parent) : DialogEx(parent), m_lExcludedLib(lExcludedLib)
{
    setObjectName(QStringLiteral("VehicleWipeInDlg"));
    resize(362, 417);
    setWindowTitle(tr("Assign"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    outer->setSpacing(0);
    auto* list = new QVBoxLayout;
    list->setObjectName(QStringLiteral("verticalLayout_2"));
    list->setContentsMargins(20, 20, 20, 20);
    list->setSpacing(0);
    auto* header = new QPushButton(tr("Select Library"), this);
    header->setObjectName(QStringLiteral("PanelCtrl"));
    treeView = new TreeViewEx(this);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setFrameShape(QFrame::NoFrame);
    list->addWidget(header);
    list->addWidget(treeView, 1);
    outer->addLayout(list, 1);
    QFrame* bar = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    bar->setObjectName(QStringLiteral("PanelBackgroud8"));
    outer->addWidget(bar);
    QMetaObject::connectSlotsByName(this);
    TxtRc::SetDefaultBtn(btnOK);
    SetMaximizable(false);

    m_pModel = new TreeModel(treeView, true);
    treeView->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(false, true, this);
    treeView->setItemDelegate(m_pDelegate);
    LoadLibraries();
}

VehicleWipeInDlg::~VehicleWipeInDlg()
{
    treeView->setItemDelegate(nullptr);
    treeView->setModel(nullptr);
    delete m_pDelegate;
    delete m_pModel;
}

void VehicleWipeInDlg::LoadLibraries()
{
    m_pModel->BeginRefresh(false);
    std::list<CVehicleLibInfo> libs;
    if (CServiceManager* svc = Svc())
        svc->VehicleGetAllLib(libs);
    for (const CVehicleLibInfo& lib : libs) {
        if (lib.lLibId == kRootLibrary || lib.lLibId == m_lExcludedLib)
            continue;
        TreeItem item;
        item.bean.id = QVariant::fromValue<qlonglong>(lib.lLibId);
        item.bean.name = QString::fromStdString(lib.strName);
        PinyinManager::GetInstance()->GetPinyinList(item.bean.name, item.bean.pinyin);
        item.icon = QStringLiteral(":/pic/widget/folder_unexpand.png");
        m_pModel->AddItem(item, nullptr);
    }
    m_pModel->EndRefresh(false, false);
}

void VehicleWipeInDlg::on_btnOK_clicked()
{
    QList<qint64> ticked;
    m_pModel->GetCheckedIdList(ticked, TREE_NODE_NONE, false, false);
    if (ticked.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_INFO, tr("Please select at least one item.")));
        return;
    }
    QStringList inUse;
    CServiceManager* svc = Svc();
    for (qint64 id : ticked) {
        CVehicleLibInfo lib;
        if (svc && svc->VehicleGetLibInfo(id, lib) == SVC_OK && lib.nInMonitor == 1)
            inUse << QString::fromStdString(lib.strName);
    }
    if (!inUse.isEmpty()) {
        const QString question = inUse.size() == 1
            ? tr("%1 is already in use for monitoring, and the assign operation will affect the related monitoring task(s). Continue?")
            : tr("%1 are already in use for monitoring, and the assign operation will affect the related monitoring task(s). Continue?");
        if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, question.arg(inUse.join(QStringLiteral(", ")))) != 1)
            return;
    }
    QList<COMMON_ID> vehicles;
    QList<COMMON_ID> libs;
    for (qint64 id : ticked)
        libs.append(id);
    emit sig_BatchWipeIn(vehicles, libs);
    accept();
}

void VehicleWipeInDlg::on_btnCancel_clicked()
{
    reject();
}
