#include "frame.h"

#include "ServiceManager.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

Frame::Frame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frame"));
    setWindowTitle(QStringLiteral("Corvane"));
    auto* layout = new QVBoxLayout(this);
    auto* welcome = new QLabel(this);
    welcome->setObjectName(QStringLiteral("FrameWelcome"));
    welcome->setAlignment(Qt::AlignCenter);
    layout->addWidget(welcome);
    CUserBean user;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->SessionQueryUserInfo(user);
    welcome->setText(QString::fromStdString(user.strUserName));
}

Frame::~Frame() = default;

void Frame::ShowFrame(bool bShow)
{
    if (bShow)
        showMaximized();
    else
        hide();
}

void Frame::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the client through the normal exit path.
    event->accept();
    QCoreApplication::quit();
}
