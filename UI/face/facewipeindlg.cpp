#include "face/facewipeindlg.h"
#include "core/form_parts.h"
#include "face/face_common.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const COMMON_ID kWipeInAllFacesLib = 1;
}

FaceWipeInDlg::FaceWipeInDlg(COMMON_ID lExcludedLib, QWidget* parent)
    : LibraryAssignDlg(lExcludedLib,
                       {tr("Please select at least one item."),
                        tr("%1 is already in use for monitoring, and the assign operation will be synced to the library on the "
                           "monitoring device and affect the related monitoring task(s). Continue?"),
                        tr("%1 are already in use for monitoring, and the assign operation will be synced to the libraries on "
                           "the monitoring device(s) and affect the related monitoring task(s). Continue?")},
                       parent)
{
    setObjectName(QStringLiteral("FaceWipeInDlg"));
    resize(378, 431);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Assign"));
    SetMaximizable(false);
    auto* outer = Boxes::V(this, 20, QMargins(0, 50, 0, 0));
    auto* frame2 = Named<QFrame>("frame_2", this);
    auto* middle = Boxes::V(frame2, 6, QMargins(20, 0, 20, 0));
    const TitledFrame panel = MakeTitledFrame(frame2, "PanelBackgroud2_1", "PanelCtrl", tr("Select Library"));
    treeView = Named<TreeViewEx>("treeView", panel.pFrame);
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setFrameShadow(QFrame::Plain);
    panel.pColumn->addWidget(treeView, 1);
    middle->addWidget(panel.pFrame);
    outer->addWidget(frame2, 1);
    QFrame* bar = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    outer->addWidget(bar);
    QMetaObject::connectSlotsByName(this);
    bar->setObjectName(QStringLiteral("PanelBackgroud8"));
    TxtRc::SetDefaultBtn(btnOK);

    SetUpTree(true, false, true);
    LoadLibs();
}

void FaceWipeInDlg::LoadLibs()
{
    Model()->BeginRefresh(false);
    QList<CFaceLibInfo> libs;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceGetAllLib(-1, libs) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    for (const CFaceLibInfo& lib : libs) {
        // Entry 0 of each device stands for the device itself.
        if (lib.lLibId == 0 || lib.lLibId == kWipeInAllFacesLib || lib.lLibId == ExcludedLib() || lib.bMonitor)
            continue;
        AddLibrary(lib.lLibId, lib.strName);
    }
    Model()->EndRefresh(false, false);
}

bool FaceWipeInDlg::InUse(COMMON_ID lLibId, QString& strName) const
{
    CFaceLibInfo lib;
    CServiceManager* svc = Svc();
    if (!svc || svc->FaceGetLibInfo(lLibId, lib) != SVC_OK || !lib.bMonitor)
        return false;
    strName = lib.strName;
    return true;
}
