#include "access/accessaddface.h"
#include "access/accesslibmemberdlg.h"
#include "access/accessselectlibdlg.h"

#include "widgets/customlabel.h"

namespace AccessUi {

void AddFaceToLib(CFaceInfo& oFace, QWidget* pParent)
{
    const bool stored = oFace.lFaceId > 0;
    if (stored) {
        if (oFace.listLibId.empty())
            oFace.listLibId.push_back(oFace.lLibId);
    } else if (oFace.strPersonCode.isEmpty()) {
        oFace.strName.clear();
    }
    CFaceInfo copy = oFace;
    AccessLibMemberDlg person(copy, stored ? AccessLibMemberDlg::ModeEdit : AccessLibMemberDlg::ModeCollect, !stored, pParent);
    AccessSelectLibDlg chooser(0, 1, pParent);
    // Previous closes the chooser and opens the person dialog again, nested
    // in this call, with what was entered so far.
    QObject::connect(&chooser, &AccessSelectLibDlg::sigBtnPreClicked, &chooser,
                     [pParent](CFaceInfo& oLast) { AddFaceToLib(oLast, pParent); });
    if (person.exec() != QDialog::Accepted || stored)
        return;
    if (!person.GetFaceInfo(copy))
        return;
    chooser.AddFaceInfo(copy);
    chooser.exec();
}

// The snapshot labels of the base library reach the flow through this.
const bool g_registered = [] {
    CustomLabel::SetAccessAddHandler(&AddFaceToLib);
    return true;
}();

} // namespace AccessUi
