#include "ptz/videoptzfixed.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kWidth = 252;
const int kHeight = 270;
}

VideoPtzFixed::VideoPtzFixed(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("oVideoPtzFixed"));
    setFixedSize(kWidth, kHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 4, 8, 8);
    auto* head = new QHBoxLayout;
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("labPtzTitle"));
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pMode = new QPushButton(this);
    m_pMode->setObjectName(QStringLiteral("btnPtzSuspend"));
    m_pMode->setToolTip(tr("Floating"));
    m_pClose = new QPushButton(this);
    m_pClose->setObjectName(QStringLiteral("btnPtzClose"));
    m_pClose->setToolTip(tr("Close"));
    head->addWidget(m_pTitle, 1);
    head->addWidget(m_pMode);
    head->addWidget(m_pClose);
    outer->addLayout(head);
    outer->addStretch();
    connect(m_pMode, &QPushButton::clicked, this, [this] { emit sigSwitchPtzMode(true); });
    connect(m_pClose, &QPushButton::clicked, this, &VideoPtzFixed::sigCloseFixedPtz);
}

QString VideoPtzFixed::GetTitle() const
{
    return m_pTitle->text();
}

void VideoPtzFixed::slotSet3DState(bool bOn)
{
    m_b3D = bOn;
}

void VideoPtzFixed::slotSetInfo(QString strTitle, CHN_ID lChnId, int nWndIndex, N_HWND hWnd)
{
    m_pTitle->setText(strTitle);
    m_lChnId = lChnId;
    m_nWndIndex = nWndIndex;
    m_hWnd = hWnd;
}
