/*
 * Edits one sequence plan, either by a fixed interval or by start times over a day, and saves it
 * through the service. m_oPlan is the working copy between the widgets and the service:
 * ShowPlanInfo writes it to the widgets and CollectPlanInfo reads them back. Changing the mode or
 * adding items makes that round trip, so the list is reloaded in the form the mode needs. OK
 * collects once more, checks the start times and then adds or modifies the plan; the dialog closes
 * only if that succeeds.
 */
#include "live/patrolplandlg.h"
#include "live/patrolplancheckpanel.h"
#include "live/patrolplanlist.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "SvcResult.h"

#include <QtCore/QTime>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

void PlanDlgError(const QString& strText)
{
    ShowNotice(MSG_KIND_ERROR, strText);
}

} // namespace

PatrolPlanDlg::PatrolPlanDlg(const CPatrolPlanInfo* pPlan, WALL_ID lWallId, QWidget* parent, int nPlanKind, bool bHideOk)
    : DialogEx(parent), m_lWallId(lWallId), m_nPlanKind(nPlanKind)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PatrolPlanDlg"));
    setFixedSize(920, 700);
    setWindowTitle(tr("Scene Sequence Plan"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 40, 0, 0);

    // Name and mode.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(10, 6, 10, 6);
    auto* nameFrame = new QFrame(this);
    nameFrame->setObjectName(QStringLiteral("frame_3"));
    nameFrame->setMaximumWidth(280);
    auto* nameRow = new QHBoxLayout(nameFrame);
    nameRow->setContentsMargins(0, 0, 0, 0);
    auto* nameLabel = new QLabel(tr("Plan Name"), nameFrame);
    nameLabel->setObjectName(QStringLiteral("label"));
    oNameEdit = new CustomEdit(nameFrame);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(oNameEdit, 1);
    top->addWidget(nameFrame);
    top->addSpacing(60);
    auto* modeWidget = new QWidget(this);
    modeWidget->setObjectName(QStringLiteral("widget"));
    auto* modeRow = new QHBoxLayout(modeWidget);
    modeRow->setContentsMargins(0, 0, 0, 0);
    auto* modeLabel = new QLabel(tr("Sequence By"), modeWidget);
    modeLabel->setObjectName(QStringLiteral("label_3"));
    radioButton_2 = new QRadioButton(tr("24H Plan"), modeWidget);
    radioButton_2->setObjectName(QStringLiteral("radioButton_2"));
    radioButton = new QRadioButton(tr("Interval(s)"), modeWidget);
    radioButton->setObjectName(QStringLiteral("radioButton"));
    lineEdit_2 = new CustomEdit(modeWidget);
    lineEdit_2->setObjectName(QStringLiteral("lineEdit_2"));
    lineEdit_2->setMaximumWidth(100);
    modeRow->addWidget(modeLabel);
    modeRow->addSpacing(10);
    modeRow->addWidget(radioButton_2);
    modeRow->addSpacing(50);
    modeRow->addWidget(radioButton);
    modeRow->addWidget(lineEdit_2);
    modeRow->addStretch();
    top->addWidget(modeWidget, 1);
    outer->addLayout(top);

    // Picker, add button, items.
    auto* columns = new QFrame(this);
    columns->setObjectName(QStringLiteral("frameTop"));
    auto* columnRow = new QHBoxLayout(columns);
    columnRow->setSpacing(0);
    columnRow->setContentsMargins(0, 0, 0, 0);
    auto* left = new QFrame(columns);
    left->setObjectName(QStringLiteral("frame"));
    left->setMaximumWidth(280);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setSpacing(0);
    leftColumn->setContentsMargins(10, 0, 10, 0);
    btnVideoChannel = new QPushButton(tr("Scene"), left);
    btnVideoChannel->setObjectName(QStringLiteral("btnVideoChannel"));
    btnVideoChannel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    oChn = new PatrolPlanCheckPanel(left, 0);
    oChn->setObjectName(QStringLiteral("oChn"));
    leftColumn->addWidget(btnVideoChannel);
    leftColumn->addWidget(oChn, 1);
    columnRow->addWidget(left);
    auto* middle = new QFrame(columns);
    middle->setObjectName(QStringLiteral("framePort"));
    auto* middleColumn = new QVBoxLayout(middle);
    middleColumn->setSpacing(0);
    middleColumn->setContentsMargins(10, 0, 10, 0);
    btnAdd = new QPushButton(middle);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setFixedSize(40, 30);
    btnAdd->setIcon(QIcon(QStringLiteral(":/png/import_normal.png")));
    btnAdd->setIconSize(QSize(40, 24));
    btnAdd->setToolTip(tr("Add"));
    middleColumn->addStretch();
    middleColumn->addWidget(btnAdd, 0, Qt::AlignHCenter);
    middleColumn->addStretch();
    columnRow->addWidget(middle);
    oList = new PatrolPlanList(columns);
    oList->setObjectName(QStringLiteral("oList"));
    columnRow->addWidget(oList, 1);
    outer->addWidget(columns, 1);

    // Remarks.
    auto* remarks = new QFrame(this);
    remarks->setObjectName(QStringLiteral("frame_2"));
    auto* remarksRow = new QHBoxLayout(remarks);
    remarksRow->setContentsMargins(10, 0, 10, 0);
    auto* remarksLabelColumn = new QVBoxLayout;
    remarksLabelColumn->setSpacing(0);
    remarksLabelColumn->setContentsMargins(0, 6, 0, 0);
    auto* remarksLabel = new QLabel(tr("Remarks:"), remarks);
    remarksLabel->setObjectName(QStringLiteral("label_2"));
    remarksLabelColumn->addWidget(remarksLabel);
    remarksLabelColumn->addSpacing(48);
    remarksRow->addLayout(remarksLabelColumn);
    oDescEdit = new MulitLineEdit(remarks);
    oDescEdit->setObjectName(QStringLiteral("oDescEdit"));
    oDescEdit->setFixedHeight(60);
    remarksRow->addWidget(oDescEdit, 1);
    outer->addWidget(remarks);

    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel));
    // Connects the on_<name>_clicked slots by object name, so the children must exist and carry
    // their first names here. btnAdd is renamed further down; with the new name already set,
    // on_btnAdd_clicked would not be found.
    QMetaObject::connectSlotsByName(this);

    // Construction proper.
    oDescEdit->SetLengthRange(128, 0);
    radioButton->setChecked(true);
    // From here on the object names are replaced by others. This has to stay after
    // connectSlotsByName.
    columns->setObjectName(QStringLiteral("BottomFrame"));
    btnVideoChannel->setObjectName(QStringLiteral("WallPatrolVideoBtn"));
    middle->setObjectName(QStringLiteral("FrameLeftRightBorder"));
    btnAdd->setObjectName(QStringLiteral("btnLeftToRightInShuttle"));
    remarks->setObjectName(QStringLiteral("BottomFrame"));
    // The kind comes first, because SetWallId reads the resources at once and picks views or
    // scenes by it.
    oChn->SetPlanKind(m_nPlanKind);
    oChn->SetWallId(m_lWallId);
    lineEdit_2->SetRange(86400, 30, nullptr);
    oList->SetPlanKind(m_nPlanKind);
    oNameEdit->SetInputRule(1, 64, 1);
    TxtRc::SetDefaultBtn(btnOK);
    // clicked comes from the user and not from setChecked, so ShowPlanInfo can set the radio
    // buttons without running SelectModeChanged again.
    connect(radioButton, &QAbstractButton::clicked, this, &PatrolPlanDlg::SelectModeChanged);
    connect(radioButton_2, &QAbstractButton::clicked, this, &PatrolPlanDlg::SelectModeChanged);
    if (m_nPlanKind == 1) {
        setWindowTitle(tr("View Sequence Plan"));
        btnVideoChannel->setText(tr("View"));
    }
    // A given plan is copied, so the caller's object is not changed by editing; clearing
    // m_bNewPlan makes OK modify instead of add.
    if (pPlan) {
        m_bNewPlan = false;
        m_oPlan = *pPlan;
    }
    if (bHideOk)
        btnOK->hide();
    ShowPlanInfo();
    // Nothing is checked at the start. From then on check_changed decides whether the button can
    // be used.
    btnAdd->setEnabled(false);
    connect(oChn, &PatrolPlanCheckPanel::check_changed, this, &PatrolPlanDlg::slotChangebtnAddType);
    SetMaximizable(false);
}

