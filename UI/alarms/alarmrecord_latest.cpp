/*
 * Shows the alarms the service pushes in a table that can be filtered and acknowledged, with a
 * button for the alarm sound. A pushed alarm goes into m_pFeed; its refreshDue signal leads back
 * to Refresh, and its refreshed signal makes the model reread the shown list. Model and delegate
 * are given the address of that list, so the feed has to outlive the model's use of it. The filter
 * slots write levelSet and typeSet in the model and then refresh it. The sound button writes to
 * the service and follows the state that OnNotify reports.
 */
#include "alarmrecord_latest.h"

#include "alarmconfig_subtype.h"
#include "alarmfeed.h"
#include "alarmlogic.h"
#include "alarmrecord_confirmdlg.h"
#include "alarmrecord_level.h"
#include "alarmrecord_model.h"
#include "alarmrecordform.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/repolish.h"

#include "SvcConfigIds.h"
#include "SvcEvents.h"

#include <memory>

#include <QtGui/QFontMetrics>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
} // namespace

AlarmRecordLatest::AlarmRecordLatest(QWidget* parent) : QWidget(parent)
{
    AlarmLogic::RegisterMetaTypes();
    BuildForm();

    m_pFeed = new AlarmFeed(kMaxAlarms, this);
    // The model gets no parent, so this class owns it and the destructor deletes it.
    m_pModel = new ALarmRecordModelEx(m_pView, &m_pFeed->Shown(), nullptr);
    m_pModel->sort(ALarmRecordModelEx::ColTime, Qt::DescendingOrder);
    m_pView->setModel(m_pModel);
    m_pDelegate = new AlarmDelegate(m_pView, &m_pFeed->Shown(), this);
    m_pView->setItemDelegate(m_pDelegate);

    // The six widths go to columns 0 to 5. Columns 1 and 4 are set to stretch further down, so for
    // them the width comes from the space left over.
    const int widths[] = {25, 150, 300, 200, 150, 150};
    for (int c = 0; c < 6; ++c)
        m_pView->setColumnWidth(c, widths[c]);
    m_pView->setColumnHidden(ALarmRecordModelEx::ColRemarks, true);
    QHeaderView* header = m_pView->horizontalHeader();
    // The type is read whole ("Motion Detection Started"): it keeps its
    // width when the page narrows, the others share what is left.
    for (int c : {1, 4, 6})
        header->setSectionResizeMode(c, QHeaderView::Stretch);
    m_pView->verticalHeader()->setDefaultSectionSize(36);
    connect(m_pModel, &QAbstractItemModel::modelReset, this,
            [this] { FitColumnsToContent(m_pView, {ALarmRecordModelEx::ColSource, ALarmRecordModelEx::ColType}); });

    m_pTypeDlg = new AlarmConfigSubType(true, this);
    m_pTypeDlg->SelectAllTypes();
    m_pTypeEdit->setText(tr("All"));

    // A refresh takes two hops: refreshDue reaches the feed's Refresh through OnRefreshAllDelay,
    // and refreshed then tells the model. showEvent enters the same chain without waiting for
    // refreshDue.
    connect(m_pFeed, &AlarmFeed::refreshDue, this, &AlarmRecordLatest::OnRefreshAllDelay);
    connect(m_pFeed, &AlarmFeed::refreshed, m_pModel, &ModelEx::RefreshAll);
    m_nHeaderColumn = 1;

    // Needs the model to exist, because OnSelectLevelAll ends in OnSelectLevel, which writes
    // levelSet there. It makes the buttons and the set agree from the start.
    m_pSelectAll->SetChecked(true);
    OnSelectLevelAll();

    connect(m_pSoundBtn, &QPushButton::clicked, this, &AlarmRecordLatest::OnClickAlarmSound);
    connect(this, &AlarmRecordLatest::alarmSound_changed, this, &AlarmRecordLatest::UpdateAlarmSound);
    connect(m_pView, &AlarmRecordViewEx::getAlarmInfoSignal, this, &AlarmRecordLatest::OnGetAlarmInfoSlot);
    connect(m_pView, &AlarmRecordViewEx::pressAlarmInfo, this, &AlarmRecordLatest::OnPressAlarmInfoSlot);
    connect(m_pView, &AlarmRecordViewEx::openPreviewSig, m_pModel, &ALarmRecordModelEx::openPreviewSlot);
    // Header and model keep each other in step: a press on column 0 reaches ToggleAllChecked
    // through onLateViewHeaderClicked, and the model reports the outcome back here.
    connect(m_pModel, &ModelEx::AllCheckedChanged, m_pView->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(m_pView, &AlarmRecordViewEx::hideViewSig, m_pModel, &ALarmRecordModelEx::hideViewSlot);
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &AlarmRecordLatest::latestConfirmBtn_slot);
    connect(header, &QHeaderView::sectionPressed, this, &AlarmRecordLatest::onLateViewHeaderClicked);
    connect(m_pView, &QAbstractItemView::doubleClicked, this, &AlarmRecordLatest::doubleClickedLatest_slot);
    connect(m_pView, &QAbstractItemView::entered, this, &AlarmRecordLatest::mouseEnterLatestTableView);
    connect(m_pTypeBtn, &QPushButton::clicked, this, &AlarmRecordLatest::slotAlarmType);

    // Without a service, param keeps the values it was constructed with, and the first sound state
    // comes from those.
    CAlarmParam param;
    if (CServiceManager* svc = Svc()) {
        SvcCodeNotShown(svc->AlarmSoundAttachEvent(this), SvcWhy::Teardown);
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_ALARM, &param), SvcWhy::Unasked);
    }
    ServiceEvents::ConnectAlarms(this, &AlarmRecordLatest::OnAlarmReport);
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &AlarmRecordLatest::OnReportEvent);
    m_bSound = param.nSoundOn != 0;
    UpdateAlarmSound();

    m_pLinkFrame->hide();
    m_pDivider->hide();
    m_pLevelSpacer->hide();
}

