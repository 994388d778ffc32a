#include "recognition/libraryassigndlg.h"

#include "core/notice.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include <QtCore/QStringList>

LibraryAssignDlg::LibraryAssignDlg(COMMON_ID lExcludedLib, const Texts& oTexts, QWidget* parent)
    : DialogEx(parent), m_lExcludedLib(lExcludedLib), m_oTexts(oTexts)
{
}

LibraryAssignDlg::~LibraryAssignDlg()
{
    if (treeView) {
        treeView->setItemDelegate(nullptr);
        treeView->setModel(nullptr);
    }
    delete m_pDelegate;
    delete m_pModel;
}

void LibraryAssignDlg::SetUpTree(bool bDrawArrow, bool bShowButtonsAlways, bool bUniqueIds)
{
    m_bUniqueIds = bUniqueIds;
    m_pModel = new TreeModel(treeView, true);
    treeView->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(bDrawArrow, bShowButtonsAlways, this);
    treeView->setItemDelegate(m_pDelegate);
}

void LibraryAssignDlg::AddLibrary(COMMON_ID lLibId, const QString& strName)
{
    TreeItem item;
    item.bean.id = QVariant::fromValue<qlonglong>(lLibId);
    item.bean.name = strName;
    PinyinManager::GetInstance()->GetPinyinList(item.bean.name, item.bean.pinyin);
    item.icon = QStringLiteral(":/pic/widget/folder_unexpand.png");
    m_pModel->AddItem(item, nullptr);
}

void LibraryAssignDlg::on_btnOK_clicked()
{
    QList<qint64> ticked;
    m_pModel->GetCheckedIdList(ticked, TREE_NODE_NONE, false, m_bUniqueIds);
    if (ticked.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, m_oTexts.strNoneTicked);
        return;
    }
    QStringList inUse;
    for (qint64 id : ticked) {
        QString name;
        if (InUse(id, name))
            inUse << name;
    }
    if (!inUse.isEmpty()) {
        const QString& question = inUse.size() == 1 ? m_oTexts.strOneInUse : m_oTexts.strManyInUse;
        if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, question.arg(inUse.join(QStringLiteral(", ")))) != 1)
            return;
    }
    QList<COMMON_ID> members;
    QList<COMMON_ID> libs(ticked.begin(), ticked.end());
    emit sig_BatchWipeIn(members, libs);
    accept();
}

void LibraryAssignDlg::on_btnCancel_clicked()
{
    reject();
}
