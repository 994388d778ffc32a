/*
 * Runs the three-step alarm plan wizard over one plan object, m_oPlan. The constructor loads the
 * plan if it has an id, then builds the three pages from it and stacks them so that page index and
 * step number agree. Step buttons, Previous and Next all go through SetStep, which checks the
 * input before it switches pages. OK collects the pages into the plan, confirms that its time
 * template still exists and adds or modifies the plan through the service. When the plan cannot be
 * read the pages are not created, and a null m_pInfo tells the handlers to do nothing.
 */
#include "alarmconfigdialog.h"

#include "alarmconfig_linkaction.h"
#include "alarmconfig_planinfo.h"
#include "alarmconfigsource.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"

#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// One step's button: its object name, which the style selectors and the slot names rely on, and
// the number used in its picture files.
struct StepStyle
{
    const char* name;
    int picture;
};
// Indexed by step number, in the same order as m_pStepBtn and the pages of the stack.
const StepStyle kSteps[] = {{"btnGlobal", 1}, {"btnSrc", 2}, {"btnLink", 3}};

// Step 0 gets a full rule with a selector, the others bare properties: step 1 gives
// "background-image:url(:/pic/wizard/2_active.png);border:none;".
QString ActiveStepStyle(int nStep)
{
    const QString pic = QStringLiteral("background-image:url(:/pic/wizard/%1_active.png);border:none;").arg(kSteps[nStep].picture);
    return nStep == 0 ? QStringLiteral("QPushButton#btnGlobal{%1}").arg(pic) : pic;
}

// The first arg fills both places of %1, the second those of %2. Step 2 thus yields rules for
// btnLink with 3_normal.png, and 3_active.png on hover. The button must keep its object name for
// the selectors to match.
QString IdleStepStyle(int nStep)
{
    const QString name = QLatin1String(kSteps[nStep].name);
    const int pic = kSteps[nStep].picture;
    return QStringLiteral("QPushButton#%1{background-image:url(:/pic/wizard/%2_normal.png);border:none;}"
                          "#%1:hover{background-image:url(:/pic/wizard/%2_active.png);border:none;}")
        .arg(name)
        .arg(pic);
}

} // namespace

