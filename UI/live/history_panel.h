#pragma once
// The live history: the channels played recently, kept by the service as a
// list of channel ids and shown as one level under a "History" node, with a
// keyword filter, a double click that plays a channel and "Clear History".
// On the live page its category is not offered: it works through its
// connections, so played and restored channels still reach the history.

#include "SvcTypes.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <list>

class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class HistoryPanel : public QWidget
{
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget* parent = nullptr);
    ~HistoryPanel() override;

    // The service's history, newest first; its code.
    int GetHistoryList(std::list<CHN_ID>& listChnId);

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }

signals:
    void play_live(CHN_ID lChnId);

public slots:
    void DelAllRecords();
    void OnTreeItemDoubleClicked(QModelIndex& index);
    void AddHistoryItems(std::list<CHN_ID>& oQueue);
    void OnFilter(QString strKey);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshTree();

    QPushButton* m_pDelAll = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
};
