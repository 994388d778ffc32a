#pragma once
// The person import of face access terminals: every line of the person
// template (RFC 4180 CSV) checked column by column, each person added to
// every chosen library, failed lines kept for the failure-records file
// "Failure Records(Access Control).csv" in the data folder.

#include "face/face_importbackground.h"

class ImportAccessBackground : public ImportBackground
{
    Q_OBJECT
public:
    ImportAccessBackground(COMMON_ID lTargetId, const QVector<int>& vecTemplateCols);

    int ParseRecord(const QStringList& listHeader, const QStringList& listFields, CFaceInfo& oFace) override;
    int ParseField(int nCol, const QString& strField, CFaceInfo& oFace) override;
    int WriteFailureRecords(const QList<QStringList>& listFailure) override;
    // The person template asks for "Image Path(Full path)".
    bool AcceptsFullPaths() const override { return true; }
    QString RefusalText(const CBatchTaskResult& oResult, const CFaceInfo& oFace) const override;
    QString FailureRecordsFile() override { return FailureRecordsPath(); }

    static QString FailureRecordsPath();

protected:
    const char* LogSource() const override { return "UI/access_importbackground"; }
};
