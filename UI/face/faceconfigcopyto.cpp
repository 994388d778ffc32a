#include "face/faceconfigcopyto.h"
#include "core/form_parts.h"
#include "framework/dialogbuttons.h"
#include "face/face_common.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// ---- FaceConfigCopyPanel

FaceConfigCopyPanel::FaceConfigCopyPanel(QWidget* parent) : DevicePanel(parent)
{
    setObjectName(QStringLiteral("oDevPanel"));
    bShowCount = false;
    InitTree(true, false, false, false);
    connect(this, &DevicePanel::tree_refresh, this, &FaceConfigCopyPanel::OnRefresh);
}

void FaceConfigCopyPanel::OnRefresh()
{
    m_model->ExpandAll();
}

void FaceConfigCopyPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    LoadChannels(setDev, CHN_TYPE_VIDEO, 0xFFFFFFFF, mapChn);
}

// Only the device that carries the source camera.
bool FaceConfigCopyPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    bKeepNode = false;
    return m_lSrcChnId != -1 && oDev.lDevId == SvcDeviceOfChannel(m_lSrcChnId);
}

bool FaceConfigCopyPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    if (!SvcStatusIsOnline(oChn.nStatus) || oChn.lChnId == m_lSrcChnId || oChn.nFaceLiveExcluded != 0
        || (!oChn.nFaceRecognition && !oChn.nFaceCapture))
        return false;
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

// ---- FaceConfigCopyTo

FaceConfigCopyTo::FaceConfigCopyTo(const CHN_ID& lSrcChnId, const QList<COMMON_ID>& listTaskId, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceConfigCopyTo"));
    resize(400, 571);
    auto* outer = Boxes::V(this, 6, QMargins(0, 30, 0, 0));
    auto* frame = Named<QFrame>("frame", this);
    auto* inner = Boxes::V(frame, 0, QMargins(10, 0, 0, 0), "verticalLayout_2");
    auto* caption = new QPushButton(tr("Video Channel"), frame);
    oDevPanel = new FaceConfigCopyPanel(frame);
    inner->addWidget(caption);
    inner->addWidget(oDevPanel, 1);
    outer->addWidget(frame, 1);
    QFrame* down = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    down->layout()->setSpacing(6);
    down->layout()->setContentsMargins(-1, 8, 10, 8);
    outer->addWidget(down);
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    setWindowTitle(tr("Copy To"));
    caption->setObjectName(QStringLiteral("FacePanelCtrl"));
    down->setObjectName(QStringLiteral("FaceBottomFrame"));
    oDevPanel->SetSourceChannel(lSrcChnId);
    oDevPanel->SetBackgroundColor(StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND));
    oDevPanel->DelayRefresh();
    m_oTaskIdList = listTaskId;
}

FaceConfigCopyTo::~FaceConfigCopyTo() = default;

void FaceConfigCopyTo::on_btnOK_clicked()
{
    QList<CHN_ID> channels;
    if (!oDevPanel->GetCheckedChnList(channels, true, true))
        return;
    CServiceManager* svc = Svc();
    std::list<CBatchTaskResult> results;
    for (COMMON_ID taskId : m_oTaskIdList) {
        CFaceTaskInfo task;
        // A task not read is copied as nothing: each channel reports why.
        const int readRc = svc ? svc->FaceGetTaskInfo(taskId, task) : kSvcMissing;
        for (CHN_ID chn : channels) {
            CBatchTaskResult result;
            result.nResult = readRc != SVC_OK ? readRc : svc->FaceAddTaskInfo(chn, task);
            results.push_back(result);
        }
    }
    PopInfo::GetInstance()->ShowBatchResult(results, false);
    accept();
}

void FaceConfigCopyTo::on_btnCancel_clicked()
{
    reject();
}
