#pragma once
// "Assign": the face libraries the checked faces of the library page are
// added to. The page's own library, library 1 and the libraries in use for
// monitoring are not offered; a chosen library that came into use since is
// asked about before OK hands the ids to the page.

#include "framework/dialogex.h"

#include "Beans.h"

#include <QtCore/QList>

class CustomComBtn;
class CustomMainBtn;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class FaceWipeInDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceWipeInDlg(COMMON_ID lExcludedLib, QWidget* parent = nullptr);
    ~FaceWipeInDlg() override;

    TreeModel* Model() const { return m_pModel; }

signals:
    void sig_BatchWipeIn(QList<COMMON_ID>& listFace, QList<COMMON_ID>& listLib);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void LoadLibs();

    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
    COMMON_ID m_lExcluded = -1;
};