PatrolPlanDlg::~PatrolPlanDlg() = default;

void PatrolPlanDlg::ShowPlanInfo()
{
    oNameEdit->setText(QString::fromUtf8(m_oPlan.strName.c_str()));
    oDescEdit->setPlainText(QString::fromUtf8(m_oPlan.strRemarks.c_str()));
    // The list learns the mode before its rows are loaded in either branch.
    oList->SetMode(m_oPlan.nSeqMode);
    if (m_oPlan.nSeqMode == 1) {
        radioButton->setChecked(false);
        lineEdit_2->setEnabled(false);
        // Radio buttons under one parent exclude each other, and Qt ignores unchecking the one
        // that is checked. Checking this one is therefore what switches the pair.
        radioButton_2->setChecked(true);
        oList->SetWallId(m_lWallId);
        // The interval field is left as it is in this mode. For a plan opened as a day plan it is
        // still empty, and CollectPlanInfo then fills in 30.
        oList->LoadTimeTable(m_oPlan.oTimeTable);
    } else if (m_oPlan.nSeqMode == 0) {
        radioButton->setChecked(true);
        radioButton_2->setChecked(false);
        lineEdit_2->setText(QString::number(m_oPlan.oTimerInfo.nInterval));
        oList->SetWallId(m_lWallId);
        oList->LoadTimerInfo(m_oPlan.oTimerInfo);
    }
}

