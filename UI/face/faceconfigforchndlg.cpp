#include "face/faceconfigforchndlg.h"
#include "core/form_parts.h"
#include "framework/dialogbuttons.h"
#include "core/notice.h"
#include "face/face_common.h"
#include "face/face_configform.h"
#include "face/face_liblist.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/sliderdisplay.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kMaxTaskName = 63;
const int kMaxRemarks = 63;
const int kDefaultThreshold = 80;
const int kTypeAll = 2;

} // namespace

FaceConfigForChnDlg::FaceConfigForChnDlg(CHN_ID lChnId, COMMON_ID lTaskId, QWidget* parent) : DialogEx(parent), m_lChnId(lChnId)
{
    setObjectName(QStringLiteral("FaceConfigForChnDlg"));
    resize(566, 679);
    setMinimumSize(566, 679);
    setMaximumWidth(566);
    auto* outer = Boxes::V(this, Boxes::kStyleSpacing, QMargins(0, 30, 0, 0));
    auto* frame = Named<QFrame>("frame", this);
    auto* frameLayout = Boxes::V(frame, Boxes::kStyleSpacing, QMargins(10, 0, 10, 0));
    auto* params = Named<QFrame>("frame_Params", frame);
    auto* grid = new QGridLayout(params);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(0, 10, 0, 0);
    auto label = [&](int nRow, const char* szName, const QString& strText) {
        auto* l = Named<QLabel>(szName, strText, params);
        grid->addWidget(l, nRow, 1);
        return l;
    };
    auto* star = new QLabel(QStringLiteral("*"), params);
    grid->addWidget(star, 0, 0);
    label(0, "label_taskname", tr("Task Name"));
    lineEdit_taskname = Named<CustomEdit>("lineEdit_taskname", params);
    grid->addWidget(lineEdit_taskname, 0, 3);
    label(1, "alarmtype", tr("Monitoring Type"));
    alarmtypecombox = Named<CustomBaseComboBox>("alarmtypecombox", params);
    alarmtypecombox->setMaxVisibleItems(10);
    grid->addWidget(alarmtypecombox, 1, 3);
    label(2, "label_threshold", tr("Alarm Threshold"));
    auto* thresholdRow = new QHBoxLayout;
    horizontalSlider = Named<SliderDisplay>("horizontalSlider", params, true);
    horizontalSlider->setOrientation(Qt::Horizontal);
    horizontalSlider->setRange(0, 100);
    spinBox = Named<QSpinBox>("spinBox", params);
    spinBox->setRange(0, 100);
    thresholdRow->addWidget(horizontalSlider, 1);
    thresholdRow->addWidget(spinBox);
    grid->addLayout(thresholdRow, 2, 3);
    label(3, "label", tr("Remarks"))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_discript = Named<MulitLineEdit>("text_discript", params);
    text_discript->setMaximumHeight(40);
    grid->addWidget(text_discript, 3, 3);
    grid->setColumnStretch(3, 1);
    frameLayout->addWidget(params);
    auto* libs = Named<QFrame>("frame_Libs", frame);
    auto* libsLayout = Boxes::H(libs, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    oLibList = Named<FaceLibList>("oLibList", libs);
    libsLayout->addWidget(oLibList);
    frameLayout->addWidget(libs, 1);
    outer->addWidget(frame, 1);

    QFrame* buttons = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    buttons->layout()->setSpacing(6);
    buttons->layout()->setContentsMargins(0, 8, 10, 8);
    outer->addWidget(buttons);
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(horizontalSlider, &QSlider::valueChanged, spinBox, &QSpinBox::setValue);
    connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), horizontalSlider, &QSlider::setValue);
    connect(oLibList, &FaceLibList::tree_refresh, this, &FaceConfigForChnDlg::OnRefreshLibTree);
    horizontalSlider->setValue(kDefaultThreshold);
    spinBox->setValue(kDefaultThreshold);
    lineEdit_taskname->SetInputRule(1, kMaxTaskName, 1);
    text_discript->SetLengthRange(kMaxRemarks, 0);
    star->setObjectName(QStringLiteral("FaceMemberLabel"));
    buttons->setObjectName(QStringLiteral("FaceBottomFrame"));
    oLibList->SetMode(true, true, false, false, true);

    alarmtypecombox->setView(new QListView(alarmtypecombox));
    for (int type = 0; type <= kTypeAll; ++type)
        alarmtypecombox->addItem(FaceConfigForm::MonitorTypeText(type), type);
    alarmtypecombox->setCurrentIndex(kTypeAll);

    // The libraries offered are those of the camera's own device.
    CDeviceBean dev;
    CServiceManager* svc = Svc();
    const DEV_ID device = SvcDeviceOfChannel(lChnId);
    m_nReadCode = svc ? svc->DevGetElement(device, dev) : kSvcMissing;
    oLibList->SetDeviceList({dev.lDevId});

    if (lTaskId == -1) {
        setWindowTitle(tr("Add Monitoring Task"));
    } else {
        if (m_nReadCode == SVC_OK)
            m_nReadCode = svc->FaceGetTaskInfo(lTaskId, m_oTaskInfo);
        FillForm();
        setWindowTitle(tr("Modify Monitoring Task"));
    }
    // Defaults in place of the task or its device's libraries must not be
    // saved over them.
    if (m_nReadCode != SVC_OK) {
        btnOK->setEnabled(false);
        ShowSvcError(m_nReadCode);
    }
}

