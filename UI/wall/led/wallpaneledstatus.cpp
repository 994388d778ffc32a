/*
 * Builds a 20-pixel-high strip with a centred label followed by three 16-pixel icon buttons, all
 * reached through the public ui. The constructor makes every widget once, and SetEnabled later
 * changes only a tool tip. No clicks are connected here.
 */
#include "wall/led/wallpaneledstatus.h"

#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

WallPaneLedStatus::WallPaneLedStatus(QWidget* parent) : QWidget(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallPaneLedStatus"));
    resize(60, 20);
    setFixedHeight(20);
    ui->gridLayout = new QGridLayout(this);
    ui->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    ui->gridLayout->setContentsMargins(0, 0, 0, 0);
    ui->frame = new QFrame(this);
    ui->frame->setObjectName(QStringLiteral("frame"));
    ui->frame->setFixedHeight(20);
    ui->horizontalLayout = new QHBoxLayout(ui->frame);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(2);
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    ui->labelArea = new QLabel(ui->frame);
    ui->labelArea->setObjectName(QStringLiteral("labelArea"));
    ui->labelArea->setAlignment(Qt::AlignCenter);
    ui->labelArea->setTextFormat(Qt::PlainText);
    ui->horizontalLayout->addWidget(ui->labelArea);
    // Buttons join the layout in the order of these calls, so swapping calls moves them on screen.
    auto button = [this](const char* name) {
        auto* btn = new CustomBtn(ui->frame);
        btn->setObjectName(QLatin1String(name));
        btn->setFixedSize(16, 16);
        ui->horizontalLayout->addWidget(btn);
        return btn;
    };
    ui->btnDisable = button("btnDisable");
    ui->btnEdit = button("btnEdit");
    ui->btnClose = button("btnClose");
    ui->gridLayout->addWidget(ui->frame, 0, 0);

    // These names replace the ones given above; lookups or style rules by object name have to use
    // the new ones.
    ui->frame->setObjectName(QStringLiteral("frameBlackBG"));
    ui->labelArea->setObjectName(QStringLiteral("labelWndNo"));
    ui->btnDisable->setObjectName(QStringLiteral("DisableIcon"));
    ui->btnDisable->setCheckable(true);
    ui->btnEdit->setObjectName(QStringLiteral("MiniEditIcon"));
    ui->btnEdit->setToolTip(tr("Edit"));
    ui->btnClose->setObjectName(QStringLiteral("MiniCloseBtn"));
    ui->btnClose->setToolTip(tr("Close"));
}

WallPaneLedStatus::~WallPaneLedStatus()
{
    // Form holds only pointers: the widgets and layouts belong to their Qt parents, and this frees
    // just the struct.
    delete ui;
}

void WallPaneLedStatus::SetEnabled(bool bEnabled)
{
    // The button's checked state is not touched.
    ui->btnDisable->setToolTip(bEnabled ? tr("Disable") : tr("Enable"));
}
