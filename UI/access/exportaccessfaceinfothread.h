#pragma once
// Exports the persons of a library that match the page's search, 16 at a
// time, to CSV (RFC 4180, the person template's columns), each person's
// picture written into "Image/<time stamp>/" beside the file; the picture
// path goes into the person's line. The stop flag is read before every page.

#include "framework/superexportthread.h"

#include "beans/Common.h"

class CFaceInfo;

class ExportAccessFaceInfoThread : public SuperExportThread
{
    Q_OBJECT
public:
    ExportAccessFaceInfoThread();
    ~ExportAccessFaceInfoThread() override;

    void SetQueryCond(const CAlarmQueryCond& oCond) { m_oCond = oCond; }
    // The picture file of a person in the folder (its name cleaned and kept
    // inside the folder, ".jpg" added unless the name ends with it; a photo
    // without a name is named after the person's No.). A file of that name
    // holding the same bytes is shared; one holding another photo is kept
    // and this photo gets a numbered name beside it. Empty when there is no
    // picture or it cannot be written.
    static QString SavePicture(const CFaceInfo& oFace, const QString& strFolder);
    static QStringList RecordFields(const CFaceInfo& oFace, const QString& strPicture);

signals:
    void sigHideProgressDlgExport(bool bHide, QString strText, int nCode);

protected:
    void DoExport() override;

private:
    CAlarmQueryCond m_oCond;
};
