#include "hvdevices/batchaddinfo.h"

#include "core/notice.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "hvdevices/hvcommon.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/pop_info.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

BatchAddInFo::BatchAddInFo(const CDeviceBean& oDev, QWidget* parent) : DialogEx(parent)
{
    setWindowTitle(tr("Device Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(339, 256);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    outer->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 14, 24, 14);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    comPro = new CustomBaseComboBox(this);
    comPro->setObjectName(QStringLiteral("comPro"));
    comProtocol = new CustomBaseComboBox(this);
    comProtocol->setObjectName(QStringLiteral("comProtocol"));
    m_pUser = new CustomEdit(this);
    m_pUser->setObjectName(QStringLiteral("userNameEdit"));
    m_pPassword = new CustomEdit(this);
    m_pPassword->setObjectName(QStringLiteral("passWordEdit"));
    const struct
    {
        const char* szLabel;
        QString strText;
        QWidget* pField;
    } rows[] = {{"lblPro", tr("Protocol"), comPro},
                {"lblProtocol", tr("Transmission Protocol"), comProtocol},
                {"lblUsername", tr("Username"), m_pUser},
                {"lblPassWord", tr("Password"), m_pPassword}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(r.strText, this);
        label->setObjectName(QLatin1String(r.szLabel));
        grid->addWidget(label, row, 0);
        grid->addWidget(r.pField, row++, 1);
        r.pField->setMinimumHeight(26);
    }
    grid->setRowStretch(row, 1);
    outer->addLayout(grid, 1);
    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel));

    m_pUser->SetInputRule(3, 32, 1);
    m_pPassword->SetInputRule(4, 32, 0);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pUser->setText(QString::fromUtf8(oDev.strUser.c_str()));
    m_pPassword->setText(QString::fromUtf8(oDev.strPassword.c_str()));
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(btnOK);
    comPro->addItem(QStringLiteral("ONVIF"), HvDev::kOnvif);
    comPro->addItem(tr("Private"), HvDev::kPrivate);
    comPro->addItem(QStringLiteral("GB28181"), HvDev::kGb28181);
    comProtocol->addItem(QStringLiteral("UDP"), 0);
    comProtocol->addItem(QStringLiteral("TCP"), 1);
    comPro->UseListView();
    comProtocol->UseListView();
    connect(comPro, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &BatchAddInFo::ProChanged);
    connect(btnOK, &QPushButton::clicked, this, &BatchAddInFo::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &BatchAddInFo::on_btnCancel_clicked);
    LoadUserInfo();
}

void BatchAddInFo::LoadUserInfo()
{
    m_pUser->setText(HvDev::LoadUser());
    m_pPassword->clear();
}

void BatchAddInFo::on_btnOK_clicked()
{
    if (m_pUser->text().isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please enter the username."));
        return;
    }
    if (m_pPassword->text().isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please enter the password."));
        return;
    }
    accept();
}

void BatchAddInFo::ProChanged(int index)
{
    if (index == 2) {
        m_pUser->setText(QStringLiteral("admin"));
        m_pUser->setEnabled(false);
        return;
    }
    m_pUser->setEnabled(true);
    LoadUserInfo();
}

void BatchAddInFo::on_btnCancel_clicked()
{
    close();
}

void BatchAddInFo::FillDevices(std::list<CDeviceBean>& listDev)
{
    const int transport = comProtocol->currentData().toInt();
    const int protocol = comPro->currentData().toInt();
    const std::string user = m_pUser->text().toUtf8().toStdString();
    const std::string password = m_pPassword->text().toUtf8().toStdString();
    for (CDeviceBean& dev : listDev) {
        dev.nTransport = transport;
        dev.nProtocol = protocol;
        dev.strUser = user;
        dev.strPassword = password;
    }
    HvDev::SaveUser(m_pUser->text());
}
