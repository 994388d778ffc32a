/*
 * Runs two visitor dialogs: a two-step wizard that takes personal details and then an access
 * permission, and a window that shows one visitor and signs them out by deleting the person
 * record. In the wizard both step forms exist from the start, and the step slots swap which one is
 * visible along with the buttons that belong to it. OK then writes the person first and the
 * permission second, because the permission needs the person's id. If the second write fails for a
 * new visitor, the id is kept in m_nAddedPersonId so that the next OK completes that record. Both
 * dialogs close with accept only when their slot sees result 0, and otherwise stay open.
 */
#include "access/accessctrl_visitorappoint.h"
#include "core/form_parts.h"

#include "access/accessctrl_visitorbasicinfo.h"
#include "access/accessctrl_visitorpermission.h"
#include "core/svc.h"
#include "core/txt_rc.h"

#include <QtWidgets/QFrame>

#include <cstring>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const char* const kCurrentStep = "QLabel{color:#FF9933;}";
// The other step in the skin's own text colour: black would vanish on the dark skin.
const char* const kOtherStep = "";

// Auto-default is switched off because a QDialog would otherwise let Enter press whichever push
// button has focus; the step slots name the default button themselves.
QPushButton* Button(QWidget* parent, const char* szName, const QString& strText)
{
    auto* b = Named<QPushButton>(szName, strText, parent);
    b->setAutoDefault(false);
    return b;
}
} // namespace

// ---- AccessCtrlVisitorAppointDetail

AccessCtrlVisitorAppointDetail::AccessCtrlVisitorAppointDetail(QWidget* parent) : DialogEx(parent)
{
    // Has to come first: the calls after it dereference the widgets made here, and InitStyle looks
    // up a frame by the name given here.
    BuildForm();
    setWindowTitle(tr("Sign In"));
    btnBaiscInfo->setCheckable(true);
    btnPer->setCheckable(true);
    InitStyle();
    // Opens on the first step, as Previous returns to it.
    OnPreBtnClicked();
    InitConnect();
}

AccessCtrlVisitorAppointDetail::~AccessCtrlVisitorAppointDetail() = default;

void AccessCtrlVisitorAppointDetail::BuildForm()
{
    setObjectName(QStringLiteral("AccessCtrlVisitorAppointDetail"));
    setFixedSize(1000, 700);
    auto* column = Boxes::V(this, 10, QMargins(10, 10, 10, 10), "verticalLayout_3");
    column->addSpacing(30);

    // The step bar.
    auto* stepRow = new QHBoxLayout;
    stepRow->addStretch();
    auto* frameTop = Named<QFrame>("frameTop", this);
    frameTop->setFixedSize(682, 63);
    auto* steps = Boxes::H(frameTop, 0, QMargins(0, 0, 0, 0));
    // Builds one step, a numbered circle above its caption, and hands both widgets back through
    // the reference parameters so they land in the members. The number comes from the button name:
    // "btnPer" gives 2, any other name gives 1.
    auto stepBlock = [frameTop](const char* szFrame, int nWidth, const char* szBtn, const char* szLabel, const QString& strText,
                                QPushButton*& pBtn, QLabel*& pLabel) {
        auto* block = Named<QFrame>(szFrame, frameTop);
        block->setFixedWidth(nWidth);
        auto* v = Boxes::V(block, 4, QMargins(0, 0, 0, 0));
        pBtn = Button(block, szBtn, QString());
        // The step's number inside its circle.
        pBtn->setText(QString::number(std::strcmp(szBtn, "btnPer") == 0 ? 2 : 1));
        pBtn->setFixedSize(33, 33);
        v->addWidget(pBtn, 0, Qt::AlignHCenter);
        pLabel = Named<QLabel>(szLabel, strText, block);
        pLabel->setAlignment(Qt::AlignCenter);
        v->addWidget(pLabel);
        return block;
    };
    // The row has no spacing or margins, so the widths simply add up: 338 + 1 + 320 = 659 of the
    // frame's 682, which leaves 23 for the expanding label at the right end.
    steps->addWidget(stepBlock("frameBasic", 338, "btnBaiscInfo", "labelBasicInfo", tr("Complete Basic Info"), btnBaiscInfo, labelBasicInfo));
    auto* center = Named<QLabel>("label_center", frameTop);
    center->setFixedWidth(1);
    steps->addWidget(center);
    steps->addWidget(stepBlock("framePremission", 320, "btnPer", "labelPer", tr("Assign Access Permission"), btnPer, labelPer));
    auto* right = Named<QLabel>("label_right", frameTop);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    steps->addWidget(right);
    stepRow->addWidget(frameTop);
    stepRow->addStretch();
    column->addLayout(stepRow);

    // The two forms, one shown at a time.
    auto* formRow = new QHBoxLayout;
    formRow->addStretch();
    // Both forms share one row between two stretches. A hidden widget takes no room in a layout,
    // so the visible form is centred on its own.
    wdt_visitorBasicInfo = Named<AccessCtrlVisitorBasicInfo>("wdt_visitorBasicInfo", this);
    formRow->addWidget(wdt_visitorBasicInfo);
    wdt_visitorPermission = Named<AccessCtrlVisitorPermissionInfo>("wdt_visitorPermission", this);
    wdt_visitorPermission->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    formRow->addWidget(wdt_visitorPermission);
    formRow->addStretch();
    // Stretch factor 1 gives the spare height to the forms, keeping the step bar and the buttons
    // at their own height.
    column->addLayout(formRow, 1);

    auto* bottom = Named<QFrame>("frame_bottom", this);
    auto* buttons = Boxes::H(bottom, 10, QMargins(20, 0, 10, 0));
    btn_reset = Button(bottom, "btn_reset", tr("Reset"));
    buttons->addWidget(btn_reset);
    buttons->addStretch();
    btn_pre = Button(bottom, "btn_pre", tr("Previous"));
    btn_next = Button(bottom, "btn_next", tr("Next"));
    btn_Ok = Button(bottom, "btn_Ok", tr("OK"));
    btn_Cancel = Button(bottom, "btn_Cancel", tr("Cancel"));
    for (QPushButton* b : {btn_pre, btn_next, btn_Ok, btn_Cancel})
        buttons->addWidget(b);
    column->addWidget(bottom);
}

