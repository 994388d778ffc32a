/*
 * Moves a visitor's permission between a record and the widgets. The constructor builds the form,
 * hangs a checkable tree model on it and reads the groups from the service; after that
 * SetPermissionInfo fills the valid time and the checks from a record, and GetPermissionInfo
 * writes them back into one. CheckInput has to run before that reading, since GetPermissionInfo
 * itself tests nothing. The checks are held in m_pModel, which the filter and the record methods
 * share.
 */
#include "access/accessctrl_visitorpermission.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "access/access_common.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/pinyin_manager.h"
#include "framework/recordkit.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/commondatetimeedit.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Takes seconds since 1970 in UTC and gives local time. Zero is not treated as unset: it becomes
// the start of 1970.
QDateTime FromSeconds(unsigned int nSeconds)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(nSeconds));
}

// The reverse of FromSeconds: milliseconds are dropped, and the unsigned 32 bits reach from 1970
// into 2106.
unsigned int ToSeconds(const QDateTime& dt)
{
    return static_cast<unsigned int>(dt.toSecsSinceEpoch());
}
} // namespace

// The order matters: InitTree needs the widgets BuildForm makes, and LoadPermissionGroups needs
// the model InitTree makes.
AccessCtrlVisitorPermissionInfo::AccessCtrlVisitorPermissionInfo(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    InitTree();
    tree_GroupPermission->setObjectName(QStringLiteral("TreeShowLine"));
    frameWdt->setObjectName(QStringLiteral("PanelFrame5"));
    btn_GroupPermission->setObjectName(QStringLiteral("BtnDoorPermission"));
    LoadPermissionGroups();
    oSearchEdit->SetInGroup(true);
}

// The view lets go of the delegate and the model before either is destroyed, so it cannot reach a
// dead object while it is taken down as a child itself.
AccessCtrlVisitorPermissionInfo::~AccessCtrlVisitorPermissionInfo()
{
    tree_GroupPermission->setItemDelegate(nullptr);
    tree_GroupPermission->setModel(nullptr);
    // Deleting a QObject removes it from its parent's children, so the base does not delete the
    // delegate a second time.
    delete m_pDelegate;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void AccessCtrlVisitorPermissionInfo::BuildForm()
{
    setObjectName(QStringLiteral("AccessCtrlVisitorPermissionInfo"));
    resize(774, 527);
    auto* outer = Boxes::V(this, 20, QMargins(30, 10, 30, 10), "verticalLayout_3");

    auto* frameTop = Named<QFrame>("frameTop", this);
    auto* topRow = Boxes::H(frameTop, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0), "horizontalLayout_2");
    auto* grid = Boxes::Grid(nullptr, 10, Boxes::kStyleMargins, "gridLayout");
    topRow->addLayout(grid);
    topRow->addStretch();
    auto* nameLabel = Named<QLabel>("label", tr("Visitor's Name"), frameTop);
    grid->addWidget(nameLabel, 0, 0);
    lineEdit_name = Named<QLineEdit>("lineEdit_name", frameTop);
    lineEdit_name->setReadOnly(true);
    grid->addWidget(lineEdit_name, 0, 1);
    auto* timeLabel = Named<QLabel>("label_2", tr("Valid Time"), frameTop);
    grid->addWidget(timeLabel, 1, 0);
    auto* timeRow = Boxes::H(nullptr, 4, Boxes::kStyleMargins, "horizontalLayout");
    dateTimeEdit_Begin = Named<CommonDateTimeEdit>("dateTimeEdit_Begin", frameTop);
    timeRow->addWidget(dateTimeEdit_Begin);
    auto* tilde = Named<QLabel>("label_4", QStringLiteral("~"), frameTop);
    tilde->setAlignment(Qt::AlignCenter);
    timeRow->addWidget(tilde);
    dateTimeEdit_End = Named<CommonDateTimeEdit>("dateTimeEdit_End", frameTop);
    timeRow->addWidget(dateTimeEdit_End);
    grid->addLayout(timeRow, 1, 1);
    outer->addWidget(frameTop);

    auto* groupColumn = Boxes::V(nullptr, 0, Boxes::kStyleMargins, "verticalLayout_2");
    auto* captionRow = Boxes::H(nullptr, 4, Boxes::kStyleMargins, "horizontalLayout_3");
    btn_GroupPermission = Named<QPushButton>("btn_GroupPermission", tr("Permission Group"), this);
    captionRow->addWidget(btn_GroupPermission);
    captionRow->addStretch();
    groupColumn->addLayout(captionRow);
    auto* frame = Named<QFrame>("frameWdt", this);
    frameWdt = frame;
    auto* frameRow = Boxes::H(frame, 0, QMargins(0, 0, 0, 0), "horizontalLayout_4");
    auto* treeColumn = Boxes::V(nullptr, 0, Boxes::kStyleMargins, "verticalLayout");
    oSearchEdit = Named<SearchEdit>("oSearchEdit", frame);
    treeColumn->addWidget(oSearchEdit);
    tree_GroupPermission = Named<TreeViewEx>("tree_GroupPermission", frame);
    tree_GroupPermission->setMinimumWidth(220);
    tree_GroupPermission->setFrameShape(QFrame::NoFrame);
    treeColumn->addWidget(tree_GroupPermission);
    frameRow->addLayout(treeColumn);
    groupColumn->addWidget(frame);
    outer->addLayout(groupColumn);
}

