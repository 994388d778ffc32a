#include "sysconfigstart.h"

#include "sysconfig_common.h"

#include "core/notice.h"
#include "core/svc.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/pop_info.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

SysConfigStart::SysConfigStart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigStart"));
    QVBoxLayout* page = SysConfig::PageLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout_3"));
    page->setContentsMargins(20, 26, 22, 22);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    EnableAutoLogin = new CustomCheck(this);
    EnableAutoLogin->setObjectName(QStringLiteral("EnableAutoLogin"));
    EnableAutoLoginSys = new CustomCheck(this);
    EnableAutoLoginSys->setObjectName(QStringLiteral("EnableAutoLoginSys"));
    frameWinSysInfo = new QFrame(this);
    frameWinSysInfo->setObjectName(QStringLiteral("frameWinSysInfo"));
    auto* frameRow = new QHBoxLayout(frameWinSysInfo);
    frameRow->setObjectName(QStringLiteral("horizontalLayout"));
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* userLabel = new QLabel(tr("Username"), frameWinSysInfo);
    userLabel->setObjectName(QStringLiteral("label_username"));
    auto* pwdLabel = new QLabel(tr("Password"), frameWinSysInfo);
    pwdLabel->setObjectName(QStringLiteral("label_pwd"));
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    grid->addWidget(userLabel, 0, 1);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 0);
    grid->addWidget(pwdLabel, 1, 1);
    frameRow->addLayout(grid);
    auto* edits = new QVBoxLayout();
    edits->setObjectName(QStringLiteral("verticalLayout"));
    edits->setSpacing(10);
    userNameEdit = new CustomEdit(frameWinSysInfo);
    userNameEdit->setObjectName(QStringLiteral("userNameEdit"));
    userNameEdit->setFixedSize(220, 25);
    passWordEdit = new CustomEdit(frameWinSysInfo);
    passWordEdit->setObjectName(QStringLiteral("passWordEdit"));
    passWordEdit->setFixedSize(220, 25);
    edits->addWidget(userNameEdit);
    edits->addWidget(passWordEdit);
    frameRow->addLayout(edits);
    column->addWidget(EnableAutoLogin);
    column->addWidget(EnableAutoLoginSys);
    column->addWidget(frameWinSysInfo);
    row->addLayout(column);
    row->addStretch();
    page->addLayout(row);
    page->addStretch();

    CCustomizedInfo custom;
    CServiceManager* svc = Svc();
    SysConfig::NoteLoadFailure(svc ? svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom) : kSvcMissing);
    EnableAutoLogin->SetText(tr("Enable Auto Login to %1").arg(QString::fromStdString(custom.strAppName)));
    EnableAutoLoginSys->SetText(tr("Enable Auto Login to Windows"));
    connect(EnableAutoLoginSys, qOverload<>(&CustomCheck::clicked), this, &SysConfigStart::changeSysInfoState);
    userNameEdit->SetInputRule(1, 32, 1);
    passWordEdit->SetInputRule(4, 127, 0);
    frameWinSysInfo->setObjectName(QStringLiteral("SysCfgFrm"));
    EnableAutoLoginSys->hide();
    frameWinSysInfo->hide();
    LoadConfig();
}

SysConfigStart::~SysConfigStart() = default;

void SysConfigStart::LoadConfig()
{
    CStartupParam record;
    m_nReadRc = SysConfig::ReadRecord(this, SYS_CFG_STARTUP, &record);
    EnableAutoLogin->SetChecked(record.nAutoLogin == 1);
    EnableAutoLoginSys->SetChecked(record.nOsAutoLogin == 1);
    userNameEdit->setEnabled(record.nOsAutoLogin == 1);
    passWordEdit->setEnabled(record.nOsAutoLogin == 1);
    userNameEdit->setText(QString::fromStdString(record.strOsUser));
    passWordEdit->clear();
    passWordEdit->setPlaceholderText(record.strOsPassword.empty() ? QString() : tr("Unchanged"));
    // A stored state no save can pass shows, instead of stopping every save unseen.
    const bool blocking = record.nOsAutoLogin == 1 && record.strOsUser.empty();
    EnableAutoLoginSys->setVisible(blocking);
    frameWinSysInfo->setVisible(blocking);
    m_stored = record;
}

void SysConfigStart::changeSysInfoState()
{
    const bool on = EnableAutoLoginSys->IsChecked();
    userNameEdit->setEnabled(on);
    passWordEdit->setEnabled(on);
}

bool SysConfigStart::CheckInput()
{
    if (m_nReadRc != SVC_OK)
        return true; // saves nothing, so nothing to check
    if (!EnableAutoLoginSys->IsChecked() || !userNameEdit->text().isEmpty())
        return true;
    EnableAutoLoginSys->show();
    frameWinSysInfo->show();
    ShowNotice(MSG_KIND_INFO, tr("Please enter the username."));
    return false;
}

int SysConfigStart::SaveConfig()
{
    // Nothing was read, so nothing on the page is the user's to store.
    if (m_nReadRc != SVC_OK)
        return 0;
    CStartupParam record = m_stored;
    record.nAutoLogin = EnableAutoLogin->IsChecked() ? 1 : 0;
    record.nOsAutoLogin = EnableAutoLoginSys->IsChecked() ? 1 : 0;
    record.strOsUser = userNameEdit->text().toUtf8().toStdString();
    // The kept record holds the service's stand-in for a stored password:
    // an empty field leaves it as it is.
    if (!passWordEdit->text().isEmpty())
        record.strOsPassword = passWordEdit->text().toUtf8().toStdString();
    if (record == m_stored)
        return 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->SetSysConfig(SYS_CFG_STARTUP, &record) : kSvcMissing;
    if (rc == 0) {
        m_stored = record;
        if (!passWordEdit->text().isEmpty()) {
            // Never kept on the page once stored.
            passWordEdit->clear();
            passWordEdit->setPlaceholderText(tr("Unchanged"));
            m_stored.strOsPassword = kKeptSecret;
        }
    }
    return rc;
}

void SysConfigStart::RestoreDefault()
{
    SysConfig::RestoreRecord(SYS_CFG_STARTUP, [this] { LoadConfig(); });
}
