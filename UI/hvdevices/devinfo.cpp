#include "hvdevices/devinfo.h"

#include "core/notice.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "framework/dialogtitle.h"
#include "hvdevices/hvcommon.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/ipaddress.h"
#include "widgets/pop_info.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kTypeNvr = 1;
const int kTypeIpc = 2;

QLabel* RowLabel(QWidget* parent, const char* szName, const QString& strText)
{
    auto* label = new QLabel(strText, parent);
    label->setObjectName(QLatin1String(szName));
    return label;
}

template <class T>
T* Field(QWidget* parent, const char* szName)
{
    auto* field = new T(parent);
    field->setObjectName(QLatin1String(szName));
    return field;
}

} // namespace

EncoderInfoDlg::EncoderInfoDlg(QWidget* parent, int nWidth, int nHeight) : DialogEx(parent)
{
    setWindowTitle(tr("Device Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(nWidth, nHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    outer->setSpacing(0);
    auto* content = new QFrame(this);
    content->setObjectName(QStringLiteral("frame_2"));
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(24, 14, 24, 14);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);

    comPro = Field<CustomBaseComboBox>(content, "comPro");
    comProtocol = Field<CustomBaseComboBox>(content, "comProtocol");
    comType = Field<CustomBaseComboBox>(content, "comType");
    comPTZ = Field<CustomBaseComboBox>(content, "comPTZ");
    m_pDevCode = Field<CustomEdit>(content, "DevCodeEdit");
    m_pName = Field<CustomEdit>(content, "DevNameEdit");
    m_pIp = Field<IpAddress>(content, "IPEdit");
    m_pPort = Field<CustomEdit>(content, "ProtEdit");
    m_pUser = Field<CustomEdit>(content, "userNameEdit");
    m_pPassword = Field<CustomEdit>(content, "passWordEdit");
    lblType = RowLabel(content, "lblType", tr("Device Type"));
    lblPtz = RowLabel(content, "lblPtz", tr("PTZ"));
    lblIP = RowLabel(content, "lblIP", tr("IP"));
    lblPort = RowLabel(content, "lblPort", tr("Port"));
    lblDevCode = RowLabel(content, "lblDevCode", tr("Device ID"));
    const QList<QPair<QLabel*, QWidget*>> rows{
        {RowLabel(content, "lblPro", tr("Protocol")), comPro},
        {RowLabel(content, "lblProtocol", tr("Transmission Protocol")), comProtocol},
        {lblType, comType},
        {lblPtz, comPTZ},
        {lblDevCode, m_pDevCode},
        {RowLabel(content, "lblDevName", tr("Device Name")), m_pName},
        {lblIP, m_pIp},
        {lblPort, m_pPort},
        {RowLabel(content, "lblUsername", tr("Username")), m_pUser},
        {RowLabel(content, "lblPassWord", tr("Password")), m_pPassword},
    };
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(rows[i].first, i, 0);
        grid->addWidget(rows[i].second, i, 1);
        rows[i].second->setMinimumHeight(26);
    }
    grid->setRowStretch(rows.size(), 1);
    outer->addWidget(content, 1);
    QFrame* bottom = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    outer->addWidget(bottom);

    m_pName->SetInputRule(1, 64, 1);
    m_pUser->SetInputRule(3, 32, 1);
    m_pPassword->SetInputRule(4, 32, 0);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPort->SetRange(65535, 1, nullptr);
    // A port is checked only for being there; nothing typed is changed.
    m_pPort->SetClamped(false);
    for (CustomBaseComboBox* list : {comPro, comProtocol, comType, comPTZ})
        list->UseListView();
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(btnOK);
}

bool EncoderInfoDlg::TypeRowShown() const
{
    return !lblType->isHidden();
}

bool EncoderInfoDlg::PtzRowShown() const
{
    return !lblPtz->isHidden();
}

bool EncoderInfoDlg::AddressRowsShown() const
{
    return !lblIP->isHidden();
}

bool EncoderInfoDlg::IdRowShown() const
{
    return !lblDevCode->isHidden();
}

void EncoderInfoDlg::ShowTypeRow(bool bShow)
{
    lblType->setVisible(bShow);
    comType->setVisible(bShow);
}