// Replaces the object names given in BuildForm, which style sheet selectors and findChild go by.
// After this the old names no longer find these widgets, and "btnStep" stands for two buttons, so
// code should use the members instead.
void AccessCtrlVisitorAppointDetail::InitStyle()
{
    btn_Cancel->setObjectName(QStringLiteral("btnCancel"));
    btn_pre->setObjectName(QStringLiteral("btnStep"));
    btn_next->setObjectName(QStringLiteral("btnStep"));
    btn_Ok->setObjectName(QStringLiteral("btnOk"));
    btnBaiscInfo->setObjectName(QStringLiteral("BtnFirstStep"));
    btnPer->setObjectName(QStringLiteral("BtnSecondStep"));
    if (QFrame* top = findChild<QFrame*>(QStringLiteral("frameTop")))
        top->setObjectName(QStringLiteral("frameTwoStep"));
    btn_reset->setObjectName(QStringLiteral("btnFour"));
}

// The step circles share the slots of Previous and Next, so jumping to the second step by its
// circle goes through the same input check as Next.
void AccessCtrlVisitorAppointDetail::InitConnect()
{
    connect(btnBaiscInfo, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnPreBtnClicked);
    connect(btnPer, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnNextBtnClicked);
    connect(btn_pre, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnPreBtnClicked);
    connect(btn_next, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnNextBtnClicked);
    connect(btn_Cancel, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnCancelBtnClicked);
    connect(btn_Ok, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnBtnOkClicked);
    connect(btn_reset, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnRestData);
}

// The two circles are checkable but not in an exclusive group, so each style method sets both
// states explicitly.
void AccessCtrlVisitorAppointDetail::SetFirstStepStyle()
{
    btnBaiscInfo->setChecked(true);
    btnPer->setChecked(false);
    labelBasicInfo->setStyleSheet(QLatin1String(kCurrentStep));
    labelPer->setStyleSheet(QLatin1String(kOtherStep));
}

void AccessCtrlVisitorAppointDetail::SetSecondStepStyle()
{
    btnBaiscInfo->setChecked(false);
    btnPer->setChecked(true);
    labelBasicInfo->setStyleSheet(QLatin1String(kOtherStep));
    labelPer->setStyleSheet(QLatin1String(kCurrentStep));
}

