#include "face/facecustomproperty.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "core/service_events.h"
#include "face/face_common.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/dialogbuttons.h"
#include "framework/pinyin_manager.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "SvcEvents.h"

#include <QtGui/QCursor>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <list>

namespace {
const int kMaxPropertyName = 20;
}

FaceCustomProperty::FaceCustomProperty(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceCustomProperty"));
    resize(400, 300);
    auto* layout = Boxes::V(this, 0, QMargins(0, 0, 0, 0), "verticalLayout");
    treeView = Named<TreeViewEx>("treeView", this);
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setFrameShadow(QFrame::Raised);
    layout->addWidget(treeView);
    m_pModel = new CustomTreeModel(treeView, false);
    treeView->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(false, true, this);
    treeView->setItemDelegate(m_pDelegate);
    LoadProperties();
    connect(treeView, &TreeViewEx::click_left_button, this, &FaceCustomProperty::on_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_over_button, this, &FaceCustomProperty::OnMouseOverTreeButton);
    ServiceEvents::Connect(this, {EVENT_GROUP_FACE_LIB}, &FaceCustomProperty::OnReportEvent);
}

FaceCustomProperty::~FaceCustomProperty()
{
    treeView->setItemDelegate(nullptr);
    treeView->setModel(nullptr);
    delete m_pDelegate;
    delete m_pModel;
}

void FaceCustomProperty::Refresh()
{
    LoadProperties();
}

void FaceCustomProperty::LoadProperties()
{
    std::list<CCustomProperty> props;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GetAllCustomProperty(props) : kSvcMissing;
    // A failed read keeps the rows shown and says why, never an empty list.
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    m_pModel->Clear(false);
    for (const CCustomProperty& p : props) {
        TreeItem item;
        item.bean.id = QVariant(static_cast<int>(p.lId));
        item.bean.name = QString::fromStdString(p.strName);
        item.bean.status = p.bEnable;
        PinyinManager::GetInstance()->GetPinyinList(item.bean.name, item.bean.pinyin);
        item.buttons.append(TreeButton{kBtnEdit, QStringLiteral(":/pic/button/edit_normal.png")});
        item.hoverPictures << QStringLiteral(":/pic/button/edit_active.png");
        if (p.bEnable) {
            item.buttons.append(TreeButton{kBtnDisable, QStringLiteral(":/pic/button/disable_normal.png")});
            item.hoverPictures << QStringLiteral(":/pic/button/disable_active.png");
        } else {
            item.buttons.append(TreeButton{kBtnEnable, QStringLiteral(":/pic/button/enable_normal.png")});
            item.hoverPictures << QStringLiteral(":/pic/button/enable_active.png");
        }
        m_pModel->AddItem(item, nullptr);
    }
    m_pModel->Refresh();
}

void FaceCustomProperty::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_FACE_ATTRIBUTES_CHANGED)
        LoadProperties();
}

void FaceCustomProperty::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    TreeItem* item = m_pModel->ItemOf(index);
    if (!item || m_pModel->IsRoot(item))
        return;
    const int id = item->bean.id.toInt();
    CCustomProperty prop;
    CServiceManager* svc = Svc();
    int rc = svc ? svc->FaceGetPropertyInfo(id, prop) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    if (lBtnId == kBtnEdit) {
        FaceCustomPropertyDlg dlg(prop, this);
        dlg.exec();
    } else if (lBtnId == kBtnEnable || lBtnId == kBtnDisable) {
        prop.bEnable = lBtnId == kBtnEnable ? 1 : 0;
        rc = svc->FaceEditProperty(prop);
        if (rc != SVC_OK)
            ShowSvcError(rc);
    }
}

void FaceCustomProperty::OnMouseOverTreeButton(int nBtnId)
{
    QString tip;
    switch (nBtnId) {
    case kBtnEdit: tip = tr("Edit"); break;
    case kBtnEnable: tip = tr("Enable"); break;
    case kBtnDisable: tip = tr("Disable"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

FaceCustomPropertyDlg::FaceCustomPropertyDlg(const CCustomProperty& oProperty, QWidget* parent)
    : DialogEx(parent), m_oProperty(oProperty)
{
    setObjectName(QStringLiteral("FaceCustomPropertyDlg"));
    resize(320, 194);
    setWindowTitle(tr("Custom Attribute"));
    SetMaximizable(false);
    auto* outer = Boxes::V(this, Boxes::kStyleSpacing, QMargins(-1, 30, -1, -1));
    outer->addStretch();
    auto* row = new QHBoxLayout;
    auto* form = new QFormLayout;
    lineEdit = Named<CustomEdit>("lineEdit", this);
    form->addRow(new QLabel(tr("Attribute Name"), this), lineEdit);
    row->addStretch();
    row->addLayout(form);
    row->addStretch();
    outer->addLayout(row);
    outer->addStretch();
    outer->addLayout(DialogButtons::MakeOkCancelRow(this, tr("OK"), tr("Cancel"), btnOK, btnCancel));
    QMetaObject::connectSlotsByName(this);
    lineEdit->SetInputRule(1, kMaxPropertyName, 1);
    TxtRc::SetDefaultBtn(btnOK);
    lineEdit->setText(QString::fromStdString(m_oProperty.strName));
}

FaceCustomPropertyDlg::~FaceCustomPropertyDlg() = default;

void FaceCustomPropertyDlg::on_btnOK_clicked()
{
    if (lineEdit->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter a name."));
        return;
    }
    m_oProperty.strName = lineEdit->text().toStdString();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceEditProperty(m_oProperty) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    accept();
}

void FaceCustomPropertyDlg::on_btnCancel_clicked()
{
    reject();
}
