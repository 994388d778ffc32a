#include "face/facewipeindlg.h"
#include "face/face_common.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const COMMON_ID kWipeInAllFacesLib = 1;
}

FaceWipeInDlg::FaceWipeInDlg(COMMON_ID lExcludedLib, QWidget* parent) : DialogEx(parent), m_lExcluded(lExcludedLib)
{
    setObjectName(QStringLiteral("FaceWipeInDlg"));
    resize(378, 431);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Assign"));
    SetMaximizable(false);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(20);
    outer->setContentsMargins(0, 50, 0, 0);
    auto* frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("frame_2"));
    auto* middle = new QVBoxLayout(frame2);
    middle->setSpacing(6);
    middle->setContentsMargins(20, 0, 20, 0);
    auto* frame = new QFrame(frame2);
    frame->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    auto* list = new QVBoxLayout(frame);
    list->setSpacing(0);
    list->setContentsMargins(0, 0, 0, 0);
    auto* header = new QPushButton(tr("Select Library"), frame);
    header->setObjectName(QStringLiteral("PanelCtrl"));
    treeView = new TreeViewEx(frame);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setFrameShadow(QFrame::Plain);
    list->addWidget(header);
    list->addWidget(treeView, 1);
    middle->addWidget(frame);
    outer->addWidget(frame2, 1);
    QFrame* bar = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    outer->addWidget(bar);
    QMetaObject::connectSlotsByName(this);
    bar->setObjectName(QStringLiteral("PanelBackgroud8"));
    TxtRc::SetDefaultBtn(btnOK);

    m_pModel = new TreeModel(treeView, true);
    treeView->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    treeView->setItemDelegate(m_pDelegate);
    LoadLibs();
}

FaceWipeInDlg::~FaceWipeInDlg()
{
    treeView->setItemDelegate(nullptr);
    treeView->setModel(nullptr);
    delete m_pDelegate;
    delete m_pModel;
}

void FaceWipeInDlg::LoadLibs()
{
    m_pModel->BeginRefresh(false);
    QList<CFaceLibInfo> libs;
    if (CServiceManager* svc = Svc())
        svc->FaceGetAllLib(-1, libs);
    for (const CFaceLibInfo& lib : libs) {
        // Entry 0 of each device stands for the device itself.
        if (lib.lLibId == 0 || lib.lLibId == kWipeInAllFacesLib || lib.lLibId == m_lExcluded || lib.bMonitor)
            continue;
        TreeItem item;
        item.bean.id = QVariant::fromValue<qlonglong>(lib.lLibId);
        item.bean.name = lib.strName;
        PinyinManager::GetInstance()->GetPinyinList(item.bean.name, item.bean.pinyin);
        item.icon = QStringLiteral(":/pic/widget/folder_unexpand.png");
        m_pModel->AddItem(item, nullptr);
    }
    m_pModel->EndRefresh(false, false);
}

void FaceWipeInDlg::on_btnOK_clicked()
{
    QList<qint64> checked;
    m_pModel->GetCheckedIdList(checked, TREE_NODE_NONE, false, true);
    if (checked.isEmpty()) {
        FaceUi::Note(1, tr("Please select at least one item."));
        return;
    }
    QStringList inUse;
    CServiceManager* svc = Svc();
    for (qint64 id : checked) {
        CFaceLibInfo lib;
        if (svc && svc->FaceGetLibInfo(id, lib) == SVC_OK && lib.bMonitor)
            inUse << lib.strName;
    }
    if (!inUse.isEmpty()) {
        const QString question = inUse.size() == 1
            ? tr("%1 is already in use for monitoring, and the assign operation will be synced to the library on the monitoring "
                 "device and affect the related monitoring task(s). Continue?")
            : tr("%1 are already in use for monitoring, and the assign operation will be synced to the libraries on the "
                 "monitoring device(s) and affect the related monitoring task(s). Continue?");
        if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, question.arg(inUse.join(QStringLiteral(", ")))) != 1)
            return;
    }
    QList<COMMON_ID> faces;
    QList<COMMON_ID> libs(checked.begin(), checked.end());
    emit sig_BatchWipeIn(faces, libs);
    accept();
}

void FaceWipeInDlg::on_btnCancel_clicked()
{
    reject();
}