FaceConfigForChnDlg::~FaceConfigForChnDlg() = default;

void FaceConfigForChnDlg::SetStyleMode(int nMode)
{
    oLibList->SetStyleMode(nMode);
}

void FaceConfigForChnDlg::FillForm()
{
    lineEdit_taskname->setText(QString::fromStdString(m_oTaskInfo.strTaskName));
    text_discript->setPlainText(QString::fromStdString(m_oTaskInfo.strRemarks));
    horizontalSlider->setValue(m_oTaskInfo.nThreshold);
    QList<COMMON_ID> libs(m_oTaskInfo.lstLibId.begin(), m_oTaskInfo.lstLibId.end());
    oLibList->SetCheckedLibs(libs);
    alarmtypecombox->setCurrentIndex(m_oTaskInfo.nMonitorType >= 0 && m_oTaskInfo.nMonitorType <= kTypeAll ? m_oTaskInfo.nMonitorType : -1);
}

void FaceConfigForChnDlg::OnRefreshLibTree()
{
    if (m_oTaskInfo.lstLibId.empty())
        return;
    oLibList->SetCheckedLibs(QList<COMMON_ID>(m_oTaskInfo.lstLibId.begin(), m_oTaskInfo.lstLibId.end()));
}

void FaceConfigForChnDlg::on_btnOK_clicked()
{
    if (m_nReadCode != SVC_OK) {
        ShowSvcError(m_nReadCode);
        return;
    }
    const QString name = lineEdit_taskname->text();
    if (name.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the task name."));
        return;
    }
    QList<COMMON_ID> libs;
    oLibList->GetCheckedLibs(libs);
    if (libs.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one face library."));
        return;
    }
    CFaceTaskInfo task = m_oTaskInfo;
    task.strTaskName = name.toStdString();
    task.strRemarks = text_discript->toPlainText().toStdString();
    task.lstLibId.assign(libs.begin(), libs.end());
    task.lstChnId = {m_lChnId};
    task.nThreshold = horizontalSlider->value();
    task.nMonitorType = alarmtypecombox->currentData().toInt();
    CServiceManager* svc = Svc();
    int rc = kSvcMissing;
    if (svc)
        rc = task.lTaskId == -1 ? svc->FaceAddTaskInfo(m_lChnId, task) : svc->FaceModifyTaskInfo(task);
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    accept();
}

void FaceConfigForChnDlg::on_btnCancel_clicked()
{
    reject();
}
