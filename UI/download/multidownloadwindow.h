#pragma once
// The multi-channel download window: up to 16 video channels picked in the
// channel or favourites tree, their recordings searched over at most one
// week on the record kit's worker behind the busy overlay (only the latest
// search is shown, none once its session ended), and downloads started for
// the whole searched range of every channel found ("By Time") or for chosen
// recording files ("By File"), at the remembered speed. The status bar makes
// one, hidden, and keeps it (and its results) for the life of the process.

#include "framework/waitingdlg.h"
#include "video/playbackchnpanel.h"

#include "beans/Config.h"
#include "beans/Device.h"
#include "beans/Av.h"
#include "SvcTypes.h"
#include "framework/sidebar.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <list>
#include <map>

class CollectPanel;
class CustomBaseComboBox;
class CustomComBtn;
class CustomDateTimeEdit;
class CustomMainBtn;
class CustomTableWdt;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class WidgetTitle;

typedef std::map<CHN_ID, std::list<CRecordBean>> ChannelRecordMap;

// The channel tree of the window: the playback page's, with the channels of
// the recording-download module.
class MultiDownloadChnPanel : public PlaybackVideoChnPanel
{
    Q_OBJECT
public:
    explicit MultiDownloadChnPanel(QWidget* pParent = nullptr);

public slots:
    void ShowColFlag(bool bShow) { OnShowColFlag(bShow); }

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

// What a search of the recordings of some channels found.
struct RecordSearchAnswer
{
    // 0, or the first failure: of a channel's search, or the service missing.
    int nCode = 0;
    ChannelRecordMap mapResult;
    // The searched range as it was picked.
    QDateTime begin;
    QDateTime end;
};

class MultiDownloadWindow : public WaitTaskDialog
{
    Q_OBJECT
public:
    static const int kMaxChannels = 16;
    static const int kMaxSearchSeconds = 604800;

    explicit MultiDownloadWindow(QWidget* parent = nullptr);
    ~MultiDownloadWindow() override;

    // The recordings of the condition's channels, one after another, each
    // over the range read on its own device's clock. Any thread; the
    // channels left once the session ended are not searched.
    static RecordSearchAnswer SearchRecords(const CSearchRecordInfo& oInfo);
    // The search the Search button starts once its checks passed.
    void StartSearch(const CSearchRecordInfo& oInfo);
    bool IsSearching() const;
    // What a search found, its failure or "No recording.".
    void ShowSearchResult(const RecordSearchAnswer& oAnswer);

    // 1 when begin is before end and the span is at most nMaxSpan seconds;
    // otherwise 0, after saying why.
    static int CheckSearchTime(long long nBegin, long long nEnd, long long nMaxSpan);
    // The kept channels after a change of the tree's checks: earlier kept
    // ones first, then new ones in tree order, at most nMax. bOver when the
    // checks passed the limit.
    static QList<CHN_ID> LimitChannels(const QList<CHN_ID>& kept, const QList<CHN_ID>& checked, int nMax, bool& bOver);
    static QString GetChannelName(CHN_ID lChnId);

    MultiDownloadChnPanel* ChannelTree() const { return oGroupPanel; }
    CollectPanel* FavoritesTree() const { return oCollect; }
    Sidebar* SideBar() const { return m_pSidebar; }
    CustomDateTimeEdit* StartEdit() const { return oStartTime; }
    CustomDateTimeEdit* EndEdit() const { return oEndTime; }
    CustomMainBtn* SearchButton() const { return btnSearch; }
    CustomMainBtn* DownloadButton() const { return btnDownLoad; }
    QTabWidget* Tabs() const { return tabWidget; }
    CustomTableWdt* FileTable() const { return FileTableWdt; }
    CustomBaseComboBox* ChannelFilter() const { return cbxChnName; }
    CustomBaseComboBox* TypeFilter() const { return cbxVideoType; }
    QLineEdit* RangeStart() const { return lineEdit_start; }
    QLineEdit* RangeEnd() const { return lineEdit_end; }
    QRadioButton* HighButton() const { return radio_high; }
    QRadioButton* LowButton() const { return radio_low; }
    QRadioButton* InstantButton() const { return radio_instant; }
    const QList<CHN_ID>& KeptChannels() const { return m_listKept; }
    const ChannelRecordMap& Results() const { return m_mapResult; }
    bool RangeShown() const;

public slots:
    void OnOpenCollectDialog(CHN_ID lChnId);
    void on_btnSearch_clicked();
    void on_btnDownLoad_clicked();
    void on_btnCancel_clicked();
    void OnChnSelChanged();
    void OnNameAndTypeFilter(int nIndex);
    void OnHideShowCollectPanel(bool bShow);
    void slotSidebarMousePress(SIDEBAR_BTN_E eCategory);

signals:
    // A search's answer was shown (its code). For tests.
    void searchFinished(int nCode);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void InitFileTable();
    QList<CHN_ID> GetSearchChannels();
    void ClearSearchResult();
    void SetTimeRangeVisible(bool bVisible);
    void ShowTimeRange(const QDateTime& begin, const QDateTime& end);
    void FillFileTable();
    void AddFileRow(CHN_ID lChnId, const QString& strName, const CRecordBean& oRecord);
    void AddRecordTypeItem(int nType);
    void LimitSelectedChannels(const QList<CHN_ID>& checked);
    // True for "By Time", false for "By File".
    bool GetDownloadMode() const;
    int DownloadByTime(int nSpeed, int* pFailed, bool* pStop);
    int DownloadByFile(int nSpeed, int* pFailed);
    void UncheckAllRows();
    static QList<int> FindRowsByText(CustomTableWdt* pTable, int nColumn, const QString& strText);
    void FilterByNameAndType(const QString& strName, const QString& strType);

    WidgetTitle* widgetTitle = nullptr;
    Sidebar* m_pSidebar = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    MultiDownloadChnPanel* oGroupPanel = nullptr;
    CollectPanel* oCollect = nullptr;
    CustomDateTimeEdit* oStartTime = nullptr;
    CustomDateTimeEdit* oEndTime = nullptr;
    CustomMainBtn* btnSearch = nullptr;
    QTabWidget* tabWidget = nullptr;
    QLabel* lab_startTime = nullptr;
    QLabel* lab_endTime = nullptr;
    QLineEdit* lineEdit_start = nullptr;
    QLineEdit* lineEdit_end = nullptr;
    CustomBaseComboBox* cbxChnName = nullptr;
    CustomBaseComboBox* cbxVideoType = nullptr;
    CustomTableWdt* FileTableWdt = nullptr;
    QRadioButton* radio_high = nullptr;
    QRadioButton* radio_low = nullptr;
    QRadioButton* radio_instant = nullptr;
    CustomMainBtn* btnDownLoad = nullptr;
    QFrame* m_pRightPanel = nullptr; // the tabs, the speed and the buttons
    CustomComBtn* btnCancel = nullptr;

    int m_nRecordSrc = 2;
    QList<CHN_ID> m_listKept;
    ChannelRecordMap m_mapResult;
};