AlarmRecordLatest::~AlarmRecordLatest()
{
    // No callback may arrive once the members start going.
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AlarmSoundDetachEvent(this), SvcWhy::Teardown);
    // The view lets go of the model before it is deleted. The model goes now rather than later
    // because it points into a list of m_pFeed, a child object that the base destructor deletes
    // after this body.
    m_pView->setModel(nullptr);
    delete m_pModel;
}

// Builds the filter bar, the tool bar and the table row from top to bottom. The connections made
// here wait for a click, so none of their slots runs before the constructor has created the model.
void AlarmRecordLatest::BuildForm()
{
    setObjectName(QStringLiteral("AlarmRecordLatest"));
    resize(838, 628);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    // Filter bar.
    auto* filter = new QFrame(this);
    auto* filterOuter = new QHBoxLayout(filter);
    filterOuter->setObjectName(QStringLiteral("horizontalLayout_7"));
    filterOuter->setSpacing(15);
    filterOuter->setContentsMargins(30, 15, 10, 10);
    auto* filterRow = new QHBoxLayout;
    filterRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    auto* typeLabel = new QLabel(tr("Alarm Type"), filter);
    typeLabel->setObjectName(QStringLiteral("label_mainType"));
    filterRow->addWidget(typeLabel);
    filterRow->addSpacing(10);
    auto* typeRow = new QHBoxLayout;
    typeRow->setObjectName(QStringLiteral("horizontalLayout_15"));
    typeRow->setSpacing(0);
    m_pTypeEdit = new CustomEdit(filter);
    m_pTypeEdit->setObjectName(QStringLiteral("alarmSubTypeEdit"));
    m_pTypeEdit->setFixedWidth(193);
    m_pTypeEdit->setReadOnly(true);
    typeRow->addWidget(m_pTypeEdit);
    m_pTypeBtn = new QPushButton(filter);
    m_pTypeBtn->setObjectName(QStringLiteral("btnAlarmType"));
    typeRow->addWidget(m_pTypeBtn);
    filterRow->addLayout(typeRow);
    filterRow->addSpacing(30);
    auto* levelLabel = new QLabel(tr("Alarm Level Filter"), filter);
    levelLabel->setObjectName(QStringLiteral("label"));
    filterRow->addWidget(levelLabel);
    m_pLevelSpacer = new QWidget(filter);
    m_pLevelSpacer->setObjectName(QStringLiteral("oAlarmLevelSpacer"));
    filterRow->addWidget(m_pLevelSpacer);
    auto* levels = new QHBoxLayout;
    levels->setObjectName(QStringLiteral("oAlarmLevelLayout"));
    levels->setSpacing(10);
    m_pSelectAll = new CustomCheck(filter);
    m_pSelectAll->SetText(tr("Select All"));
    connect(m_pSelectAll, QOverload<>::of(&CustomCheck::clicked), this, &AlarmRecordLatest::OnSelectLevelAll);
    levels->addWidget(m_pSelectAll);
    // A button's position in m_listLevelBtn is its level number, and OnSelectLevel relies on that,
    // so the buttons have to be appended in level order.
    for (int level = 0; level < 5; ++level) {
        QPushButton* btn = AlarmRecordLevel::MakeLevelButton(filter, level);
        connect(btn, &QPushButton::clicked, this, &AlarmRecordLatest::OnSelectLevel);
        levels->addWidget(btn);
        m_listLevelBtn << btn;
    }
    filterRow->addLayout(levels);
    filterRow->addStretch();
    filterOuter->addLayout(filterRow);
    column->addWidget(filter);

    // Tool bar.
    auto* tools = new QFrame(this);
    tools->setFrameShape(QFrame::NoFrame);
    auto* toolsOuter = new QHBoxLayout(tools);
    toolsOuter->setObjectName(QStringLiteral("horizontalLayout_6"));
    toolsOuter->setSpacing(6);
    toolsOuter->setContentsMargins(10, 0, 0, 0);
    auto* toolsRow = new QHBoxLayout;
    toolsRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    m_pConfirmBtn = new CustomIconBtn(tools);
    m_pConfirmBtn->setObjectName(QStringLiteral("latestConfirmBTN"));
    m_pConfirmBtn->setIconSize(QSize(24, 24));
    m_pConfirmBtn->setText(tr("Acknowledge"));
    toolsRow->addWidget(m_pConfirmBtn);
    m_pSoundBtn = new CustomTranPicBtn(tools);
    m_pSoundBtn->setObjectName(QStringLiteral("btnAlarmSound"));
    m_pSoundBtn->setFixedSize(24, 24);
    m_pSoundBtn->setToolTip(tr("Alarm Sound"));
    toolsRow->addWidget(m_pSoundBtn);
    toolsRow->addStretch();
    toolsOuter->addLayout(toolsRow);
    column->addWidget(tools);

    // Table row, with the frame of the linked pictures (kept hidden).
    auto* tableRow = new QHBoxLayout;
    tableRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    tableRow->setSpacing(0);
    auto* tableFrame = new QFrame(this);
    tableFrame->setObjectName(QStringLiteral("frame"));
    auto* tableLayout = new QHBoxLayout(tableFrame);
    tableLayout->setObjectName(QStringLiteral("horizontalLayout"));
    tableLayout->setSpacing(0);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new AlarmRecordViewEx(tableFrame);
    m_pView->setObjectName(QStringLiteral("latestTableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    tableLayout->addWidget(m_pView);
    m_pDivider = new QPushButton(tableFrame);
    m_pDivider->setObjectName(QStringLiteral("btnDivider"));
    m_pDivider->setCheckable(true);
    m_pDivider->setFixedWidth(10);
    tableLayout->addWidget(m_pDivider);
    m_pLinkFrame = new QFrame(tableFrame);
    m_pLinkFrame->setObjectName(QStringLiteral("frmLink"));
    m_pLinkFrame->setFixedWidth(350);
    auto* linkLayout = new QHBoxLayout(m_pLinkFrame);
    linkLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    linkLayout->setSpacing(1);
    linkLayout->setContentsMargins(1, 1, 1, 1);
    tableLayout->addWidget(m_pLinkFrame);
    tableRow->addWidget(tableFrame);
    column->addLayout(tableRow, 1);
    setWindowTitle(QString());
    // Connects on_btnDivider_clicked to the child named btnDivider. Names are matched as they
    // stand at this moment, so the call has to come after the first naming and before the renaming
    // below; a connection once made survives the new name.
    QMetaObject::connectSlotsByName(this);

    m_pConfirmBtn->SetIconIds(505, 506, 507);
    m_pTypeBtn->setObjectName(QStringLiteral("BtnAlarmType"));
    m_pDivider->setObjectName(QStringLiteral("btnRightPanelCtrlLight"));
    filter->setObjectName(QStringLiteral("PanelBackgroud1"));
    tools->setObjectName(QStringLiteral("OptUpPanelBKG"));
    // Renamed after the skin may already have styled them.
    for (QWidget* w : {static_cast<QWidget*>(m_pTypeBtn), static_cast<QWidget*>(m_pDivider), static_cast<QWidget*>(filter),
                       static_cast<QWidget*>(tools)})
        Repolish(w);
}


// Touches no widget, since it runs outside the GUI thread: it stores the atomic flag and emits.
// The connection to UpdateAlarmSound is automatic, so Qt queues that slot to the widget's own
// thread. A null pointer leaves the state as it was.
void AlarmRecordLatest::OnNotify(int* pState)
{
    if (!pState)
        return;
    m_bSound = *pState != 0;
    emit alarmSound_changed();
}

// The current visibility goes along with each alarm. What arrives while the page is hidden is
// brought into the table by showEvent.
void AlarmRecordLatest::OnAlarmReport(const CAlarmBean& oAlarm)
{
    m_pFeed->Arrive(oAlarm, isVisible());
}

void AlarmRecordLatest::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED)
        UpdateAlarmSound();
}