void AccessCtrlVisitorPermissionInfo::InitTree()
{
    m_pModel = new TreeModel(tree_GroupPermission, true, this);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    tree_GroupPermission->setItemDelegate(m_pDelegate);
    tree_GroupPermission->setModel(m_pModel);
    tree_GroupPermission->SetDragEnable(true, true, false);
    tree_GroupPermission->SetExpandAll(true);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &AccessCtrlVisitorPermissionInfo::on_Filter);
    SetDefaultValidTime();
}

void AccessCtrlVisitorPermissionInfo::SetDefaultValidTime()
{
    // Read once, so both ends lie on the same day even if midnight passes between the two lines
    // below.
    const QDate today = QDate::currentDate();
    dateTimeEdit_Begin->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    dateTimeEdit_End->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void AccessCtrlVisitorPermissionInfo::LoadPermissionGroups()
{
    // Has to be paired with EndRefresh below, which is why an error shows its notice but does not
    // return early.
    m_pModel->BeginRefresh(true);
    QList<CAcsPermissionGroupInfo> groups;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AcsGetPermissionGroupList(groups) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    for (const CAcsPermissionGroupInfo& g : groups)
        AddGroupNode(g, nullptr);
    m_pModel->EndRefresh(true, true);
    if (!oSearchEdit->GetText().isEmpty())
        m_pModel->SetFilterText(oSearchEdit->GetText());
}

// A null parent puts the group at the top level; LoadPermissionGroups passes null for all of them,
// so the tree is a flat list. The node type set here has to be the one the methods below ask for
// when they read or set checks.
void AccessCtrlVisitorPermissionInfo::AddGroupNode(const CAcsPermissionGroupInfo& group, TreeItem* parent)
{
    TreeItem item;
    // Stored as a 64-bit integer because GetPermissionInfo reads it back with toLongLong.
    item.bean.id = QVariant::fromValue<qlonglong>(group.lGroupId);
    item.bean.nodeType = TREE_NODE_PERMISSION_GROUP;
    item.bean.name = group.strName;
    PinyinManager::GetInstance()->GetPinyinList(item.bean.name, item.bean.pinyin);
    item.icon = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FOLDER_OPEN);
    m_pModel->AddItem(item, parent);
}

void AccessCtrlVisitorPermissionInfo::SetVisitorName(const QString& name)
{
    lineEdit_name->setText(name);
}

void AccessCtrlVisitorPermissionInfo::SetPermissionInfo(const CAcsPersonPermissionInfo& info)
{
    dateTimeEdit_Begin->setDateTime(FromSeconds(info.nValidFrom));
    dateTimeEdit_End->setDateTime(FromSeconds(info.nValidTo));
    QList<qint64> ids;
    for (const CAcsPermissionGroup& g : info.listGroup)
        ids << g.lGroupId;
    // The checks of the visitor shown before go first, so that the selection comes from this
    // record alone.
    m_pModel->ClearChecked();
    m_pModel->SetCheckedIdList(ids, TREE_NODE_PERMISSION_GROUP);
}

// Both ends of the time are overwritten, while the groups are added behind those the record
// already holds: two calls on one record list a checked group twice.
void AccessCtrlVisitorPermissionInfo::GetPermissionInfo(CAcsPersonPermissionInfo& info)
{
    info.nValidFrom = ToSeconds(dateTimeEdit_Begin->dateTime());
    info.nValidTo = ToSeconds(dateTimeEdit_End->dateTime());
    QList<TreeItem*> checked;
    m_pModel->GetCheckedItems(checked, TREE_NODE_PERMISSION_GROUP);
    for (TreeItem* item : checked) {
        CAcsPermissionGroup g;
        g.lGroupId = item->bean.id.toLongLong();
        // The tree holds a QString and the record a std::string, so the name goes over as UTF-8
        // and keeps its non-Latin characters.
        g.strGroupName = item->bean.name.toUtf8().toStdString();
        info.listGroup << g;
    }
}

// Stops at the first failure, the time before the groups, so the operator deals with one problem
// at a time. False means the caller must not go on to save.
bool AccessCtrlVisitorPermissionInfo::CheckInput()
{
    if (!RecordKit::TimeRange::Of(dateTimeEdit_Begin, dateTimeEdit_End).Check(MSG_KIND_ERROR)) {
        dateTimeEdit_End->setFocus();
        return false;
    }
    QList<qint64> ids;
    m_pModel->GetCheckedIdList(ids, TREE_NODE_PERMISSION_GROUP, false, true);
    if (ids.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select a permission group."));
        return false;
    }
    return true;
}

// Prepares the form for the next visitor. The loaded groups and the search text are not touched
// here.
void AccessCtrlVisitorPermissionInfo::ResetData()
{
    lineEdit_name->clear();
    SetDefaultValidTime();
    m_pModel->ClearChecked();
}

void AccessCtrlVisitorPermissionInfo::on_Filter(QString strKeyword)
{
    m_pModel->SetFilterText(strKeyword);
}
