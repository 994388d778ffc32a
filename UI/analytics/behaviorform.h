#pragma once
// The behaviour search page: cross-line and intrusion events of the chosen
// cameras in a time range, found by a search the service runs (progress
// polled every second), shown 12 a page as picture tiles or as a table. The
// chosen event shows its picture (Save, full screen) and the recording from
// 5 s before to 5 s after it in the alarm-video bar; the result is exported
// to CSV with its pictures.

#include "framework/pageform.h"
#include "framework/treepanel.h"

#include "analytics/behaviorviews.h"

#include <QtCore/QDate>
#include <QtCore/QFutureWatcher>

class BehaviorExportThread;
class CScopeSelectWgt;
class CShowPictureWidget;
class CommonPageWdt;
class CommonVideoPlayWdt;
class CustomIconBtn;
class CustomLinkBtn;
class RecordExport;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTimer;
class WaitWidget;

// The channel tree of the page: cameras that analyse at least one behaviour.
class BehaviorChannelPanel : public TreePanel
{
    Q_OBJECT
public:
    explicit BehaviorChannelPanel(QWidget* parent = nullptr) : TreePanel(parent) {}
    bool FilterChannel(const CChannelBean& oChn) override;
};

class BehaviorForm : public PageForm
{
    Q_OBJECT
public:
    explicit BehaviorForm(QWidget* parent = nullptr);
    ~BehaviorForm() override;

    void InitPage() override;
    void OnPageClose() override;
    void OnCurTabChanged(int nPage) override;
    void EndFullScreen() override;

    // "Cross Line Detection" for 905, "Intrusion Detection" for 904, else
    // empty (logged). Safe on any thread.
    static QString GetAlarmTypeName(int nAlarmType);

    // What tests and the gallery look at.
    BehaviorChannelPanel* ChannelPanel() const { return m_pPanel; }
    CScopeSelectWgt* RangeField() const { return m_pRange; }
    CommonPageWdt* PagingBar() const { return m_pPaging; }
    BehaviorFormViewEx* Table() const { return m_pTable; }
    BehaviorFormPicTableWidget* Grid() const { return m_pGrid; }
    CShowPictureWidget* Viewer() const { return m_pViewer; }
    CommonVideoPlayWdt* PlaybackPane() const { return m_pPlayback; }
    const BehaviorRecords& Records() const { return m_records; }
    unsigned int SearchId() const { return m_nSearchId; }
    int SelectedRow() const { return m_bSelected ? m_nSelectedRow : -1; }
    bool IsSearchRunning() const;
    QRadioButton* CrossLineRadio() const { return m_pRadioCross; }
    QRadioButton* IntrusionRadio() const { return m_pRadioIntrusion; }
    QPushButton* SaveButton() const { return m_pBtnSave; }
    QPushButton* FullScreenButton() const { return m_pBtnFull; }
    // The picture or the playback full screen.
    bool IsFullScreen() const { return m_bPicFullScreen || m_bBackFullScreen; }
    QPushButton* ImageButton() const { return m_pBtnImage; }
    QPushButton* ListButton() const { return m_pBtnList; }
    // Exports the result into a new time-stamped folder inside strParent
    // (what Export does with the folder the user chose).
    void ExportInto(const QString& strParent);

signals:
    void update_progress(int lProgress);

public slots:
    void mouseEnterEncView(const QModelIndex& index);
    void OnbtnDividerClicked();
    void OnSearchBtnClicked();
    void OnResetBtnClicked();
    void OnExportBtnClicked();
    void OnBtnTodayClicked();
    void OnBtnLast3dayClicked();
    void OnBtnLast7daysClicked();
    void OnBtnPicClicked();
    void OnBtnTableClicked();
    void OnBtnPicDownloadClicked();
    void OnBtnBackFullScreenClicked();
    void OnBtnPicFullScreenClicked();
    void OnGetSearchProgress();
    void OnFirstGetSearchPicData();
    void OnStopSearch();
    void OnStopSearchProgress();
    void OnLinkPicture(int lRow);
    int OnLinkPlayBack(int lRow);
    void OnCellClicked(int row, int column);
    void OnPageChangeSearch(int lStartNum, int lPageNumber);
    void OnClearQueryResuilts();
    void slotTimeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

public:
    // What a background page fetch brings back.
    struct PageFetch
    {
        int nCode = 0;
        int nTotal = 0;
        BehaviorRecords records;
    };
    // A fetched page, shown.
    void OnRefreshList(const PageFetch& fetch);

private:
    // Starts the service's search of the kept condition; false (said) when refused.
    bool StartServiceSearch();
    // The page as a frameless full-screen window, or back in its tab.
    void SetPageFullScreen(bool bFull);
    // The conditions at once; the tree, the results and the picture with
    // its playback as later parts of the page.
    void BuildForm();
    void BuildResults(QWidget* pBottom, QHBoxLayout* pBottomBox);
    void BuildPictureAndPlayback(QWidget* pBottom, QHBoxLayout* pBottomBox);
    bool CheckSearchCond();
    void GetSearchCond();
    // Today on the checked cameras' clock, or the one every behaviour camera shares.
    QDate ShownToday() const;
    void ClearResults();
    void ResetSearchCond();
    void RefreshPicTable();
    // Puts the page's tiles into the grid, as many a row as its width holds.
    void LayTiles();
    void OnGridWidthChanged();
    void RefreshVisibleView();
    void ShowOverlay(bool bShow);
    void DisableLinked();
    void ApplyLinkResult(int r);
    void StartExport(const QString& strCsv);
    void UpdateFullScreenLayout();
    void UpdatePicFullScreenBtn();
    void QuickRange(int nDaysBack, QPushButton* pPressed);
    tagAlarmType AlarmType() const;

