#include "progressbardialog.h"

#include "customprogressbar.h"

#include "widgets/custombtn.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

ProgressBarDialog::ProgressBarDialog(QWidget* parent, int nMaximum) : DialogEx(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ProgressBarDialog"));
    setMinimumSize(560, 135);
    setMaximumSize(560, 135);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 60, 0, 30);
    m_pLabelTitle = new QLabel(this);
    m_pLabelTitle->setObjectName(QStringLiteral("labelTitle"));
    outer->addWidget(m_pLabelTitle);

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* inner = new QHBoxLayout;
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    inner->setSpacing(4);
    m_pBar = new CustomProgressBar(this);
    m_pBar->setObjectName(QStringLiteral("progressBar"));
    m_pBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pBar->setFixedHeight(25);
    m_pBar->setValue(0);
    m_pBar->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_pBar);
    m_pCancel = new CustomComBtn(this);
    m_pCancel->setObjectName(QStringLiteral("btnStopSearch"));
    m_pCancel->setFixedHeight(25);
    m_pCancel->setText(tr("Cancel"));
    inner->addWidget(m_pCancel);
    row->addLayout(inner);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(row);
    connect(m_pCancel, &QPushButton::clicked, this, &ProgressBarDialog::on_btnStopSearch_clicked);

    m_pBar->setMaximum(nMaximum);
    m_pBar->setValue(0);
    setWindowTitle(tr("Progress"));
    // The style sheet knows these by their later names.
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBar->setObjectName(QStringLiteral("ProgressBarUpdate"));
    m_pLabelTitle->hide();
    resize(600, 133);
    m_pCancel->setFocus();
    m_pCancel->setDefault(true);
}

ProgressBarDialog::~ProgressBarDialog() = default;

void ProgressBarDialog::InitProgress(int nMaximum, bool bShowCancel)
{
    m_pBar->setValue(0);
    m_pBar->setMaximum(nMaximum);
    m_pCancel->setVisible(bShowCancel);
}

void ProgressBarDialog::HideCancelBtn()
{
    m_pCancel->hide();
}

void ProgressBarDialog::SetTaskInfo(const QString& strName, COMMON_ID lTaskId)
{
    Q_UNUSED(strName);
    m_lTaskId = lTaskId;
}

void ProgressBarDialog::Fill()
{
    m_pBar->setValue(m_pBar->maximum());
    reject();
}

void ProgressBarDialog::OnChangeProgress(int iProgress)
{
    if (iProgress == 100)
        Fill();
    else
        m_pBar->setValue(m_pBar->value() + iProgress);
}

void ProgressBarDialog::OnChangeProgressByCurrentPos(int lCurrentPos)
{
    if (lCurrentPos < m_pBar->maximum())
        m_pBar->setValue(lCurrentPos);
    else
        Fill();
}

void ProgressBarDialog::OnChangeProgressByCurrentPosV1(int lCurrentPos)
{
    m_pBar->setValue(std::min(lCurrentPos, m_pBar->maximum()));
}

void ProgressBarDialog::on_btnStopSearch_clicked()
{
    emit sig_stop();
    reject();
}

void ProgressBarDialog::showEvent(QShowEvent* event)
{
    if (QWidget* parent = parentWidget()) {
        const QPoint topLeft = parent->mapToGlobal(QPoint(0, 0));
        move(topLeft.x() + parent->width() / 2 - width() / 2, topLeft.y() + parent->height() / 2 - height() / 2);
    }
    DialogEx::showEvent(event);
}

void ProgressBarDialog::hideEvent(QHideEvent* event)
{
    // Closed before the end (title bar, Escape, Cancel): the owner stops.
    if (m_pBar->value() != m_pBar->maximum())
        emit sig_stop();
    DialogEx::hideEvent(event);
}
