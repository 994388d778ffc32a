#pragma once
// Export of the vehicle records that match a search: every match, fetched
// 200 at a time, one CSV line each (RFC 4180, UTF-8 with a byte-order mark,
// formulas neutralised), the plate pictures saved under "Image/" beside
// the file with cleaned names. Stop is checked before every page. The
// thread works on its own copy of the page's condition.

#include "framework/superexportthread.h"

#include "beans/Common.h"

class ExportVehicleRecordThread : public SuperExportThread
{
    Q_OBJECT
public:
    // Records of one export query.
    static const quint32 kPerQuery = 200;

    ~ExportVehicleRecordThread() override;
    // Set while the thread is idle.
    CAlarmQueryCond oQueryCond;

protected:
    explicit ExportVehicleRecordThread(int nKind);
    void DoExport() override;

private:
    const int m_nKind;
};

class ExportAlarmRecordThread : public ExportVehicleRecordThread
{
    Q_OBJECT
public:
    ExportAlarmRecordThread() : ExportVehicleRecordThread(1) {}
};

class ExportPassingRecordThread : public ExportVehicleRecordThread
{
    Q_OBJECT
public:
    ExportPassingRecordThread() : ExportVehicleRecordThread(0) {}
};
