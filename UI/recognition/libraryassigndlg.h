#pragma once
// "Assign": the libraries other than the page's own, with check boxes; OK
// hands the ticked ones to the page, which makes its checked members
// members of them. Libraries in use for monitoring are named in a question
// first. Each kind lays out the dialog and says which libraries it offers.

#include "framework/dialogex.h"

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CustomComBtn;
class CustomMainBtn;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class LibraryAssignDlg : public DialogEx
{
    Q_OBJECT
public:
    ~LibraryAssignDlg() override;

    TreeModel* Model() const { return m_pModel; }

signals:
    // An empty member list: the page takes its checked members.
    void sig_BatchWipeIn(QList<COMMON_ID>& listMember, QList<COMMON_ID>& listLib);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    // The kind's own texts (its translations hold them).
    struct Texts
    {
        QString strNoneTicked;
        QString strOneInUse;
        QString strManyInUse;
    };
    LibraryAssignDlg(COMMON_ID lExcludedLib, const Texts& oTexts, QWidget* parent);

    // Once the kind has laid out treeView: the model and its delegate.
    void SetUpTree(bool bDrawArrow, bool bShowButtonsAlways, bool bUniqueIds);
    void AddLibrary(COMMON_ID lLibId, const QString& strName);
    COMMON_ID ExcludedLib() const { return m_lExcludedLib; }
    // Whether a ticked library is in use for monitoring, and its name.
    virtual bool InUse(COMMON_ID lLibId, QString& strName) const = 0;

    TreeViewEx* treeView = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;

private:
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    COMMON_ID m_lExcludedLib = -1;
    Texts m_oTexts;
    bool m_bUniqueIds = false;
};