    // Form.
    QSplitter* m_pSplitter = nullptr;
    QFrame* m_pLeft = nullptr;
    BehaviorChannelPanel* m_pPanel = nullptr;
    QFrame* m_pTimeRow = nullptr;
    QFrame* m_pTypeRow = nullptr;
    CScopeSelectWgt* m_pRange = nullptr;
    CustomLinkBtn* m_pBtnToday = nullptr;
    CustomLinkBtn* m_pBtnLast3 = nullptr;
    CustomLinkBtn* m_pBtnLast7 = nullptr;
    QRadioButton* m_pRadioCross = nullptr;
    QRadioButton* m_pRadioIntrusion = nullptr;
    QPushButton* m_pBtnSearch = nullptr;
    QPushButton* m_pBtnReset = nullptr;
    QWidget* m_pResults = nullptr;
    CustomIconBtn* m_pBtnExport = nullptr;
    QPushButton* m_pBtnImage = nullptr;
    QPushButton* m_pBtnList = nullptr;
    QStackedWidget* m_pStack = nullptr;
    BehaviorFormPicTableWidget* m_pGrid = nullptr;
    BehaviorFormViewEx* m_pTable = nullptr;
    BehaviorFormModelEx* m_pModel = nullptr;
    CommonPageWdt* m_pPaging = nullptr;
    QFrame* m_pDivider = nullptr;
    QPushButton* m_pBtnDivider = nullptr;
    QFrame* m_pRight = nullptr;
    CommonVideoPlayWdt* m_pPlayback = nullptr;
    QFrame* m_pCaption = nullptr;
    CShowPictureWidget* m_pViewer = nullptr;
    QFrame* m_pBlank = nullptr;
    QFrame* m_pPicCtrl = nullptr;
    QPushButton* m_pBtnSave = nullptr;
    QPushButton* m_pBtnFull = nullptr;

    // State.
    tagAlarmType m_eAlarmType;
    unsigned int m_nSearchId = 0xFFFFFFFFu;
    CBehaviorStartCond m_oStartCond;
    std::string m_strDevName;
    BehaviorRecords m_records;
    bool m_bSelected = false;
    int m_nSelectedRow = -1;
    bool m_bRightShown = true;
    int m_nTilesPerRow = 0; // of the tiles laid last
    bool m_bPicFullScreen = false;
    bool m_bBackFullScreen = false;
    bool m_bResumePending = false;
    bool m_bSearchStopped = false;
    Qt::WindowFlags m_picCtrlFlags;
    Qt::WindowFlags m_backCtrlFlags;
    QTimer* m_pTimer = nullptr;
    WaitWidget* m_pWait = nullptr;
    RecordExport* m_pExport = nullptr;
};
