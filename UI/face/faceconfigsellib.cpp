#include "face/faceconfigsellib.h"
#include "core/form_parts.h"
#include "face/face_liblist.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

FaceConfigSelLib::FaceConfigSelLib(bool bMultiSelect, QWidget* parent) : QWidget(parent)
{
    Q_UNUSED(bMultiSelect);
    setObjectName(QStringLiteral("FaceConfigSelLib"));
    resize(275, 300);
    auto* outer = Boxes::V(this, 0, QMargins(0, 0, 0, 0));
    const TitledFrame panel = MakeTitledFrame(this, "frame", "FacePanelCtrl", tr("Face Library"));
    oLibList = Named<FaceLibList>("oLibList", panel.pFrame);
    panel.pColumn->addWidget(oLibList, 1);
    outer->addWidget(panel.pFrame);
    oLibList->SetStyleMode(0);
    oLibList->SetMode(true, true, false, false, false);
}

FaceConfigSelLib::~FaceConfigSelLib() = default;

void FaceConfigSelLib::GetCheckedLibs(QList<COMMON_ID>& listLib) const
{
    oLibList->GetCheckedLibs(listLib);
}
