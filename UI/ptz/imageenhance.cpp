#include "imageenhance.h"

#include "widgets/custombtn.h"

#include "ServiceManager.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

ImageEnhance::ImageEnhance(CHN_ID lChn, QWidget* parent) : DialogEx(parent), lChnId(lChn)
{
    setObjectName(QStringLiteral("ImageEnhance"));
    SetTitle(tr("Video Settings"));
    resize(360, 160);
    auto* pLayout = new QVBoxLayout;
    auto* pName = new QLabel(this);
    pName->setTextFormat(Qt::PlainText); // a channel name
    pName->setObjectName(QStringLiteral("labChnName"));
    CChannelBean oChn;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc && pSvc->GetChnInfo(lChnId, oChn) == 0)
        pName->setText(QString::fromUtf8(oChn.strChnName.c_str()));
    pLayout->addWidget(pName);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    auto* btnClose = new CustomComBtn(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(tr("Close"));
    pButtons->addWidget(btnClose);
    pLayout->addLayout(pButtons);
    pLayout->setContentsMargins(10, 40, 10, 10); // below the dialog's title bar
    setLayout(pLayout);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}
