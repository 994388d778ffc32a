#pragma once
// The result page of an alarm record search: "Details", "Acknowledge" and
// "Export" over the result table, a paging bar (20, 30 or 50 per page) and
// the linked-picture side panel. The search form hands over its condition;
// the page counts the matches, shows one page at a time, and exports every
// match to CSV on a thread of its own.

#include "framework/superexportthread.h"

#include "beans/Common.h"
#include "beans/Alarm.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class ALarmHistoryModelEx;
struct AlarmPageAnswer;
class AlarmHistoryDelegate;
class AlarmRecordHistoryViewEx;
class AlarmRecordLinkAction;
class CommonPageWdt;
class CustomIconBtn;
class ProgressBarDialog;
class QFrame;
class QPushButton;

// Writes every record of a search to CSV, 200 per service call. The file is
// put in place only when every record was written: a failed count, open,
// page or write, and a stop, leave no file behind (an existing one stays).
class AlarmRecordExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    static constexpr int kPerQuery = 200;

    AlarmRecordExportThread();
    ~AlarmRecordExportThread() override;

    void SetQueryCond(const CAlarmQueryCond& oCond);
    // The title line (the export thread's texts, translated).
    static QStringList HeaderRow();
    // One record as it goes into the file: the source without its detail.
    static QStringList RecordRow(const CAlarmBean& alarm);

protected:
    void DoExport() override;

private:
    CAlarmQueryCond m_cond;
};

class AlarmRecordHistoryRecordInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordHistoryRecordInfo(QWidget* parent = nullptr);
    ~AlarmRecordHistoryRecordInfo() override;

    // A new search from page 1; the caller's condition receives the paging.
    void StartQuery(CAlarmQueryCond& oCond);
    void ClearRecords();
    // The paging bar back to no result (ClearRecords leaves it): a new user
    // sees no count of the last one's search.
    void ClearPaging();
    void SetServerMode(bool bServer) { m_bServerMode = bServer; }
    bool IsServerMode() const { return m_bServerMode; }
    void HideLinkPanel();
    // Exports every match of the last search to the file.
    void StartExport(const QString& strPath);

    // State, for tests and the search forms.
    const QList<CAlarmBean>& Records() const { return m_listRecord; }
    const CAlarmQueryCond& StoredCond() const { return m_cond; }
    unsigned int Total() const { return m_nTotal; }
    ALarmHistoryModelEx* Model() const { return m_pModel; }
    AlarmRecordHistoryViewEx* View() const { return m_pView; }
    CommonPageWdt* PageBar() const { return m_pPageBar; }
    AlarmRecordExportThread* ExportThread() const { return m_pExport; }
    ProgressBarDialog* ProgressDialog() const { return m_pProgress; }
    AlarmRecordLinkAction* LinkAction() const { return m_pLinkAction; }
    QFrame* LinkFrame() const { return m_pLinkFrame; }
    int CurrentRow() const { return m_nCurRow; }

signals:
    void sig_resetpic();
    void update_progress(int iProgress);
    void quit_request();
    void getAlarmInfoSignal(int nRow);
    void sigPerNumberChange();

public slots:
    void OnHistoryDetailBtnClick();
    void OnHistoryConfirmBtnClick();
    void OnExportFileBtnClick();
    void OnDoubleClickRecord(QModelIndex index);
    void onHistoryViewHeaderClicked(int nColumn);
    void mouseEnterHitoryTableView(QModelIndex index);
    void on_btnDivider_clicked();
    void OnStopExport();
    void OnExprotFinished(QString strFile, QString strPath, QString strConvertPath, int nResult);
    void OnGetAlarmInfoSlot(int nRow);
    void OnPressAlarmInfoSlot(int nRow);
    void slot_ShowErrMsg(int nCode);
    void slot_ShowErrMsg(int lRet, QString strMsg);
    void slotPageChanged(int nStart, int nPerPage);

private:
    void InitPageSizes();
    void InitTable();
    void InitConnections();
    // Both search on the record kit's worker; the table is busy meanwhile.
    void QueryTotal(CAlarmQueryCond& oCond);
    void QueryPage();
    void ShowAnswer(const AlarmPageAnswer& oAnswer);
    void ShowDetails(const CAlarmBean& alarm);

    QList<CAlarmBean> m_listRecord;
    CAlarmQueryCond m_cond;
    unsigned int m_nTotal = 0;
    int m_nCurRow = 0;
    bool m_bServerMode = false;

    ALarmHistoryModelEx* m_pModel = nullptr;
    AlarmHistoryDelegate* m_pDelegate = nullptr;
    AlarmRecordHistoryViewEx* m_pView = nullptr;
    CustomIconBtn* m_pDetailBtn = nullptr;
    CustomIconBtn* m_pConfirmBtn = nullptr;
    CustomIconBtn* m_pExportBtn = nullptr;
    QFrame* m_pDividerFrame = nullptr;
    QPushButton* m_pDividerBtn = nullptr;
    QFrame* m_pLinkFrame = nullptr;
    AlarmRecordLinkAction* m_pLinkAction = nullptr;
    CommonPageWdt* m_pPageBar = nullptr;
    AlarmRecordExportThread* m_pExport = nullptr;
    ProgressBarDialog* m_pProgress = nullptr;
};
