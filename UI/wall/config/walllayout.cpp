/*
 * Lays out four icon buttons in a strip of fixed height and switches between two sets of them. The
 * constructor leaves the choice of set open, so an owner calls SetBindMode or SetSpliceMode before
 * showing the strip, and calls the latter again whenever the selection changes.
 */
#include "wall/config/walllayout.h"

#include "widgets/videoctrlpanelbtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>

WallLayout::WallLayout(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallLayout"));
    resize(671, 40);
    setMinimumHeight(40);
    setMaximumHeight(40);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("WallAddWndLayout"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    auto* inFrame = new QHBoxLayout(frame);
    inFrame->setObjectName(QStringLiteral("horizontalLayout_3"));
    inFrame->setSpacing(0);
    inFrame->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(2, 0, 10, 0);
    // The frame is the parent and so owns the button; the returned pointer in ui is just for
    // access and must not be deleted.
    auto make = [&](const char* szName, const QString& tip) {
        auto* btn = new VideoCtrlPanelBtn(frame);
        btn->setObjectName(QLatin1String(szName));
        btn->setToolTip(tip);
        btn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        buttons->addWidget(btn);
        return btn;
    };
    ui.btnUnbind = make("Unbind", tr("Unbind All"));
    ui.btnBindAll = make("BindAll", tr("Bind All"));
    ui.btnSplice = make("splice", tr("Splice"));
    ui.btnUnsplice = make("unsplice", tr("Unsplice"));
    row->addLayout(buttons);
    // The expanding spacer takes the spare width, which keeps the buttons at the left.
    row->addItem(new QSpacerItem(230, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inFrame->addLayout(row);
    outer->addWidget(frame);
}

void WallLayout::SetBindMode()
{
    ui.btnUnbind->show();
    ui.btnBindAll->show();
    ui.btnSplice->hide();
    ui.btnUnsplice->hide();
}

// Splice and Unsplice share one place: bSplicedSelected decides which of them is visible. Both get
// the same enabled state, so the hidden one is already right when they swap. Without support both
// are hidden and their enabled state stays as it was.
void WallLayout::SetSpliceMode(bool bSupported, bool bSplicedSelected, bool bEnabled)
{
    ui.btnUnbind->hide();
    ui.btnBindAll->hide();
    if (!bSupported) {
        ui.btnSplice->hide();
        ui.btnUnsplice->hide();
        return;
    }
    ui.btnSplice->setVisible(!bSplicedSelected);
    ui.btnUnsplice->setVisible(bSplicedSelected);
    ui.btnSplice->setEnabled(bEnabled);
    ui.btnUnsplice->setEnabled(bEnabled);
}
