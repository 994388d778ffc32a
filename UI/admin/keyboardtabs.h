#pragma once
// The three tabs of the network-keyboard page: camera, video-wall and
// sequence-resource mappings. One family: a tool panel (Add, Delete,
// search), a table with an Edit button per row, the pick dialog to add and
// the edit dialog to change one mapping. The list stands in display order;
// check marks belong to keyboard numbers and survive reloads.
//
// Events reload the list from the service on the GUI thread. A change the
// service refuses is shown as its error and the list is read again, so the
// table never shows what the service does not hold.

#include "admin/keyboardmodels.h"

#include "SvcTypes.h"
#include "Observer.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class CustomIconBtn;
class KeyboardMapModel;
class SearchEdit;
class TableViewEx;

class SvcEvent;

class KeyboardMapTab : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // Object names of the tab's controls.
    struct Names
    {
        const char* szAdd;
        const char* szDel;
        const char* szSearch;
        const char* szTable;
    };
    KeyboardMapTab(QWidget* parent, const Names& names);
    ~KeyboardMapTab() override;

    // The keyboards' feed; the sequence feed comes as service events.
    void OnNotify(CEventBean* pEvent) override;
    void OnServiceEvent(const SvcEvent& ev);

    const QList<KeyboardMapping>& Mappings() const { return m_lstInfo; }
    KeyboardMapModel* Model() const { return m_pModel; }
    TableViewEx* View() const { return m_pView; }
    // Reads the mappings again and appends them (an error pops up).
    void LoadList();

signals:
    void sendRefresh();

protected slots:
    void OnAdd();
    void OnDelete();
    void OnEdit();
    void refreshSlot();
    void onFilter(QString str);
    void onHeaderClicked(int nSection);
    void mouseEnterView(QModelIndex index);

protected:
    enum Feed
    {
        FeedKeyboard,
        FeedSequences
    };
    // Ends construction: the model, its columns, the first load, the events.
    // Keyboard-feed events reload when their third parameter is listed;
    // sequence events when their type is.
    void Init(KeyboardMapModel* pModel, int nEditColumn, const QList<int>& listWidth, Feed eFeed,
              const QList<long long>& listReloadOn);

    virtual int Fetch(QList<KeyboardMapping>& listOut) = 0;
    virtual int Modify(const KeyboardMapping& oMapping) = 0;
    virtual int Remove(int nKeyboardNo) = 0;
    virtual bool RunAddDialog() = 0;
    // True when accepted, with the edited mapping.
    virtual bool RunEditDialog(const KeyboardMapping& oCurrent, const QList<int>& listUsed, KeyboardMapping& oEdited) = 0;
    virtual QString DeleteQuestion() const;
    // The wall tab forgets its checks after its pick dialog.
    virtual bool ClearsChecksAfterAdd() const { return false; }

    QList<KeyboardMapping> m_lstInfo;
    KeyboardMapModel* m_pModel = nullptr;
    CustomIconBtn* m_pAdd = nullptr;
    CustomIconBtn* m_pDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TableViewEx* m_pView = nullptr;

private:
    void Reload();

    Feed m_eFeed = FeedKeyboard;
    QList<long long> m_listReloadOn;
    bool m_bAttached = false;
};

class KeyboardCameraCfg : public KeyboardMapTab
{
    Q_OBJECT
public:
    explicit KeyboardCameraCfg(QWidget* parent = nullptr);

protected:
    int Fetch(QList<KeyboardMapping>& listOut) override;
    int Modify(const KeyboardMapping& oMapping) override;
    int Remove(int nKeyboardNo) override;
    bool RunAddDialog() override;
    bool RunEditDialog(const KeyboardMapping& oCurrent, const QList<int>& listUsed, KeyboardMapping& oEdited) override;
};

class KeyboardHVWallCfg : public KeyboardMapTab
{
    Q_OBJECT
public:
    explicit KeyboardHVWallCfg(QWidget* parent = nullptr);

protected:
    int Fetch(QList<KeyboardMapping>& listOut) override;
    int Modify(const KeyboardMapping& oMapping) override;
    int Remove(int nKeyboardNo) override;
    bool RunAddDialog() override;
    bool RunEditDialog(const KeyboardMapping& oCurrent, const QList<int>& listUsed, KeyboardMapping& oEdited) override;
    bool ClearsChecksAfterAdd() const override { return true; }
};

class KeyboardSeqResCfg : public KeyboardMapTab
{
    Q_OBJECT
public:
    explicit KeyboardSeqResCfg(QWidget* parent = nullptr);

protected:
    int Fetch(QList<KeyboardMapping>& listOut) override;
    int Modify(const KeyboardMapping& oMapping) override;
    int Remove(int nKeyboardNo) override;
    bool RunAddDialog() override;
    bool RunEditDialog(const KeyboardMapping& oCurrent, const QList<int>& listUsed, KeyboardMapping& oEdited) override;
    QString DeleteQuestion() const override;
};
