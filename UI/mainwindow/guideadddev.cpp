#include "guideadddev.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/service_events.h"
#include "core/settingsfile.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "devices/devaddthread.h"
#include "devices/devsearchform.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "CommonUtil.h"

#include <QtCore/QSettings>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kMaxEncoders = 64;

QString ConfigIni()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

} // namespace

GuideAddDev::GuideAddDev(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("GuideAddDev"));
    resize(1000, 670);
    setWindowTitle(tr("Add Device"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 25, 0, 0);
    outer->setSpacing(0);

    auto* login = new QFrame(this);
    login->setObjectName(QStringLiteral("frame_2"));
    login->setMinimumHeight(85);
    login->setMaximumHeight(100);
    auto* loginLayout = new QVBoxLayout(login);
    loginLayout->setContentsMargins(25, 0, 25, 0);
    auto* loginInfo = new QLabel(tr("Login Info"), login);
    loginInfo->setObjectName(QStringLiteral("loginInfo"));
    loginLayout->addWidget(loginInfo);
    auto* row = new QHBoxLayout;
    auto* userLbl = new QLabel(tr("Username"), login);
    userLbl->setObjectName(QStringLiteral("userName"));
    m_pUser = new CustomEdit(login);
    m_pUser->setObjectName(QStringLiteral("editUserName"));
    m_pUser->setFixedWidth(180);
    auto* pwLbl = new QLabel(tr("Password"), login);
    pwLbl->setObjectName(QStringLiteral("passWord"));
    m_pPassword = new CustomEdit(login);
    m_pPassword->setObjectName(QStringLiteral("editPassWord"));
    m_pPassword->setFixedWidth(180);
    row->addWidget(userLbl);
    row->addWidget(m_pUser);
    row->addSpacing(20);
    row->addWidget(pwLbl);
    row->addWidget(m_pPassword);
    row->addStretch();
    loginLayout->addLayout(row);
    outer->addWidget(login);

    // The discovery list of encoding devices takes the remaining height.
    m_pSearchFrame = new QFrame(this);
    m_pSearchFrame->setObjectName(QStringLiteral("frame_3"));
    auto* searchLayout = new QVBoxLayout(m_pSearchFrame);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    m_pSearch = new DevSearchForm(m_pSearchFrame);
    m_pSearch->setObjectName(QStringLiteral("oSearch"));
    searchLayout->addWidget(m_pSearch);
    outer->addWidget(m_pSearchFrame, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    bottom->setFixedHeight(50);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(25, 8, 25, 8);
    bottomLayout->setSpacing(10);
    bottomLayout->addStretch();
    m_pAddBtn = new CustomMainBtn(bottom);
    m_pAddBtn->setText(tr("Add"));
    m_pAddBtn->setObjectName(QStringLiteral("btnPublic"));
    m_pCancelBtn = new CustomComBtn(bottom);
    m_pCancelBtn->setText(tr("Cancel"));
    m_pCancelBtn->setObjectName(QStringLiteral("btnCancel"));
    bottomLayout->addWidget(m_pAddBtn);
    bottomLayout->addWidget(m_pCancelBtn);
    outer->addWidget(bottom);

    // The guide adds with its own button. Its list keeps the encoding kind;
    // setting it also gives a new installation the default discovery
    // settings, without which the guide would find nothing.
    m_pSearch->HideAddButton();
    m_pSearch->SetDevType(0);
    m_pUser->SetInputRule(3, 32, 1);
    m_pPassword->SetInputRule(4, 32, 0);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_bWaitPlayLive.store(false);
    LoadLoginInfo();
    m_pSearch->GetModel()->SetGuideMode(true);

    connect(m_pCancelBtn, &QPushButton::clicked, this, &GuideAddDev::slotBtnCancel);
    connect(m_pAddBtn, &QPushButton::clicked, this, &GuideAddDev::slotBtnAdd);
    connect(this, &GuideAddDev::sigCloseGuideDialog, this, &GuideAddDev::slotCloseWindow);
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &GuideAddDev::OnServiceEvent);
}

GuideAddDev::~GuideAddDev()
{
    if (m_pThread) {
        m_pThread->wait();
        delete m_pThread;
    }
}

bool GuideAddDev::DefaultLogin(QString& strUser, QString& strPassword)
{
    QSettings defaults(CCommonUtil::GetModulePath() + QStringLiteral("res/device_login.ini"), QSettings::IniFormat);
    defaults.beginGroup(QStringLiteral("EncoderUserInfo"));
    strUser = defaults.value(QStringLiteral("User")).toString();
    strPassword = defaults.value(QStringLiteral("Password")).toString();
    defaults.endGroup();
    return !strUser.isEmpty();
}

