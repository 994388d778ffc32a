#include "vehicle/vehicle_configdlg.h"
#include "core/hidpi_pixmap.h"
#include "core/form_parts.h"
#include "framework/dialogbuttons.h"
#include "core/notice.h"
#include "vehicle/vehicle_common.h"
#include "vehicle/vehicle_configsel.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kContext = "VehicleConfigInfo";
const int kMaxTaskName = 64;
const int kMaxRemarks = 128;
const int kNoCause = 0xFFFF;
const int kCauseCount = 5;
const char* const kCauses[kCauseCount] = {
    QT_TRANSLATE_NOOP("VehicleConfigInfo", "Robbed Vehicle"), QT_TRANSLATE_NOOP("VehicleConfigInfo", "Stolen Vehicle"),
    QT_TRANSLATE_NOOP("VehicleConfigInfo", "Suspect Vehicle"), QT_TRANSLATE_NOOP("VehicleConfigInfo", "Traffic Violation"),
    QT_TRANSLATE_NOOP("VehicleConfigInfo", "Emergency Control")};
const char* const kPeriodStart = "2001-01-01 00:00:00";
const char* const kPeriodEnd = "2036-12-31 23:59:59";

QString Tr(const char* szText)
{
    return QCoreApplication::translate(kContext, szText);
}

QLabel* Star(QWidget* pHost, const char* szName)
{
    auto* star = Named<QLabel>(szName, pHost);
    star->setPixmap(HiDpi::Pixmap(QStringLiteral(":/pic/status/star.png"), star));
    return star;
}

CustomDateTimeEdit* PeriodEdit(QWidget* pHost, const char* szName, const QTime& time)
{
    auto* edit = Named<CustomDateTimeEdit>(szName, pHost);
    edit->SetPopupAbove(false);
    edit->SetCalendarMode(2);
    edit->SetTimeType(0);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    edit->setCalendarPopup(true);
    edit->setDateTime(QDateTime(QDate::currentDate(), time));
    edit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    return edit;
}

N_TIME_T LocalSeconds(const char* szText)
{
    return static_cast<N_TIME_T>(
        QDateTime::fromString(QLatin1String(szText), QStringLiteral("yyyy-MM-dd HH:mm:ss")).toTime_t());
}

} // namespace

// ---- VehicleTaskForm

