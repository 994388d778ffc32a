#include "devencodeinfo.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "devices/devaddress.h"
#include "devices/devaddthread.h"
#include "devices/devlogin.h"
#include "devices/devselectgroupdlg.h"
#include "framework/sessionwork.h"
#include "framework/widgettitle.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/ipaddress.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

enum Row
{
    RowName,
    RowAddr,
    RowStart,
    RowEnd,
    RowPort,
    RowUser,
    RowPassword
};
const int kDefaultPort = 80;

} // namespace

DevEncodeInfo::DevEncodeInfo(bool bAccess, QWidget* parent) : WaitTaskDialog(parent), m_bAccess(bAccess)
{
    BuildForm();
    m_bSingle = true;
    m_pName->SetInputRule(1, 64, 1);
    m_pUser->SetInputRule(3, 32, 1);
    m_pPassword->SetInputRule(4, 32, 0);
    m_pPort->SetRange(65535, 1, nullptr);
    m_pPort->SetClamped(false);
    connect(m_pAdd, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToDefault);
    connect(m_pAddToGroup, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToGroup);
    connect(m_pTitle, &WidgetTitle::closeWdtSig, m_pCancel, &QPushButton::click);
    QMetaObject::connectSlotsByName(this);

    m_pSingle->setChecked(true);
    on_oSingle_clicked();

    const DevLastLogin login = DevLogin::Read(bAccess ? 8 : 0);
    m_pUser->setText(login.strUser);
    m_pPassword->setText(login.strPassword);
    m_pRemember->SetChecked(login.bRemembered);
    m_pPort->setText(QString::number(kDefaultPort));

    CCustomizedInfo custom;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom) : kSvcMissing)
        ShowSvcError(rc);
    const QString ddns = QString::fromUtf8(custom.strDdnsName.c_str());
    m_pDdns->setText(ddns);
    m_pDdns->setVisible(!ddns.isEmpty() && !bAccess);
}

DevEncodeInfo::~DevEncodeInfo() = default;

void DevEncodeInfo::BuildForm()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("DialogBK"));
    setContentsMargins(1, 1, 1, 1);
    setFixedWidth(425);
    setMinimumHeight(340);
    setMaximumHeight(412);
    resize(425, 381);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_pTitle = new WidgetTitle(this);
    m_pTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_pTitle->setFixedHeight(30);
    m_pTitle->SetTitle(tr("Device Info"));
    m_pTitle->HideMaxRestoreBtn();
    outer->addWidget(m_pTitle);

    auto* modes = new QFrame(this);
    modes->setObjectName(QStringLiteral("EncodePanelTitle"));
    auto* modeLayout = new QHBoxLayout(modes);
    modeLayout->setContentsMargins(10, 8, 10, 8);
    modeLayout->setSpacing(4);
    auto* modeLabel = new QLabel(tr("Adding Mode:"), modes);
    modeLayout->addWidget(modeLabel);
    m_pSingle = new QRadioButton(tr("IP/Domain"), modes);
    m_pSingle->setObjectName(QStringLiteral("oSingle"));
    m_pMultiple = new QRadioButton(tr("IP Segment"), modes);
    m_pMultiple->setObjectName(QStringLiteral("oMultiple"));
    m_pDdns = new QRadioButton(modes);
    m_pDdns->setObjectName(QStringLiteral("oDdns"));
    for (QRadioButton* b : {m_pSingle, m_pMultiple, m_pDdns}) {
        b->setMinimumWidth(100);
        modeLayout->addWidget(b);
    }
    modeLayout->addStretch();
    outer->addWidget(modes);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("EncodeInfoLine"));
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    outer->addWidget(line);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(40, 16, 40, 10);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setMinimumSize(75, 20);
        return l;
    };
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oDevNameEdit"));
    m_pAddr = new DevAddrEdit(this);
    m_pAddr->setObjectName(QStringLiteral("oDevAddr"));
    m_pStart = new IpAddress(this);
    m_pStart->setObjectName(QStringLiteral("oIpStart"));
    m_pEnd = new IpAddress(this);
    m_pEnd->setObjectName(QStringLiteral("oIpEnd"));
    m_pPort = new CustomEdit(this);
    m_pPort->setObjectName(QStringLiteral("oPortEdit"));
    m_pUser = new CustomEdit(this);
    m_pUser->setObjectName(QStringLiteral("oUserEdit"));
    m_pPassword = new CustomEdit(this);
    m_pPassword->setObjectName(QStringLiteral("oPasswordEdit"));
    m_pAddrLabel = label("lblAddr", tr("IP/Domain"));
    QLabel* labels[] = {label("oDevNameLabel", tr("Device Name")), m_pAddrLabel, label("lblStartIP", tr("Start IP")),
                        label("lblEndIP", tr("End IP")), label("label_2", tr("Port")), label("oUserLabel", tr("Username")),
                        label("oPasswordLabel", tr("Password"))};
    QWidget* fields[] = {m_pName, m_pAddr, m_pStart, m_pEnd, m_pPort, m_pUser, m_pPassword};
    for (int row = 0; row < 7; ++row) {
        fields[row]->setFixedSize(200, 25);
        grid->addWidget(labels[row], row, 0);
        grid->addWidget(fields[row], row, 1);
        m_rows[row] = {labels[row], fields[row]};
    }
    m_pRemember = new CustomCheck(this);
    m_pRemember->setObjectName(QStringLiteral("oRememberCheck"));
    m_pRemember->SetText(tr("Save Password"));
    grid->addWidget(m_pRemember, 7, 1);
    outer->addLayout(grid, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->setSpacing(10);
    buttons->addStretch();
    m_pAddToGroup = new CustomSecBtn(bottom);
    m_pAddToGroup->setObjectName(QStringLiteral("btnAddToGroup"));
    m_pAddToGroup->setText(tr("Add to Group..."));
    m_pAdd = new CustomMainBtn(bottom);
    m_pAdd->setObjectName(QStringLiteral("addBtn"));
    m_pAdd->setText(tr("Add"));
    m_pCancel = new CustomComBtn(bottom);
    m_pCancel->setObjectName(QStringLiteral("oCancelBtn"));
    m_pCancel->setText(tr("Cancel"));
    buttons->addWidget(m_pAddToGroup);
    buttons->addWidget(m_pAdd);
    buttons->addWidget(m_pCancel);
    outer->addWidget(bottom);
}

