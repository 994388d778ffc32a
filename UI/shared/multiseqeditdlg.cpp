#include "shared/multiseqeditdlg.h"

#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kMinSeqInterval = 5;
const int kMaxSeqInterval = 300;

} // namespace

MultiSeqEditDlg::MultiSeqEditDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MultiSeqEditDlg"));
    setFixedSize(354, 188);
    setWindowTitle(QString());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 50, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 20, 0);
    auto* label = new QLabel(tr("Sequence Display Interval(s)"), this);
    label->setObjectName(QStringLiteral("lblInterval"));
    oInterval = new CustomEdit(this);
    oInterval->setObjectName(QStringLiteral("oInterval"));
    row->addWidget(label);
    row->addWidget(oInterval, 1);
    outer->addLayout(row);
    outer->addStretch();
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("OperPanelFrm"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 10, 10, 10);
    buttons->addStretch();
    btnOK = new CustomMainBtn(bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnOK->setFixedHeight(30);
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    btnCancel->setFixedHeight(30);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addWidget(bottom);

    oInterval->SetRange(kMaxSeqInterval, kMinSeqInterval, nullptr);
    oInterval->setText(QStringLiteral("20"));
    TxtRc::SetDefaultBtn(btnOK);
    SetMaximizable(false);
    connect(btnOK, &QAbstractButton::clicked, this, &MultiSeqEditDlg::on_btnOK_clicked);
    connect(btnCancel, &QAbstractButton::clicked, this, &MultiSeqEditDlg::on_btnCancel_clicked);
}

MultiSeqEditDlg::~MultiSeqEditDlg() = default;

int MultiSeqEditDlg::ClampInterval(const QString& strText)
{
    return qBound(kMinSeqInterval, strText.toInt(), kMaxSeqInterval);
}

int MultiSeqEditDlg::GetInterval() const
{
    return ClampInterval(oInterval->text());
}