void AlarmRecordLatest::OnRefreshAllDelay()
{
    m_pFeed->Refresh();
}

const QList<CAlarmBean>& AlarmRecordLatest::PendingList() const
{
    return m_pFeed->Pending();
}

const QList<CAlarmBean>& AlarmRecordLatest::DisplayedList() const
{
    return m_pFeed->Shown();
}

bool AlarmRecordLatest::IsRefreshPending() const
{
    return m_pFeed->IsRefreshPending();
}

void AlarmRecordLatest::showEvent(QShowEvent* event)
{
    OnRefreshAllDelay();
    QWidget::showEvent(event);
}

// Empties the feed first, so the refreshes that follow work on empty lists. The levels are all
// selected again, while the type filter is left as it was. Acknowledge is enabled only if the
// permission query answers exactly 1; a missing service or another answer disables it.
void AlarmRecordLatest::ResetList()
{
    m_pFeed->Clear();
    m_pSelectAll->SetChecked(true);
    OnSelectLevelAll();
    CServiceManager* svc = Svc();
    m_pConfirmBtn->setEnabled(svc && svc->SessionQueryUserPermission(USER_PERM_ALARM_ACK) == 1);
    m_pModel->ClearChecked();
    m_pModel->RefreshAll();
    emit ResetCtrlSignal();
}

