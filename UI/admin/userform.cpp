/*
 * Shows the users the session user may manage in a checkable table, and adds, edits and deletes
 * them through the service. UserForm owns the record list, and UserModel only reads it through a
 * pointer, so RefreshUserList refills that same list and then tells the model. Checks are held as
 * user ids, which Edit and Delete match against the records. Each successful change ends in
 * RefreshUserList, which drops all checks and reads the users again.
 */
#include "admin/userform.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "admin/user_logic.h"
#include "admin/userinfo.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"
#include "framework/nofocusdelegate.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

// ---- UserModel

UserModel::UserModel(QTableView* pView, QList<CUserBean>* pUsers, QObject* pParent)
    : CheckListModel(pView, pParent), m_pUsers(pUsers)
{
    // The three headers match the count in columnCount and the column numbers in data; the first
    // one heads the check column.
    headerList << QStringLiteral("\u221A") << QCoreApplication::translate("UserModel", "Username")
               << QCoreApplication::translate("UserModel", "User Level");
    connect(this, &ModelEx::changePos, this, &UserModel::OnChangePos);
}

int UserModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a child of a cell. The table is flat, so it has none.
    return parent.isValid() ? 0 : m_pUsers->size();
}

int UserModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant UserModel::data(const QModelIndex& index, int role) const
{
    // An index can outlive a refresh that shortened the list, so the row is tested before at() is
    // called.
    if (!index.isValid() || index.row() >= m_pUsers->size())
        return QVariant();
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index.row());
    // Text is answered here for every column, with an empty string for the check column; other
    // roles go on to the base.
    if (role == kTextRole) {
        const CUserBean& user = m_pUsers->at(index.row());
        switch (index.column()) {
        case 1: return QString::fromUtf8(user.strUserName.c_str());
        case 2: return UserInfo::GetUserLevelText(user.nUserLevel);
        default: return QString();
        }
    }
    return ModelEx::data(index, role);
}

// Swaps the records themselves, so the list order follows the rows. Checks go by KeyOf, the user
// id, and so stay with their user.
void UserModel::OnChangePos(int nRowA, int nRowB)
{
    if (nRowA >= 0 && nRowB >= 0 && nRowA < m_pUsers->size() && nRowB < m_pUsers->size())
        m_pUsers->swapItemsAt(nRowA, nRowB);
}

// ---- UserForm

UserForm::UserForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("UserForm"));
    resize(654, 469);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);

    auto* userF = new QFrame(frame);
    userF->setObjectName(QStringLiteral("userF"));
    auto* row = new QHBoxLayout(userF);
    row->setSpacing(10);
    row->setContentsMargins(10, 10, 10, 10);
    btnAdd = MakeToolbarButton(userF, "btnAdd", tr("Add"), 12, 13, 14);
    btnEdit = MakeToolbarButton(userF, "btnEdit", tr("Edit"), 15, 16, 17);
    btnDel = MakeToolbarButton(userF, "btnDel", tr("Delete"), 18, 19, 20);
    for (CustomIconBtn* btn : {btnAdd, btnEdit, btnDel}) {
        btn->setFixedHeight(31);
        row->addWidget(btn);
    }
    row->addStretch();
    oSearchWidget = new SearchEdit(userF);
    oSearchWidget->setObjectName(QStringLiteral("oSearchWidget"));
    oSearchWidget->setFixedWidth(180);
    row->addWidget(oSearchWidget);
    inner->addWidget(userF);
    m_pUnread = new UnreadNote(tr("The user list could not be read."), frame);
    // Edit and Delete work on records of the list, so both depend on its having been read. Add
    // does not and is left out.
    m_pUnread->Guard({btnEdit, btnDel});
    inner->addWidget(m_pUnread);

    tableView = new TableViewEx(frame);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setMouseTracking(true);
    inner->addWidget(tableView, 1);

    // The model keeps the address of m_listUser: change the contents of that list, but never put
    // another object in its place.
    m_pModel = new UserModel(tableView, &m_listUser, this);
    tableView->setModel(m_pModel);
    tableView->setItemDelegate(new NoFocusDelegate(tableView, this));
    // Widths come after setModel, because a header without sections ignores them. The last column
    // then stretches beyond its 100.
    tableView->setColumnWidth(0, 25);
    tableView->setColumnWidth(1, 200);
    tableView->setColumnWidth(2, 100);
    tableView->horizontalHeader()->setStretchLastSection(true);

    connect(m_pModel, &ModelEx::AllCheckedChanged, tableView->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(tableView, &QAbstractItemView::entered, this, &UserForm::mouseEnterView);
    connect(tableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &UserForm::onTableViewHeaderClicked);
    connect(oSearchWidget, &SearchEdit::input_changed, this, &UserForm::onFilter);
    connect(btnAdd, &QAbstractButton::clicked, this, &UserForm::on_btnAdd_clicked);
    connect(btnEdit, &QAbstractButton::clicked, this, &UserForm::on_btnEdit_clicked);
    connect(btnDel, &QAbstractButton::clicked, this, &UserForm::on_btnDel_clicked);
    connect(tableView, &QAbstractItemView::doubleClicked, this, &UserForm::on_tableView_doubleClicked);

    // Needs the model and the unread note, so it stays at the end of the constructor.
    RefreshUserList();
}

