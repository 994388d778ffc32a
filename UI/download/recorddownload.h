#pragma once
// The playback page's download dialog: what the page shows (files, a time
// range of the selected window, tags, locks) on up to four pages; checked
// rows become one download each. It only starts downloads: the task window
// shows them and their progress.

#include "framework/dialogex.h"

#include "SvcTypes.h"
#include "beans/Av.h"
#include "beans/Config.h"

#include <QtCore/QMap>

#include <list>
#include <map>

class CustomIconBtn;
class CustomMainBtn;
class CustomComBtn;
class CustomTableWdt;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

using DownloadRecordMap = QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>;
using DownloadTagMap = std::map<long long, std::list<CPlaybackTagInfo>>;
using DownloadLockMap = std::map<long long, std::list<CPlaybackLockInfo>>;

class RecordDownload : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        PAGE_FILE = 0,
        PAGE_TIME = 1,
        PAGE_TAG = 2,
        PAGE_LOCK = 3
    };

    RecordDownload(const DownloadRecordMap& mapRecord, const CRecordBean& oTimeRecord, const DownloadTagMap& mapTag,
                   const DownloadLockMap& mapLock, int nRecordMode, QWidget* parent);

    // The channel's name, or empty when the service does not know it.
    static QString GetChannelName(CHN_ID lChnId);
    // The kind of recording a piece's type belongs to, as the type texts name them.

    QStackedWidget* Pages() const { return stackedWidget; }
    CustomTableWdt* Table(int nPage) const;
    QPushButton* PageButton(int nPage) const;
    QRadioButton* HighButton() const { return radio_high; }
    QRadioButton* LowButton() const { return radio_low; }
    QRadioButton* InstantButton() const { return radio_instant; }
    CustomMainBtn* DownloadButton() const { return btn_DownLoad; }
    CustomIconBtn* AddButton() const { return btn_Add; }
    // Checks a row of a page (tests and the check-all box use the same boxes).
    void SetRowChecked(int nPage, int nRow, bool bChecked);

public slots:
    void on_btnCancel_clicked();
    void OnDownBtnClicked();
    void OnQueryClicked();
    void OnAddTimeRow();
    void OnBtnTimeloadItemDel();
    void OnChangeType();

private:
    void BuildForm();
    void SetRecordMode();
    void LoadFileRows();
    void LoadTagRows();
    void LoadLockRows();
    void AddRowCheck(CustomTableWdt* pTable, int nRow);
    // Each returns the number of downloads started; *pFailed the first
    // refusal's code, *pStop whether the pass was cut short.
    int DownloadByFile(int nSpeed, int* pFailed);
    int DownloadByTime(int nSpeed, int* pFailed, bool* pStop);
    int DownloadByTag(int nSpeed, int* pFailed);
    int DownloadByLock(int nSpeed, int* pFailed);
    bool Start(long long lChnId, int nSrc, int nType, long long nBegin, long long nEnd, int nSpeed, int* pFailed);

    DownloadRecordMap mapRecord;
    CHN_ID lPaneChnId = -1;
    int nPaneRecordType = RECORD_TYPE_ALL;
    int nRecordMode = 0;
    N_TIME_T lPaneStart = 0;
    N_TIME_T lPaneEnd = 0;
    DownloadTagMap mapTag;
    DownloadLockMap mapLock;

    QButtonGroup* m_pPageGroup = nullptr;
    QPushButton* pushButton_File = nullptr;
    QPushButton* pushButton_Time = nullptr;
    QPushButton* pushButton_Tag = nullptr;
    QPushButton* pushButton_Lock = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    CustomTableWdt* FileTableWdt = nullptr;
    CustomTableWdt* TimeTableWdt = nullptr;
    CustomTableWdt* TagTableWdt = nullptr;
    CustomTableWdt* LockTableWdt = nullptr;
    CustomIconBtn* btn_Add = nullptr;
    QLabel* label = nullptr;
    QLabel* label_diskSpace = nullptr;
    QRadioButton* radio_instant = nullptr;
    QRadioButton* radio_high = nullptr;
    QRadioButton* radio_low = nullptr;
    CustomMainBtn* btn_DownLoad = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
