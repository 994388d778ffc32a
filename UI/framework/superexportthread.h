#pragma once
// Base of the record export threads: a page hands the thread a file path and
// its search condition, the subclass's DoExport queries the service page by
// page and writes CSV lines, and the base turns progress into percentages,
// keeps the stop flag shared with the GUI thread and reports the end of
// every run exactly once, with its outcome.
//
// A page creates its thread on the first export and reuses it:
//   thread->strFile = path; thread->nTotal = 0xFFFFFFFF; thread->start();
// start() clears the flags of the previous run on the caller's thread, so a
// stop asked right after start() is never lost.

#include <QtCore/QReadWriteLock>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThread>

#include <atomic>
#include <functional>
#include <list>

class CServiceManager;
class CsvWriter;
class StagedFolder;

class SuperExportThread : public QThread
{
    Q_OBJECT
public:
    // Outcome carried by the end report.
    enum ExportResult
    {
        ExportSucceeded = 0,
        ExportStopped = 1,
        ExportFailed = 2
    };

    SuperExportThread();
    // Stops and joins a running export. A subclass whose DoExport may still
    // run must do the same in its own destructor, before its members go.
    ~SuperExportThread() override;

    // Clears the stop and finished flags and the outcome of the last run,
    // then starts the thread. Ignored (and logged) while a run is going on.
    // The run belongs to the session open now: its end stops it
    // (framework/sessionwork.h).
    void start(QThread::Priority priority = QThread::InheritPriority);

    bool IsStop();
    // Done records: below nTotal a percentage; at or above it 100 (once).
    void UpdateProgress(double done);

    // The page's end-of-export announcement: "Export finished." with the file
    // for a completed or stopped export that left a file, "Export failed."
    // for a failed one. GUI thread.
    static void AnnounceFinished(const QString& strFile, const QString& strPath, const QString& strConvertPath,
                                 int nResult);
    // The same with the page's own words for a file written.
    static void AnnounceFinishedAs(const QString& strDone, const QString& strFile, const QString& strPath,
                                   const QString& strConvertPath, int nResult);

    // Set by the page before start(); afterwards read by the export thread.
    QString strFile;
    quint32 nTotal = 0;

public slots:
    void OnSetExportStop(bool bStop);

signals:
    void sig_ShowErrMsg(int nCode);
    void sig_ShowErrMsg(int ltype, QString strMsg);
    void sig_progress(int nPercent);
    // The end of a run: the file, its folder, the folder as the service
    // converts it, and the outcome (ExportResult).
    void sig_exprotfinished(QString strFile, QString strPath, QString strConvertPath, int nResult = ExportSucceeded);
    void showErrorRet(int nCode);
    void showErrorText(QString strText);

protected:
    void run() override;
    virtual void DoExport() = 0;

    // ---- Helpers for export bodies (export thread) ----

    // The standard body: count, open the file, header row, pages of
    // nPerQuery records until nTotal, stop checked before every query.
    struct PagedExport
    {
        QStringList listHeader;
        quint32 nPerQuery = 200;
        // Service count query: code, total into the argument.
        std::function<int(quint32& nTotal)> fnCount;
        // One page query for records nStart .. nStart + nCount - 1: code; on
        // success it writes its rows with WriteRow.
        std::function<int(quint32 nStart, quint32 nCount)> fnPage;
        // Level-3 log of a failed page, "%1" the start, "%2" the count.
        QString strPageFailLog;
        // Pictures staged for "<folder>/Image/" (OpenPictures).
        bool bPictures = false;
    };
    void RunPagedExport(const PagedExport& oExport);

    // The standard body over a record search that pages by its condition,
    // in UTF-8 with a byte-order mark: fnQuery(svc, cond, rows, nTotal) is
    // the service call and fnWrite(row) writes one row (false stops the
    // page). The count asks for one record; a failed page reports its error
    // once and the export goes on without it.
    template <class Row, class Cond, class Query, class Write>
    void RunSearchExport(PagedExport oExport, const Cond& oCond, Query fnQuery, Write fnWrite)
    {
        CServiceManager* svc = ServiceOrReport();
        if (!svc)
            return;
        oExport.fnCount = [svc, oCond, fnQuery](quint32& nTotal) {
            Cond cond = oCond;
            cond.nPageSize = 1;
            cond.nStartIndex = 0;
            std::list<Row> rows;
            unsigned int total = 0;
            const int rc = fnQuery(svc, cond, rows, total);
            nTotal = total;
            return rc;
        };
        oExport.fnPage = [this, svc, oCond, fnQuery, fnWrite, bReported = false](quint32 nStart, quint32 nCount) mutable {
            Cond cond = oCond;
            cond.nPageSize = int(nCount);
            cond.nStartIndex = int(nStart);
            std::list<Row> rows;
            unsigned int total = 0;
            const int rc = fnQuery(svc, cond, rows, total);
            if (rc != 0) {
                if (!bReported)
                    emit sig_ShowErrMsg(rc);
                bReported = true;
                return rc;
            }
            for (const Row& r : rows)
                if (!fnWrite(r))
                    break;
            return 0;
        };
        SetCsvUtf8Bom(true);
        RunPagedExport(oExport);
    }
    // The service, or null with its absence reported.
    CServiceManager* ServiceOrReport();

    // Opens strFile through the shared writer; reports "Failed to open file."
    bool OpenCsv();
    // One CSV line; false once writing failed (the export is then failed).
    bool WriteRow(const QStringList& listValues);
    // Ends the file and then its pictures: in place when nothing could not
    // be written (records that could not be read leave the rest in place).
    bool CloseCsv();
    // Drops the file being written and its pictures; an existing file of
    // that name stays.
    void CancelCsv();
    // The next file is written in UTF-8 with a byte-order mark.
    void SetCsvUtf8Bom(bool bOn);
    // The pictures of the export go to a staging folder beside
    // "<folder of strFile>/Image" and join it only when the file commits: a
    // failed export leaves neither its file nor its pictures, a killed one's
    // are swept by the next export. Reports "Failed to write file." when the
    // staging folder cannot be made.
    bool OpenPictures();
    // Where pictures are written now, and where a picture written there will
    // be once committed (what the file names).
    QString StagedPictureFolder() const;
    QString FinalPicturePath(const QString& strStaged) const;
    // How the file names a picture at strFinal: relative to the file's
    // folder ("Image/x.jpg"), so that the file and its pictures move together.
    QString CsvPicturePath(const QString& strFinal) const;
    // A picture that could not be written fails the export: its file and its
    // pictures are dropped and "Failed to write file." is reported.
    void PictureWriteFailed(const QString& strPath);
    // Writes a picture named after a record's field into the picture folder
    // (the name is cleaned and ".jpg" added). The file name written,
    // relative to the CSV's folder ("Image/x.jpg"); empty when it could not
    // be written (the export has then failed).
    QString WritePicture(const QString& strName, const QByteArray& data);

    bool HasFailed() const { return m_bFailed.load(); }
    // An export that could not fetch its records ends as failed, with what
    // it wrote so far kept.
    void MarkFailed() { m_bFailed = true; }

private:
    void ReportFinished();
    int Outcome();

    bool bStop = false;
    bool bFinished = false;
    // The session the running export belongs to (set by start()).
    long long m_nSession = 0;
    QReadWriteLock lock;

    CsvWriter* m_pCsv = nullptr;
    StagedFolder* m_pPictures = nullptr;
    std::atomic<bool> m_bFailed{false};
    // Something could not be written: nothing of the run is kept.
    bool m_bWriteFailed = false;
    bool m_bReachedEnd = false;
    bool m_bSent100 = false;
};
