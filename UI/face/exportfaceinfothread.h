#pragma once
// Writes the members of one library search to a CSV file with their photos
// in an "Image" folder beside it, on a task thread of the library page.
//
// The thread works on its own copies of the path and the search; it calls
// the service from its thread and touches no widget. Photo file names come
// from the service: each is cleaned, kept inside the "Image" folder and made
// unique there, so no photo replaces another and no name leaves the folder.
// The CSV is UTF-8 with a byte-order mark through the shared writer; it
// appears only when everything was written. RunTask answers 0, or the code
// of what failed.

#include "framework/waitingdlg.h"

#include "beans/Common.h"
#include "beans/Face.h"

#include <QtCore/QSet>
#include <QtCore/QString>

#include <list>

class FaceLibForm;
class CsvWriter;

class ExportFaceInfoThread : public TaskThread
{
    Q_OBJECT
public:
    ExportFaceInfoThread(const QString& strFile, int nTotal, const CAlarmQueryCond& oCond, FaceLibForm* pPage);

    // The export body; 0 or a code.
    int ExportFaceInfo();
    // Writes the member's photo into strFolder under a clean, unused name;
    // strPicPath gets the path relative to the CSV's folder ("Image/...").
    // False (and an empty path) for a member without a photo or a photo that
    // cannot be written.
    static bool WriteFacePicture(const CFaceInfo& oFace, const QString& strFolder, QString& strPicPath,
                                 QSet<QString>* pTaken = nullptr);
    // The member's CSV values, in the order of the header.
    static QStringList FaceRecordValues(const CFaceInfo& oFace, const QString& strPicPath,
                                        const std::list<CCustomProperty>& listProps);
    static bool WriteFaceRecord(const CFaceInfo& oFace, const QString& strPicPath, CsvWriter& oWriter,
                                const std::list<CCustomProperty>& listProps);

    // Members fetched per service call.
    static const int kPageSize = 32;

protected:
    int RunTask() override;

private:
    QString m_strFile;
    int m_nTotal = 0;
    CAlarmQueryCond m_oCond;
    FaceLibForm* m_pPage = nullptr;
};
