#include "recplan_edit.h"

#include "addholidaydlg.h"
#include "recplantableviewex.h"
#include "recplantimesection.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/custommenu.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kPlanRowHeight = 48;
const int kPlanMaxHolidays = 16;
const char* const kRecPlanEditSource = "UI/recplan_edit";
} // namespace

// ---- PlanModel ---------------------------------------------------------------

PlanModel::PlanModel(QTableView* pView, const PlanRows* pRows, QObject* parent) : ModelEx(pView, parent), m_pRows(pRows)
{
    SetCheckable(false);
}

int PlanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pRows->size();
}

int PlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PlanModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && index.row() < m_pRows->size() && (role == Qt::DisplayRole || role == kTextRole)) {
        const auto& row = m_pRows->at(index.row());
        return index.column() == 0 ? row.first : row.second;
    }
    return ModelEx::data(index, role);
}

bool PlanModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

void PlanModel::Reset()
{
    beginResetModel();
    endResetModel();
}

// ---- RecPlanTemplateRename ---------------------------------------------------

RecPlanTemplateRename::RecPlanTemplateRename(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("RecPlanTemplateRename"));
    resize(410, 179);
    setWindowTitle(tr("Rename Template"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 10, 0);
    m_pEdit = new CustomEdit(this);
    m_pEdit->setObjectName(QStringLiteral("lineEdit"));
    row->addWidget(m_pEdit);
    outer->addLayout(row);
    outer->addStretch();
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("frame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    auto* ok = new CustomMainBtn(bottom);
    ok->setObjectName(QStringLiteral("oOkBtn"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("oCancelBtn"));
    cancel->setText(tr("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addWidget(bottom);
    QMetaObject::connectSlotsByName(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    m_pEdit->SetInputRule(1, 64, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(ok);
}

void RecPlanTemplateRename::SetName(const QString& strName)
{
    m_pEdit->setText(strName);
}

QString RecPlanTemplateRename::GetName() const
{
    return m_pEdit->text();
}

void RecPlanTemplateRename::on_oOkBtn_clicked()
{
    // A template's name must be given: an empty one would show as "Template %1" again.
    if (m_pEdit->text().trimmed().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("The name cannot be empty."));
        return;
    }
    accept();
}

void RecPlanTemplateRename::on_oCancelBtn_clicked()
{
    reject();
}

// ---- RecPlanEdit -------------------------------------------------------------

RecPlanEdit::RecPlanEdit(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RecPlanEdit"));
    resize(695, 507);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setSpacing(5);
    m_pSelect = new CustomMainBtn(this);
    m_pSelect->setObjectName(QStringLiteral("btnSelTemp"));
    m_pSelect->setText(tr("Select"));
    m_pSelect->setMinimumHeight(30);
    m_pEditTemp = new CustomIconBtn(this);
    m_pEditTemp->setObjectName(QStringLiteral("oEditTemp"));
    m_pEditTemp->setText(tr("Edit Template"));
    m_pEditTemp->setMinimumHeight(30);
    m_pEditTemp->setIconSize(QSize(24, 24));
    m_pEditTemp->setCursor(Qt::PointingHandCursor);
    m_pRename = new CustomComBtn(this);
    m_pRename->setObjectName(QStringLiteral("oRenameBtn"));
    m_pRename->setText(tr("Rename"));
    m_pRename->setMinimumHeight(30);
    m_pRename->setIconSize(QSize(24, 24));
    m_pClear = new CustomIconBtn(this);
    m_pClear->setObjectName(QStringLiteral("oClearBtn"));
    m_pClear->setText(tr("Clear"));
    m_pClear->setToolTip(tr("Clear"));
    m_pClear->setFixedHeight(30);
    m_pClear->setCursor(Qt::PointingHandCursor);
    m_pClear->setIconSize(QSize(24, 24));
    for (QWidget* w : {static_cast<QWidget*>(m_pSelect), static_cast<QWidget*>(m_pEditTemp),
                       static_cast<QWidget*>(m_pRename), static_cast<QWidget*>(m_pClear)})
        top->addWidget(w);
    top->addStretch();
    outer->addLayout(top);
    m_pTable = new RecPlanTableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("templateTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    outer->addWidget(m_pTable);
    m_pBottom = new QFrame(this);
    m_pBottom->setObjectName(QStringLiteral("frame"));
    m_pBottom->setFrameShape(QFrame::StyledPanel);
    m_pBottom->setFrameShadow(QFrame::Raised);
    auto* bottom = new QHBoxLayout(m_pBottom);
    bottom->setContentsMargins(0, 5, 0, 5);
    m_pHoliday = new QPushButton(tr("Holiday"), m_pBottom);
    m_pHoliday->setObjectName(QStringLiteral("oAddHolidayBtn"));
    m_pStartPlan = new QCheckBox(tr("Enable Plan"), m_pBottom);
    m_pStartPlan->setObjectName(QStringLiteral("checkStartPlan"));
    m_pSave = new CustomMainBtn(m_pBottom);
    m_pSave->setObjectName(QStringLiteral("oSaveBtn"));
    m_pSave->setText(tr("Save"));
    bottom->addWidget(m_pHoliday);
    bottom->addWidget(m_pStartPlan);
    bottom->addStretch();
    bottom->addWidget(m_pSave);
    outer->addWidget(m_pBottom);

    QMetaObject::connectSlotsByName(this);
    m_pSelect->setObjectName(QStringLiteral("btnPublic"));
    m_pEditTemp->SetIconIds(15, 16, 17);
    m_pClear->SetIconIds(18, 19, 20);
    m_pHoliday->hide();
    m_pStartPlan->hide();
    m_pRename->hide();
    m_pSave->hide();
    m_pEditTemp->show();
    m_pTable->SetResourceVisible(false);
    m_pTable->SetPlan(&m_working.oPlan);
    m_pGroup = new QActionGroup(this);
    m_pGroup->setExclusive(true);
    connect(m_pGroup, &QActionGroup::triggered, this, &RecPlanEdit::OnActionTriggered);
    InitTemplateMenu();
    m_pModel = new PlanModel(m_pTable, &m_rows, this);
    m_pTable->setModel(m_pModel);
    RefreshRows();
    connect(m_pTable, &RecPlanTableViewEx::del_row, this, &RecPlanEdit::OnDelRow);
}

RecPlanEdit::~RecPlanEdit() = default;

QPushButton* RecPlanEdit::SelectButton() const { return m_pSelect; }
QPushButton* RecPlanEdit::HolidayButton() const { return m_pHoliday; }
QPushButton* RecPlanEdit::ClearButton() const { return m_pClear; }
QPushButton* RecPlanEdit::RenameButton() const { return m_pRename; }
QPushButton* RecPlanEdit::SaveButton() const { return m_pSave; }
QPushButton* RecPlanEdit::EditTemplateButton() const { return m_pEditTemp; }

void RecPlanEdit::SetMode(int nMode)
{
    m_nMode = nMode;
    m_pEditTemp->setVisible(nMode != 1);
    m_pStartPlan->setVisible(nMode == 2);
    m_pRename->setVisible(nMode == 1);
    m_pSave->setVisible(nMode != 0);
    m_pTable->SetResourceVisible(nMode == 2);
    if (nMode == 1)
        OnActionTriggered(m_actions[1]);
}

void RecPlanEdit::DropHolidaysUnlessAllowed()
{
    if (!m_bHoliday) {
        m_saved.oPlan.oHolidays.clear();
        m_working.oPlan.oHolidays.clear();
    }
}

void RecPlanEdit::SetPlan(const CPlanBean& oPlan)
{
    m_saved.oPlan = oPlan;
    m_working.oPlan = oPlan;
    DropHolidaysUnlessAllowed();
    m_pTable->SetCurrentRow(-1);
    RefreshRows();
}

void RecPlanEdit::GetPlan(CPlanBean& oPlan) const
{
    oPlan = m_working.oPlan;
}

void RecPlanEdit::SetHolidayEnabled(bool bEnabled)
{
    m_bHoliday = bEnabled;
    if (bEnabled) {
        m_pHoliday->show();
    } else {
        m_working.oPlan.oHolidays.clear();
        m_pHoliday->hide();
    }
}

void RecPlanEdit::UpdateHolidayButton(bool bExtra)
{
    m_pHoliday->setEnabled(bExtra && m_pClear->isEnabled()
                           && m_working.oPlan.oHolidays.size() <= static_cast<size_t>(kPlanMaxHolidays - 1));
}

void RecPlanEdit::SetEditEnabled(bool bEnabled)
{
    m_pSelect->setEnabled(bEnabled);
    m_pClear->setEnabled(bEnabled);
    m_pEditTemp->setEnabled(bEnabled);
    m_pTable->setEnabled(bEnabled);
    m_pTable->GetDayEditor()->SetCopyToEnabled(bEnabled);
    m_pTable->SetEditable(bEnabled);
    UpdateHolidayButton();
}

void RecPlanEdit::ClearPlan()
{
    m_pTable->SetEditable(false);
    SetEditEnabled(false);
    m_saved.oPlan = CPlanBean();
    m_working.oPlan = CPlanBean();
    RefreshRows();
}

void RecPlanEdit::InitTemplateMenu()
{
    for (QAction*& action : m_actions) {
        if (action) {
            m_pGroup->removeAction(action);
            delete action;
        }
        action = nullptr;
    }
    CServiceManager* svc = Svc();
    std::list<long long> ids;
    const int rc = svc ? svc->TempQueryElement(ids) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    auto* menu = new CustomMenu(this);
    for (long long id : ids) {
        CPlanTemplateBean t;
        if (const int code = svc->TempGetElement(id, t)) {
            ShowSvcError(code);
            delete menu;
            return;
        }
        QString label;
        if (id == 2)
            label = tr("Work Day");
        else if (id == 1)
            label = tr("All Day");
        else if (!t.strName.empty())
            label = QString::fromStdString(t.strName);
        else
            label = tr("Template %1").arg(id - 2);
        if (static_cast<unsigned long long>(t.lId) > 19) {
            SYS_LOG_AT(LOG_LEVEL_INVALID, kRecPlanEditSource, __LINE__, QStringLiteral("Invalid template id: %1").arg(t.lId));
            continue;
        }
        auto* action = new QAction(label, m_pGroup);
        action->setCheckable(true);
        m_actions[t.lId] = action;
        menu->addAction(action);
    }
    if (QMenu* old = m_pSelect->menu())
        old->deleteLater();
    m_pSelect->setMenu(menu);
}

void RecPlanEdit::OnActionTriggered(QAction* pAction)
{
    int slot = -1;
    for (int i = 0; i < kSlots; ++i)
        if (pAction && m_actions[i] == pAction)
            slot = i;
    if (slot < 0)
        return;
    if (m_nMode == 1) {
        if (m_working != m_saved
            && MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("The recording schedule has been changed. Save the settings?")) == 1)
            on_oSaveBtn_clicked();
        m_pSelect->setText(pAction->text());
    }
    m_nCurId = slot;
    LoadTemplate(slot);
}

void RecPlanEdit::SetTemplateControls(bool bEnabled)
{
    m_pSave->setEnabled(bEnabled);
    m_pClear->setEnabled(bEnabled);
    m_pRename->setEnabled(bEnabled);
    m_pTable->setEnabled(bEnabled);
    m_pTable->GetDayEditor()->SetCopyToEnabled(bEnabled);
    m_pTable->SetEditable(bEnabled);
}

void RecPlanEdit::LoadTemplate(int nId)
{
    CServiceManager* svc = Svc();
    CPlanTemplateBean t;
    const int rc = svc ? svc->TempGetElement(nId, t) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    m_saved.lId = m_working.lId = t.lId;
    m_saved.strName = m_working.strName = t.strName;
    m_saved.oPlan = m_working.oPlan = t.oPlan;
    DropHolidaysUnlessAllowed();
    RefreshRows();
    const bool fixed = m_nMode == 1 && (nId == 1 || nId == 2);
    SetTemplateControls(!fixed);
    UpdateHolidayButton(!fixed);
    m_pModel->Reset();
}

void RecPlanEdit::RefreshRows()
{
    m_rows.clear();
    for (int r = 0; r < 8; ++r)
        m_rows.append({RecPlanTableViewEx::GetDayName(r), QString()});
    int index = 0;
    for (CExPlanBean& ex : m_working.oPlan.oHolidays) {
        ex.nIndex = ++index;
        m_rows.append({QString::fromStdString(ex.strDate), QString()});
    }
    if (m_pModel)
        m_pModel->Reset();
    AdjustRowHeights();
    QStringList copyTo{tr("All")};
    for (const auto& row : qAsConst(m_rows))
        copyTo << row.first;
    m_pTable->GetDayEditor()->SetCopyToItems(copyTo);
    UpdateHolidayButton();
}

void RecPlanEdit::AdjustRowHeights()
{
    for (int r = 0; r < m_rows.size(); ++r)
        m_pTable->setRowHeight(r, kPlanRowHeight);
    m_pTable->GetDayEditor()->hide();
    m_pTable->SetCurrentRow(-1);
}

void RecPlanEdit::SetResourceNames(const QStringList& listNames)
{
    m_pTable->GetDayEditor()->SetResourceItems(listNames);
}

void RecPlanEdit::SetPlanEnabled(bool bEnabled)
{
    m_pStartPlan->setChecked(bEnabled);
}

bool RecPlanEdit::IsPlanEnabled() const
{
    return m_pStartPlan->isChecked();
}

bool RecPlanEdit::CheckPlan()
{
    if (m_nMode != 2)
        return true;
    bool result = true;
    m_pTable->checkCombox(result);
    return result;
}

void RecPlanEdit::on_oAddHolidayBtn_clicked()
{
    AddHolidayDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CExPlanBean ex;
    ex.nIndex = static_cast<int>(m_working.oPlan.oHolidays.size());
    ex.strDate = dlg.GetDate().toStdString();
    auto& holidays = m_working.oPlan.oHolidays;
    auto it = holidays.begin();
    while (it != holidays.end() && it->strDate < ex.strDate)
        ++it;
    if (it != holidays.end() && it->strDate == ex.strDate) {
        ShowNotice(MSG_KIND_INFO, tr("The date already exists."));
        return;
    }
    holidays.insert(it, ex);
    RefreshRows();
}

void RecPlanEdit::on_oRenameBtn_clicked()
{
    RecPlanTemplateRename dlg(this);
    dlg.SetName(m_pSelect->text());
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString name = dlg.GetName();
    m_pSelect->setText(name);
    if (QAction* action = TemplateAction(m_nCurId))
        action->setText(name);
    m_working.strName = name.toStdString();
}

void RecPlanEdit::on_oClearBtn_clicked()
{
    m_working.oPlan = CPlanBean();
    RefreshRows();
}

void RecPlanEdit::OnDelRow()
{
    RefreshRows();
}

void RecPlanEdit::on_oEditTemp_clicked()
{
    {
        TemplateDlg dlg(this);
        dlg.exec();
    }
    InitTemplateMenu();
}

void RecPlanEdit::on_oSaveBtn_clicked()
{
    bool ok = false;
    emit click_ok(ok);
    if (ok && m_nMode != 2)
        m_saved = m_working;
}

void RecPlanEdit::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pSave->isVisibleTo(this))
        TxtRc::SetDefaultBtn(m_pSave);
}

// ---- TemplateDlg -------------------------------------------------------------

TemplateDlg::TemplateDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("TemplateDlg"));
    resize(672, 570);
    setMinimumWidth(1100);
    setWindowTitle(tr("Template Info"));
    auto* outer = new QVBoxLayout(this);
    // The title bar lies over the top 30 pixels.
    outer->setContentsMargins(11, 41, 11, 11);
    outer->addStretch();
    m_pEdit = new RecPlanEdit(this);
    m_pEdit->setObjectName(QStringLiteral("widget"));
    m_pEdit->setFixedHeight(500);
    outer->addWidget(m_pEdit);
    outer->addStretch();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_pEdit, &RecPlanEdit::click_ok, this, &TemplateDlg::OnClickOk, Qt::DirectConnection);
    m_pEdit->SetMode(1);
}

void TemplateDlg::OnClickOk(bool& bResult)
{
    CServiceManager* svc = Svc();
    CPlanTemplateBean t = m_pEdit->Working();
    const int rc = svc ? svc->TempModifyElement(t) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        bResult = false;
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("Configuration succeeded"));
    bResult = true;
}
