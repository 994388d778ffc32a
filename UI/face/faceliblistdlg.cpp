#include "face/faceliblistdlg.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "face/face_common.h"
#include "face/face_liblist.h"

#include "framework/dialogbuttons.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

FaceLibListDlg::FaceLibListDlg(COMMON_ID lLibId, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceLibListDlg"));
    setFixedSize(629, 652);
    setWindowTitle(tr("Select Face Library"));
    SetMaximizable(false);
    auto* outer = Boxes::V(this, 0, QMargins(0, 30, 0, 0));
    auto* frameList = Named<QFrame>("frame_list", this);
    frameList->setFrameShape(QFrame::NoFrame);
    auto* list = Boxes::V(frameList, 0, QMargins(9, 0, 0, 0));
    auto* title = Named<QPushButton>("FacePanelCtrl", tr("Face Library"), frameList);
    oLibList = Named<FaceLibList>("oLibList", frameList);
    list->addWidget(title);
    list->addWidget(oLibList, 1);
    outer->addWidget(frameList, 1);
    QFrame* bar = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    outer->addWidget(bar);
    QMetaObject::connectSlotsByName(this);
    bar->setObjectName(QStringLiteral("FaceBottomFrame"));

    oLibList->SetMode(true, true, false, true, false);
    m_listRemembered.append(lLibId);
    connect(oLibList, &FaceLibList::tree_refresh, this, &FaceLibListDlg::OnTreeRefreshed);
    connect(oLibList, &FaceLibList::check_changed, this, &FaceLibListDlg::OnCheckChanged);
}

FaceLibListDlg::~FaceLibListDlg() = default;

void FaceLibListDlg::GetCheckedLibs(QList<COMMON_ID>& listLib) const
{
    oLibList->GetCheckedLibs(listLib);
}

void FaceLibListDlg::SetStyleMode(int nMode)
{
    oLibList->SetStyleMode(nMode);
}

void FaceLibListDlg::OnTreeRefreshed()
{
    const QList<COMMON_ID> copy = m_listRemembered;
    oLibList->SetCheckedLibs(copy);
}

void FaceLibListDlg::OnCheckChanged()
{
    oLibList->GetCheckedLibs(m_listRemembered);
}

void FaceLibListDlg::on_btnOK_clicked()
{
    QList<COMMON_ID> checked;
    GetCheckedLibs(checked);
    if (checked.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one face library."));
        return;
    }
    accept();
}

void FaceLibListDlg::on_btnCancel_clicked()
{
    reject();
}
