#pragma once
// The exports of the two face record tabs: every record of the last search,
// fetched again 32 at a time on the export thread, one CSV line each, with
// the record's pictures in an "Image" folder beside the CSV, which they join
// only with the CSV: an export that could not write a picture or its file
// fails and leaves neither.
//
// The CSV goes through the shared writer (RFC 4180 quoting, a leading
// = + - @ neutralised, CRLF) in UTF-8 with a byte-order mark, so names in
// any script and with commas, quotes or line breaks keep their columns; it
// appears under its name when the export ends, also after a cancel (then
// with the lines written so far). Picture names come from the service:
// each is cleaned (no folders, no "..", no forbidden characters) and kept
// inside the folder; a name already used for other bytes gets a number, the
// same picture again reuses its file.
//
// The thread works on its own copy of the condition; it calls the service
// from its thread and touches no widget.

#include "framework/superexportthread.h"

#include "beans/Common.h"

#include <QtCore/QHash>
#include <QtCore/QString>

class CFaceRecordLogInfo;

// The pictures of one export: where each went, by cleaned name. They are
// written into strFolder and named in the file as in strNamedFolder (the
// folder they join when the export commits; the same one by default).
class FaceExportPictures
{
public:
    explicit FaceExportPictures(const QString& strFolder, const QString& strNamedFolder = QString())
        : m_strFolder(strFolder), m_strNamedFolder(strNamedFolder.isEmpty() ? strFolder : strNamedFolder)
    {
    }
    // The file's pictures are named relative to its folder from now on.
    void SetCsvFolder(const QString& strFolder) { m_strCsvFolder = strFolder; }
    // Writes the picture and answers its full path as named (relative to
    // the file's folder once given); empty for a
    // picture without bytes or name, or one that could not be written
    // (logged, and Failed() from then on).
    QString Write(const CPicFile& oPic);
    bool Failed() const { return !m_strFailed.isEmpty(); }
    const QString& FailedPath() const { return m_strFailed; }

private:
    QString Named(const QString& strName) const;

    QString m_strFolder;
    QString m_strNamedFolder;
    QString m_strCsvFolder;
    QString m_strFailed;
    QHash<QString, quint64> m_taken; // lower-case name -> hash of its bytes
};

class FaceRecordExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    ~FaceRecordExportThread() override;
    void SetQueryCond(const CAlarmQueryCond& oCond) { m_oCond = oCond; }
    const CAlarmQueryCond& QueryCond() const { return m_oCond; }

    // Records fetched per service call.
    static const int kPerQuery = 32;

protected:
    using HeaderFn = QStringList (*)();
    using RowFn = QStringList (*)(const CFaceRecordLogInfo& oRecord, FaceExportPictures& oPictures, bool bCelsius);
    // Records of kind nKind, written as fnHeader and fnRow say.
    FaceRecordExportThread(int nKind, HeaderFn fnHeader, RowFn fnRow) : m_nKind(nKind), m_fnHeader(fnHeader), m_fnRow(fnRow) {}
    void DoExport() override;

private:
    int m_nKind;
    HeaderFn m_fnHeader;
    RowFn m_fnRow;
    CAlarmQueryCond m_oCond;
};

// Face alarm records: 13 columns, the face and the library photo.
class ExportBRecordThread : public FaceRecordExportThread
{
    Q_OBJECT
public:
    ExportBRecordThread() : FaceRecordExportThread(1, &HeaderLine, &Line) {}
    // The CSV header and the values of one record, as written.
    static QStringList HeaderLine();
    static QStringList Line(const CFaceRecordLogInfo& oRecord, FaceExportPictures& oPictures, bool bCelsius);
};

// Pass-through records: 5 columns, the face.
class ExportRecordPassingThread : public FaceRecordExportThread
{
    Q_OBJECT
public:
    ExportRecordPassingThread() : FaceRecordExportThread(0, &HeaderLine, &Line) {}
    // The CSV header and the values of one record, as written.
    static QStringList HeaderLine();
    static QStringList Line(const CFaceRecordLogInfo& oRecord, FaceExportPictures& oPictures, bool bCelsius);
};
