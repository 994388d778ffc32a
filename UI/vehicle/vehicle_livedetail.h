#pragma once
// The Details dialogs of the live vehicle tab. A dialog never picks its
// record: the tab fills it (setDetailInfo) and answers Previous / Next,
// which only report the record on show, by filling it again with the
// neighbour. VehicleLiveAlarmDetail shows a match alarm with the monitored
// vehicle's photo (or plate) and the cause; VehicleLiveSnapDetail a
// not-match alarm or a capture of the Snapshots strip.

#include "framework/dialogex.h"
#include "vehicle/vehicle_detailvalues.h"

#include "SvcTypes.h"

#include <QtGui/QPixmap>

class CVehicleRecordLogInfo;

class PictureEnlarge;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class VehicleLiveDetailBase : public DialogEx
{
    Q_OBJECT
public:
    COMMON_ID AlarmId() const { return lAlarmId; }
    int EventType() const { return lEventType; }
    PictureEnlarge* SnapView() const { return widget_largePic; }
    QLabel* PlateLabel() const { return label_littlePic; }
    // The value shown beside a caption ("Plate No." ...), for tests.
    QString Value(const QString& strCaption) const;
    QPushButton* PreviousButton() const { return btnPre; }
    QPushButton* NextButton() const { return btnNext; }

signals:
    void show_pre(COMMON_ID lAlarmId, int lEventType, bool bFromStrip);
    void show_next(COMMON_ID lAlarmId, int lEventType, bool bFromStrip);

public slots:
    void on_btnCancel_clicked();
    void on_btnPre_clicked();
    void on_btnNext_clicked();

protected:
    VehicleLiveDetailBase(QWidget* parent, bool bAlarm);
    // Pictures and values of the capture part, shared by both dialogs.
    void FillCapture(const CVehicleRecordLogInfo& oRecord);
    virtual bool FromStrip() const { return false; }

    COMMON_ID lAlarmId = 0;
    int lEventType = -1;
    PictureEnlarge* widget_largePic = nullptr;
    QLabel* label_littlePic = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_lConPic = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    QLabel* AddRow(QGridLayout* pGrid, int nRow, int nColumn, VehicleUi::DetailValues::Field eField, const QString& strCaption);

    VehicleUi::DetailValues m_values;
};

class VehicleLiveAlarmDetail : public VehicleLiveDetailBase
{
    Q_OBJECT
public:
    explicit VehicleLiveAlarmDetail(QWidget* parent = nullptr);
    void setDetailInfo(const CVehicleRecordLogInfo& oRecord);
    QLabel* PhotoCaption() const { return label_6; }
    QLabel* PhotoLabel() const { return label_lConPic; }

private:
    QPixmap pixPlate;
    QPixmap pixSnap;
    QPixmap pixConPic;
};

class VehicleLiveSnapDetail : public VehicleLiveDetailBase
{
    Q_OBJECT
public:
    explicit VehicleLiveSnapDetail(QWidget* parent = nullptr);
    void setDetailInfo(const CVehicleRecordLogInfo& oRecord, bool bPassList);
    bool PassList() const { return bPassList; }

protected:
    bool FromStrip() const override { return bPassList; }

private:
    bool bPassList = false;
};

namespace VehicleUi {
// A picture scaled to a width, height in proportion (integer division),
// with the 2-pixel frame of the detail views.
QPixmap FramedToWidth(const QPixmap& pix, int nWidth, const QColor& frame);
} // namespace VehicleUi
