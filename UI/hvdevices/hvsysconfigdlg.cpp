#include "hvdevices/hvsysconfigdlg.h"

#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "hvdevices/hvcommon.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/pop_info.h"

#include "SvcConfigIds.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kAdaptStream = 255;

CustomCheck* Check(QWidget* parent, const char* szName, const QString& strText)
{
    auto* check = new CustomCheck(parent);
    check->setObjectName(QLatin1String(szName));
    check->SetText(strText);
    return check;
}

} // namespace

// clang-format off
HVSysConfigDlg::HVSysConfigDlg(QWidget* parent)
    : DialogEx(parent)
    , m_pStartup(std::make_unique<CStartupParam>())
    , m_pWall(std::make_unique<CWallParam>())
    , m_pVideo(std::make_unique<CVideoParam>())
{
    // clang-format on
    setObjectName(QStringLiteral("HVSysConfigDlg"));
    setWindowTitle(tr("Client Config"));
    resize(480, 400);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    outer->setSpacing(0);
    auto* form = new QFormLayout;
    form->setSpacing(6);
    form->setContentsMargins(24, 11, 24, 11);
    cbAutoLoginClient = Check(this, "cbAutoLoginClient", tr("Auto Login"));
    form->addRow(cbAutoLoginClient, new QLabel(tr("Wall Client"), this));
    cbAutoLoginWindows = Check(this, "cbAutoLoginWindows", tr("Auto Login"));
    form->addRow(cbAutoLoginWindows, new QLabel(tr("Windows"), this));
    edUser = new CustomEdit(this);
    edUser->setObjectName(QStringLiteral("edUser"));
    form->addRow(new QLabel(tr("Username"), this), edUser);
    edPasswd = new CustomEdit(this);
    edPasswd->setObjectName(QStringLiteral("edPasswd"));
    form->addRow(new QLabel(tr("Password"), this), edPasswd);
    cbUpsetWindow = Check(this, "cbUpsetWindow", tr("Selected window always on top"));
    form->addRow(cbUpsetWindow);
    auto* streams = new QWidget(this);
    auto* streamRows = new QVBoxLayout(streams);
    streamRows->setContentsMargins(0, 0, 0, 0);
    auto* fixed = new QHBoxLayout;
    radDefaultStream = new QRadioButton(tr("Use Default Stream Type"), streams);
    radDefaultStream->setObjectName(QStringLiteral("radDefaultStream"));
    cbxStreamtype = new CustomBaseComboBox(streams);
    cbxStreamtype->setObjectName(QStringLiteral("cbxStreamtype"));
    fixed->addWidget(radDefaultStream);
    fixed->addWidget(cbxStreamtype, 1);
    streamRows->addLayout(fixed);
    radAdaptionStream = new QRadioButton(tr("Adapt to Screen Layout"), streams);
    radAdaptionStream->setObjectName(QStringLiteral("radAdaptionStream"));
    streamRows->addWidget(radAdaptionStream);
    form->addRow(new QLabel(tr("Stream Type"), this), streams);
    outer->addLayout(form, 1);
    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel));
    btnOK->setObjectName(QStringLiteral("btnOk"));

    cbxStreamtype->addItem(tr("Main"), 0);
    cbxStreamtype->addItem(tr("Sub"), 1);
    cbxStreamtype->addItem(tr("Third"), 2);
    cbxStreamtype->UseListView();
    TxtRc::SetDefaultBtn(btnOK);
    edUser->SetInputRule(1, 32, 1);
    edPasswd->SetInputRule(4, 127, 0);
    edPasswd->setEchoMode(QLineEdit::Password);
    SetMaximizable(false);
    connect(btnOK, &QPushButton::clicked, this, &HVSysConfigDlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &HVSysConfigDlg::on_btnCancel_clicked);
    connect(radAdaptionStream, &QRadioButton::clicked, this, &HVSysConfigDlg::on_radAdaptionStream_clicked);
    connect(radDefaultStream, &QRadioButton::clicked, this, &HVSysConfigDlg::on_radDefaultStream_clicked);
    LoadConfig();
}

HVSysConfigDlg::~HVSysConfigDlg() = default;

