#include "devclouddetail.h"

#include "cloud/cloudmanagepage.h"
#include "cloud/cloudrecords.h"
#include "framework/dialogtitle.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

DevCloudDetail::DevCloudDetail(QWidget* parent) : WaitTaskDialog(parent)
{
    setObjectName(QStringLiteral("DevCloudDetail"));
    // Its window before its children, so that none is styled again for it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Device Details"));
    resize(1058, 600);
    setMinimumSize(960, 550);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);
    m_pTitle = new DialogTitle(this);
    m_pTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_pTitle->setFixedHeight(30);
    m_pTitle->SetTitle(tr("Device Details"));
    layout->addWidget(m_pTitle);
    m_pMine = new DevCloudMineManage(this);
    m_pMine->setObjectName(QStringLiteral("oMineM"));
    layout->addWidget(m_pMine, 1);
    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("SearchDivider"));
    divider->setFrameShape(QFrame::NoFrame);
    auto* dividerLayout = new QHBoxLayout(divider);
    dividerLayout->setContentsMargins(0, 0, 0, 0);
    dividerLayout->addStretch();
    m_pToggle = new QPushButton(divider);
    m_pToggle->setObjectName(QStringLiteral("DeviceLiveHideBtn"));
    m_pToggle->setFixedSize(80, 20); // room for its arrow
    m_pToggle->setCheckable(true);
    m_pToggle->setChecked(true);
    dividerLayout->addWidget(m_pToggle);
    dividerLayout->addStretch();
    layout->addWidget(divider);
    m_pShare = new DevCloudShareManage(this);
    m_pShare->setObjectName(QStringLiteral("oShareM"));
    layout->addWidget(m_pShare, 1);

    m_pShare->SetListVisible(true);
    connect(m_pToggle, &QPushButton::clicked, this, &DevCloudDetail::on_pushButton_clicked);
    connect(m_pShare, &DevCloudShareManage::click_title, this, &DevCloudDetail::on_pushButton_clicked);
    connect(m_pMine, &CloudManagePage::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(m_pShare, &CloudManagePage::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(m_pTitle, &DialogTitle::closeWdtSig, this, &QWidget::close);
    connect(m_pTitle, &DialogTitle::maxWdtSig, this, &DevCloudDetail::showMax);
}

void DevCloudDetail::LoadDevices(bool bShowCode)
{
    // One code for the window: the second list's note says its own.
    const bool mineRead = m_pMine->LoadDevices(bShowCode);
    m_pShare->LoadDevices(bShowCode && mineRead);
}

void DevCloudDetail::SetDevices(std::list<CDeviceBean>& listMine, std::list<CDeviceBean>& listShared, int nManaged)
{
    m_pMine->SetDevices(listMine, nManaged, false);
    m_pShare->SetDevices(listShared, nManaged, false);
}

void DevCloudDetail::OnDevManage(const std::list<DEV_ID>& oDevIdlist, bool bIsMange)
{
    StartTask(new DevCloudManageThread(oDevIdlist, bIsMange));
}

void DevCloudDetail::OnTaskFinished(int nResult, TaskThread* pThread)
{
    if (qobject_cast<DevCloudManageThread*>(pThread))
        CloudPages::CodeError(nResult);
}

void DevCloudDetail::on_pushButton_clicked()
{
    const bool visible = m_pShare->IsListVisible();
    m_pShare->SetListVisible(!visible);
    m_pToggle->setChecked(!visible);
}

void DevCloudDetail::showMax()
{
    if (m_bMaximized)
        showNormal();
    else
        showMaximized();
    m_bMaximized = !m_bMaximized;
    m_pTitle->SetMaximized(m_bMaximized);
}
