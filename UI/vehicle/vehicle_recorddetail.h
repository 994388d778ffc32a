#pragma once
// The detail panels beside the vehicle record search results: the captured
// scene and data of the clicked record; the alarm panel also shows the
// monitored vehicle ("Monitoring Info") and the cause. The page hands in
// the record of its result list by reference: the scene fetched for it
// stays with that record.

#include "vehicle/vehicle_detailvalues.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class CVehicleRecordLogInfo;

class PictureEnlarge;
class QFrame;
class QGridLayout;
class QLabel;

class VehicleRecordDetailBase : public QWidget
{
    Q_OBJECT
public:
    void setDetailInfo(CVehicleRecordLogInfo& oRecord);
    void clearDetailInfo();
    QString Value(const QString& strCaption) const;
    PictureEnlarge* SnapView() const { return oPic; }
    // How often the panel fetched pictures (each fill fetches them anew).
    int Fetches() const { return m_nFetches; }

protected:
    VehicleRecordDetailBase(QWidget* parent, bool bAlarm);
    virtual void FillMonitored(const CVehicleRecordLogInfo&) {}

    PictureEnlarge* oPic = nullptr;
    QPixmap pixSnap;
    QFrame* frameConPic = nullptr;
    QLabel* label = nullptr;
    PictureEnlarge* oConPic = nullptr;

private:
    VehicleUi::DetailValues m_values;
    bool m_bAlarm = false;
    int m_nFetches = 0;
};

class VehicleRecordAlarmDetail : public VehicleRecordDetailBase
{
    Q_OBJECT
public:
    explicit VehicleRecordAlarmDetail(QWidget* parent = nullptr);
    QFrame* MonitoringFrame() const { return frameConPic; }
    QLabel* PhotoCaption() const { return label; }
    PictureEnlarge* PhotoView() const { return oConPic; }

protected:
    void FillMonitored(const CVehicleRecordLogInfo& oRecord) override;

private:
    QPixmap pixConPic;
};

class VehicleRecordPassingDetail : public VehicleRecordDetailBase
{
    Q_OBJECT
public:
    explicit VehicleRecordPassingDetail(QWidget* parent = nullptr);
};
