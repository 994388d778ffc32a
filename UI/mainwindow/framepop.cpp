#include "framepop.h"

#include "core/pop_info.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

FramePop::FramePop(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FramePop"));
    resize(782, 200);
    setMinimumHeight(200);
    setMaximumHeight(200);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* title = new QFrame(frame);
    title->setObjectName(QStringLiteral("FramePopTitle"));
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setSpacing(12);
    titleRow->setContentsMargins(10, 5, 7, 5);
    m_pTitle = new QLabel(title);
    m_pTitle->setObjectName(QStringLiteral("label"));
    titleRow->addWidget(m_pTitle);
    titleRow->addStretch();
    auto* close = new QPushButton(title);
    close->setObjectName(QStringLiteral("pushButton"));
    titleRow->addWidget(close);
    column->addWidget(title);

    m_pStack = new QStackedWidget(frame);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    m_pStack->setLineWidth(1);
    m_pStack->addWidget(new QWidget(m_pStack)); // latest alarms
    m_pStack->addWidget(new QWidget(m_pStack)); // message history
    column->addWidget(m_pStack);

    QMetaObject::connectSlotsByName(this);
    title->setObjectName(QStringLiteral("OptUpPanelBKG"));
    close->setObjectName(QStringLiteral("TitleClose"));
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    connect(PopInfo::GetInstance(), &PopInfo::show_history, this, &FramePop::OnShowHistoryMsg);
}

int FramePop::CurrentPage() const
{
    return m_pStack->currentIndex();
}

void FramePop::ShowPage(int nPage)
{
    if (nPage == 0 || nPage == 1) {
        show();
        m_pTitle->setText(nPage == 0 ? tr("Latest Alarm") : tr("Message"));
        m_pStack->setCurrentIndex(nPage);
        m_bShown = true;
    } else {
        hide();
        m_bShown = false;
    }
}

void FramePop::showAlarmWin_slot()
{
    if (isHidden() || m_pStack->currentIndex() == 1)
        ShowPage(0);
    else
        ShowPage(-1);
}

void FramePop::OnShowHistoryMsg()
{
    if (isHidden() || m_pStack->currentIndex() == 0)
        ShowPage(1);
}

void FramePop::on_pushButton_clicked()
{
    hide();
    m_bShown = false;
}