void DevEncodeInfo::SetDdnsVisible(bool bVisible)
{
    m_pDdns->setVisible(bVisible);
}

void DevEncodeInfo::SetRowVisible(int nRow, bool bVisible)
{
    for (QWidget* w : m_rows[nRow])
        w->setVisible(bVisible);
}

void DevEncodeInfo::on_oSingle_clicked()
{
    m_bSingle = true;
    for (int row : {RowName, RowAddr, RowPort})
        SetRowVisible(row, true);
    SetRowVisible(RowStart, false);
    SetRowVisible(RowEnd, false);
    m_pAddrLabel->setText(tr("IP/Domain"));
}

void DevEncodeInfo::on_oMultiple_clicked()
{
    m_bSingle = false;
    for (int row : {RowStart, RowEnd, RowPort})
        SetRowVisible(row, true);
    SetRowVisible(RowName, false);
    SetRowVisible(RowAddr, false);
}

void DevEncodeInfo::on_oDdns_clicked()
{
    m_bSingle = true;
    SetRowVisible(RowName, true);
    SetRowVisible(RowAddr, true);
    for (int row : {RowStart, RowEnd, RowPort})
        SetRowVisible(row, false);
    m_pAddrLabel->setText(tr("Domain"));
}

void DevEncodeInfo::on_oCancelBtn_clicked()
{
    close();
}

// A segment being added is not cut short by the user: its result comes with
// the task. The session's end closes it all the same and stops the task.
void DevEncodeInfo::reject()
{
    if (IsTaskRunning() && !SessionWork::Ending())
        return;
    WaitTaskDialog::reject();
}

bool DevEncodeInfo::CheckInput()
{
    auto refuse = [](const QString& text) {
        ShowNotice(MSG_KIND_INFO, text);
        return false;
    };
    if (m_bSingle && m_pName->text().isEmpty())
        return refuse(tr("The device name cannot be empty."));
    if (m_bSingle && m_pAddr->text().isEmpty())
        return refuse(tr("The IP/domain cannot be empty."));
    // A segment's addresses are checked by their own fields.
    const QString problem = m_bSingle ? DevAddress::Problem(m_pAddr->text(), m_pPort->text()) : DevAddress::PortProblem(m_pPort->text());
    if (!problem.isEmpty())
        return refuse(problem);
    if (!m_bSingle && !m_pStart->IsValidHostAddress())
        return refuse(tr("Start IP is not a valid host address."));
    if (!m_bSingle && !m_pEnd->IsValidHostAddress())
        return refuse(tr("End IP is not a valid host address."));
    // A segment of one address (start equal to end) is allowed.
    if (!m_bSingle && m_pEnd->GetULongIp() < m_pStart->GetULongIp())
        return refuse(tr("Start IP cannot be greater than end IP."));
    if (m_pUser->text().isEmpty())
        return refuse(tr("Please enter the username."));
    return true;
}

