/*
 * Builds the row of layout buttons from a table and places the layout picker. Each quick button
 * emits its layout code through its own slot, while the last button opens or closes the picker,
 * whose entries are made anew at each opening.
 */
#include "shared/viewlayout.h"

#include "widgets/videoctrlpanelbtn.h"
#include "video/playctrllayout.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>

ViewLayout::ViewLayout(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewLayout"));
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    frame->setFixedHeight(42);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    const QMargins margins = row->contentsMargins();
    row->setContentsMargins(0, 0, margins.right(), 0);
    struct ButtonDef
    {
        const char* szForm;
        const char* szStyle;
        void (ViewLayout::*slot)();
    };
    // The picker's button has to stay the last entry: the loop below overwrites btnLayout on each
    // turn, and the tooltip and the picker's position use the one left at the end.
    const ButtonDef defs[] = {
        {"btn1", "btnScreen1", &ViewLayout::on_btn1_clicked},
        {"btn4", "btnScreen4", &ViewLayout::on_btn4_clicked},
        {"btn9", "btnScreen9", &ViewLayout::on_btn9_clicked},
        {"btn16", "btnScreen16", &ViewLayout::on_btn16_clicked},
        {"btnLayout", "btnSplitPanel", &ViewLayout::on_btnLayout_clicked},
    };
    for (const ButtonDef& def : defs) {
        auto* btn = new VideoCtrlPanelBtn(frame);
        btn->setObjectName(QLatin1String(def.szStyle));
        btn->setProperty("formName", QLatin1String(def.szForm));
        btn->setFixedSize(24, 24);
        connect(btn, &QAbstractButton::clicked, this, def.slot);
        row->addWidget(btn);
        row->addSpacing(12);
        btnLayout = btn;
    }
    btnLayout->setToolTip(tr("Layout"));
    row->addStretch();
    m_pPopup = new PlayCtrlLayout(this, true);
    m_pPopup->hide();
}

QPoint ViewLayout::PopupPos(const QPoint& btnGlobal, int nPopupHeight)
{
    // For a button at (500, 600) and a picker 201 high this gives (385, 394), so the picker's last
    // row is 394 + 200 = 594.
    return QPoint(btnGlobal.x() - 115, btnGlobal.y() - (nPopupHeight - 1) - 6);
}

void ViewLayout::on_btnLayout_clicked()
{
    if (!m_pPopup->isHidden()) {
        m_pPopup->hide();
        return;
    }
    // The height is read only after the entries are made and the picker is shown, because its top
    // edge is computed from it.
    m_pPopup->MakeEntries();
    m_pPopup->show();
    m_pPopup->raise();
    m_pPopup->move(PopupPos(btnLayout->mapToGlobal(QPoint(0, 0)), m_pPopup->height()));
}
