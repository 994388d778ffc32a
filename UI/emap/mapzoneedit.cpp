#include "emap/mapzoneedit.h"

#include "emap/mappicmanage.h"
#include "emap/mappointedit.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtGui/QImage>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

MapZoneEdit::MapZoneEdit(const CEmapPointBean& oZone, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapZoneEdit"));
    resize(600, 399);
    setFixedWidth(600);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 30, 0, 0);
    column->setSpacing(0);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("topFrame"));
    top->setFrameShape(QFrame::StyledPanel);
    top->setFrameShadow(QFrame::Raised);
    top->setFixedHeight(45);
    auto* topRow = new QHBoxLayout(top);
    topRow->setSpacing(50);
    topRow->setContentsMargins(0, 0, 4, 1);
    auto* nameGroup = new QHBoxLayout;
    nameGroup->setSpacing(16);
    nameGroup->setContentsMargins(10, 0, 0, 0);
    auto* nameLabel = new QLabel(tr("Map Name"), top);
    nameLabel->setObjectName(QStringLiteral("label"));
    mapNameEdit = new CustomEdit(top);
    mapNameEdit->setObjectName(QStringLiteral("mapNameEdit"));
    nameGroup->addWidget(nameLabel);
    nameGroup->addWidget(mapNameEdit, 1);
    auto* colorGroup = new QHBoxLayout;
    colorGroup->setSpacing(16);
    colorGroup->setContentsMargins(0, 0, 14, 0);
    auto* colorLabel = new QLabel(tr("Icon Color"), top);
    colorLabel->setObjectName(QStringLiteral("label_2"));
    cbxColor = new CustomBaseComboBox(top);
    cbxColor->setObjectName(QStringLiteral("cbxColor"));
    cbxColor->setMinimumWidth(150);
    colorGroup->addWidget(colorLabel);
    colorGroup->addWidget(cbxColor, 1);
    topRow->addLayout(nameGroup, 1);
    topRow->addLayout(colorGroup, 1);
    column->addWidget(top);

    oPicList = new MapPicManage(this);
    oPicList->setObjectName(QStringLiteral("oPicList"));
    column->addWidget(oPicList, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("bottomFrame"));
    bottom->setFrameShape(QFrame::StyledPanel);
    bottom->setFrameShadow(QFrame::Raised);
    bottom->setFixedHeight(46);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 8, 15, 8);
    bottomRow->setSpacing(8);
    bottomRow->addStretch();
    okBtn = new CustomMainBtn(bottom);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setText(tr("OK"));
    cancleBtn = new CustomComBtn(bottom);
    cancleBtn->setObjectName(QStringLiteral("cancleBtn"));
    cancleBtn->setText(tr("Cancel"));
    bottomRow->addWidget(okBtn);
    bottomRow->addWidget(cancleBtn);
    column->addWidget(bottom);
    connect(okBtn, &QPushButton::clicked, this, &MapZoneEdit::on_okBtn_clicked);
    connect(cancleBtn, &QPushButton::clicked, this, &MapZoneEdit::on_cancleBtn_clicked);

    mapNameEdit->SetInputRule(1, 64, 1);
    setWindowTitle(tr("Add Map"));
    SetTitle(tr("Add Map"));
    cbxColor->setView(new QListView(cbxColor));
    TxtRc::SetDefaultBtn(okBtn);
    okBtn->setFocus();
    top->setObjectName(QStringLiteral("DialogTopFrame"));
    bottom->setObjectName(QStringLiteral("DialogBottomFrame"));
    setFixedSize(size());

    mapNameEdit->setText(QString::fromUtf8(oZone.strName.c_str()));
    oPicList->InitPicList(oZone.lLinkId);
    if (oZone.lMapId != 0) {
        MapPointEdit::FillColorCombo(cbxColor);
        cbxColor->setCurrentIndex(cbxColor->findData(oZone.nColor));
    } else {
        cbxColor->setEnabled(false);
    }
    m_oZone = oZone;
    m_bAdd = oZone.lId == -1;
    okBtn->setText(m_bAdd ? tr("Add") : tr("OK"));
}

MapZoneEdit::~MapZoneEdit() = default;

bool MapZoneEdit::SaveZone(CEmapPointBean& zone, bool bAdd, CustomEdit* nameEdit, CustomBaseComboBox* color,
                           MapPicManage* pics, bool bPathInFailure)
{
    zone.strName = nameEdit->text().toUtf8().toStdString();
    if (zone.strName.empty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the map name."));
        return false;
    }
    const qint64 picId = pics->GetCurPicId();
    if (picId == -1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a picture."));
        return false;
    }
    zone.lLinkId = picId;
    zone.nColor = color->currentIndex() < 0 ? 0 : color->currentData().toInt();
    CServiceManager* svc = Svc();
    CEmapPic pic;
    if (!svc)
        return false;
    // The picture may have gone since the list was read: say why nothing is saved.
    if (const int rc = svc->PicGetElement(picId, pic)) {
        ShowSvcError(rc);
        return false;
    }
    QImage image;
    if (!image.load(pic.strLocalFileName)) {
        ShowNotice(MSG_KIND_INFO, bPathInFailure ? tr("Failed to load the image: %1.").arg(pic.strLocalFileName)
                                                 : tr("Failed to load the image (insufficient memory)."));
        return false;
    }
    // A failed add keeps the record new, so a second OK adds it again.
    const int rc = bAdd ? svc->EmapAddElement(zone) : svc->EmapModifyElement(zone);
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return false;
    }
    return true;
}

void MapZoneEdit::on_okBtn_clicked()
{
    if (SaveZone(m_oZone, m_bAdd, mapNameEdit, cbxColor, oPicList, true))
        accept();
}

void MapZoneEdit::on_cancleBtn_clicked()
{
    reject();
}
