#include "devselectgroupdlg.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "shared/groupinfo.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include "SvcResult.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

DevSelectGroupDlg::DevSelectGroupDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevSelectGroupDlg"));
    setWindowTitle(tr("Select Group"));
    resize(335, 432);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 2, 0, 0);
    outer->addSpacing(30);
    auto* content = new QVBoxLayout;
    content->setObjectName(QStringLiteral("verticalLayout_2"));
    content->setContentsMargins(10, 0, 10, 0);
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("frame"));
    header->setFixedHeight(28);
    header->setFrameShape(QFrame::NoFrame);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(2, 2, 2, 2);
    auto* label = new QLabel(tr("Group"), header);
    label->setObjectName(QStringLiteral("label"));
    headerLayout->addWidget(label);
    headerLayout->addStretch();
    m_pAdd = new CustomTranPicBtn(header);
    m_pAdd->setObjectName(QStringLiteral("addBtn"));
    m_pAdd->setFlat(true);
    m_pAdd->setToolTip(tr("Add"));
    headerLayout->addWidget(m_pAdd);
    content->addWidget(header);
    m_pFilter = new SearchEdit(this);
    m_pFilter->setObjectName(QStringLiteral("oGroupFilter"));
    m_pFilter->setMinimumHeight(25);
    m_pFilter->SetInGroup(true);
    content->addWidget(m_pFilter);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("oGroupTree"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    content->addWidget(m_pTree, 1);
    outer->addLayout(content, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(10, 8, 10, 8);
    bottomLayout->addStretch();
    m_pOk = new CustomMainBtn(bottom);
    m_pOk->setObjectName(QStringLiteral("okBtn"));
    m_pOk->setText(tr("OK"));
    m_pOk->setMinimumWidth(60);
    m_pCancel = new CustomComBtn(bottom);
    m_pCancel->setObjectName(QStringLiteral("cancleBtn"));
    m_pCancel->setText(tr("Cancel"));
    m_pCancel->setMinimumWidth(60);
    bottomLayout->addWidget(m_pOk);
    bottomLayout->addWidget(m_pCancel);
    outer->addWidget(bottom);

    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultBtn(m_pOk);
    SetMaximizable(false);
    m_pAdd->SetIconIds(12, 13, 14);

    m_pModel = new TreeModel(m_pTree, false, nullptr);
    m_pTree->setModel(m_pModel);
    StyleDialogTree(m_pTree, false);
    LoadGroups();
    lGroupId = 1;
    connect(m_pFilter, &SearchEdit::input_changed, this, &DevSelectGroupDlg::onFilterGroup);
}

void DevSelectGroupDlg::StyleDialogTree(TreeViewEx* pTree, bool bArrows)
{
    auto* delegate = new TreeItemDelegate(bArrows, false, pTree);
    const QString background = StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND);
    delegate->SetBackgroundColor(true, background);
    pTree->setItemDelegate(delegate);
    const QString sheet = StyleSheet::GetInstance()->GetStyle(STYLE_TREE_SHEET);
    if (!sheet.isEmpty())
        pTree->setStyleSheet(sheet.contains(QLatin1String("%1")) ? sheet.arg(background) : sheet);
}

DevSelectGroupDlg::~DevSelectGroupDlg()
{
    m_pTree->setModel(nullptr);
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void DevSelectGroupDlg::LoadGroups()
{
    m_pModel->Clear(false);
    AddGroupNodes(m_pModel);
    m_pModel->Refresh();
}

void DevSelectGroupDlg::AddGroupNodes(TreeModel* pModel, bool bButtons)
{
    std::list<CGroupBean> groups;
    CServiceManager* svc = Svc();
    if (!svc || svc->GroupQueryElement(groups, 1) != 0)
        groups.clear();
    for (const CGroupBean& group : groups)
        AddGroupNode(pModel, group, bButtons);
}

TreeItem* DevSelectGroupDlg::AddGroupNode(TreeModel* pModel, const CGroupBean& oGroup, bool bButtons)
{
    TreeItem record(nullptr);
    // Group ids stay 64-bit all the way to the caller.
    record.bean.id = QVariant(qlonglong(oGroup.nGroupId));
    record.bean.name = oGroup.strName.empty() ? tr("Default Group") : QString::fromUtf8(oGroup.strName.c_str());
    record.bean.nodeType = TREE_NODE_GROUP;
    PinyinManager::GetInstance()->GetPinyinList(record.bean.name, record.bean.pinyin);
    record.icon = QStringLiteral(":/piccommon/tree/folder_expand.png");
    if (bButtons) {
        const StyleSheet* style = StyleSheet::GetInstance();
        record.buttons << TreeButton{0, style->GetStyle(STYLE_PIC_EDIT)} << TreeButton{1, style->GetStyle(STYLE_PIC_DELETE)};
        record.hoverPictures << style->GetStyle(STYLE_PIC_EDIT_ACTIVE) << style->GetStyle(STYLE_PIC_DELETE_ACTIVE);
    }
    return pModel->AddItem(record, nullptr);
}

bool DevSelectGroupDlg::CreateGroup(QWidget* pParent, bool bAlwaysReserved)
{
    GroupInfo info(pParent);
    if (info.exec() != 1)
        return false;
    const QString name = info.GetName();
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    const bool reserved = bAlwaysReserved ? name.compare(tr("Default Group"), Qt::CaseInsensitive) == 0
                                          : GroupInfo::IsReservedGroupName(name);
    if (reserved) {
        ShowSvcError(SVC_ERR_ORG_NAME_EXISTS);
        return false;
    }
    CGroupBean bean;
    bean.strName = name.toUtf8().toStdString();
    if (const int rc = svc->GroupAddElement(bean)) {
        ShowSvcError(rc);
        return false;
    }
    return true;
}

void DevSelectGroupDlg::on_okBtn_clicked()
{
    TreeItem* item = m_pTree->GetCurItem();
    if (!item) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a group."));
        return;
    }
    lGroupId = item->bean.id.toLongLong();
    accept();
}

void DevSelectGroupDlg::on_addBtn_clicked()
{
    if (CreateGroup(this, false))
        LoadGroups();
}

void DevSelectGroupDlg::on_cancleBtn_clicked()
{
    close();
}

void DevSelectGroupDlg::onFilterGroup(QString strKeyword)
{
    m_pModel->SetFilterText(strKeyword);
}