void PatrolPlanDlg::CollectPlanInfo()
{
    m_oPlan.Clear();
    // toStdString gives UTF-8, which is what ShowPlanInfo decodes.
    m_oPlan.strName = oNameEdit->text().toStdString();
    m_oPlan.strRemarks = oDescEdit->toPlainText().toStdString();
    m_oPlan.nSeqMode = radioButton->isChecked() ? 0 : 1;
    bool ok = false;
    const long long interval = lineEdit_2->text().toLongLong(&ok);
    // Text that is no number, or is zero or negative, becomes 30 in the field itself, so the user
    // sees the value that is stored. The next line reads the corrected text.
    if (!ok || interval <= 0)
        lineEdit_2->setText(QStringLiteral("30"));
    m_oPlan.oTimerInfo.nInterval = lineEdit_2->text().toUInt();
    // Both forms are read from the list whatever the mode is, since the caller may be about to
    // switch from one to the other.
    oList->GetResIds(m_oPlan.oTimerInfo);
    oList->GetTimeTable(m_oPlan.oTimeTable);
}

void PatrolPlanDlg::SelectModeChanged()
{
    // The radio buttons already show the new mode, but the list is still in the old one. Its rows
    // have to be collected now, before ShowPlanInfo switches and reloads it.
    CollectPlanInfo();
    if (radioButton_2->isChecked()) {
        m_oPlan.nSeqMode = 1;
        lineEdit_2->setEnabled(false);
        ShowPlanInfo();
        // Only after ShowPlanInfo, which puts the rows into the list in day mode.
        oList->ResetStartTimes();
    } else {
        m_oPlan.nSeqMode = 0;
        lineEdit_2->setEnabled(true);
        ShowPlanInfo();
    }
}

