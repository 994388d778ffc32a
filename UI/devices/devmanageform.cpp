#include "devmanageform.h"

#include "admin/keyboardwidget.h"
#include "core/svc.h"
#include "devices/devaccess.h"
#include "devices/devdecoder.h"
#include "devices/devencode.h"
#include "devices/devmanagegroup.h"
#include "devices/groupshowdev.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"

#include "SvcConfigIds.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

QFrame* Panel(QWidget* parent, const char* szName)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(szName));
    return panel;
}

} // namespace

DevManageForm::DevManageForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("DevManageForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    outer->addWidget(frame);
    frame->setObjectName(QStringLiteral("FrameDevManager"));
    // The tabs' content is made where the tabs keep it, named as the style
    // sheet knows it: nothing is styled a second time.
    m_pTabs = new QTabWidget(frame);
    frameLayout->addWidget(m_pTabs);
    QWidget* tabPages = PageTabs::TabParent(m_pTabs);

    auto* devices = new QSplitter(Qt::Horizontal, tabPages);
    devices->setObjectName(QStringLiteral("DeviceSplitter"));
    devices->setHandleWidth(1);
    QFrame* left = Panel(devices, "PanelBackgroudDev");
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 10, 0, 0);
    m_pTypes = new QListWidget(left);
    m_pTypes->setObjectName(QStringLiteral("DevListWidget"));
    m_pTypes->setFrameShape(QFrame::NoFrame);
    leftLayout->addWidget(m_pTypes);
    QFrame* right = Panel(devices, "PanelBackgroudDev");
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_pStack = new QStackedWidget(right);
    m_pStack->setObjectName(QStringLiteral("oDevList"));
    rightLayout->addWidget(m_pStack);
    devices->addWidget(left);
    devices->addWidget(right);
    devices->setStretchFactor(0, 0);
    devices->setStretchFactor(1, 1);
    m_pTabs->addTab(devices, tr("Device"));

    // A list or the group tab a turn while the page is made in steps.
    PageParts::Later([this] { m_pEncode = AddToStack(new DevEncode(m_pStack)); });
    PageParts::Later([this] { m_pDecoder = AddToStack(new DevDecoder(m_pStack)); });
    PageParts::Later([this] {
        const DevCloudPageHooks& cloud = TheDevCloudPageHooks();
        m_pCloud = AddToStack(cloud.make ? cloud.make(m_pStack) : new QWidget(m_pStack));
    });
    PageParts::Later([this] {
        m_pAccess = new DevAccess(m_pStack);
        m_pAccess->setObjectName(QStringLiteral("oPageAccess"));
        AddToStack(m_pAccess);
    });
    PageParts::Later([this] {
        m_pKeyboard = AddToStack(new KeyboardWidget(m_pStack));
        m_pStack->setCurrentIndex(0);
    });
    PageParts::Later([this, tabPages] { AddGroupTab(tabPages); });
    connect(m_pTypes, &QListWidget::itemClicked, this, &DevManageForm::slotCurrentDevTypeChanged);

    auto addType = [this](int nType, const QString& text, const char* icon) {
        m_pTypes->addItem(new QListWidgetItem(QIcon(QLatin1String(icon)), text, nullptr, nType));
    };
    addType(0, tr("Encoding Device"), ":/piccommon/tree_node/encode_device_normal.png");
    addType(1, tr("Decoding Device"), ":/piccommon/tree_node/decoder_normal.png");
    m_pTypes->setIconSize(QSize(24, 24));
    CCustomizedInfo custom;
    CServiceManager* svc = Svc();
    SvcCodeNotShown(svc ? svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom) : kSvcMissing, SvcWhy::Unasked);
    if (custom.nCloudDevice == 1)
        addType(2, tr("Cloud Device"), ":/piccommon/tree_node/cloud_dev_normal.png");
    addType(3, tr("Access Control Device"), ":/piccommon/tree_node/access_device.png");
    if (custom.nNetKeyboard == 1)
        addType(4, tr("Network Keyboard"), ":/piccommon/tree_node/keyboard.png");
    m_pTypes->setCurrentRow(0);
}

template <typename T>
T* DevManageForm::AddToStack(T* pList)
{
    m_pStack->addWidget(pList);
    return pList;
}

void DevManageForm::AddGroupTab(QWidget* pTabPages)
{
    auto* groups = new QSplitter(Qt::Horizontal, pTabPages);
    groups->setObjectName(QStringLiteral("GroupSplitter"));
    groups->setHandleWidth(1);
    QFrame* groupLeft = Panel(groups, "PanelBackgroudDev");
    auto* groupLeftLayout = new QVBoxLayout(groupLeft);
    groupLeftLayout->setContentsMargins(0, 0, 0, 0);
    m_pGroups = new DevManageGroup(groupLeft);
    m_pGroups->setObjectName(QStringLiteral("oGroupWidget"));
    groupLeftLayout->addWidget(m_pGroups);
    QFrame* groupRight = Panel(groups, "PanelBackgroudDev");
    auto* groupLayout = new QVBoxLayout(groupRight);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    m_pGroupCameras = new GroupShowDev(groupRight);
    m_pGroupCameras->setObjectName(QStringLiteral("oGroupWidgetView"));
    groupLayout->addWidget(m_pGroupCameras);
    groups->addWidget(groupLeft);
    groups->addWidget(groupRight);

    m_pTabs->addTab(groups, tr("Group"));
    groups->setStretchFactor(0, 0);
    groups->setStretchFactor(1, 1);
    m_pTabs->setCurrentIndex(0);
    connect(m_pGroups, &DevManageGroup::sendGroupId, m_pGroupCameras, &GroupShowDev::showCamera);
}

DevManageForm::~DevManageForm() = default;

DevCloudPageHooks& TheDevCloudPageHooks()
{
    static DevCloudPageHooks oHooks;
    return oHooks;
}

void DevManageForm::InitPage()
{
    m_pDecoder->SetRights();
    m_pEncode->InitPage();
    if (const auto& init = TheDevCloudPageHooks().init)
        init(m_pCloud);
    m_pAccess->InitPage();
    m_pGroupCameras->SetRights();
    m_pGroups->SetRights();
}

void DevManageForm::slotCurrentDevTypeChanged(QListWidgetItem* pItem)
{
    if (!pItem)
        return;
    const int type = pItem->type();
    if (type >= 0 && type <= 4)
        m_pStack->setCurrentIndex(type);
}
