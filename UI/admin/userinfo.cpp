// The user editor's form, its level and password rules and saving.
#include "admin/userinfo.h"

#include "admin/user_logic.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "CommonUtil.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// One upper limit for the name and both password fields; ApplyUserLevel passes it again whenever
// it sets the password rules.
const int kMaxText = 32;

} // namespace

// Builds the form, then reads the session user, then fills the fields for an edit (user given) or
// an add (null). The order matters: ApplyUserLevel needs the model and the password fields, and
// reads m_bAdd and m_bSelf, so both flags are settled before it is called.
UserInfo::UserInfo(CUserBean* user, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("UserInfo"));
    resize(714, 514);
    setWindowTitle(tr("User Info"));
    SetTitle(tr("User Info"));

    // Two equal columns: a spacer on top, the level and name beside the passwords, the permission
    // table beside the tabs, and the buttons across both. Row 2 alone takes the extra height.
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 10, 0, 0);
    grid->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0, 1, 2);

    auto* left = new QFormLayout;
    left->setObjectName(QStringLiteral("formLayout"));
    left->setHorizontalSpacing(20);
    left->setVerticalSpacing(10);
    left->setContentsMargins(20, 10, -1, 10);
    cbUserLevel = new CustomBaseComboBox(this);
    cbUserLevel->setObjectName(QStringLiteral("cbUserLevel"));
    cbUserLevel->setMinimumWidth(95);
    cbUserLevel->UseListView();
    editUsername = new CustomEdit(this);
    editUsername->setObjectName(QStringLiteral("editUsername"));
    auto* label = new QLabel(tr("User Level"), this);
    label->setObjectName(QStringLiteral("label"));
    left->addRow(label, cbUserLevel);
    auto* label2 = new QLabel(tr("Username"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    left->addRow(label2, editUsername);
    grid->addLayout(left, 1, 0);

    auto* right = new QFormLayout;
    right->setObjectName(QStringLiteral("formLayout_2"));
    right->setHorizontalSpacing(20);
    right->setVerticalSpacing(10);
    right->setContentsMargins(20, 10, 20, 10);
    editPassword = new CustomEdit(this);
    editPassword->setObjectName(QStringLiteral("editPassword"));
    editConfirm = new CustomEdit(this);
    editConfirm->setObjectName(QStringLiteral("editConfirm"));
    auto* label3 = new QLabel(tr("Password"), this);
    label3->setObjectName(QStringLiteral("label_3"));
    right->addRow(label3, editPassword);
    auto* label4 = new QLabel(tr("Confirm Password"), this);
    label4->setObjectName(QStringLiteral("label_4"));
    right->addRow(label4, editConfirm);
    grid->addLayout(right, 1, 1);

    oPrivilege = new PrivilegeView(this);
    oPrivilege->setObjectName(QStringLiteral("oPrivilege"));
    oPrivilege->setAccessibleName(tr("Permissions"));
    oPrivilege->setFrameShape(QFrame::NoFrame);
    oPrivilege->setMouseTracking(true);
    grid->addWidget(oPrivilege, 2, 0);

    auto* config = new QFrame(this);
    config->setObjectName(QStringLiteral("frameInUserinfo"));
    config->setFocusPolicy(Qt::ClickFocus);
    auto* configLayout = new QVBoxLayout(config);
    configLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    configLayout->setContentsMargins(0, 0, 0, 0);
    oCamera = new PermissionCameraPanel(config);
    oCamera->setObjectName(QStringLiteral("oCamera"));
    oDevice = new PermissionDevicePanel(config);
    oDevice->setObjectName(QStringLiteral("oDevice"));
    m_pTabs = new QTabWidget(config);
    m_pTabs->setObjectName(QStringLiteral("tabWidgetInUserInfo"));
    configLayout->addWidget(m_pTabs);
    grid->addWidget(config, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    bottom->setFrameShape(QFrame::StyledPanel);
    bottom->setFrameShadow(QFrame::Raised);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(8);
    buttons->setContentsMargins(0, 10, 16, 10);
    buttons->addStretch();
    btnOK = new CustomMainBtn(bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    grid->addWidget(bottom, 3, 0, 1, 2);
    // Each call links one pair, and the second widget of a pair is the first of the next, so the
    // calls must stay in this order to form one chain.
    setTabOrder(cbUserLevel, editUsername);
    setTabOrder(editUsername, editPassword);
    setTabOrder(editPassword, editConfirm);
    setTabOrder(editConfirm, oPrivilege);

    // 1. Table, rules, panels.
    m_pModel = new PrivilegeModel(oPrivilege, &m_listRows, this);
    // The model reads m_listRows through a pointer. ApplyUserLevel rewrites that list and then
    // resets the model so that the view follows.
    oPrivilege->setModel(m_pModel);
    oPrivilege->setItemDelegate(new NoFocusDelegate(oPrivilege, this));
    oPrivilege->setColumnWidth(0, 25);
    oPrivilege->setColumnWidth(1, 0);
    oPrivilege->setColumnWidth(2, 100);
    oPrivilege->horizontalHeader()->setStretchLastSection(true);
    editUsername->SetInputRule(3, kMaxText, 1);
    // Starting values only: ApplyUserLevel sets both password rules again, with a minimum of 1 for
    // an add and 0 for an edit.
    editPassword->SetInputRule(5, kMaxText, 0);
    editConfirm->SetInputRule(5, kMaxText, 0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultBtn(btnOK);
    const QString background = StyleSheet::GetInstance()->GetColor(STYLE_USER_INFO_BACKGROUND).name();
    // The casts give both panels one common pointer type, without which the braced list would not
    // compile.
    for (DevicePanel* panel : {static_cast<DevicePanel*>(oCamera), static_cast<DevicePanel*>(oDevice)}) {
        panel->InitTree(true, false, false, false);
        panel->SetBackgroundColor(background);
    }

    // 2. The session user.
    CUserBean session;
    CServiceManager* svc = Svc();
    // Without the session user neither the levels offered nor "is this me"
    // are known: the form is shown, and OK refuses.
    m_nSessionRc = svc ? svc->SessionQueryUserInfo(session) : kSvcMissing;
    // The code is read once and kept as long as the dialog lives, so after a failure OK goes on
    // refusing until the editor is opened again.
    if (m_nSessionRc != SVC_OK)
        ShowSvcError(m_nSessionRc);
    const int ownLevel = session.nUserLevel;

    if (user) {
        // 3. Edit: another user's password is never shown back.
        m_bAdd = false;
        // All edits go to this copy, so Cancel has nothing to undo in the caller's record.
        m_oUser = *user;
        m_oUser.strPassword.clear();
        // Decided before the level combo is filled, since OfferedLevels and ApplyUserLevel both
        // depend on it. For oneself the level and name are locked and the permission table stays
        // empty.
        m_bSelf = m_oUser.strUserName == session.strUserName;
        if (m_bSelf) {
            cbUserLevel->setEnabled(false);
            editUsername->setEnabled(false);
        }
        for (int level : UserRules::OfferedLevels(ownLevel, m_bSelf))
            cbUserLevel->addItem(GetUserLevelText(level), level);
        // If the record's level is not among those offered, findData gives -1 and the combo shows
        // no choice; on_btnOK_clicked then leaves the level as it is.
        cbUserLevel->setCurrentIndex(cbUserLevel->findData(m_oUser.nUserLevel));
        editUsername->setText(QString::fromUtf8(m_oUser.strUserName.c_str()));
        editPassword->setPlaceholderText(tr("Unchanged"));
        editConfirm->setPlaceholderText(tr("Unchanged"));
        // No reset here: the permissions stored in the record are to be shown, not the defaults of
        // its level.
        ApplyUserLevel(m_oUser.nUserLevel, false);
    } else {
        // 4. Add: the first level offered, with its defaults.
        m_bAdd = true;
        btnOK->setText(tr("Add"));
        for (int level : UserRules::OfferedLevels(ownLevel, false))
            cbUserLevel->addItem(GetUserLevelText(level), level);
        cbUserLevel->setCurrentIndex(0);
        // With a reset, so a new record starts from the defaults of the first level offered.
        ApplyUserLevel(cbUserLevel->currentData().toInt(), true);
    }

    // 5. Connections, the level combo only now.
    connect(btnOK, &QAbstractButton::clicked, this, &UserInfo::on_btnOK_clicked);
    connect(btnCancel, &QAbstractButton::clicked, this, &UserInfo::on_btnCancel_clicked);
    // Filling the combo changes its index. Connected any earlier, that would run
    // OnUserLevelChanged, whose reset would replace the permissions of the edited user by
    // defaults.
    connect(cbUserLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UserInfo::OnUserLevelChanged);
    connect(oPrivilege, &QAbstractItemView::entered, this, &UserInfo::mouseEnterView);
    connect(oPrivilege->horizontalHeader(), &QHeaderView::sectionPressed, this, &UserInfo::onTableViewHeaderClicked);
    connect(oPrivilege, &PrivilegeView::switch_row, this, &UserInfo::OnSwitchRow);
    connect(oPrivilege, &PrivilegeView::click_check, this, &UserInfo::OnClickCheck);
    connect(oCamera, &DevicePanel::sel_changed, this, &UserInfo::OnSelCamera);
    connect(oDevice, &DevicePanel::sel_changed, this, &UserInfo::OnSelDevice);
    connect(m_pModel, &ModelEx::AllCheckedChanged, oPrivilege->HeaderEx(), &TableViewHeaderEx::setbCheckedType);

    // 6. No row yet: no tabs.
    m_nCurPermission = -1;
    // The panels are children of the frame but in no layout and no tab yet; left visible, they
    // would be drawn over its corner.
    oCamera->hide();
    oDevice->hide();
    m_pTabs->hide();
}

UserInfo::~UserInfo() = default;

// Also gives the user table its level column. An unknown level gives an empty text.
QString UserInfo::GetUserLevelText(int nLevel)
{
    switch (nLevel) {
    case USER_LEVEL_SUPER_ADMIN: return tr("Super Administrator");
    case USER_LEVEL_ADMIN: return tr("Administrator");
    case USER_LEVEL_OPERATOR: return tr("Operator");
    default: return QString();
    }
}

// Fits the password rules, the rows and the checks to a level. With bReset the record's
// permissions are first replaced by the level's defaults; without it they are kept, except for a
// super administrator, who gets the defaults either way. An operator opened for editing thus keeps
// his grants, but switching the combo to Administrator and back leaves him with the operator
// defaults.
void UserInfo::ApplyUserLevel(int nLevel, bool bReset)
{
    // Every level but operator counts as an administrator level here.
    m_bAdminLevel = nLevel != USER_LEVEL_OPERATOR;
    m_listRows.clear();
    // A new administrator account needs a password; in an edit an empty
    // field keeps the stored one.
    const int minimum = m_bAdd ? 1 : 0;
    editPassword->SetInputRule(5, kMaxText, minimum);
    editConfirm->SetInputRule(5, kMaxText, minimum);
    // Editing oneself shows no rows and leaves the permissions in m_oUser as they were copied;
    // they go back to the service unchanged.
    if (m_bSelf) {
        m_pModel->CheckedIds().clear();
        m_pModel->Reset();
        return;
    }
    for (int cap : UserRules::RowsForLevel(nLevel))
        m_listRows.append(qMakePair(cap, GetPermissionText(cap)));
    if (nLevel == USER_LEVEL_SUPER_ADMIN || bReset)
        UserRules::ApplyDefaults(m_oUser, nLevel);
    QList<int>& checked = m_pModel->CheckedIds();
    checked.clear();
    // The checks are derived from the record, so this must follow ApplyDefaults. A capability is
    // entered once even if it should appear in two rows.
    for (const auto& row : m_listRows)
        if (UserRules::IsGranted(m_oUser, row.first) && !checked.contains(row.first))
            checked.append(row.first);
    m_pModel->Reset();
    m_pModel->UpdateAllChecked();
}

void UserInfo::OnUserLevelChanged(int index)
{
    ApplyUserLevel(cbUserLevel->itemData(index).toInt(), true);
    // The chosen row belonged to the old level's table, so no row is current and no resource tab
    // has anything to show.
    m_nCurPermission = -1;
    ShowResourceTabs(false, false);
}

void UserInfo::on_btnCancel_clicked()
{
    reject();
}

void UserInfo::on_btnOK_clicked()
{
    // Tested before any field: without the session user it is unknown which levels may be given,
    // so nothing is saved.
    if (m_nSessionRc != SVC_OK) {
        ShowSvcError(m_nSessionRc);
        return;
    }
    if (editUsername->text().isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please enter a username."));
        return;
    }
    // Two empty fields are equal and pass. That is right for an edit, where empty means unchanged;
    // the next test stops it for a new user.
    if (editPassword->text() != editConfirm->text()) {
        ShowNotice(MSG_KIND_INFO, tr("The passwords entered are not the same. Please try again."));
        return;
    }
    // Every new account gets a password, an administrator's above all.
    if (m_bAdd && editPassword->text().isEmpty()) {
        ShowNotice(MSG_KIND_INFO, m_bAdminLevel ? tr("The admin password must be set.") : tr("Please enter a password."));
        return;
    }
    // Without a choice in the combo the record keeps the level it came with.
    if (cbUserLevel->currentIndex() >= 0)
        m_oUser.nUserLevel = cbUserLevel->currentData().toInt();
    m_oUser.strUserName = editUsername->text().toUtf8().toStdString();
    // An empty field is sent as an empty string and not as an encrypted one, so that "unchanged"
    // can still be told from a new password.
    m_oUser.strPassword = editPassword->text().isEmpty() ? std::string()
                                                         : CCommonUtil::Encrypt(editPassword->text().toUtf8().toStdString());
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = m_bAdd ? svc->UserAddElement(m_oUser) : svc->UserModifyElement(m_oUser);
    // Cleared whether or not the call succeeded, so the working record does not keep the password.
    // A second OK builds it again from the field.
    m_oUser.strPassword.clear();
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    // Reached only after a successful save. The user page refreshes its list on this result alone,
    // so on an error the dialog stays open with its input.
    accept();
}
