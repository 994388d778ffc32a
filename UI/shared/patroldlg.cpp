#include "shared/patroldlg.h"
#include "video/patrollist.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "SvcResult.h"

#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kSequenceModuleLive = 1;
const int kMaxSequenceChannels = 256;
const int kDefaultInterval = 5;
int (*g_runPatrolDlg)(PatrolDlg*) = nullptr;

void SequenceError(const QString& strText)
{
    ShowNotice(MSG_KIND_ERROR, strText);
}

} // namespace

int PatrolDlg::Run()
{
    return g_runPatrolDlg ? g_runPatrolDlg(this) : exec();
}

void PatrolDlg::SetRunnerForTest(int (*fnRun)(PatrolDlg*))
{
    g_runPatrolDlg = fnRun;
}

// ---- PatrolChnPanel

PatrolChnPanel::PatrolChnPanel(QWidget* parent, bool bDragEnable) : LogicDevicePanel(parent)
{
    setObjectName(QStringLiteral("PatrolChnPanel"));
    InitTree(true, bDragEnable, bDragEnable, false);
    SetBackgroundColor(StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND));
}

void PatrolChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    if (!svc || setDev.isEmpty())
        return;
    const int rc = svc->DevGetChannelList(setDev, CHN_TYPE_VIDEO, kSequenceModuleLive, mapChn);
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

bool PatrolChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    const int cls = oDev.nDevCategory;
    if (cls != 0 && cls != 4 && cls != 5)
        return false;
    return DevicePanel::FilterDevice(oDev, bKeepNode);
}

void PatrolChnPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->OrgGetExtChnList(lOrgId, CHN_TYPE_VIDEO, kSequenceModuleLive, listChn));
}

void PatrolChnPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = svc->OrgGetLogicChnList(lOrgId, CHN_TYPE_VIDEO, kSequenceModuleLive, listChn);
    if (rc != SVC_OK)
        ShowLoadError(rc);
}

// ---- PatrolDlg

PatrolDlg::PatrolDlg(CPatrolBean* pRecord, QWidget* parent, bool bShowPreset) : DialogEx(parent)
{
    setObjectName(QStringLiteral("PatrolDlg"));
    resize(1180, 640);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 40, 20, 10);
    outer->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(new QLabel(tr("Name"), this));
    oNameEdit = new CustomEdit(this);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    oNameEdit->setMinimumWidth(229);
    oNameEdit->setMaximumWidth(275);
    top->addWidget(oNameEdit);
    top->addSpacing(20);
    top->addWidget(new QLabel(tr("Interval(s)"), this));
    oInterval = new CustomEdit(this);
    oInterval->setObjectName(QStringLiteral("oInterval"));
    oInterval->setFixedWidth(80);
    top->addWidget(oInterval);
    top->addStretch();
    oDeleteBtn = new CustomIconBtn(this);
    oDeleteBtn->setObjectName(QStringLiteral("oDeleteBtn"));
    oDeleteBtn->setText(tr("Delete"));
    top->addWidget(oDeleteBtn);
    outer->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(10);
    auto* left = new QFrame(this);
    left->setMinimumWidth(280);
    left->setMaximumWidth(330);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    auto* btnVideoChannel = new QPushButton(tr("Video Channel"), left);
    leftColumn->addWidget(btnVideoChannel);
    oChn = new PatrolChnPanel(left);
    oChn->setObjectName(QStringLiteral("oChn"));
    leftColumn->addWidget(oChn, 1);
    middle->addWidget(left);
    auto* addFrm = new QFrame(this);
    auto* addColumn = new QVBoxLayout(addFrm);
    addColumn->addStretch();
    btnAdd = new QPushButton(addFrm);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setFixedSize(40, 30);
    btnAdd->setIcon(QIcon(QStringLiteral(":/pic/button/right_transfer_normal.png")));
    btnAdd->setToolTip(tr("Add"));
    addColumn->addWidget(btnAdd);
    addColumn->addStretch();
    middle->addWidget(addFrm);
    oList = new PatrolList(this);
    oList->setMinimumWidth(758);
    middle->addWidget(oList, 1);
    outer->addLayout(middle, 1);

    auto* frame2 = new QFrame(this);
    frame2->setFrameShape(QFrame::NoFrame);
    auto* remarks = new QHBoxLayout(frame2);
    remarks->setContentsMargins(0, 0, 0, 0);
    remarks->addWidget(new QLabel(tr("Remarks:"), frame2), 0, Qt::AlignTop);
    oDescEdit = new MulitLineEdit(frame2);
    oDescEdit->setObjectName(QStringLiteral("oDescEdit"));
    oDescEdit->setFixedHeight(60);
    remarks->addWidget(oDescEdit, 1);
    outer->addWidget(frame2);

    outer->addLayout(DialogButtons::MakeOkCancelRow(this, tr("OK"), tr("Cancel"), btnOK, btnCancel));

    setWindowTitle(tr("Sequence Resource Info"));
    oNameEdit->SetInputRule(1, 64, 1);
    oInterval->SetRange(300, 5, nullptr);
    oDescEdit->SetLengthRange(128, 0);
    oList->setObjectName(QStringLiteral("oList"));
    oList->SetEditable(true, 0);
    // Slots bound by the form's names; the style names are set after.
    QMetaObject::connectSlotsByName(this);
    left->setObjectName(QStringLiteral("PatrolDlgBackgroud"));
    addFrm->setObjectName(QStringLiteral("PatrolDlgBackgroud"));
    frame2->setObjectName(QStringLiteral("PatrolDlgEdit"));
    btnAdd->setObjectName(QStringLiteral("btnLeftToRightInShuttle"));
    btnVideoChannel->setObjectName(QStringLiteral("PatrolVideoBtn"));
    oDeleteBtn->SetIconIds(18, 19, 20);
    btnOK->setObjectName(QStringLiteral("btnOk"));
    TxtRc::SetDefaultBtn(btnOK);
    SetMaximizable(false);
    if (!bShowPreset)
        oList->HidePresetColumn(true);
    if (pRecord) {
        m_bAdd = false;
        m_oRecord = *pRecord;
    }
    oNameEdit->setText(QString::fromUtf8(m_oRecord.strName.c_str()));
    oDescEdit->setPlainText(QString::fromUtf8(m_oRecord.strDesc.c_str()));
    oInterval->setText(QString::number(m_oRecord.nInterval));
    oList->SetPatrolResList(m_oRecord.vecPatrolRes);
    btnAdd->setEnabled(false);
    connect(oChn, &DevicePanel::check_changed, this, &PatrolDlg::slotChangebtnAddType);
    connect(oDeleteBtn, &QAbstractButton::clicked, oList, &PatrolList::on_btnDel_clicked);
}

