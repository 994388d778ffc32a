/*
 * Builds a right-aligned confirm and cancel pair, either as a bare row or inside a framed bar. The
 * bar is the same row built with the frame as parent, so both forms share one construction path.
 */
#include "dialogbuttons.h"

#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>

namespace DialogButtons {

QHBoxLayout* MakeOkCancelRow(QWidget* pDialog, const QString& strOk, const QString& strCancel, CustomMainBtn*& pOk,
                             CustomComBtn*& pCancel)
{
    // The layout has no parent yet: the caller must install it or add it to another layout, which
    // then owns it.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pOk = new CustomMainBtn(pDialog);
    pOk->setObjectName(QStringLiteral("btnOK"));
    pOk->setText(strOk);
    pCancel = new CustomComBtn(pDialog);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pCancel->setText(strCancel);
    buttons->addWidget(pOk);
    buttons->addWidget(pCancel);
    return buttons;
}

QFrame* MakeOkCancelBar(QWidget* pDialog, const QString& strOk, const QString& strCancel, CustomMainBtn*& pOk,
                        CustomComBtn*& pCancel)
{
    auto* bar = new QFrame(pDialog);
    bar->setObjectName(QStringLiteral("BottomFrame"));
    // The frame is passed as the parent, so the buttons belong to the widget whose layout holds
    // them.
    QHBoxLayout* buttons = MakeOkCancelRow(bar, strOk, strCancel, pOk, pCancel);
    buttons->setContentsMargins(10, 8, 10, 8);
    bar->setLayout(buttons);
    return bar;
}

} // namespace DialogButtons