// ---- Filters

void AlarmRecordLatest::OnSelectLevel()
{
    // Rebuilds the set from the buttons instead of changing one level, so it serves a single click
    // and Select All alike. With only buttons 0 and 3 checked, the set becomes {0, 3} and Select
    // All is unticked; with none checked the set is empty.
    m_pModel->levelSet.clear();
    bool all = true;
    for (int level = 0; level < m_listLevelBtn.size(); ++level) {
        if (m_listLevelBtn.at(level)->isChecked())
            m_pModel->levelSet.insert(level);
        else
            all = false;
    }
    m_pSelectAll->SetChecked(all);
    m_pModel->RefreshAll();
}

// setChecked on a button emits toggled but not clicked, so OnSelectLevel does not run once per
// button. The single call at the end updates the set and refreshes the model.
void AlarmRecordLatest::OnSelectLevelAll()
{
    const bool on = m_pSelectAll->IsChecked();
    for (QPushButton* btn : qAsConst(m_listLevelBtn))
        btn->setChecked(on);
    OnSelectLevel();
}

// On cancel the function leaves before anything is changed, so the text, m_listSelectedTypes and
// typeSet keep matching each other.
void AlarmRecordLatest::slotAlarmType()
{
    m_pTypeDlg->RestoreSelection(m_pTypeDlg->GetMainType());
    if (m_pTypeDlg->exec() != QDialog::Accepted)
        return;
    const QList<qint64> chosen = m_pTypeDlg->GetSelectedTypes();
    m_listSelectedTypes.clear();
    m_pTypeEdit->clear();
    m_pTypeEdit->setText(AlarmLogic::TypeFilterText(chosen, m_pTypeDlg->GetAllTypeCount()));
    m_pTypeEdit->setCursorPosition(0);
    m_listSelectedTypes = chosen;
    // Each type is narrowed from qint64 for the set, so a type number has to fit an int.
    m_pModel->typeSet.clear();
    for (qint64 type : chosen)
        m_pModel->typeSet.insert(static_cast<int>(type));
    m_pModel->RefreshAll();
}