AlarmConfigDialog::AlarmConfigDialog(long long lPlanId, QWidget* parent) : DialogEx(parent)
{
    BuildForm();
    TxtRc::SetDefaultBtn(m_pNext);
    m_pNext->setFocus();
    if (lPlanId == -1) {
        m_bAdd = true;
    } else {
        m_bAdd = false;
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->AlarmGetPlan(lPlanId, m_oPlan) : kSvcMissing;
        if (rc != 0) {
            // Without the plan there is nothing to edit: say why and close.
            ShowSvcError(rc);
            // Cancel is left out of this list, so it stays usable.
            for (QPushButton* b : {m_pPrev, m_pNext, m_pOk, m_pStepBtn[0], m_pStepBtn[1], m_pStepBtn[2]})
                b->setEnabled(false);
            // Deferred to the event loop: a reject inside the constructor would come before exec()
            // and not close the dialog it then opens.
            QTimer::singleShot(0, this, &QDialog::reject);
            return;
        }
    }
    // The insert positions 0, 1 and 2 below are the step numbers SetStep passes to the stack.
    m_pInfo = new AlarmConfigLinkInfo(this);
    m_pInfo->SetInfo(m_oPlan);
    m_pStack->insertWidget(0, m_pInfo);
    m_pSource = new AlarmConfigSource(this);
    m_pSource->SetSources(m_oPlan.listRule);
    m_pStack->insertWidget(1, m_pSource);
    m_pAction = new AlarmConfigLinkAction(this);
    m_pAction->SetLinkRules(m_oPlan.listRule);
    m_pStack->insertWidget(2, m_pAction);
    // Tab reads the wizard top down: the steps, the fields of the step
    // shown, then the buttons below them (made before the steps' pages, so
    // they move to the end of the chain, after the last page's fields).
    QWidget* lastField = nullptr;
    // The focus chain is circular, so the walk ends on leaving the page or on coming back to it.
    // The last widget that accepts Tab wins; if there is none, lastField stays null and the first
    // link is skipped.
    for (QWidget* w = m_pAction->nextInFocusChain(); w != m_pAction && m_pAction->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            lastField = w;
    if (lastField)
        setTabOrder(lastField, m_pPrev);
    setTabOrder(m_pPrev, m_pNext);
    setTabOrder(m_pNext, m_pOk);
    setTabOrder(m_pOk, m_pCancel);
    // Comes last because SetStep needs m_pInfo; step 0 itself requires no checks.
    SetStep(0);
}

AlarmConfigDialog::~AlarmConfigDialog() = default;

void AlarmConfigDialog::BuildForm()
{
    setObjectName(QStringLiteral("AlarmConfigDialog"));
    setWindowTitle(tr("Alarm Plan"));
    resize(1200, 698);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 70, 10, 20);
    outer->setSpacing(0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("AlarmCfgFrameTitle"));
    bar->setFixedSize(680, 63);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    // Only marked for translation here; tr() translates them when the labels are made.
    const char* const texts[] = {QT_TR_NOOP("Basic Info"), QT_TR_NOOP("Alarm Source"), QT_TR_NOOP("Trigger Actions")};
    const char* const separators[] = {"label_6", "label_4"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            auto* sep = new QLabel(bar);
            sep->setObjectName(QLatin1String(separators[i - 1]));
            sep->setFixedWidth(1);
            barLayout->addWidget(sep);
        }
        auto* cell = new QFrame(bar);
        cell->setObjectName(QStringLiteral("frame%1").arg(i + 1));
        cell->setFixedHeight(60);
        auto* cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->setSpacing(2);
        m_pStepBtn[i] = new QPushButton(cell);
        m_pStepBtn[i]->setObjectName(QLatin1String(kSteps[i].name));
        m_pStepBtn[i]->setFixedSize(33, 33);
        // Keeps Enter from pressing a step button that has the focus.
        m_pStepBtn[i]->setAutoDefault(false);
        cellLayout->addWidget(m_pStepBtn[i], 0, Qt::AlignHCenter);
        m_pStepLabel[i] = new QLabel(tr(texts[i]), cell);
        m_pStepLabel[i]->setAlignment(Qt::AlignCenter);
        cellLayout->addWidget(m_pStepLabel[i]);
        barLayout->addWidget(cell, 1);
    }
    outer->addWidget(bar, 0, Qt::AlignHCenter);
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(m_pStack, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    bottom->setContentsMargins(40, 0, 40, 0);
    m_pPrev = new QPushButton(tr("Previous"), this);
    m_pPrev->setObjectName(QStringLiteral("btnPrev"));
    m_pNext = new QPushButton(tr("Next"), this);
    m_pNext->setObjectName(QStringLiteral("btnNext"));
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName(QStringLiteral("btnOK"));
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(m_pPrev);
    bottom->addStretch();
    for (QPushButton* b : {m_pNext, m_pOk, m_pCancel})
        bottom->addWidget(b);
    for (QPushButton* b : {m_pPrev, m_pNext, m_pOk, m_pCancel})
        b->setAutoDefault(false);
    outer->addLayout(bottom);
    // Connects the on_..._clicked slots by object name, so it must run after the buttons are named
    // and before the three renames below, which would break the match. Existing connections are
    // not affected by renaming. The pages are created later, so their widgets take no part.
    QMetaObject::connectSlotsByName(this);
    m_pPrev->setObjectName(QStringLiteral("btnStep"));
    m_pNext->setObjectName(QStringLiteral("btnStep"));
    m_pOk->setObjectName(QStringLiteral("btnOk"));
    SetMaximizable(false);
}

// Answers -1 while the stack has no pages.
int AlarmConfigDialog::CurrentStep() const
{
    return m_pStack->currentIndex();
}

// Restyles all three steps each time, so the one active before goes back to idle.
void AlarmConfigDialog::PaintStepBar(int nStep)
{
    for (int i = 0; i < 3; ++i) {
        m_pStepLabel[i]->setStyleSheet(i == nStep ? QStringLiteral("QLabel{color:#FF9933;}") : QStringLiteral("QLabel{color:#000000;}"));
        m_pStepBtn[i]->setStyleSheet(i == nStep ? ActiveStepStyle(i) : IdleStepStyle(i));
    }
}

