#include "dialogbuttons.h"

#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>

namespace DialogButtons {

QFrame* MakeOkCancelBar(QWidget* pDialog, const QString& strOk, const QString& strCancel, CustomMainBtn*& pOk,
                        CustomComBtn*& pCancel)
{
    auto* bar = new QFrame(pDialog);
    bar->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    pOk = new CustomMainBtn(bar);
    pOk->setObjectName(QStringLiteral("btnOK"));
    pOk->setText(strOk);
    pCancel = new CustomComBtn(bar);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pCancel->setText(strCancel);
    buttons->addWidget(pOk);
    buttons->addWidget(pCancel);
    return bar;
}

} // namespace DialogButtons
