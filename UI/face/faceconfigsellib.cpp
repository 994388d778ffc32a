#include "face/faceconfigsellib.h"
#include "face/face_liblist.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

FaceConfigSelLib::FaceConfigSelLib(bool bMultiSelect, QWidget* parent) : QWidget(parent)
{
    Q_UNUSED(bMultiSelect);
    setObjectName(QStringLiteral("FaceConfigSelLib"));
    resize(275, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QPushButton(tr("Face Library"), frame);
    caption->setObjectName(QStringLiteral("FacePanelCtrl"));
    oLibList = new FaceLibList(frame);
    oLibList->setObjectName(QStringLiteral("oLibList"));
    inner->addWidget(caption);
    inner->addWidget(oLibList, 1);
    outer->addWidget(frame);
    oLibList->SetStyleMode(0);
    oLibList->SetMode(true, true, false, false, false);
}

FaceConfigSelLib::~FaceConfigSelLib() = default;

void FaceConfigSelLib::GetCheckedLibs(QList<COMMON_ID>& listLib) const
{
    oLibList->GetCheckedLibs(listLib);
}
