#pragma once
// "View Info": creates or edits one saved view: its name, remarks, pane
// layout and, for each pane, the live channel (with stream and preset) or
// the sequence resource it plays. Channels and sequence resources are
// dragged from the trees on the left onto the panes, or checked channels
// are added from the selected pane on ("Batch Add"). The record goes to the
// service only on OK, always with all 64 panes (those beyond the layout
// empty); a refused save keeps the dialog open.

#include "framework/dialogex.h"

#include "beans/View.h"
#include "SvcTypes.h"

#include <QtCore/QList>

#include <memory>

class CustomComBtn;
class CustomEdit;
class CustomIconBtn;
class CustomMainBtn;
class CustomTranPicBtn;
class LayoutManager;
class MulitLineEdit;
class PatrolList;
class PatrolPanel;
class QPushButton;
class ViewConfigPane;
class ViewConfigPanel;
class ViewLayout;

class ViewConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kPanes = 64;

    // A null view opens an empty dialog that adds a view.
    ViewConfigDlg(CViewBean* pView, QWidget* parent);
    ~ViewConfigDlg() override;

    // Runs the dialog modally, or hands it to the test runner when one is set.
    int Run();
    static void SetRunnerForTest(int (*fnRun)(ViewConfigDlg* pDialog));
    // The stream chooser of Batch Add (tests answer it).
    static void SetStreamChooserForTest(int (*fnChoose)(int& nStream));

    CustomEdit* NameEdit() const { return oNameEdit; }
    MulitLineEdit* DescEdit() const { return oDescEdit; }
    ViewConfigPanel* ChannelTree() const { return oChn; }
    PatrolPanel* SequencePanel() const { return oPatrol; }
    PatrolList* ResList() const { return oPatrolList; }
    ViewLayout* LayoutBar() const { return oLayoutCtrl; }
    ViewConfigPane* Pane(int i) const { return i >= 0 && i < m_listPane.size() ? m_listPane.at(i) : nullptr; }
    ViewConfigPane* SelectedPane() const { return m_pSelPane; }
    int CurrentLayout() const;
    int ShownPanes() const;
    QList<QWidget*> SequenceButtons() const;
    const CViewBean& Record() const { return m_oView; }

public slots:
    void AddResItem(CViewRes oViewRes);
    void DelResItem(CViewRes oViewRes);
    void OnBindRes(ViewConfigPane* pPane, CViewRes oViewRes);
    void OnSelPane(ViewConfigPane* pPane);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSetLayout(VIDEO_LAYOUT_E enLayout);
    void OnChangeStream(void* pPane, int nStream);
    void OnChangePreset(void* pPane, CHN_ID lChnId, int nPreset);
    void OnDeleteAll(void* pPane);
    void OnDragAdd(QList<CHN_ID>& oChnList, int lStream, int lPaneId);
    void OnBatchAdd();

private:
    void LoadView();
    void UpdateBean();
    void CollectPanes();
    void FillPanes(const QList<CHN_ID>& listChn, int nStream, int nFirstPane);
    // The device's code and the stream the layout plays; false when the
    // channel's device cannot be read.
    bool AdaptRes(CViewRes& oRes);

    bool m_bAdd = true;
    ViewConfigPane* m_pSelPane = nullptr;
    CViewBean m_oView;
    std::unique_ptr<LayoutManager> m_pLayout;
    QList<ViewConfigPane*> m_listPane;

    CustomEdit* oNameEdit = nullptr;
    QPushButton* btnChnTitle = nullptr;
    CustomIconBtn* btnToAll = nullptr;
    ViewConfigPanel* oChn = nullptr;
    QPushButton* btnPatrolTitle = nullptr;
    CustomTranPicBtn* btnAdd = nullptr;
    CustomTranPicBtn* btnEdit = nullptr;
    CustomTranPicBtn* btnDel = nullptr;
    PatrolPanel* oPatrol = nullptr;
    ViewLayout* oLayoutCtrl = nullptr;
    PatrolList* oPatrolList = nullptr;
    MulitLineEdit* oDescEdit = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