void AccessCtrlVisitorAppointDetail::SetShowType(int type)
{
    wdt_visitorBasicInfo->SetShowType(type);
}

// The id carried by the person matters later: when the basic form reports a nonzero id, OK
// modifies that person instead of adding one.
void AccessCtrlVisitorAppointDetail::SetVisitorInfo(const CAcsPersonInfo& person, const CAcsPersonPermissionInfo& permission)
{
    wdt_visitorBasicInfo->SetPersonInfo(person);
    wdt_visitorPermission->SetPermissionInfo(permission);
}

void AccessCtrlVisitorAppointDetail::OnPreBtnClicked()
{
    wdt_visitorPermission->hide();
    wdt_visitorBasicInfo->show();
    btn_Ok->hide();
    btn_pre->hide();
    btn_reset->show();
    btn_next->show();
    // The default button moves with the step, as btn_Ok has just been hidden and Enter should lead
    // on to the next step.
    TxtRc::SetDefaultBtn(btn_next);
    SetFirstStepStyle();
}

void AccessCtrlVisitorAppointDetail::OnNextBtnClicked()
{
    if (!wdt_visitorBasicInfo->CheckInput()) {
        // A click on the second circle has already toggled it to checked before this slot runs, so
        // a refused step must put the circles back.
        SetFirstStepStyle();
        return;
    }
    wdt_visitorBasicInfo->hide();
    // Done on every pass to the second step, so a name changed after going back also reaches the
    // permission form.
    SyncVisitorName();
    wdt_visitorPermission->show();
    btn_Ok->show();
    TxtRc::SetDefaultBtn(btn_Ok);
    btn_pre->show();
    btn_next->hide();
    btn_reset->hide();
    SetSecondStepStyle();
}

void AccessCtrlVisitorAppointDetail::SyncVisitorName()
{
    QString name;
    wdt_visitorBasicInfo->GetVisitorName(name);
    wdt_visitorPermission->SetVisitorName(name);
}

void AccessCtrlVisitorAppointDetail::OnCancelBtnClicked()
{
    reject();
}

void AccessCtrlVisitorAppointDetail::OnBtnOkClicked()
{
    // Only the permission form is checked here; OK is visible only on the second step, which is
    // reached after the basic form passed its own check.
    if (!wdt_visitorPermission->CheckInput())
        return;
    // Example: both ids are 0, so AddVisitor runs and the service gives id 57, but the permission
    // fails. The dialog stays open with m_nAddedPersonId = 57, and the next OK goes to
    // ModifyVisitor for 57 rather than adding the visitor twice.
    const int rc = wdt_visitorBasicInfo->GetPersonId() != 0 || m_nAddedPersonId != 0 ? ModifyVisitor() : AddVisitor();
    if (rc == 0)
        accept();
}

// Shows its own error, so callers pass the code on without showing it again. The id argument
// replaces whatever id the form supplied, and a null service counts as not supported.
int AccessCtrlVisitorAppointDetail::SetPermission(long long lPersonId)
{
    CAcsPersonPermissionInfo permission;
    wdt_visitorPermission->GetPermissionInfo(permission);
    permission.lPersonId = lPersonId;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AcsSetPersonPermission(permission) : int(SVC_ERR_NOT_SUPPORTED);
    if (rc != 0)
        ShowSvcError(rc);
    return rc;
}

int AccessCtrlVisitorAppointDetail::AddVisitor()
{
    CAcsPersonInfo person;
    wdt_visitorBasicInfo->GetPersonInfo(person);
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AcsAddPersonInfo(person) : int(SVC_ERR_NOT_SUPPORTED);
    if (rc != 0) {
        ShowSvcError(rc);
        return rc;
    }
    // The id is read from person after the add call. It is stored before the permission is tried,
    // so a failure there leaves it in place; success clears it.
    m_nAddedPersonId = person.lPersonId;
    const int perm = SetPermission(person.lPersonId);
    if (perm == 0)
        m_nAddedPersonId = 0;
    return perm;
}