void GuideAddDev::LoadLoginInfo()
{
    QString user;
    QString stored;
    {
        QSettings ini(ConfigIni(), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("EncoderUserInfo"));
        user = ini.value(QStringLiteral("User")).toString();
        stored = ini.value(QStringLiteral("Password")).toString();
        ini.endGroup();
    }
    if (!user.isEmpty()) {
        m_pUser->setText(user);
        m_pPassword->setText(QString::fromUtf8(CCommonUtil::ClearTextDecrypt(stored.toUtf8().toStdString()).c_str()));
        return;
    }
    QString password;
    if (!DefaultLogin(user, password))
        return;
    SaveLoginInfo(user, password);
    m_pUser->setText(user);
    m_pPassword->setText(password);
}

void GuideAddDev::SaveLoginInfo(const QString& strUser, const QString& strPassword)
{
    // An empty sealed text for a password means the key cannot be used:
    // storing it would lose the password without a word.
    const std::string sealed = CCommonUtil::ClearTextEncrypt(strPassword.toUtf8().toStdString());
    if (sealed.empty() && !strPassword.isEmpty())
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("The device login password could not be sealed; it is not stored"));
    SettingsFile::Write(ConfigIni(), [&](QSettings& ini) {
        ini.beginGroup(QStringLiteral("EncoderUserInfo"));
        ini.setValue(QStringLiteral("User"), strUser);
        if (!sealed.empty() || strPassword.isEmpty())
            ini.setValue(QStringLiteral("Password"), QString::fromUtf8(sealed.c_str()));
        ini.endGroup();
    });
}

void GuideAddDev::slotBtnAdd()
{
    // The list has told the user when nothing is ticked.
    QList<CDeviceBean> ticked;
    m_pSearch->GetCheckedDevices(ticked);
    if (ticked.isEmpty())
        return;
    AddDevices(ticked);
}

void GuideAddDev::AddDevices(QList<CDeviceBean> listDev)
{
    if (listDev.isEmpty())
        return;
    CServiceManager* svc = Svc();
    std::list<long long> ids;
    if (const int rc = svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids)) {
        ShowSvcError(rc);
        return;
    }
    const int count = static_cast<int>(ids.size());
    if (count >= kMaxEncoders) {
        ShowNotice(MSG_KIND_INFO, tr("The number of encoding devices reached the upper limit."));
        return;
    }
    const int room = kMaxEncoders - count;
    if (listDev.size() > room) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(MSG_KIND_INFO, tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.").arg(kMaxEncoders).arg(room)));
        return;
    }
    // An earlier add still running would drop these devices: say so and stay.
    if (m_pThread) {
        ShowNotice(MSG_KIND_INFO, tr("Devices are still being added. Please try again later."));
        return;
    }
    const QString user = m_pUser->text();
    const QString password = m_pPassword->text();
    SaveLoginInfo(user, password);
    for (CDeviceBean& dev : listDev) {
        dev.strUser = user.toUtf8().toStdString();
        dev.strPassword = password.toUtf8().toStdString();
    }
    RunThread(new DevAddThread(listDev, -1, room));
    accept();
}

void GuideAddDev::RunThread(DevAddThread* pThread)
{
    if (!pThread) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("pThread is null"));
        return;
    }
    if (m_pThread) {
        delete pThread;
        return;
    }
    m_pThread = pThread;
    connect(m_pThread, &QThread::finished, this, &GuideAddDev::slotTaskFinished);
    m_pThread->start(QThread::InheritPriority);
}

void GuideAddDev::slotTaskFinished()
{
    if (!m_pThread)
        return;
    disconnect(m_pThread, &QThread::finished, this, &GuideAddDev::slotTaskFinished);
    const int failed = m_pThread->FailedCount();
    const int reason = m_pThread->FirstError();
    const bool stopped = m_pThread->StopAsked();
    delete m_pThread;
    m_pThread = nullptr;
    // The count alone would not say why: the first refusal's text goes along.
    // An add its session's end stopped tells the next user nothing.
    if (failed > 0 && !stopped)
        ShowNotice(MSG_KIND_ERROR, tr("%1 device(s) could not be added.").arg(failed) + QLatin1Char(' ')
                                       + TxtErrCode::GetInstance()->GetErrText(reason));
}

void GuideAddDev::slotBtnCancel()
{
    m_bWaitPlayLive.store(false);
    reject();
}

void GuideAddDev::slotCloseWindow()
{
    m_bWaitPlayLive.store(false);
}

void GuideAddDev::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() != SVC_EVENT_CHANNELS_CHANGED || ev.Param1() <= 0)
        return;
    // Test and clear in one step: exactly one device per wait.
    bool expected = true;
    if (m_bWaitPlayLive.compare_exchange_strong(expected, false))
        emit sigGuideGotoPlayLive(ev.Param1());
}