void VehicleTaskForm::Build(QWidget* pHost, QGridLayout* pGrid, QStackedWidget* pStack, bool bEdit)
{
    // The edit dialog's grid leaves rows free where the add page has none.
    const int rowName = bEdit ? 1 : 0;
    const int rowPeriod = bEdit ? 2 : 1;
    const int rowType = bEdit ? 3 : 2;
    const int rowCause = bEdit ? 7 : 3;
    const int rowRemarks = bEdit ? 8 : 4;
    const int rowObject = bEdit ? 9 : 5;

    pGrid->addWidget(Star(pHost, "label"), rowName, 0);
    pGrid->addWidget(Named<QLabel>("label_taskname", QCoreApplication::translate("VehicleConfigInfo", "Task Name"), pHost), rowName, 1);
    oNameEdit = Named<CustomEdit>("oNameEdit", pHost);
    oNameEdit->SetInputRule(1, kMaxTaskName, 0);
    pGrid->addWidget(oNameEdit, rowName, 2);

    labelPeriodStar = Star(pHost, bEdit ? "label_6" : "label_2");
    pGrid->addWidget(labelPeriodStar, rowPeriod, 0);
    label_validtime = Named<QLabel>("label_validtime", QCoreApplication::translate("VehicleConfigInfo", "Monitoring Time"), pHost);
    pGrid->addWidget(label_validtime, rowPeriod, 1);
    auto* period = new QHBoxLayout;
    dateTimeEdit_start = PeriodEdit(pHost, "dateTimeEdit_start", QTime(0, 0, 0));
    label_4 = Named<QLabel>("label_4", QStringLiteral("~"), pHost);
    label_4->setMaximumWidth(10);
    dateTimeEdit_end = PeriodEdit(pHost, "dateTimeEdit_end", QTime(23, 59, 59));
    period->addWidget(dateTimeEdit_start);
    period->addWidget(label_4);
    period->addWidget(dateTimeEdit_end);
    pGrid->addLayout(period, rowPeriod, 2);
    // The period is not offered: every task runs for the fixed one.
    for (QWidget* w : {static_cast<QWidget*>(labelPeriodStar), static_cast<QWidget*>(label_validtime),
                       static_cast<QWidget*>(dateTimeEdit_start), static_cast<QWidget*>(label_4),
                       static_cast<QWidget*>(dateTimeEdit_end)})
        w->hide();

    pGrid->addWidget(Star(pHost, bEdit ? "label_2" : "label_6"), rowType, 0);
    pGrid->addWidget(Named<QLabel>("label_3", QCoreApplication::translate("VehicleConfigInfo", "Monitoring Type"), pHost), rowType, 1);
    auto* types = new QGridLayout;
    types->setHorizontalSpacing(20);
    RadioMatch = Named<QRadioButton>("RadioMatch", bEdit ? QCoreApplication::translate("VehicleConfigInfo", "Match Alarm") : QCoreApplication::translate("VehicleConfigInfo", "Match"), pHost);
    RadioNoMatch = Named<QRadioButton>("RadioNoMatch", bEdit ? QCoreApplication::translate("VehicleConfigInfo", "Not Match Alarm") : QCoreApplication::translate("VehicleConfigInfo", "Not Match"), pHost);
    btnExplain = Named<QPushButton>("Help", pHost);
    btnExplain->setToolTip(QCoreApplication::translate("VehicleConfigInfo", "Match Alarm: Alarm when a match is found for the snapshot.") + QLatin1Char('\n')
                           + QCoreApplication::translate("VehicleConfigInfo", "Not Match Alarm: Alarm when no matches are found for the snapshot."));
    types->addWidget(RadioMatch, 0, 0);
    types->addWidget(RadioNoMatch, 0, 1);
    types->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    types->addWidget(btnExplain, 0, 3);
    // The two choices side by side at the left, the help at the right end.
    types->setColumnStretch(2, 1);
    pGrid->addLayout(types, rowType, 2);
    typeGroup = new QButtonGroup(pHost);
    typeGroup->addButton(RadioMatch, 0);
    typeGroup->addButton(RadioNoMatch, 1);
    RadioMatch->setChecked(true);

    labelCause = Named<QLabel>(bEdit ? "label_9" : "label_8", QCoreApplication::translate("VehicleConfigInfo", "Cause"), pHost);
    labelCause->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pGrid->addWidget(labelCause, rowCause, 1);
    reasonBox = Named<CustomBaseComboBox>("reasonBox", pHost);
    for (int code = 1; code <= kCauseCount; ++code)
        reasonBox->addItem(CauseText(code), code);
    reasonBox->setCurrentIndex(0);
    pGrid->addWidget(reasonBox, rowCause, 2);

    auto* remarksLabel = Named<QLabel>("label_configReason", QCoreApplication::translate("VehicleConfigInfo", "Remarks"), pHost);
    remarksLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    remarksLabel->setFocusPolicy(Qt::NoFocus);
    pGrid->addWidget(remarksLabel, rowRemarks, 1);
    discript_textEdit = Named<MulitLineEdit>("discript_textEdit", pHost);
    discript_textEdit->setMaximumHeight(40);
    discript_textEdit->SetLengthRange(kMaxRemarks, 0);
    pGrid->addWidget(discript_textEdit, rowRemarks, 2);

    pGrid->addWidget(Star(pHost, "label_7"), rowObject, 0);
    pGrid->addWidget(Named<QLabel>("label_5", QCoreApplication::translate("VehicleConfigInfo", "Monitoring Object"), pHost), rowObject, 1);
    auto* objectFrame = Named<QFrame>("frame", pHost);
    objectFrame->setFrameShape(QFrame::NoFrame);
    auto* objects = Boxes::Grid(objectFrame, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    objects->setHorizontalSpacing(20);
    radioLib = Named<QRadioButton>("radioLib", QCoreApplication::translate("VehicleConfigInfo", "Vehicle Library"), objectFrame);
    radioVehicle = Named<QRadioButton>("radioVehicle", QCoreApplication::translate("VehicleConfigInfo", "Vehicle"), objectFrame);
    objects->addWidget(radioLib, 0, 0);
    objects->addWidget(radioVehicle, 0, 1);
    objects->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    objects->setColumnStretch(2, 1);
    pGrid->addWidget(objectFrame, rowObject, 2);
    pGrid->setColumnStretch(2, 1);

    stackedWidget = pStack;
    selLib = new VehicleConfigSelLib(pHost);
    selVehicle = new VehicleConfigSelVehicle(pHost);
    stackedWidget->addWidget(selLib);
    stackedWidget->addWidget(selVehicle);
    radioLib->setChecked(true);
    stackedWidget->setCurrentIndex(0);
}

QString VehicleTaskForm::CauseText(int nCause)
{
    return nCause >= 1 && nCause <= kCauseCount ? Tr(kCauses[nCause - 1]) : QString();
}

N_TIME_T VehicleTaskForm::PeriodStart()
{
    return LocalSeconds(kPeriodStart);
}

N_TIME_T VehicleTaskForm::PeriodEnd()
{
    return LocalSeconds(kPeriodEnd);
}

void VehicleTaskForm::RefreshStack()
{
    if (radioLib->isChecked()) {
        selLib->RefreshLibList();
        stackedWidget->setCurrentIndex(0);
        radioLib->setChecked(true);
    } else {
        stackedWidget->setCurrentIndex(1);
        radioVehicle->setChecked(true);
    }
    const bool match = RadioMatch->isChecked();
    labelCause->setVisible(match);
    reasonBox->setVisible(match);
}

bool VehicleTaskForm::Fill(CVehicleTaskInfo& oTask) const
{
    const QString name = oNameEdit->text();
    if (name.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, QCoreApplication::translate("VehicleConfigInfo", "Please enter a task name."));
        return false;
    }
    oTask.nAlarmType = RadioMatch->isChecked() ? 0 : 1;
    if (radioLib->isChecked())
        selLib->GetTaskInfo(oTask);
    else
        selVehicle->GetTaskInfo(oTask);
    if (oTask.mapVehicles.empty() && oTask.lLibId <= 0) {
        ShowNotice(MSG_KIND_ERROR, QCoreApplication::translate("VehicleConfigInfo", "Please select at least one vehicle library or one vehicle."));
        return false;
    }
    // A hidden cause list is not read: the record keeps its own.
    if (!reasonBox->isHidden()) {
        const int code = reasonBox->currentData(Qt::UserRole).toInt();
        oTask.nCause = code >= 1 && code <= kCauseCount ? code : kNoCause;
    }
    oTask.nStartTime = PeriodStart();
    oTask.nEndTime = PeriodEnd();
    oTask.strTaskName = name.toStdString();
    oTask.strRemarks = discript_textEdit->toPlainText().toStdString();
    return true;
}