int AccessCtrlVisitorAppointDetail::ModifyVisitor()
{
    CAcsPersonInfo person;
    wdt_visitorBasicInfo->GetPersonInfo(person);
    // Completing a visitor this wizard added but could not give a permission.
    const bool completing = wdt_visitorBasicInfo->GetPersonId() == 0;
    // The form still holds id 0 for such a visitor, so the id remembered from the add is put in
    // before the call.
    if (completing)
        person.lPersonId = m_nAddedPersonId;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AcsModifyPersonInfo(person) : int(SVC_ERR_NOT_SUPPORTED);
    if (rc != 0) {
        ShowSvcError(rc);
        return rc;
    }
    const int perm = SetPermission(person.lPersonId);
    // For a visitor who already had an id, the saved details decide the result: a permission error
    // has been shown by SetPermission, yet 0 is returned and the dialog closes. Only a visitor
    // being completed keeps the dialog open for another try.
    if (!completing)
        return 0;
    if (perm == 0)
        m_nAddedPersonId = 0;
    return perm;
}

void AccessCtrlVisitorAppointDetail::OnRestData()
{
    wdt_visitorBasicInfo->ResetData();
    wdt_visitorPermission->ResetData();
    // Forgetting the id detaches the wizard from a visitor it added earlier, so with no id in the
    // basic form the next OK adds a new person.
    m_nAddedPersonId = 0;
}

// ---- AccessctrlVisitorBasicInfoDisplay

AccessctrlVisitorBasicInfoDisplay::AccessctrlVisitorBasicInfoDisplay(int type, QWidget* parent) : DialogEx(parent), m_nType(type)
{
    setObjectName(QStringLiteral("AccessctrlVisitorBasicInfoDisplay"));
    // Large enough to show the whole form with its photos.
    resize(1080, 640);
    auto* column = Named<QVBoxLayout>("verticalLayout", this);
    column->addSpacing(30);
    wdt_basicInfo = Named<AccessCtrlVisitorBasicInfo>("wdt_basicInfo", this);
    wdt_basicInfo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->addWidget(wdt_basicInfo);
    auto* frame = Named<QFrame>("frame", this);
    frame->setFrameShape(QFrame::NoFrame);
    auto* row = Named<QHBoxLayout>("horizontalLayout", frame);
    row->addStretch();
    btnCancel = Named<QPushButton>("btnCancel", tr("Cancel"), frame);
    btnOk = Named<QPushButton>("btnOk", frame);
    row->addWidget(btnCancel);
    row->addWidget(btnOk);
    column->addWidget(frame);
    setWindowTitle(tr("Visitor Info"));
    // Enter presses the sign-out button in this dialog.
    TxtRc::SetDefaultBtn(btnOk);
    connect(btnOk, &QPushButton::clicked, this, &AccessctrlVisitorBasicInfoDisplay::OnBtnOkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &AccessctrlVisitorBasicInfoDisplay::OnBtnCancelClicked);
    btnOk->setText(tr("Sign Out"));
}

AccessctrlVisitorBasicInfoDisplay::~AccessctrlVisitorBasicInfoDisplay() = default;

// Only the id is kept here, as that is all the sign-out needs; the remaining details go straight
// to the form. Call this before the dialog is used, since OK acts on the stored id.
void AccessctrlVisitorBasicInfoDisplay::SetPersonInfo(const CAcsPersonInfo& person)
{
    m_oPerson.lPersonId = person.lPersonId;
    wdt_basicInfo->SetShowType(1);
    wdt_basicInfo->SetPersonInfo(person);
}

// Signs out through the batch delete call with a list of one. For example, a call result of 0 with
// an item result of 5 ends as 5: the error is shown and the dialog stays open.
void AccessctrlVisitorBasicInfoDisplay::OnBtnOkClicked()
{
    std::list<CBatchTaskResult> items;
    CBatchTaskResult item;
    item.lId = m_oPerson.lPersonId;
    items.push_back(item);
    CServiceManager* svc = Svc();
    int rc = svc ? svc->AcsBatchDeletePerson(items) : int(SVC_ERR_NOT_SUPPORTED);
    // The call answers for the request; the item says whether this visitor went.
    if (rc == 0 && !items.empty())
        rc = items.front().nResult;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    accept();
}

void AccessctrlVisitorBasicInfoDisplay::OnBtnCancelClicked()
{
    reject();
}
