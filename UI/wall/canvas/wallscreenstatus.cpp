/*
 * Lays out a bar at most 17 pixels high, with a text label on the left and three small buttons on
 * the right. It handles no clicks itself: the owner reaches the label and the buttons through the
 * public ui struct, which lives exactly as long as the widget.
 */
#include "wall/canvas/wallscreenstatus.h"

#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

WallScreenStatus::WallScreenStatus(QWidget* parent) : QWidget(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallScreenStatus"));
    resize(376, 194);
    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui->frame = new QFrame(this);
    ui->frame->setObjectName(QStringLiteral("frame"));
    ui->frame->setMaximumHeight(17);
    ui->horizontalLayout = new QHBoxLayout(ui->frame);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(0);
    ui->horizontalLayout->setContentsMargins(22, 0, 0, 0);
    ui->labelArea = new QLabel(ui->frame);
    ui->labelArea->setObjectName(QStringLiteral("labelArea"));
    ui->labelArea->setTextFormat(Qt::PlainText);
    ui->horizontalLayout->addWidget(ui->labelArea);
    ui->horizontalLayout->addItem(new QSpacerItem(40, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Buttons line up in the order of the calls, after the expanding spacer that pushes them to
    // the right edge.
    auto button = [this](const char* name) {
        auto* btn = new CustomBtn(ui->frame);
        btn->setObjectName(QLatin1String(name));
        btn->setFixedSize(16, 16);
        ui->horizontalLayout->addWidget(btn);
        return btn;
    };
    ui->btnEdit = button("btnEdit");
    ui->btnLock = button("btnLock");
    ui->btnClose = button("btnClose");
    ui->verticalLayout->addWidget(ui->frame);
    QMetaObject::connectSlotsByName(this);

    // The selector matches the object name "frame", so renaming that frame would lose the black
    // background.
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color:#000000;}"));
    // These final names replace the ones given above, so a lookup by name or a style rule must use
    // them.
    ui->btnClose->setObjectName(QStringLiteral("MiniCloseBtn"));
    ui->btnLock->setObjectName(QStringLiteral("LockIcon"));
    ui->btnEdit->setObjectName(QStringLiteral("MiniEditIcon"));
    ui->labelArea->setObjectName(QStringLiteral("labelWndNo"));
}

WallScreenStatus::~WallScreenStatus()
{
    // Frees only the struct of pointers. The widgets in it are children of this widget and are
    // deleted by Qt.
    delete ui;
}