void HVSysConfigDlg::LoadConfig()
{
    CServiceManager* svc = Svc();
    int rc = svc ? svc->GetSysConfig(SYS_CFG_STARTUP, m_pStartup.get()) : kSvcMissing;
    if (rc == SVC_OK)
        rc = svc->GetSysConfig(SYS_CFG_WALL, m_pWall.get());
    if (rc == SVC_OK)
        rc = svc->GetSysConfig(SYS_CFG_VIDEO, m_pVideo.get());
    // Unread records hold defaults, not what is stored: OK would write them
    // over the stored ones, so it stays off.
    m_nReadRc = rc;
    btnOK->setEnabled(rc == SVC_OK);
    if (rc != SVC_OK)
        ShowSvcError(rc);
    cbAutoLoginClient->SetChecked(m_pStartup->nAutoLogin != 0);
    cbAutoLoginWindows->SetChecked(m_pStartup->nOsAutoLogin != 0);
    edPasswd->clear();
    if (m_pStartup->nOsAutoLogin != 0) {
        edUser->setText(QString::fromUtf8(m_pStartup->strOsUser.c_str()));
        edPasswd->setPlaceholderText(m_pStartup->strOsPassword.empty() ? QString() : tr("Unchanged"));
    }
    cbUpsetWindow->SetChecked(m_pWall->nWndOnTop != 0);
    if (m_pVideo->nDefaultStream == kAdaptStream) {
        cbxStreamtype->setEnabled(false);
        radAdaptionStream->setChecked(true);
    } else {
        const int at = cbxStreamtype->findData(m_pVideo->nDefaultStream);
        cbxStreamtype->setCurrentIndex(at < 0 ? 0 : at);
        cbxStreamtype->setEnabled(true);
        radDefaultStream->setChecked(true);
    }
}

bool HVSysConfigDlg::SaveConfig()
{
    if (m_nReadRc != SVC_OK)
        return false;
    CStartupParam startup = *m_pStartup;
    startup.nAutoLogin = cbAutoLoginClient->IsChecked() ? 1 : 0;
    startup.nOsAutoLogin = cbAutoLoginWindows->IsChecked() ? 1 : 0;
    if (cbAutoLoginWindows->IsChecked()) {
        if (edUser->text().isEmpty()) {
            ShowNotice(MSG_KIND_INFO, tr("Please enter the username."));
            return false;
        }
        // A password stored before stays when the field is left empty.
        const bool kept = !m_pStartup->strOsPassword.empty() && m_pStartup->nOsAutoLogin != 0;
        if (edPasswd->text().isEmpty() && !kept) {
            ShowNotice(MSG_KIND_INFO, tr("Please enter the password."));
            return false;
        }
        startup.strOsUser = edUser->text().toUtf8().toStdString();
        if (!edPasswd->text().isEmpty())
            startup.strOsPassword = edPasswd->text().toUtf8().toStdString();
    }
    CServiceManager* svc = Svc();
    if (!svc || svc->SetSysConfig(SYS_CFG_STARTUP, &startup) != 0)
        return false;
    *m_pStartup = startup;
    if (!edPasswd->text().isEmpty()) {
        // Never kept in the dialog once stored.
        edPasswd->clear();
        edPasswd->setPlaceholderText(tr("Unchanged"));
        m_pStartup->strOsPassword = kKeptSecret;
    }
    m_pWall->nWndOnTop = cbUpsetWindow->IsChecked() ? 1 : 0;
    if (svc->SetSysConfig(SYS_CFG_WALL, m_pWall.get()) != 0)
        return false;
    m_pVideo->nDefaultStream = radAdaptionStream->isChecked() ? kAdaptStream : cbxStreamtype->currentData().toInt();
    return svc->SetSysConfig(SYS_CFG_VIDEO, m_pVideo.get()) == 0;
}

void HVSysConfigDlg::on_btnOK_clicked()
{
    if (SaveConfig()) {
        accept();
        return;
    }
    ShowNotice(MSG_KIND_ERROR, tr("Save config failed."));
}

void HVSysConfigDlg::on_btnCancel_clicked()
{
    reject();
}

void HVSysConfigDlg::on_radAdaptionStream_clicked()
{
    cbxStreamtype->setEnabled(false);
}

void HVSysConfigDlg::on_radDefaultStream_clicked()
{
    cbxStreamtype->setEnabled(true);
}
