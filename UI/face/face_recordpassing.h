#pragma once
// The "Pass-Thru Records" tab of the face page: every face the cameras
// captured, whatever came of a comparison, by channel, time, mask and
// temperature, seven cards to a row, with the record's details beside the
// results and an export to CSV with the face pictures.

#include "face/face_recordbase.h"

class FaceRecordPassingDetial;

class FaceRecordPassing : public FaceRecordPageBase
{
    Q_OBJECT
public:
    explicit FaceRecordPassing(QWidget* parent = nullptr);

    static QString GetMaskText(int nMaskState);
    static QString GetTemperatureText(float fCelsius);
    static QString TemperatureText(float fCelsius, bool bCelsius);

    FaceRecordPassingDetial* Detail() const { return oDetailForm; }

protected:
    int RecordKind() const override { return 0; }
    int Columns() const override { return 7; }
    void FillCard(FaceSnapInfoWdt* pCard, const CFaceRecordLogInfo& oRecord) override;
    int CardKind() const override { return 1; }
    void AppendItems(CAlarmQueryCond& oCond) const override;
    void ShowDetailRecord(CFaceRecordLogInfo& oRecord) override;
    void SetDetailTemperatureUnit(bool bCelsius) override;
    FaceRecordExportThread* NewExportThread() override;
    QString ExportCaption() const override { return tr("Export Pass-Thru Records"); }
    QString ExportName() const override { return tr("Pass-Thru Records"); }
    QString ExportFilter() const override { return tr("Pass-Thru Records(*.csv)"); }
    QString ExportTitle() const override { return tr("Export People Pass-Thru Records"); }

private:
    FaceRecordPassingDetial* oDetailForm = nullptr;
};
