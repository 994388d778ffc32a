/*
 * Lists permission groups, deletes them and edits each in a dialog that pairs a name and a
 * template with a set of doors. The list page reads groups and templates from the service on every
 * refresh and keeps the typed keyword applied. In the dialog two trees hold the same set of chosen
 * ids and show opposite halves of it, so the set must be changed through AddChosen and
 * RemoveChosen and the trees refreshed afterwards. The dialog's group id decides on OK between
 * adding (0) and modifying.
 */
#include "access/accessctrl_permgroup.h"
#include "core/hidpi_pixmap.h"
#include "core/form_parts.h"
#include "framework/dialogbuttons.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "access/access_common.h"
#include "core/plain_text.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/searchedit.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "framework/customtablewdt.h"
#include "framework/unreadnote.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The service keeps group names of at most this many characters.
const int kGroupNameChars = 32;
// What the editor writes after the name on every save.
const int kGroupValue = 1;

// A group id as the combo boxes and tables carry it.
unsigned int GroupIdOf(const QVariant& v)
{
    // A value that already is an unsigned int is taken as it is; the combo boxes and tables here
    // store qlonglong, which goes through the conversion below.
    if (v.userType() == QMetaType::UInt)
        return v.toUInt();
    bool ok = false;
    // An invalid value, such as the data of index -1 in an empty combo box, cannot be converted
    // and gives 0.
    const unsigned int id = v.toUInt(&ok);
    return ok ? id : 0;
}

} // namespace

// ---- AccessctrlPermissionGroupInfo

AccessctrlPermissionGroupInfo::AccessctrlPermissionGroupInfo(QWidget* parent)
    : AccessCtrlListPage(QStringLiteral("AccessctrlPermissionGroupInfo"), {QStringLiteral("\u221A"), tr("Name"), tr("Template"), tr("Operator")},
                         tr("The permission groups could not be read."), parent)
{
    resize(865, 521);
    connect(m_pAdd, &QPushButton::clicked, this, &AccessctrlPermissionGroupInfo::OnBtnAddPermissionGroup);
    connect(m_pDel, &QPushButton::clicked, this, &AccessctrlPermissionGroupInfo::OnBtnDelPermissionGroups);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AccessctrlPermissionGroupInfo::OnFilterSlot);
}

AccessctrlPermissionGroupInfo::~AccessctrlPermissionGroupInfo()
{
    // Before the base takes the children down: the search field puts its
    // prompt back as it loses the focus, and that must not reach this part.
    ChildSignals::Cut(this);
}

// Reads everything first and rebuilds the table afterwards. Groups and templates count as one
// read: if either fails, no rows are shown.
bool AccessctrlPermissionGroupInfo::RefreshPermissionGroups(bool bShowCode)
{
    // Taken before ClearRows, since an empty table has no scroll position to give back.
    const int scroll = ScrollValue();
    QList<CAcsPermissionGroupInfo> groups;
    std::list<CPlanTemplateInfo> templates;
    CServiceManager* svc = Svc();
    // svc is used again below only when rc is SVC_OK, which relies on kSvcMissing being a
    // different value.
    int rc = svc ? svc->AcsGetPermissionGroupList(groups) : kSvcMissing;
    // Once per refresh, not once per row.
    if (rc == SVC_OK)
        rc = svc->GetAllAcsTemplate(templates);
    if (rc != SVC_OK)
        groups.clear();
    // Gets the code on success as well as on failure, and its answer is what this method returns.
    const bool read = m_pUnread->Take(rc, bShowCode);
    ClearRows();
    for (const CAcsPermissionGroupInfo& g : groups)
        AddPermissionGroupRow(g, templates);
    // Has to follow the refill, because a scroll bar limits the value to its current range.
    SetScrollValue(scroll);
    return read;
}

// The rows go first, so a filter run set off by clearing the keyword finds nothing to work on.
void AccessctrlPermissionGroupInfo::ClearPermissionGroups()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_pSearch->ClearText();
}

