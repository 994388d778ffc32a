#pragma once
// The value rows of a vehicle record's details (live and search panels): a
// row is found by the caption it was added with and filled from a record by
// its field.

#include <QtCore/QList>
#include <QtCore/QString>

class CVehicleRecordLogInfo;
class QLabel;

namespace VehicleUi {

class DetailValues
{
public:
    enum Field
    {
        SnapTime,
        Camera,
        Cause,
        PlateNo,
        PlateColor,
        PlateType,
        VehicleType,
        VehicleColor,
        Speed
    };
    void Add(Field eField, const QString& strCaption, QLabel* pValue);
    QString Value(const QString& strCaption) const;
    void Fill(const CVehicleRecordLogInfo& oRecord) const;
    void Clear() const;

private:
    struct Row
    {
        Field eField;
        QString strCaption;
        QLabel* pValue;
    };
    QList<Row> m_rows;
};

} // namespace VehicleUi
