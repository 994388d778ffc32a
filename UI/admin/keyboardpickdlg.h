#pragma once
// Adding network-keyboard mappings: a checkable tree of the cameras, video
// walls or sequence resources that no mapping uses yet. OK hands the
// checked ids to the service in one call, which numbers the new mappings;
// the dialog is accepted only when that call succeeded.

#include "framework/dialogex.h"

#include <QtCore/QSet>

#include <list>

class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class KeyboardPickDlgBase : public DialogEx
{
    Q_OBJECT
public:
    // bSearch: a keyword field above the tree; nNodeType: the nodes OK collects.
    KeyboardPickDlgBase(QWidget* parent, bool bSearch, int nNodeType);
    ~KeyboardPickDlgBase() override;

    TreeModel* Model() const { return m_pModel; }

protected slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_Filter(QString str);

protected:
    // Builds the tree; called by the subclass's constructor.
    virtual void LoadTree() = 0;
    virtual QString NothingCheckedText() const = 0;
    virtual int Submit(std::list<long long>& listId) = 0;
    // Ends construction: title, tree, every node open.
    void Finish();
    TreeItem* AddNode(TreeItem* pParent, const QVariant& id, const QString& strText, int nNodeType, const QString& strIcon);

    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    QPushButton* m_pOk = nullptr;

private:
    int m_nNodeType;
};

// Cameras by device (recorders, and cameras under "IPC") and by camera group.
class Keyboard_Device_Dlg : public KeyboardPickDlgBase
{
    Q_OBJECT
public:
    explicit Keyboard_Device_Dlg(QWidget* parent = nullptr);

protected:
    void LoadTree() override;
    QString NothingCheckedText() const override;
    int Submit(std::list<long long>& listId) override;

private:
    void AddDeviceCameras(const QSet<qint64>& setMapped);
    void AddGroupCameras(const QSet<qint64>& setMapped);
};

// Walls under the decoding devices that carry them.
class Keyboard_HVWall_Dlg : public KeyboardPickDlgBase
{
    Q_OBJECT
public:
    explicit Keyboard_HVWall_Dlg(QWidget* parent = nullptr);

protected:
    void LoadTree() override;
    QString NothingCheckedText() const override;
    int Submit(std::list<long long>& listId) override;
};

class Keyboard_SeqRes_Dlg : public KeyboardPickDlgBase
{
    Q_OBJECT
public:
    explicit Keyboard_SeqRes_Dlg(QWidget* parent = nullptr);

protected:
    void LoadTree() override;
    QString NothingCheckedText() const override;
    int Submit(std::list<long long>& listId) override;
};
