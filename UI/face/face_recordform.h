#pragma once
// The "Alarm Records" tab of the face page: the comparison alarms the
// service stored, match alarms (the face was found in a library) or
// not-match alarms, by channel and time and, for match alarms, by name, ID
// number, similarity, mask and temperature. Cards five (match) or seven
// (not match) to a row; a card shows its comparison and its details beside
// the results; the results export to CSV with their pictures.

#include "face/face_recordbase.h"

class CustomBaseComboBox;
class CustomEdit;
class CustomSecBtn;
class FacePicShow;
class FaceRecordDetail;
class QLineEdit;
class QSpinBox;
class SliderDisplay;

class FaceRecordForm : public FaceRecordPageBase
{
    Q_OBJECT
public:
    explicit FaceRecordForm(QWidget* parent = nullptr);

    static QString GetMaskText(int nMaskState);
    // "Unknown" for 0; otherwise one decimal in the configured unit.
    static QString GetTemperatureText(float fCelsius);
    static QString TemperatureText(float fCelsius, bool bCelsius);

    // For the tests and the gallery.
    CustomBaseComboBox* TypeCombo() const { return comboxAlarmType; }
    QPushButton* MoreButton() const;
    QLineEdit* NameEdit() const { return oNameEdit; }
    CustomEdit* IdEdit() const { return oIdEdit; }
    QSpinBox* MatchSpin() const { return spinBox_Match; }
    SliderDisplay* MatchSlider() const { return SliderMatch; }
    bool OptionsShown() const { return m_bOptionsShown; }
    FaceRecordDetail* Detail() const { return oDetailForm; }
    FacePicShow* Comparison() const { return m_pCompare; }

public slots:
    void OnOptionChanged();
    void OnHideOption();

protected:
    int RecordKind() const override { return 1; }
    int Columns() const override;
    void FillCard(FaceSnapInfoWdt* pCard, const CFaceRecordLogInfo& oRecord) override;
    int SpareRecordType() const override { return MatchChosen() ? 0 : 1; }
    int CardKind() const override;
    void AppendItems(CAlarmQueryCond& oCond) const override;
    bool ConditionsShown() const override { return m_bOptionsShown; }
    void ShowDetailRecord(CFaceRecordLogInfo& oRecord) override;
    void SetDetailTemperatureUnit(bool bCelsius) override;
    FaceRecordExportThread* NewExportThread() override;
    QString ExportCaption() const override { return tr("Export Alarm Records"); }
    QString ExportName() const override { return tr("Alarm Records"); }
    QString ExportFilter() const override { return tr("Alarm Records(*.csv)"); }
    QString ExportTitle() const override { return tr("Export Face Recognition Alarms"); }
    void ResetConditions() override;

private:
    bool MatchChosen() const;
    void ShowMoreOptions(bool bShow);

    CustomBaseComboBox* comboxAlarmType = nullptr;
    QFrame* m_pNameRow = nullptr;
    QLineEdit* oNameEdit = nullptr;
    CustomEdit* oIdEdit = nullptr;
    SliderDisplay* SliderMatch = nullptr;
    QSpinBox* spinBox_Match = nullptr;
    CustomSecBtn* btnMoreOption = nullptr;
    FaceRecordDetail* oDetailForm = nullptr;
    FacePicShow* m_pCompare = nullptr;
    bool m_bOptionsShown = false;
};