void EncoderInfoDlg::ShowPtzRow(bool bShow)
{
    lblPtz->setVisible(bShow);
    comPTZ->setVisible(bShow);
}

void EncoderInfoDlg::ShowAddressRows(bool bShow)
{
    for (QWidget* w : {static_cast<QWidget*>(lblIP), static_cast<QWidget*>(m_pIp), static_cast<QWidget*>(lblPort),
                       static_cast<QWidget*>(m_pPort)})
        w->setVisible(bShow);
}

void EncoderInfoDlg::ShowIdRow(bool bShow)
{
    lblDevCode->setVisible(bShow);
    m_pDevCode->setVisible(bShow);
}

bool EncoderInfoDlg::CheckEntries(bool bGb28181) const
{
    QString refusal;
    if (m_pName->text().isEmpty())
        refusal = tr("The device name cannot be empty.");
    else if (bGb28181 && m_pDevCode->text().isEmpty())
        refusal = tr("The device ID cannot be empty.");
    else if (!bGb28181 && m_pIp->GetText() == QLatin1String("0.0.0.0"))
        refusal = tr("The IP is invalid.");
    else if (!bGb28181 && m_pPort->text().isEmpty())
        refusal = tr("The port cannot be empty.");
    else if (m_pUser->text().isEmpty())
        refusal = tr("Please enter the username.");
    else if (m_pPassword->text().isEmpty() && m_pPassword->placeholderText().isEmpty())
        refusal = tr("Please enter the password.");
    if (refusal.isEmpty())
        return true;
    ShowNotice(MSG_KIND_INFO, refusal);
    return false;
}

int EncoderInfoDlg::Code(const CustomBaseComboBox* pList)
{
    return pList->count() == 0 ? 0 : pList->currentData().toInt();
}

void EncoderInfoDlg::AddItem(CustomBaseComboBox* pList, const QString& strText, int nCode)
{
    pList->addItem(strText, nCode);
}

void EncoderInfoDlg::LoadUserInfo()
{
    m_pUser->setText(HvDev::LoadUser());
    m_pPassword->clear();
}

void EncoderInfoDlg::SaveUserInfo()
{
    HvDev::SaveUser(m_pUser->text());
}

void EncoderInfoDlg::FillTexts(CDeviceBean& oDev) const
{
    oDev.strUser = m_pUser->text().toUtf8().toStdString();
    oDev.strPassword = m_pPassword->text().toUtf8().toStdString();
    oDev.strName = m_pName->text().toUtf8().toStdString();
    oDev.strDevCode = m_pDevCode->text().toUtf8().toStdString();
    oDev.nPort = m_pPort->text().toInt();
    oDev.strAddress = m_pIp->GetText().toUtf8().toStdString();
}

void EncoderInfoDlg::LockUserAsAdmin()
{
    m_pUser->setText(QStringLiteral("admin"));
    m_pUser->setEnabled(false);
}

// ---- DevInFo

DevInFo::DevInFo(const CDeviceBean& oDev, QWidget* parent) : EncoderInfoDlg(parent, 394, 427)
{
    Q_UNUSED(oDev);
    AddItem(comProtocol, QStringLiteral("UDP"), 0);
    AddItem(comProtocol, QStringLiteral("TCP"), 1);
    AddItem(comPro, QStringLiteral("ONVIF"), HvDev::kOnvif);
    AddItem(comPro, tr("Private"), HvDev::kPrivate);
    AddItem(comPro, QStringLiteral("GB28181"), HvDev::kGb28181);
    AddItem(comType, QStringLiteral("IPC"), kTypeIpc);
    AddItem(comPTZ, tr("NOT SUPPORT"), 0);
    AddItem(comPTZ, tr("SUPPORT"), 1);
    AddItem(comPTZ, tr("AUTO"), 2);
    ShowPtzRow(true);
    ShowIdRow(false);
    connect(comPro, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DevInFo::ProChanged);
    connect(comType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DevInFo::TypeChanged);
    connect(btnOK, &QPushButton::clicked, this, &DevInFo::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &DevInFo::on_btnCancel_clicked);
}

void DevInFo::on_btnOK_clicked()
{
    if (CheckEntries(m_bGb28181))
        accept();
}