void AccessctrlPermissionGroupInfo::AddPermissionGroupRow(const CAcsPermissionGroupInfo& oGroup,
                                                          const std::list<CPlanTemplateInfo>& listTemplate)
{
    const int row = AppendRow(oGroup.lGroupId);
    auto* name = new QTableWidgetItem(oGroup.strName);
    name->setTextAlignment(Qt::AlignCenter);
    name->setToolTip(PlainText::ToolTip(oGroup.strName));
    m_pTable->setItem(row, 1, name);
    // Looks up the template's name by its id. A group whose template is not in the list gets no
    // item in column 2, and the cell stays blank.
    for (const CPlanTemplateInfo& t : listTemplate) {
        if (t.lId == static_cast<long long>(oGroup.nTemplateId)) {
            auto* tpl = new QTableWidgetItem(QString::fromStdString(t.strName));
            tpl->setTextAlignment(Qt::AlignCenter);
            m_pTable->setItem(row, 2, tpl);
            break;
        }
    }
    AddOperatorCell(row, 3, SLOT(OnBtnEditPermissionGroup()), SLOT(OnBtnDelPermissionGroup()));
    // Applied to each new row, so that a refresh does not bring back rows the typed keyword had
    // hidden.
    ApplyKeyword(row, m_pSearch->GetText());
}

void AccessctrlPermissionGroupInfo::ApplyKeyword(int nRow, const QString& strKeyword)
{
    QTableWidgetItem* name = m_pTable->item(nRow, 1);
    if (!name)
        return;
    // An empty keyword shows every row. Otherwise the name must contain it in any case: "lab"
    // keeps "Lab 2" and hides "Office".
    m_pTable->setRowHidden(nRow, !strKeyword.isEmpty() && !name->text().contains(strKeyword, Qt::CaseInsensitive));
}

void AccessctrlPermissionGroupInfo::OnFilterSlot(QString strKeyword)
{
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        ApplyKeyword(r, strKeyword);
    m_pTable->slotAllCheckedChanged(0, false);
}

// The dialog saves the group itself when OK is pressed. The table is not touched here;
// RefreshPermissionGroups is what refills it.
void AccessctrlPermissionGroupInfo::OnBtnAddPermissionGroup()
{
    AccessctrlPermissionGroupDetail dlg(this);
    dlg.exec();
}

void AccessctrlPermissionGroupInfo::OnBtnEditPermissionGroup()
{
    long long id = 0;
    if (!SenderKey(sender(), id))
        return;
    // Read anew from the service, because a row carries only the id, the name and the template's
    // name, but not the doors.
    CAcsPermissionGroupInfo group;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AcsGetPermissionGroupInfo(GroupIdOf(QVariant::fromValue(static_cast<qlonglong>(id))), group) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    // Opened only after a successful read. An unfilled group would have id 0, and OK would then
    // add a new group instead of changing this one.
    AccessctrlPermissionGroupDetail dlg(this);
    dlg.SetPermissionGroupInfo(group);
    dlg.exec();
}

void AccessctrlPermissionGroupInfo::OnBtnDelPermissionGroups()
{
    QList<long long> ids;
    // The order spares the user a question about nothing: with no row ticked, CheckedKeys shows
    // its note and ConfirmDelete is not reached.
    if (!CheckedKeys(ids) || !ConfirmDelete())
        return;
    DeleteGroups(ids);
}

void AccessctrlPermissionGroupInfo::OnBtnDelPermissionGroup()
{
    // Fetched before the question, whose message box runs an event loop of its own. The key is
    // looked up only after the answer, from the row the button stands in by then.
    QObject* button = sender();
    long long id = 0;
    if (!ConfirmDelete() || !SenderKey(button, id))
        return;
    DeleteGroups({id});
    m_pTable->slotAllCheckedChanged(0, false);
}

// Used for one row and for many. The service gets the whole batch in one call; if that call fails,
// only its error is shown, otherwise the same batch goes on to the result display.
void AccessctrlPermissionGroupInfo::DeleteGroups(const QList<long long>& listId)
{
    std::list<CBatchTaskResult> batch = Batch(listId);
    CServiceManager* svc = Svc();
    const int code = svc ? svc->AcsDeleteAcsPermissionGroup(batch) : kSvcMissing;
    if (code != 0)
        ShowSvcError(code);
    else
        PopInfo::GetInstance()->ShowBatchResult(batch, false);
}

// ---- AccessCtrlPermissionGroupPanel

AccessCtrlPermissionGroupPanel::AccessCtrlPermissionGroupPanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(true, false, false, false);
}

void AccessCtrlPermissionGroupPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    LoadChannels(setDev, CHN_TYPE_DOOR, AccessUi::kDoorSelector, mapChn);
}

bool AccessCtrlPermissionGroupPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // Devices without doors are dropped before the base class applies its own filter; bKeepNode is
    // left as it came.
    if (!AccessUi::IsDoorDevice(oDev))
        return false;
    return DevicePanel::FilterDevice(oDev, bKeepNode);
}

bool AccessCtrlPermissionGroupPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    listExtraIcon.clear();
    // Each door passes here in exactly one of the two trees. If door 7 is chosen, the left tree
    // (bShowSelected false) compares true with false and drops it, while the right one compares
    // true with true and keeps it. This needs setChosen to be the same in both panels.
    if (setChosen.contains(oChn.lChnId) != bShowSelected)
        return false;
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

// ---- AccessctrlPermissionGroupDetail

AccessctrlPermissionGroupDetail::AccessctrlPermissionGroupDetail(QWidget* parent) : DialogEx(parent)
{
    resize(891, 678);
    auto* column = Boxes::V(this, 20, QMargins(0, 50, 0, 0), "verticalLayout_2");

    auto* top = Boxes::H(nullptr, Boxes::kStyleSpacing, QMargins(10, 0, 10, 0), "horizontalLayout_5");
    auto* star = Named<QLabel>("labelStar", this);
    star->setPixmap(HiDpi::Pixmap(QStringLiteral(":/pic/status/star.png"), star));
    top->addWidget(star);
    top->addWidget(new QLabel(tr("Name"), this));
    m_pName = Named<QLineEdit>("lineEditName", this);
    m_pName->setMinimumWidth(200);
    // The limit also applies to setText, so a longer name set by SetPermissionGroupInfo would be
    // cut to 32 characters.
    m_pName->setMaxLength(kGroupNameChars);
    top->addWidget(m_pName);
    top->addSpacing(10);
    m_pCopy = Named<CustomCheck>("checkGroup", this);
    m_pCopy->SetText(tr("Copy From"));
    top->addWidget(m_pCopy);
    m_pGroup = Named<CustomBaseComboBox>("comboBoxGroup", this);
    m_pGroup->setMinimumWidth(200);
    // Shown only while "Copy From" is ticked; see OnReuseTemplateCheck.
    m_pGroup->hide();
    top->addWidget(m_pGroup);
    top->addStretch();
    top->addWidget(new QLabel(tr("Template"), this));
    m_pTemplate = Named<CustomBaseComboBox>("comboBoxTemplate", this);
    m_pTemplate->setMinimumWidth(200);
    top->addWidget(m_pTemplate);
    column->addLayout(top);

    auto* trees = Boxes::H(nullptr, 10, QMargins(10, 0, 10, 0), "horizontalLayout_6");
    // Returns the frame for the layout and hands the panel out through pPanel, so m_pLeft and
    // m_pRight are set only once their side has been made.
    auto makeSide = [this](const QString& strTitle, AccessCtrlPermissionGroupPanel*& pPanel, const char* szName) {
        auto* frame = Named<QFrame>("TableViewframe", this);
        frame->setMinimumWidth(280);
        frame->setMaximumWidth(330);
        auto* side = Boxes::V(frame, 0, QMargins(0, 0, 0, 0));
        auto* header = Named<QPushButton>("PanelCtrl", strTitle, frame);
        side->addWidget(header);
        pPanel = Named<AccessCtrlPermissionGroupPanel>(szName, frame);
        side->addWidget(pPanel, 1);
        return frame;
    };
    trees->addWidget(makeSide(tr("Select Channel"), m_pLeft, "oChnLeft"));
    auto* middle = Boxes::V(nullptr, 20);
    middle->addStretch();
    auto* add = Named<QPushButton>("btnSelect", this);
    add->setIcon(QIcon(QStringLiteral(":/pic/button/right_transfer_normal.png")));
    auto* del = Named<QPushButton>("btnSelect", this);
    del->setIcon(QIcon(QStringLiteral(":/pic/button/left_transfer_normal.png")));
    for (QPushButton* b : {add, del}) {
        b->setIconSize(QSize(60, 24));
        middle->addWidget(b);
    }
    middle->addStretch();
    trees->addLayout(middle);
    trees->addWidget(makeSide(tr("Selected Channel"), m_pRight, "oChnRight"));
    trees->addStretch();
    column->addLayout(trees, 1);

    // Both pointers are filled by the call below and are needed for the default button and the
    // connections further down.
    CustomMainBtn* ok = nullptr;
    CustomComBtn* cancel = nullptr;
    QFrame* bottom = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), ok, cancel);
    bottom->setObjectName(QStringLiteral("PanelBackgroud8"));
    bottom->setFixedHeight(60);
    bottom->layout()->setSpacing(10);
    bottom->layout()->setContentsMargins(0, 0, 20, 0);
    column->addWidget(bottom);
    TxtRc::SetDefaultBtn(ok);

    // InitDialog: the left tree offers what is not chosen, the right one the chosen.
    setWindowTitle(tr("Add Permission Group"));
    // Set before the tree is built, because FilterChannel reads it for every door.
    m_pLeft->bShowSelected = false;
    m_pLeft->RefreshTree(true);
    m_pRight->bShowSelected = true;
    m_pRight->RefreshTree(true);
    LoadTemplates();
    LoadPermissionGroups();

    connect(m_pCopy, qOverload<bool>(&CustomCheck::clicked), this, &AccessctrlPermissionGroupDetail::OnReuseTemplateCheck);
    // Connected after LoadPermissionGroups on purpose. Filling the combo box moves its index from
    // -1 to 0, and with the connection in place that would copy the first group's doors into every
    // dialog.
    connect(m_pGroup, qOverload<int>(&QComboBox::currentIndexChanged), this, &AccessctrlPermissionGroupDetail::slotGroupCurrentIndexChanged);
    connect(add, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnAddChns);
    connect(del, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnDelChns);
    connect(ok, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnOkClicked);
    connect(cancel, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnCancelClicked);
}