UserForm::~UserForm()
{
    // Before the base takes the children down: the search field puts its
    // prompt back as it loses the focus, and that must not reach this part.
    ChildSignals::Cut(this);
}

void UserForm::InitPage()
{
    CServiceManager* svc = Svc();
    // Only an answer of 1 gives the right; a missing service or any other code counts as no right.
    const bool rights = svc && svc->SessionQueryUserPermission(USER_PERM_USERS) == 1;
    TxtRc::SetWidgetRights(btnAdd, rights);
    TxtRc::SetWidgetRights(btnDel, rights);
    RefreshUserList();
}

// Reads users and session user anew. The list is emptied first, so a failed read leaves an empty
// table and not old rows.
void UserForm::RefreshUserList()
{
    m_listUser.clear();
    m_pModel->ClearChecked();
    CServiceManager* svc = Svc();
    std::list<CUserBean> all;
    int rc = svc ? svc->UserQueryElement(all) : kSvcMissing;
    CUserBean session;
    // Without the session user the list cannot be cut to whom he manages.
    if (rc == SVC_OK)
        rc = svc->SessionQueryUserInfo(session);
    // If the users were read but the session user was not, rc holds the second error and the list
    // stays empty.
    if (m_pUnread->Take(rc))
        m_listUser = UserRules::ManagedUsers(all, session);
    m_pModel->RefreshAll();
    m_pModel->SyncHeaderCheck();
}

void UserForm::mouseEnterView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void UserForm::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void UserForm::onFilter(QString str)
{
    m_pModel->SetFilterText(str);
    m_pModel->SyncHeaderCheck();
}

void UserForm::on_btnAdd_clicked()
{
    UserInfo dialog(nullptr, this);
    if (dialog.exec() == QDialog::Accepted)
        RefreshUserList();
}

void UserForm::on_btnEdit_clicked()
{
    // The checked rows decide what is edited, not the current row: none or several checked gives
    // the notice.
    const QList<qint64>& checked = m_pModel->Checked();
    if (checked.size() != 1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one user."));
        return;
    }
    for (const CUserBean& user : m_listUser) {
        if (user.lUserId != checked.front())
            continue;
        // The dialog gets a copy, so the list entry stays as it was whatever happens in the
        // editor.
        CUserBean copy = user;
        UserInfo dialog(&copy, this);
        if (dialog.exec() == QDialog::Accepted)
            RefreshUserList();
        // RefreshUserList has replaced the list this loop runs over, so the loop must not go on
        // after it.
        return;
    }
}

void UserForm::on_tableView_doubleClicked(QModelIndex index)
{
    // A double click does not pass through the button, so its enabled state is tested here. Column
    // 0 is left to the check box.
    if (btnEdit->isEnabled() && index.isValid() && index.column() != 0)
        on_btnEdit_clicked();
}

void UserForm::on_btnDel_clicked()
{
    // A copy of the ids, so the own account can be taken out below without touching the checks.
    std::list<long long> ids(m_pModel->Checked().begin(), m_pModel->Checked().end());
    if (ids.empty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one or more users."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?"), QString(), QString()) != 1)
        return;
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    CUserBean session;
    // Without the session user, the own account could be deleted with the rest.
    if (const int rc = svc->SessionQueryUserInfo(session)) {
        ShowSvcError(rc);
        return;
    }
    bool skipped = false;
    // With 4, 7 and 9 checked and 7 the session user, the service gets 4 and 9. The break is
    // needed because erase has made the iterator invalid.
    for (auto it = ids.begin(); it != ids.end(); ++it) {
        if (*it == session.lUserId) {
            ids.erase(it);
            skipped = true;
            break;
        }
    }
    const int rc = svc->UserDelElements(ids);
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    RefreshUserList();
    // Told only after the deletion succeeded, so the notice never hides a service error.
    if (skipped)
        ShowNotice(MSG_KIND_ERROR, tr("Skip deleting user(%1), cause: users cannot delete themselves.")
                                       .arg(QString::fromUtf8(session.strUserName.c_str())));
}