void PatrolPlanDlg::slotChangebtnAddType()
{
    QList<PlanResItem> checked;
    oChn->GetCheckedRes(checked);
    // Asks for the whole set after each change instead of counting, so it cannot drift from what
    // on_btnAdd_clicked will add.
    btnAdd->setEnabled(!checked.isEmpty());
}

void PatrolPlanDlg::on_btnAdd_clicked()
{
    QList<PlanResItem> checked;
    oChn->GetCheckedRes(checked);
    if (checked.isEmpty()) {
        PlanDlgError(tr("Please select one or more items."));
        return;
    }
    const bool dayPlan = radioButton_2->isChecked();
    for (const PlanResItem& res : checked) {
        // The last argument depends on the mode: a start time for a day plan, otherwise the
        // interval text. Every new day row begins with the same time, and ResetStartTimes runs
        // after each one.
        oList->AddRow(res.nId, res.strName, dayPlan ? QStringLiteral("08:00:00") : lineEdit_2->text());
        if (dayPlan)
            oList->ResetStartTimes();
    }
    // Collects the enlarged list and loads it again, so m_oPlan and the rows agree before the
    // checks are cleared.
    SelectModeChanged();
    oChn->ClearChecked();
}

// The start times rise strictly, counted on the 24-hour clock from the first.
bool PatrolPlanDlg::CheckStartTimes() const
{
    // Reads m_oPlan and not the widgets, so CollectPlanInfo has to run first. An interval plan has
    // no start times to check.
    if (m_oPlan.nSeqMode != 1 || m_oPlan.oTimeTable.listTimeTable.empty())
        return true;
    const int day = 86400;
    int first = -1;
    int previous = 0;
    for (const CPatrolTimeTableInfo& entry : m_oPlan.oTimeTable.listTimeTable) {
        // An empty or malformed time gives an invalid QTime and fails the whole plan.
        const QTime t = QTime::fromString(QString::fromStdString(entry.strStartTime), QStringLiteral("hh:mm:ss"));
        if (!t.isValid())
            return false;
        const int s = t.msecsSinceStartOfDay() / 1000;
        if (first < 0) {
            first = s;
            continue;
        }
        // Distance from the first start. Adding a day keeps the remainder from going negative:
        // with a first start at 22:00 (79200), 02:00 (7200) gives 14400 and passes, though it is
        // smaller on the clock.
        const int shifted = (s - first + day) % day;
        // Equal is refused too. After 22:00 and 02:00, a start at 23:00 gives 3600, below 14400,
        // and fails; a repeat of the first start gives 0 and fails as well.
        if (shifted <= previous)
            return false;
        previous = shifted;
    }
    return true;
}

void PatrolPlanDlg::on_btnOK_clicked()
{
    if (oNameEdit->text().isEmpty()) {
        PlanDlgError(tr("Please enter the plan name."));
        oNameEdit->setFocus();
        return;
    }
    // The list is asked directly, so an empty plan is turned away before anything is collected.
    if (oList->GetRowCount() == 0) {
        PlanDlgError(tr("Please add at least one item."));
        return;
    }
    CollectPlanInfo();
    if (!CheckStartTimes()) {
        PlanDlgError(tr("Please enter a valid start time."));
        return;
    }
    CServiceManager* svc = Svc();
    // Stays in place if there is no service, so that case is reported like any failed call.
    int rc = SVC_ERR_SYSTEM_FAILED;
    if (svc) {
        // View plans belong to no wall; scene plans are saved under the wall the dialog was opened
        // for.
        if (m_nPlanKind == 1)
            rc = m_bNewPlan ? svc->ViewPlanAddElement(m_oPlan) : svc->ViewPlanModifyElement(m_oPlan);
        else
            rc = m_bNewPlan ? svc->ScenePlanAddElement(m_lWallId, m_oPlan) : svc->ScenePlanModifyElement(m_lWallId, m_oPlan);
    }
    // On an error the dialog stays open with the input, and OK can be pressed again.
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    accept();
}

void PatrolPlanDlg::on_btnCancel_clicked()
{
    reject();
}