// A failed read shows its error and the dialog still opens. With an empty combo box the index
// stays -1, and OnBtnOkClicked then saves template 0.
void AccessctrlPermissionGroupDetail::LoadTemplates()
{
    std::list<CPlanTemplateInfo> templates;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GetAllAcsTemplate(templates) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    // The id is stored as qlonglong, the type SetPermissionGroupInfo searches for with findData.
    // Change both together.
    for (const CPlanTemplateInfo& t : templates)
        m_pTemplate->addItem(QString::fromStdString(t.strName), QVariant::fromValue(static_cast<qlonglong>(t.lId)));
    if (m_pTemplate->count() > 0)
        m_pTemplate->setCurrentIndex(0);
}

void AccessctrlPermissionGroupDetail::LoadPermissionGroups()
{
    m_pGroup->clear();
    QList<CAcsPermissionGroupInfo> groups;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AcsGetPermissionGroupList(groups) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    for (const CAcsPermissionGroupInfo& g : groups)
        m_pGroup->addItem(g.strName, QVariant::fromValue(static_cast<qlonglong>(g.lGroupId)));
    if (m_pGroup->count() > 0)
        m_pGroup->setCurrentIndex(0);
}

// Turns the dialog from adding to editing. Call it after construction, since it picks from the
// templates loaded there.
void AccessctrlPermissionGroupDetail::SetPermissionGroupInfo(const CAcsPermissionGroupInfo& oGroup)
{
    m_pName->setText(oGroup.strName);
    // findData gives -1 for a template that is not in the list, which leaves the combo box without
    // a selection.
    m_pTemplate->setCurrentIndex(m_pTemplate->findData(QVariant::fromValue(static_cast<qlonglong>(oGroup.nTemplateId)),
                                                       Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Keeps the low 32 bits of the id. Any value other than 0 makes OnBtnOkClicked modify this
    // group.
    m_nGroupId = static_cast<unsigned int>(oGroup.lGroupId & 0xffffffffLL);
    AddChosen(oGroup.listChnId);
    // Changing the sets alone does not alter what is on screen; the trees have to filter their
    // doors again.
    m_pLeft->DelayRefresh();
    m_pRight->DelayRefresh();
}

// Writes to both panels so that their sets stay equal, which the filter depends on. An id that is
// already chosen is not added a second time.
void AccessctrlPermissionGroupDetail::AddChosen(const QList<qint64>& listId)
{
    for (qint64 id : listId) {
        m_pLeft->setChosen.insert(id);
        m_pRight->setChosen.insert(id);
    }
}

// The counterpart of AddChosen, also for both panels; ids that are not chosen are ignored.
void AccessctrlPermissionGroupDetail::RemoveChosen(const QList<qint64>& listId)
{
    for (qint64 id : listId) {
        m_pLeft->setChosen.remove(id);
        m_pRight->setChosen.remove(id);
    }
}

void AccessctrlPermissionGroupDetail::OnReuseTemplateCheck(bool bChecked)
{
    m_pGroup->setVisible(bChecked);
    // Ticking the box does not change the combo box's index and so sends no signal, hence the
    // direct call to copy the group already shown. Unticking only hides the combo box, and the
    // copied doors stay chosen.
    if (bChecked)
        slotGroupCurrentIndexChanged(m_pGroup->currentIndex());
}

// Replaces the doors of the last copied group by those of the selected one. A failed read returns
// before anything is changed, so the earlier copy stays in place.
void AccessctrlPermissionGroupDetail::slotGroupCurrentIndexChanged(int nIndex)
{
    const unsigned int id = GroupIdOf(m_pGroup->itemData(nIndex));
    CAcsPermissionGroupInfo group;
    CServiceManager* svc = Svc();
    const int code = svc ? svc->AcsGetPermissionGroupInfo(id, group) : kSvcMissing;
    if (code != 0) {
        ShowSvcError(code);
        return;
    }
    // The doors of the group copied before give way to this one's; doors
    // both groups have stay chosen.
    if (m_bCopied)
        RemoveChosen(m_setCopied.values());
    // Has to come after the removal. If {1, 2} was copied before and the new group has {2, 3},
    // removing 1 and 2 and then adding 2 and 3 leaves {2, 3}; in the other order door 2 would be
    // lost.
    AddChosen(group.listChnId);
    m_pLeft->ClearChecked();
    m_pLeft->DelayRefresh();
    m_pRight->DelayRefresh();
    // Remembered for the next change of group, so that doors added by hand and not part of the
    // copied group stay chosen.
    m_setCopied = QSet<qint64>(group.listChnId.begin(), group.listChnId.end());
    m_bCopied = true;
}

void AccessctrlPermissionGroupDetail::OnBtnAddChns()
{
    QList<CHN_ID> ids;
    // When the tree reports no ticked doors, the chosen set and both trees are left alone.
    if (!m_pLeft->GetCheckedChnList(ids, true))
        return;
    AddChosen(ids);
    m_pLeft->ClearChecked();
    m_pLeft->DelayRefresh();
    m_pRight->DelayRefresh();
}

// Mirrors OnBtnAddChns: the ticks are read from the right tree, and the doors return to the left
// one because its filter no longer finds them in the set.
void AccessctrlPermissionGroupDetail::OnBtnDelChns()
{
    QList<CHN_ID> ids;
    if (!m_pRight->GetCheckedChnList(ids, true))
        return;
    RemoveChosen(ids);
    m_pLeft->DelayRefresh();
    m_pRight->ClearChecked();
    m_pRight->DelayRefresh();
}

// Checks the name and the doors before the service is called. Every failure returns without
// closing the dialog, so the user's input is kept for another try.
void AccessctrlPermissionGroupDetail::OnBtnOkClicked()
{
    if (m_pName->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the permission group name."));
        return;
    }
    CAcsPermissionGroupInfo group;
    group.strName = m_pName->text();
    group.nValue = kGroupValue;
    // Without a selected template, 0 is saved.
    group.nTemplateId = m_pTemplate->currentIndex() < 0 ? 0 : GroupIdOf(m_pTemplate->currentData());
    if (m_pRight->setChosen.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please add at least one door channel."));
        return;
    }
    group.listChnId = m_pRight->setChosen.values();
    // A QSet returns its values in no fixed order. Sorting sends the same choice in the same way
    // each time, for example 9, 3, 5 as 3, 5, 9.
    std::sort(group.listChnId.begin(), group.listChnId.end());
    CServiceManager* svc = Svc();
    int code = kSvcMissing;
    // A non-zero id comes from SetPermissionGroupInfo and means an existing group. When adding,
    // lGroupId is left as the new object has it.
    if (svc && m_nGroupId != 0) {
        group.lGroupId = static_cast<long long>(m_nGroupId);
        code = svc->AcsModifyPermissionGroup(group);
    } else if (svc) {
        code = svc->AcsAddPermissionGroup(group);
    }
    if (code != 0) {
        ShowSvcError(code);
        return;
    }
    // Reached only after the service has accepted the group, so an accepted dialog means a saved
    // one.
    accept();
}

void AccessctrlPermissionGroupDetail::OnBtnCancelClicked()
{
    reject();
}