// ---- Acknowledgement

bool AlarmRecordLatest::Acknowledge(const std::list<long long>& listId)
{
    AlarmRecordConfirmDlg dlg(nullptr);
    dlg.SetAlarmIds(listId);
    return dlg.exec() == QDialog::Accepted;
}

void AlarmRecordLatest::latestConfirmBtn_slot()
{
    const QList<qint64>& checked = m_pModel->Checked();
    if (checked.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one record."));
        return;
    }
    // Checked hands out a reference, and the dialog runs its own event loop in which the model's
    // list may change. The ids are therefore copied before it opens.
    const std::list<long long> ids(checked.begin(), checked.end());
    if (Acknowledge(ids))
        removeData_slot();
}

// This path asks for the permission itself, because the disabled state of the Acknowledge button
// does not cover the table. The row serves directly as the index into the shown list, so a row
// past its end is refused first.
void AlarmRecordLatest::doubleClickedLatest_slot(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_pFeed->Shown().size())
        return;
    CServiceManager* svc = Svc();
    if (!svc || svc->SessionQueryUserPermission(USER_PERM_ALARM_ACK) != 1) {
        ShowNotice(MSG_KIND_INFO, tr("You do not have permission for this operation."));
        return;
    }
    if (Acknowledge({m_pFeed->Shown().at(index.row()).lAlarmId}))
        removeData_slot();
}

// The ids to remove are read from the checked list, so that list may be cleared only after
// RemoveIds has used it. Only the pending list is edited here; the shown list is left to Refresh.
void AlarmRecordLatest::removeData_slot()
{
    AlarmLogic::RemoveIds(m_pFeed->Pending(), m_pModel->Checked());
    m_pModel->ClearChecked();
    m_pFeed->Refresh();
}

// A press on column 0 toggles the ticks of the rows; a press on another column is only remembered.
void AlarmRecordLatest::onLateViewHeaderClicked(int nColumn)
{
    m_nHeaderColumn = nColumn;
    if (nColumn == 0)
        m_pModel->ToggleAllChecked();
}

// ---- Alarm sound

void AlarmRecordLatest::UpdateAlarmSound()
{
    m_pSoundBtn->setStyleSheet(StyleSheet::GetInstance()->GetStyle(m_bSound.load() ? STYLE_SOUND_ON_BUTTON : STYLE_SOUND_OFF_BUTTON));
}

// Reads the alarm record, changes one field and writes it back, so the other settings in it
// survive. With the sound on, nSoundOn is written as 0. m_bSound itself is not changed here.
void AlarmRecordLatest::OnClickAlarmSound()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Only a record read whole is written back; the button follows the
    // service's report of what was stored.
    CAlarmParam param;
    int rc = svc->GetSysConfig(SYS_CFG_ALARM, &param);
    if (rc == 0) {
        param.nSoundOn = m_bSound.load() ? 0 : 1;
        rc = svc->SetSysConfig(SYS_CFG_ALARM, &param);
    }
    if (rc != 0)
        ShowSvcError(rc);
}

// ---- The rest of the table

void AlarmRecordLatest::mouseEnterLatestTableView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

// Qt has already flipped the checkable divider when this runs, so its state is set outright:
// checked means the link frame is now hidden. If the frame was visible, shown is true, the frame
// goes away and the divider ends up checked.
void AlarmRecordLatest::on_btnDivider_clicked()
{
    const bool shown = m_pLinkFrame->isVisible();
    m_pLinkFrame->setVisible(!shown);
    m_pDivider->setChecked(shown);
}

void AlarmRecordLatest::OnGetAlarmInfoSlot(int nRow)
{
    m_nAlarmInfoRow = nRow;
    emit getAlarmInfoSignal(nRow);
}

void AlarmRecordLatest::OnPressAlarmInfoSlot(int nRow)
{
    if (nRow != m_nAlarmInfoRow)
        m_nAlarmInfoRow = nRow;
}
