#pragma once
// The workers behind the import dialog: ImportBackground holds what every
// CSV import of members shares (the stop semaphore, the target, the chosen
// libraries, the template columns, the signals and the order of the
// operations) and runs the import loop; ImportFaceBackground imports into
// face libraries. The access-control person import derives its own worker.
//
// Threads: the dialog moves the worker to its thread and queues
// OnImportFile; OnStopImport is called directly on the GUI thread and only
// releases the semaphore, which the loop tries once per line. The library
// list is set on the GUI thread before any import starts. Every signal
// reaches the dialog queued; show_error_msg carries the refused record and
// its result by value.
//
// Lines go to the service in batches, one call (one transaction) per
// library and batch, each line with its own result: a line the service
// refuses fails alone, and what a call committed stays whatever comes
// after. ParseRecord and ParseField run on a pool of the worker's own
// (they read and check the pictures) while the batch before goes to the
// service: they touch nothing but their line and what ImportFile set up
// before the first line.
//
// Files are read as RFC 4180 CSV (quoted fields may hold commas, quotes and
// line breaks), UTF-8 when they start with a byte-order mark, else in the
// local 8-bit encoding. A picture path is taken relative to the CSV's folder
// and must stay inside it, unless the worker takes full paths: a regular
// file (no FIFO, device or folder), of the allowed size, checked before it
// is read, and a JPEG.

#include "beans/Common.h"
#include "beans/Face.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSemaphore>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <list>
#include <vector>

class CsvReader;
class QIODevice;

class ImportBackground : public QObject
{
    Q_OBJECT
public:
    // The service call adding members to one library (face or face access).
    using AddToLibrary = int (*)(COMMON_ID lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult);

    ImportBackground(COMMON_ID lTargetId, const QVector<int>& vecTemplateCols, AddToLibrary fnAdd);

    QSemaphore m_semStop;
    COMMON_ID m_lTargetId = 0;
    QList<COMMON_ID> m_listLibId;
    QVector<int> m_vecTemplateCol;
    // The most lines one batch holds; fewer when their pictures are large.
    int m_nMaxBatchLines = 256;

    // One line into a member: 0 or the code of the first column that failed.
    virtual int ParseRecord(const QStringList& listHeader, const QStringList& listFields, CFaceInfo& oFace) = 0;
    // One column into the member: 0 or a code.
    virtual int ParseField(int nCol, const QString& strField, CFaceInfo& oFace) = 0;
    // Adds the members to every library of the list; results are appended.
    void SubmitBatch(std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult);
    // The whole import; false when the file was refused or it was stopped.
    virtual bool ImportFile(const QString& strFileName);
    // The failure-records file: 0, or a code when it could not be written.
    virtual int WriteFailureRecords(const QList<QStringList>& listFailure) = 0;
    // Where WriteFailureRecords writes.
    virtual QString FailureRecordsFile() = 0;

    // The number of columns a header may hold besides the template columns
    // (the switched-on custom attributes of face libraries).
    virtual int ExtraColumnCount() { return 0; }
    // The folder of the file being imported (with its trailing "/"), which
    // picture paths are resolved against and confined to.
    QString CsvFolder() const { return m_strCsvFolder; }
    // Whether a picture may be given by a full path anywhere (the template
    // says "Full path"); otherwise every picture lies in the CSV's folder.
    virtual bool AcceptsFullPaths() const { return false; }
    // The picture at strPath for a member: 0 with its bytes and file name,
    // or 2156 (no such file, or an empty one), 6 (outside the CSV's folder
    // where that is required, not a regular file, unreadable), 2151, 2154,
    // 2160; then the file name is strPath as written. A path that leads to
    // no picture that may be read is looked for beside the CSV
    // (FileNames::PicturesBeside) first.
    int ReadPicture(const QString& strPath, CPicFile& oPic) const;
    // Whether a code is one of ReadPicture's.
    static bool IsPictureFailure(int nCode);
    // The error text of a refused member, naming the picture that could not
    // be read.
    static QString FailureText(int nCode, const CFaceInfo& oFace);
    // What a member the service refused is written with in the failure
    // records: the code's text, or what the importer knows better.
    virtual QString RefusalText(const CBatchTaskResult& oResult, const CFaceInfo& oFace) const;

public slots:
    // Runs the import and says when it finished (worker thread).
    void OnImportFile(QString strFileName);
    // Any thread: the import stops before its next line.
    void OnStopImport();

signals:
    void show_error_msg(QString strMsg);
    void show_error_msg(const CFaceInfo& oFaceInfo, const CBatchTaskResult& oResult);
    void set_progress(int nProgress);
    void sig_BatchWipeIn(QList<COMMON_ID>& listFace, QList<COMMON_ID>& listLib);

protected:
    virtual const char* LogSource() const = 0;
    // The custom attributes an import read at its start (an import that
    // could not read them stops there); none outside an import.
    std::list<CCustomProperty> CustomProperties() const;
    // Hands the receiver a copy of a refused record: none is made when
    // nothing receives it (a worker run on its own), which would leak it.
    void ReportRefused(const CFaceInfo& oFace, const CBatchTaskResult& oResult);

private:
    struct Line;
    // The next lines into out, at most nCount: false when a stop came.
    bool ReadLines(CsvReader& reader, QIODevice* pDevice, int nCount, std::vector<Line>& out);
    void ParseLine(const QStringList& listHeader, Line& oLine);
    // Sends the parsed lines of a batch to every library and reports each
    // line's result: 0, or the store failure that ends the import.
    int SubmitLines(std::vector<Line>& listLines, QList<QStringList>& listFailure);
    // One place ReadPicture tries; pMissing: nothing there it may read.
    int ReadPictureAt(const QString& strPath, bool bAnywhere, CPicFile& oPic, bool* pMissing) const;
    // A code that fails every row after it (the store cannot be written).
    static bool IsStoreFailure(int nCode);
    // Writes the failure records; tells the user when they could not be.
    void ReportFailureRecords(const QList<QStringList>& listFailure);

    QString m_strCsvFolder;
    QString m_strCsvCanonical; // the folder with its links followed
    AddToLibrary m_fnAdd;
    int m_nLastProgress = -1;
    bool m_bPropsRead = false;
    std::list<CCustomProperty> m_listProps;
};

class ImportFaceBackground : public ImportBackground
{
    Q_OBJECT
public:
    ImportFaceBackground(COMMON_ID lTargetId, const QVector<int>& vecTemplateCols);

    int ParseRecord(const QStringList& listHeader, const QStringList& listFields, CFaceInfo& oFace) override;
    int ParseField(int nCol, const QString& strField, CFaceInfo& oFace) override;
    int WriteFailureRecords(const QList<QStringList>& listFailure) override;
    QString FailureRecordsFile() override { return FailureRecordsPath(); }
    int ExtraColumnCount() override;

    void EmitWipeIn(QList<COMMON_ID>& listFace);
    // The failure-records file of face imports.
    static QString FailureRecordsPath();

protected:
    const char* LogSource() const override { return "UI/face_importbackground"; }
};
