#include "framework/popinfolist.h"

#include "framework/alarmhistoryviewex.h"
#include "framework/msgmodel.h"
#include "widgets/pop_info.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

PopInfoList::PopInfoList(QWidget* pParent)
    : QWidget(pParent)
{
    setObjectName(QStringLiteral("PopInfoList"));
    resize(400, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FramePop"));
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pView = new AlarmHistoryViewEx(frame);
    m_pView->setObjectName(QStringLiteral("tableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setFrameShadow(QFrame::Plain);
    inner->addWidget(m_pView);

    m_pModel = new MsgModel(m_pView, &m_listMsg);
    m_pModel->SetCheckable(false);
    m_pView->setModel(m_pModel);
    m_pView->setColumnWidth(0, 100);
    m_pView->setColumnWidth(1, 100);
    m_pView->setColumnWidth(2, 500);
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, &PopInfoList::OnShowMsg);
}

PopInfoList::~PopInfoList()
{
    // The view goes with the widget tree; the model has no parent.
    m_pView->setModel(nullptr);
    delete m_pModel;
}

void PopInfoList::OnShowMsg(PopMsg& msg)
{
    m_listMsg.prepend(msg);
    m_pModel->RefreshAll();
}