void DevInFo::on_btnCancel_clicked()
{
    close();
}

void DevInFo::ProChanged(int index)
{
    if (index < 0 || index > 2)
        return;
    m_bGb28181 = index == 2;
    if (m_bGb28181) {
        LockUserAsAdmin();
        if (comType->count() == 1)
            AddItem(comType, tr("NVR"), kTypeNvr);
    } else {
        m_pUser->setEnabled(true);
        if (index == 0 && comType->count() >= 2)
            comType->removeItem(1);
    }
    ShowTypeRow(index != 1);
    ShowAddressRows(!m_bGb28181);
    ShowIdRow(m_bGb28181);
    ShowPtzRow(index != 1 && m_bPtz);
    if (!m_bGb28181)
        LoadUserInfo();
}

void DevInFo::TypeChanged(int index)
{
    if (index != 0 && index != 1)
        return;
    m_bPtz = index == 0;
    ShowPtzRow(m_bPtz);
}

void DevInFo::GetDevices(std::list<CDeviceBean>& listDev)
{
    CDeviceBean dev;
    dev.lDevId = -1;
    dev.nProtocol = Code(comPro);
    FillTexts(dev);
    // A GB28181 device keeps the record's default port.
    if (dev.nProtocol >= HvDev::kGb28181)
        dev.nPort = CDeviceBean().nPort;
    dev.nTransport = Code(comProtocol);
    dev.nPtzSupport = Code(comPTZ);
    dev.nDevSubType = Code(comType);
    dev.nDevType = DEVICE_TYPE_ENCODER;
    listDev.push_back(dev);
    SaveUserInfo();
}

// ---- DevAddInFo

DevAddInFo::DevAddInFo(bool bHidePtz, bool bCredentials, const CDeviceBean& oDev, QWidget* parent)
    : EncoderInfoDlg(parent, 391, 416), m_bHidePtz(bHidePtz), m_bCredentials(bCredentials)
{
    m_pName->setText(QString::fromUtf8(oDev.strName.c_str()));
    m_pIp->SetText(QString::fromUtf8(oDev.strAddress.c_str()));
    m_pPort->setText(QString::number(oDev.nPort));
    m_pUser->setText(QString::fromUtf8(oDev.strUser.c_str()));
    m_pPassword->setText(QString::fromUtf8(oDev.strPassword.c_str()));
    m_pDevCode->setText(QString::fromUtf8(oDev.strDevCode.c_str()));
    m_strDevCode = oDev.strDevCode;
    m_nDevType = oDev.nDevSubType;
    if (m_strDevCode.empty()) {
        m_nProtocol = oDev.nProtocol;
        m_nTransport = oDev.nOpenTransport;
        m_pUser->setEnabled(true);
    } else {
        m_nProtocol = HvDev::kGb28181;
        m_nTransport = oDev.nOpenGbTransport;
        LockUserAsAdmin();
    }
    FillLists();
    connect(comPro, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DevAddInFo::ProChanged);
    connect(comType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DevAddInFo::TypeChanged);
    connect(btnOK, &QPushButton::clicked, this, &DevAddInFo::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &DevAddInFo::on_btnCancel_clicked);
    if (!m_bCredentials) {
        // Editing: the stored password is never shown; left empty it stays.
        m_pPassword->clear();
        m_pPassword->setPlaceholderText(tr("Unchanged"));
    } else if (m_nProtocol != HvDev::kGb28181) {
        LoadUserInfo();
    }
}