void VehicleTaskForm::Show(const CVehicleTaskInfo& oTask)
{
    oNameEdit->setText(QString::fromStdString(oTask.strTaskName));
    discript_textEdit->setPlainText(QString::fromStdString(oTask.strRemarks));
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    dateTimeEdit_start->setDateTime(
        QDateTime::fromString(QString::fromStdString(CCommonUtil::GetLocalTimeString(int(oTask.nStartTime))), format));
    dateTimeEdit_end->setDateTime(
        QDateTime::fromString(QString::fromStdString(CCommonUtil::GetLocalTimeString(int(oTask.nEndTime))), format));
    reasonBox->setCurrentIndex(reasonBox->findData(oTask.nCause, Qt::UserRole));
    const bool match = oTask.nAlarmType == 0;
    (match ? RadioMatch : RadioNoMatch)->setChecked(true);
    labelCause->setVisible(match);
    reasonBox->setVisible(match);
    if (oTask.lLibId < 1) {
        radioVehicle->setChecked(true);
        stackedWidget->setCurrentIndex(1);
        selVehicle->SetTaskInfo(oTask.mapVehicles);
    } else {
        radioLib->setChecked(true);
        stackedWidget->setCurrentIndex(0);
        selLib->SetSelectedLib(oTask.lLibId);
    }
}

// ---- VehicleConfigInfo

VehicleConfigInfo::VehicleConfigInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleConfigInfo"));
    resize(446, 599);
    auto* outer = Boxes::V(this, 6, QMargins(11, 0, 11, 11));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(10);
    auto* stack = Named<QStackedWidget>("stackedWidget", this);
    m_form.Build(this, grid, stack, false);
    outer->addLayout(grid);
    outer->addWidget(stack, 1);
    connect(m_form.radioLib, &QRadioButton::clicked, this, &VehicleConfigInfo::OnRefreshStack);
    connect(m_form.radioVehicle, &QRadioButton::clicked, this, &VehicleConfigInfo::OnRefreshStack);
    connect(m_form.typeGroup, &QButtonGroup::idClicked, this, &VehicleConfigInfo::OnRefreshStack);
}

void VehicleConfigInfo::OnRefreshStack()
{
    m_form.RefreshStack();
}

bool VehicleConfigInfo::GetTaskInfo(CVehicleTaskInfo& oTask)
{
    if (!m_form.Fill(oTask))
        return false;
    oTask.lTaskId = -1;
    oTask.nStatus = 1;
    return true;
}

