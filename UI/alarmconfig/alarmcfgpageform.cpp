/*
 * Builds a page of two tabs, each a splitter with a tree on the left and a linkage editor on the
 * right, and connects each tree's select_chn to its own editor. The constructor makes just the tab
 * widget and hands the two tab builders to PageParts::Later; each builder makes its tree and hands
 * on a second step that makes the editor, adds the tab and connects the pair. The member pointers
 * stay null until their step has run, so the order of the steps decides what other methods may
 * touch.
 */
#include "alarmcfgpageform.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"

#include "alarmcfg_panels.h"
#include "alarmconfig_linkinfo.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// One tab: the tree under its title button on the left, the editor right.
QFrame* BuildAlarmCfgTab(QWidget* pTab, const char* szFrame, const char* szLeft, const QString& strTitle, QWidget*& pLeftOut)
{
    auto* tabLayout = new QVBoxLayout(pTab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    auto* frame = new QFrame(pTab);
    frame->setObjectName(QLatin1String(szFrame));
    frame->setLineWidth(0);
    tabLayout->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Horizontal, frame);
    splitter->setObjectName(QStringLiteral("Passenger"));
    splitter->setHandleWidth(10);
    frameLayout->addWidget(splitter);
    // A widget made with the splitter as parent is inserted into it at once, so creation order is
    // screen order: this frame becomes index 0 and the editor, made in a later step, index 1.
    auto* left = new QFrame(splitter);
    left->setObjectName(QLatin1String(szLeft));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(15, 6, 0, 0);
    auto* title = new QPushButton(strTitle, left);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    leftLayout->addWidget(title);
    // The callers reach the splitter through this frame's parentWidget() and cast it without a
    // check, so the frame has to stay a direct child of the splitter.
    pLeftOut = left;
    return frame;
}

} // namespace

AlarmCfgPageForm::AlarmCfgPageForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmCfgPageForm"));
    resize(904, 713);
    auto* row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout_4"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    row->addWidget(m_pTabs);

    // One tab a turn while the page is made in steps.
    PageParts::Later([this] { AddCameraTab(); });
    PageParts::Later([this] { AddDeviceTab(); });
}

void AlarmCfgPageForm::AddCameraTab()
{
    QWidget* left = nullptr;
    // Made in the tabs' own stack: one the add moves is styled over again.
    auto* cameraTab = new QWidget(PageTabs::TabParent(m_pTabs));
    cameraTab->setObjectName(QStringLiteral("tab_Camera"));
    BuildAlarmCfgTab(cameraTab, "oFrameCamera", "frame_2", tr("Camera"), left);
    m_pCameras = new AlarmCfgCameraPanel(left);
    m_pCameras->setObjectName(QStringLiteral("oGroupPanel"));
    left->layout()->addWidget(m_pCameras);
    auto* splitter = static_cast<QSplitter*>(left->parentWidget());
    // The editor beside the tree, a turn of its own; the tab is added once
    // it is whole, as when the page is made at once.
    PageParts::Later([this, splitter, cameraTab] {
        m_pCameraCfg = new AlarmConfigLinkCfg(splitter);
        m_pCameraCfg->setObjectName(QStringLiteral("oCameraLinkCfg"));
        // Both indexes must exist by now, as a stretch factor for a missing index is ignored. With
        // 0 against 1, extra width goes to the editor and the tree keeps its own.
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
        m_pTabs->addTab(cameraTab, tr("Camera Alarm"));
        connect(m_pCameras, &AlarmCfgCameraPanel::select_chn, m_pCameraCfg, &AlarmConfigLinkCfg::OnSelCamera);
    });
}

void AlarmCfgPageForm::AddDeviceTab()
{
    QWidget* left = nullptr;
    auto* deviceTab = PageParts::Hidden(new QWidget(PageTabs::TabParent(m_pTabs)));
    deviceTab->setObjectName(QStringLiteral("tab_Device"));
    BuildAlarmCfgTab(deviceTab, "oFrameDevice", "frame", tr("Device"), left);
    m_pDevices = new AlarmCfgDevicePanel(left);
    m_pDevices->setObjectName(QStringLiteral("oDevicePanel"));
    left->layout()->addWidget(m_pDevices);
    auto* splitter = static_cast<QSplitter*>(left->parentWidget());
    PageParts::Later([this, splitter, deviceTab] {
        m_pDeviceCfg = new AlarmConfigLinkCfg(splitter);
        m_pDeviceCfg->setObjectName(QStringLiteral("oDeviceLinkCfg"));
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
        m_pTabs->addTab(deviceTab, tr("Device Alarm"));
        m_pTabs->setCurrentIndex(0);
        connect(m_pDevices, &AlarmCfgDevicePanel::select_chn, m_pDeviceCfg, &AlarmConfigLinkCfg::OnSelDevice);
    });
}

void AlarmCfgPageForm::OnSessionEnding(bool bSessionOpen)
{
    for (AlarmConfigLinkCfg* editor : {m_pCameraCfg, m_pDeviceCfg}) {
        // A page still being made has no editor yet, and nothing to ask.
        if (!editor)
            continue;
        // Saving needs the session. With it closed the edits are dropped by refilling the table,
        // the same call CheckModified makes when the user answers No.
        if (bSessionOpen)
            editor->CheckModified();
        else
            editor->FillActionTable();
    }
}

void AlarmCfgPageForm::InitPage()
{
    // Needs both tabs complete, since the four pointers are used without a test. The editors let
    // go of their element before the trees are rebuilt, and ResetSelection does not ask about
    // unsaved edits.
    m_pCameraCfg->ResetSelection();
    m_pDeviceCfg->ResetSelection();
    m_pCameras->DelayRefresh();
    m_pDevices->DelayRefresh();
}