void DevAddInFo::FillLists()
{
    if (m_nTransport != 0) {
        AddItem(comProtocol, QStringLiteral("TCP"), 1);
        AddItem(comProtocol, QStringLiteral("UDP"), 0);
    } else {
        AddItem(comProtocol, QStringLiteral("UDP"), 0);
        AddItem(comProtocol, QStringLiteral("TCP"), 1);
    }
    if (!m_bHidePtz)
        ShowPtzRow(true);
    if (m_nProtocol == HvDev::kGb28181) {
        m_bGb28181 = true;
        AddItem(comPro, QStringLiteral("GB28181"), HvDev::kGb28181);
        m_nGbRow = 0;
        ShowAddressRows(false);
        ShowIdRow(true);
    } else if (m_nProtocol == HvDev::kOnvif) {
        AddItem(comPro, QStringLiteral("ONVIF"), HvDev::kOnvif);
        AddItem(comPro, tr("Private"), HvDev::kPrivate);
        m_nOnvifRow = 0;
        m_nPrivateRow = 1;
        ShowTypeRow(true);
        ShowIdRow(false);
    } else {
        AddItem(comPro, tr("Private"), HvDev::kPrivate);
        AddItem(comPro, QStringLiteral("ONVIF"), HvDev::kOnvif);
        m_nPrivateRow = 0;
        m_nOnvifRow = 1;
        ShowTypeRow(false);
        ShowIdRow(false);
    }
    if (!m_bCredentials)
        ShowPtzRow(false);
    if (m_nDevType == kTypeIpc) {
        AddItem(comType, QStringLiteral("IPC"), kTypeIpc);
        if (m_bCredentials)
            ShowPtzRow(true);
        if (m_nProtocol == HvDev::kPrivate)
            ShowPtzRow(false);
        if (m_nProtocol == HvDev::kGb28181)
            AddItem(comType, QStringLiteral("NVR"), kTypeNvr);
    } else {
        if (m_nProtocol == HvDev::kGb28181) {
            AddItem(comType, QStringLiteral("NVR"), kTypeNvr);
            AddItem(comType, QStringLiteral("IPC"), kTypeIpc);
        }
        ShowPtzRow(false);
    }
    AddItem(comPTZ, tr("NOT SUPPORT"), 0);
    AddItem(comPTZ, tr("SUPPORT"), 1);
    AddItem(comPTZ, tr("AUTO"), 2);
}

void DevAddInFo::on_btnOK_clicked()
{
    if (CheckEntries(m_bGb28181))
        accept();
}

void DevAddInFo::on_btnCancel_clicked()
{
    close();
}

void DevAddInFo::ProChanged(int index)
{
    const bool onvif = index == m_nOnvifRow;
    if (!onvif && index != m_nPrivateRow)
        return;
    m_bGb28181 = false;
    ShowTypeRow(onvif);
    ShowAddressRows(true);
    ShowIdRow(false);
    ShowPtzRow(onvif && m_bPtz && !m_bHidePtz);
    m_nOnvifRow = onvif ? 0 : 1;
    m_nPrivateRow = onvif ? 1 : 0;
    m_nGbRow = 2;
    // The chosen protocol becomes the first item and stays chosen.
    const QSignalBlocker block(comPro);
    comPro->removeItem(0);
    if (onvif)
        AddItem(comPro, tr("Private"), HvDev::kPrivate);
    else
        AddItem(comPro, QStringLiteral("ONVIF"), HvDev::kOnvif);
    comPro->setCurrentIndex(0);
}

void DevAddInFo::TypeChanged(int index)
{
    if (index != 0 && index != 1)
        return;
    m_bPtz = index == 0;
    // Under GB28181 the list reads "IPC", "NVR" for a camera: the PTZ row
    // follows the camera.
    if (!m_bHidePtz)
        ShowPtzRow(comType->currentData().toInt() == kTypeIpc);
}

int DevAddInFo::ChosenProtocol() const
{
    if (m_bGb28181)
        return HvDev::kGb28181;
    return comPro->count() == 0 ? 0 : comPro->itemData(0).toInt();
}

void DevAddInFo::FillDevices(std::list<CDeviceBean>& listDev)
{
    for (CDeviceBean& dev : listDev) {
        dev.nTransport = Code(comProtocol);
        dev.nPtzSupport = Code(comPTZ);
        dev.nProtocol = ChosenProtocol();
        dev.nDevSubType = Code(comType);
        FillTexts(dev);
    }
    SaveUserInfo();
}

void DevAddInFo::GetDevice(CDeviceBean& oDev)
{
    CDeviceBean dev;
    dev.lDevId = oDev.lDevId;
    FillTexts(dev);
    dev.nProtocol = ChosenProtocol();
    dev.nTransport = Code(comProtocol);
    dev.nPtzSupport = Code(comPTZ);
    dev.nDevSubType = Code(comType);
    dev.nDevType = oDev.nDevType;
    oDev = dev;
}