// ---- VehicleConfigDialog

VehicleConfigDialog::VehicleConfigDialog(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("VehicleConfigDialog"));
    resize(518, 712);
    auto* outer = Boxes::V(this, 0, QMargins(0, 40, 0, 0));
    stackedWidget = Named<QStackedWidget>("stackedWidget", this);
    outer->addWidget(stackedWidget, 1);
    QFrame* buttons = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    buttons->layout()->setSpacing(6);
    buttons->layout()->setContentsMargins(10, 10, 10, 10);
    outer->addWidget(buttons);
    QMetaObject::connectSlotsByName(this);
    setWindowTitle(tr("Add Monitoring Task"));
    buttons->setObjectName(QStringLiteral("PanelBackgroud8"));
    TxtRc::SetDefaultBtn(btnOK);
    m_pInfo = new VehicleConfigInfo(this);
    stackedWidget->insertWidget(0, m_pInfo);
    stackedWidget->setCurrentIndex(0);
}

void VehicleConfigDialog::on_btnOK_clicked()
{
    CVehicleTaskInfo task;
    if (!m_pInfo->GetTaskInfo(task))
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleAddTaskInfo(task) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    accept();
    emit task_start(QString::fromStdString(task.strTaskName), task.lTaskId);
}

void VehicleConfigDialog::on_btnCancel_clicked()
{
    reject();
}

// ---- VehicleConfigModifyDlg

VehicleConfigModifyDlg::VehicleConfigModifyDlg(long long lTaskId, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("VehicleConfigModifyDlg"));
    resize(500, 682);
    auto* outer = Boxes::V(this, 10, QMargins(0, 40, 0, 0));
    auto* formRow = Boxes::H(nullptr, 10, QMargins(10, 0, 10, 0));
    auto* form = new QVBoxLayout;
    auto* grid = Boxes::Grid(nullptr, 6);
    auto* stack = Named<QStackedWidget>("stackedWidget", this);
    m_form.Build(this, grid, stack, true);
    form->addLayout(grid);
    form->addWidget(stack, 1);
    formRow->addLayout(form);
    outer->addLayout(formRow, 1);
    auto* buttons = Named<QFrame>("oFrameButton", this);
    auto* row = Boxes::H(buttons, 6, QMargins(10, 10, 10, 10));
    row->addStretch();
    btnok = Named<CustomMainBtn>("btnok", buttons);
    btnok->setText(tr("OK"));
    btncancel = Named<CustomComBtn>("btncancel", buttons);
    btncancel->setText(tr("Cancel"));
    row->addWidget(btnok);
    row->addWidget(btncancel);
    outer->addWidget(buttons);
    QMetaObject::connectSlotsByName(this);
    setWindowTitle(tr("Edit Monitoring Task"));
    buttons->setObjectName(QStringLiteral("PanelBackgroud8"));
    TxtRc::SetDefaultBtn(btnok);

    CVehicleTaskInfo task;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleGetTaskInfo(lTaskId, task) : kSvcMissing;
    if (rc != SVC_OK) {
        // Nothing to write back: the form stays as it is and OK is off.
        ShowSvcError(rc);
        btnok->setEnabled(false);
        return;
    }
    setTaskInfo(task);
    connect(m_form.radioLib, &QRadioButton::clicked, this, &VehicleConfigModifyDlg::OnRefreshStack);
    connect(m_form.radioVehicle, &QRadioButton::clicked, this, &VehicleConfigModifyDlg::OnRefreshStack);
    connect(m_form.typeGroup, &QButtonGroup::idClicked, this, &VehicleConfigModifyDlg::OnRefreshStack);
}

void VehicleConfigModifyDlg::OnRefreshStack()
{
    m_form.RefreshStack();
}

void VehicleConfigModifyDlg::setTaskInfo(CVehicleTaskInfo oTaskInfo)
{
    m_form.Show(oTaskInfo);
    m_lTaskId = oTaskInfo.lTaskId;
    m_nStatus = oTaskInfo.nStatus;
    m_bLoaded = true;
    btnok->setEnabled(true);
}

void VehicleConfigModifyDlg::on_btnok_clicked()
{
    if (!m_bLoaded)
        return;
    CVehicleTaskInfo task;
    task.lTaskId = m_lTaskId;
    task.nStatus = m_nStatus;
    if (!m_form.Fill(task))
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleModifyTaskInfo(task) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    accept();
    emit task_start(QString::fromStdString(task.strTaskName), m_lTaskId);
}

void VehicleConfigModifyDlg::on_btncancel_clicked()
{
    reject();
}