CDeviceBean DevEncodeInfo::Template() const
{
    CDeviceBean dev;
    dev.lDevId = -1;
    dev.strUser = m_pUser->text().toUtf8().toStdString();
    dev.strPassword = m_pPassword->text().toUtf8().toStdString();
    const int port = m_pPort->text().toInt();
    dev.nPort = port == 0 ? 1 : port;
    dev.nDevSubType = -1;
    dev.nDevType = m_bAccess ? 8 : 0;
    return dev;
}

QList<CDeviceBean> DevEncodeInfo::SegmentRecords(const CDeviceBean& oTemplate, unsigned int nStart, unsigned int nEnd,
                                                 unsigned long long nRoom)
{
    QList<CDeviceBean> list;
    for (unsigned long long ip = nStart; ip <= nEnd && static_cast<unsigned long long>(list.size()) < nRoom; ++ip) {
        CDeviceBean dev = oTemplate;
        dev.strAddress = IpAddress::ToIpString(static_cast<unsigned int>(ip));
        dev.strName = dev.strAddress;
        list.append(dev);
    }
    return list;
}

bool DevEncodeInfo::AddOneDevice(CDeviceBean& oDev, long long lGroupId)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevAddElement(oDev, lGroupId) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    return true;
}

bool DevEncodeInfo::AddDevices(long long lGroupId)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    CDeviceBean dev = Template();
    std::list<long long> ids;
    if (const int rc = svc->DevGetDeviceList(static_cast<tagDeviceType>(dev.nDevType), ids)) {
        ShowSvcError(rc);
        return false;
    }
    const unsigned long long count = ids.size();
    const unsigned long long limit = static_cast<unsigned long long>(DeviceLimit(m_bAccess));
    const QString reached = tr("The number of encoding devices reached the upper limit.");
    if (m_bSingle) {
        if (count >= limit) {
            ShowNotice(MSG_KIND_INFO, reached);
            return false;
        }
        dev.strName = m_pName->text().toUtf8().toStdString();
        dev.strAddress = m_pAddr->text().toUtf8().toStdString();
        dev.nAddrType = m_pDdns->isChecked() ? 2 : 1;
        if (!AddOneDevice(dev, lGroupId))
            return false;
        m_pName->clear();
        m_pAddr->clear();
        return true;
    }
    const unsigned int start = m_pStart->GetULongIp();
    const unsigned int end = m_pEnd->GetULongIp();
    const unsigned long long size = static_cast<unsigned long long>(end) - start + 1;
    if (count >= limit) {
        ShowNotice(MSG_KIND_INFO, reached);
        return false;
    }
    const unsigned long long room = limit - count;
    if (room < size) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(MSG_KIND_INFO, tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.").arg(limit).arg(room)));
        return false;
    }
    return StartTask(new DevAddThread(SegmentRecords(dev, start, end, room), lGroupId, static_cast<int>(room)));
}

void DevEncodeInfo::SaveLastLogin()
{
    DevLogin::Save(m_bAccess ? 8 : 0, m_pUser->text(), m_pPassword->text(), m_pRemember->IsChecked());
}

void DevEncodeInfo::OnAddToDefault()
{
    if (IsTaskRunning() || !CheckInput())
        return;
    if (!AddDevices(-1))
        return;
    SaveLastLogin();
    if (m_bSingle)
        accept();
}

void DevEncodeInfo::OnAddToGroup()
{
    if (IsTaskRunning() || !CheckInput())
        return;
    DevSelectGroupDlg groups(this);
    if (groups.exec() != 1)
        return;
    if (!AddDevices(groups.lGroupId))
        return;
    SaveLastLogin();
    if (m_bSingle)
        accept();
}

void DevEncodeInfo::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult);
    // The devices the service refused are named by their count and the first
    // reason; a stopped add is its ended session's, and says nothing.
    if (auto* add = qobject_cast<DevAddThread*>(pThread))
        if (add->FailedCount() > 0 && !add->StopAsked())
            ShowNotice(MSG_KIND_ERROR, tr("%1 device(s) could not be added.").arg(add->FailedCount()) + QLatin1Char(' ')
                                           + TxtErrCode::GetInstance()->GetErrText(add->FirstError()));
    accept();
}

// Return and the keypad's Enter add to the default group; Escape cancels.
void DevEncodeInfo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        OnAddToDefault();
        return;
    }
    WaitTaskDialog::keyPressEvent(event);
}

void DevEncodeInfo::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    activateWindow();
    TxtRc::SetDefaultBtn(m_pAdd);
}