PatrolDlg::~PatrolDlg() = default;

void PatrolDlg::slotChangebtnAddType()
{
    QList<CHN_ID> ids;
    btnAdd->setEnabled(oChn->GetCheckedChnList(ids, false, true));
}

void PatrolDlg::on_btnAdd_clicked()
{
    QList<CHN_ID> ids;
    if (!oChn->GetCheckedChnList(ids, true, true))
        return;
    int count = oList->GetCount();
    for (CHN_ID id : ids) {
        if (count >= kMaxSequenceChannels) {
            SequenceError(tr("Up to %1 video channels are allowed.").arg(kMaxSequenceChannels));
            break;
        }
        CPatrolRes res;
        res.lChnId = id;
        // Adapts: the list picks the sub stream where the channel has one.
        res.nStream = 255;
        oList->AddPatrolRes(res);
        ++count;
    }
    oChn->ClearChecked();
}

void PatrolDlg::on_btnOK_clicked()
{
    if (!oList->CheckStreams())
        return;
    if (oNameEdit->text().isEmpty()) {
        SequenceError(tr("Please enter sequence resource name."));
        return;
    }
    if (oList->GetCount() == 0) {
        SequenceError(tr("Please add at least one video channel."));
        return;
    }
    m_oRecord.strName = oNameEdit->text().toStdString();
    m_oRecord.strDesc = oDescEdit->toPlainText().toStdString();
    if (oInterval->text().toInt() <= 0)
        oInterval->setText(QString::number(kDefaultInterval));
    m_oRecord.nInterval = oInterval->text().toInt();
    if (!oList->GetPatrolResList(m_oRecord.vecPatrolRes))
        return;
    CServiceManager* svc = Svc();
    const int rc = m_bAdd ? svc->PatrolAddElement(m_oRecord) : svc->PatrolModifyElement(m_oRecord);
    if (rc == SVC_OK) {
        accept();
        return;
    }
    ShowSvcError(rc);
}

void PatrolDlg::on_btnCancel_clicked()
{
    reject();
}
