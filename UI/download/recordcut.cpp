#include "recordcut.h"

#include "widgets/custombtn.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

RecordCut::RecordCut(CHN_ID lChn, N_TIME_T lBeginIn, N_TIME_T lEndIn, int nSrcIn, int nTypeIn, QWidget* parent)
    : DialogEx(parent), lChnId(lChn), lBegin(lBeginIn), lEnd(lEndIn), nSrc(nSrcIn), nType(nTypeIn)
{
    setObjectName(QStringLiteral("RecordCut"));
    SetTitle(tr("Clip"));
    resize(360, 160);
    auto* pLayout = new QVBoxLayout;
    const QString strFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    auto* pRange = new QLabel(QStringLiteral("%1 - %2")
                                  .arg(QDateTime::fromSecsSinceEpoch(lBegin).toString(strFormat),
                                       QDateTime::fromSecsSinceEpoch(lEnd).toString(strFormat)),
                              this);
    pRange->setObjectName(QStringLiteral("labRange"));
    pLayout->addWidget(pRange);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    auto* btnCancel = new CustomComBtn(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    pButtons->addWidget(btnCancel);
    pLayout->addLayout(pButtons);
    pLayout->setContentsMargins(10, 40, 10, 10); // below the dialog's title bar
    setLayout(pLayout);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}