void AlarmConfigDialog::SetStep(int nStep)
{
    if (!m_pInfo || nStep < 0 || nStep > 2)
        return;
    // Leaving the basic page needs a name and the service's consent to it. This runs for every
    // move to step 1 or 2, also when going back from 2 to 1.
    if (nStep > 0 && (!m_pInfo->CheckInput() || m_pInfo->CheckAlarmNameExit(m_oPlan.lPlanId)))
        return;
    if (nStep == 2 && !CheckAlarmSource()) {
        // Recurses once at most, since step 1 does not check sources. Choosing the third step from
        // the first with no source shows the message and ends on the source page.
        SetStep(1);
        return;
    }
    // Step 0 shows Next, step 1 shows Previous, Next and OK, step 2 shows Previous and OK. A plan
    // can therefore be stored from step 1 without opening the actions page.
    m_pPrev->setVisible(nStep > 0);
    m_pNext->setVisible(nStep < 2);
    m_pOk->setVisible(nStep > 0);
    if (nStep == 1)
        TxtRc::SetDefaultBtn(m_pNext);
    else if (nStep == 2)
        TxtRc::SetDefaultBtn(m_pOk);
    PaintStepBar(nStep);
    m_pStack->setCurrentIndex(nStep);
}

// More than a check: on success it also passes the current sources to the action page, so the link
// rules read later are based on them.
bool AlarmConfigDialog::CheckAlarmSource()
{
    QList<CAlarmSrcBean> sources;
    m_pSource->GetSources(sources);
    if (sources.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please add at least one alarm source."));
        return false;
    }
    m_pAction->SyncSources(sources);
    return true;
}

void AlarmConfigDialog::on_btnGlobal_clicked()
{
    SetStep(0);
}

void AlarmConfigDialog::on_btnSrc_clicked()
{
    SetStep(1);
}

void AlarmConfigDialog::on_btnLink_clicked()
{
    SetStep(2);
}

void AlarmConfigDialog::on_btnPrev_clicked()
{
    SetStep(CurrentStep() - 1);
}

// Index -1 means that no time template is chosen, and the wizard stays on its step with a message.
void AlarmConfigDialog::on_btnNext_clicked()
{
    if (!m_pInfo)
        return;
    if (m_pInfo->GetTemplateIndex() == -1) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("Please select one time template."));
        return;
    }
    SetStep(CurrentStep() + 1);
}

void AlarmConfigDialog::on_btnOK_clicked()
{
    if (!m_pInfo)
        return;
    // Needed even on step 1, where OK may be pressed before the action page has received the
    // latest sources. GetLinkRules below depends on that update.
    if (!CheckAlarmSource()) {
        SetStep(1);
        return;
    }
    m_pInfo->GetInfo(m_oPlan);
    m_pAction->GetLinkRules(m_oPlan.listRule);
    CServiceManager* svc = Svc();
    // Read again at this point because a template may have been deleted while the wizard was open.
    std::list<CPlanTemplateInfo> templates;
    const int rc = svc ? svc->TemplateGetAll(templates) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    const long long templateId = m_oPlan.lTemplateId;
    const bool known = std::any_of(templates.begin(), templates.end(),
                                   [templateId](const CPlanTemplateInfo& t) { return t.lId == templateId; });
    if (!known) {
        // GetInfo has already copied the operator's input into the plan, so SetInfo puts the same
        // values back with only the template reset. The first page is then shown with its template
        // selection cleared.
        m_oPlan.lTemplateId = -1;
        m_pInfo->SetInfo(m_oPlan);
        SetStep(0);
        m_pInfo->ClearTemplate();
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("The time template has been deleted."));
        return;
    }
    // A refused store leaves the dialog open; the next OK collects the pages again.
    const int stored = m_bAdd ? svc->AlarmAddPlan(m_oPlan) : svc->AlarmModifyPlan(m_oPlan.lPlanId, m_oPlan);
    if (stored != 0) {
        ShowSvcError(stored);
        return;
    }
    accept();
}

void AlarmConfigDialog::on_btnCancel_clicked()
{
    reject();
}
