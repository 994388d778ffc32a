#include "frame.h"
#include "framepop.h"
#include "framestatue.h"

#include "core/pop_info.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"

#include "ServiceManager.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

Frame::Frame(QWidget* parent) : WaitTaskWidget(parent, true, false)
{
    setObjectName(QStringLiteral("Frame"));
    setWindowTitle(QStringLiteral("Corvane"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* welcome = new QLabel(this);
    welcome->setObjectName(QStringLiteral("FrameWelcome"));
    welcome->setAlignment(Qt::AlignCenter);
    layout->addWidget(welcome, 1);
    CUserBean user;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->SessionQueryUserInfo(user);
    welcome->setText(QString::fromStdString(user.strUserName));

    m_pStatus = new FrameStatue(this);
    layout->addWidget(m_pStatus);

    m_pFramePop = new FramePop(nullptr);
    m_pFramePop->hide();
    m_pFramePop->setParent(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    connect(m_pStatus, &FrameStatue::hide_frame_pop, this, &Frame::OnHideFramePop);

    // The pop-up and the message box place themselves on this window's
    // screen; until this registration the pop-up drops every message.
    if (QScreen* scr = screen()) {
        const QRect area = scr->availableGeometry();
        setGeometry(area);
        const int width = area.right() - area.left() + 1;
        PopInfo* pop = PopInfo::GetInstance();
        pop->pMainFrame = this;
        pop->nScreenWidth = width;
        MyMessagBox* box = MyMessagBox::GetInstance();
        box->pMainFrame = this;
        box->nScreenWidth = width;
    }
}

Frame::~Frame()
{
    delete m_pFramePop;
    m_pFramePop = nullptr;
    PopInfo::DestroyInstance();
    MyMessagBox::DestroyInstance();
    TxtErrCode::DestroyInstance();
}

void Frame::ShowFrame(bool bShow)
{
    if (bShow)
        showMaximized();
    else
        hide();
}

void Frame::OnHideFramePop()
{
    if (m_pFramePop->isVisible())
        m_pFramePop->showAlarmWin_slot();
}

void Frame::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the client through the normal exit path.
    event->accept();
    QCoreApplication::quit();
}
