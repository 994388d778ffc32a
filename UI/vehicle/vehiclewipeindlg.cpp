/*
 * Lists the vehicle libraries in a tree so that some can be chosen and confirmed. The constructor
 * lays out the widgets, connects the slots, prepares the tree and then fills it from the service.
 * LibraryAssignDlg receives its three message texts from here, and InUse tells it whether a
 * library is tied to monitoring.
 */
#include "vehicle/vehiclewipeindlg.h"
#include "core/form_parts.h"
#include "vehicle/vehicle_common.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include "Beans.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <list>

using VehicleUi::kRootLibrary;

VehicleWipeInDlg::VehicleWipeInDlg(COMMON_ID lExcludedLib, QWidget* parent)
    : LibraryAssignDlg(
        lExcludedLib,
        {tr("Please select at least one item."),
         tr("%1 is already in use for monitoring, and the assign operation will affect the related monitoring task(s). Continue?"),
         tr("%1 are already in use for monitoring, and the assign operation will affect the related monitoring task(s). Continue?")},
        parent)
{
    setObjectName(QStringLiteral("VehicleWipeInDlg"));
    resize(362, 417);
    setWindowTitle(tr("Assign"));
    auto* outer = Boxes::V(this, 0, QMargins(0, 30, 0, 0));
    auto* list = Boxes::V(nullptr, 0, QMargins(20, 20, 20, 20), "verticalLayout_2");
    auto* header = Named<QPushButton>("PanelCtrl", tr("Select Library"), this);
    treeView = Named<TreeViewEx>("treeView", this);
    treeView->setFrameShape(QFrame::NoFrame);
    list->addWidget(header);
    list->addWidget(treeView, 1);
    outer->addLayout(list, 1);
    QFrame* bar = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    bar->setObjectName(QStringLiteral("PanelBackgroud8"));
    outer->addWidget(bar);
    // Slots are matched against the object names of children that exist at this moment, so this
    // has to follow the creation of the buttons.
    QMetaObject::connectSlotsByName(this);
    TxtRc::SetDefaultBtn(btnOK);
    SetMaximizable(false);

    SetUpTree(false, true, false);
    LoadLibraries();
}

void VehicleWipeInDlg::LoadLibraries()
{
    Model()->BeginRefresh(false);
    std::list<CVehicleLibInfo> libs;
    CServiceManager* svc = Svc();
    // A missing service is reported like a failed call. There is no return after the message, so
    // the refresh begun above is still closed by EndRefresh.
    if (const int rc = svc ? svc->VehicleGetAllLib(libs) : kSvcMissing)
        ShowSvcError(rc);
    for (const CVehicleLibInfo& lib : libs) {
        if (lib.lLibId == kRootLibrary || lib.lLibId == ExcludedLib())
            continue;
        AddLibrary(lib.lLibId, QString::fromStdString(lib.strName));
    }
    Model()->EndRefresh(false, false);
}

// False covers a missing service and a failed lookup as well as a library that is not monitored.
// strName is written only when the result is true.
bool VehicleWipeInDlg::InUse(COMMON_ID lLibId, QString& strName) const
{
    CVehicleLibInfo lib;
    CServiceManager* svc = Svc();
    if (!svc || svc->VehicleGetLibInfo(lLibId, lib) != SVC_OK || lib.nInMonitor != 1)
        return false;
    strName = QString::fromStdString(lib.strName);
    return true;
}
