/*
 * Labels each structured object with a kind and a text key, and holds the picture helpers the
 * cards share. Display code calls Decode first, then AtHeight or FitToLabel for a target size,
 * then ShowScaled, or ShowFitted for a placeholder. An empty QSize is the sign that no size could
 * be worked out.
 */
#include "analytics/mixdetection_records.h"

#include <QtCore/QStringList>

MixDetectionRecord::MixDetectionRecord(const CStructPersonInfo& oPerson)
    : nType(MIXDETECTION_TYPE_PERSON), strKey(MixDetect::MakeKey(oPerson.lRecordId, MIXDETECTION_TYPE_PERSON)), stPerson(oPerson)
{
}

MixDetectionRecord::MixDetectionRecord(const CStructFaceInfo& oFace)
    : nType(MIXDETECTION_TYPE_FACE), strKey(MixDetect::MakeKey(oFace.lRecordId, MIXDETECTION_TYPE_FACE)), stFace(oFace)
{
}

MixDetectionRecord::MixDetectionRecord(const CStructNonMotorVehicleInfo& oNonMotor)
    : nType(MIXDETECTION_TYPE_NONMOTOR), strKey(MixDetect::MakeKey(oNonMotor.lRecordId, MIXDETECTION_TYPE_NONMOTOR)),
      stNonMotor(oNonMotor)
{
}

// Only the struct that matches nType was filled by the constructor. Any other kind gives 0.
long long MixDetectionRecord::RecordId() const
{
    switch (nType) {
    case MIXDETECTION_TYPE_PERSON: return stPerson.lRecordId;
    case MIXDETECTION_TYPE_FACE: return stFace.lRecordId;
    case MIXDETECTION_TYPE_NONMOTOR: return stNonMotor.lRecordId;
    default: return 0;
    }
}

namespace MixDetect {

QString MakeKey(long long lRecordId, int nType)
{
    return QString::number(lRecordId) + QLatin1Char('$') + QString::number(nType);
}

bool ParseKey(const QString& strKey, long long& lRecordId, int& nType)
{
    // "42$1" gives id 42 and kind 1. Without a '$' both outputs stay untouched, but a piece that
    // is no number sets its output to 0, so read them only after true.
    const QStringList parts = strKey.split(QLatin1Char('$'));
    if (parts.size() < 2)
        return false;
    bool okId = false;
    bool okType = false;
    lRecordId = parts.first().toLongLong(&okId);
    nType = parts.last().toInt(&okType);
    return okId && okType;
}

QString GarmentText(const QString& strColor, const QString& strStyle)
{
    return strColor + QLatin1Char(' ') + strStyle;
}

} // namespace MixDetect

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace MixDetect {

QSize AtHeight(const QSize& picture, int nHeight)
{
    if (picture.height() <= 0)
        return QSize();
    // 200 x 400 at height 137 gives 68 x 137, the fraction being dropped.
    return QSize(picture.width() * nHeight / picture.height(), nHeight);
}

QSize FitToLabel(const QSize& picture, const QSize& label, int nSide)
{
    if (picture.height() <= 0 || label.height() <= 0)
        return QSize();
    const double pic = double(picture.width()) / double(picture.height());
    const double box = double(label.width()) / double(label.height());
    // The label lends its shape, not its size. For a square label and nSide 100, 200 x 100 becomes
    // 100 x 50 and 100 x 200 becomes 50 x 100; equal shapes take the height branch.
    if (pic > box)
        return QSize(nSide, picture.height() * nSide / picture.width());
    return QSize(picture.width() * nSide / picture.height(), nSide);
}

QPixmap Decode(const QByteArray& baData)
{
    QPixmap pix;
    if (!baData.isEmpty())
        pix.loadFromData(baData);
    return pix;
}

void ShowScaled(QLabel* pLabel, const QPixmap& pixmap, const QSize& size)
{
    pLabel->clear();
    // ShowFitted leaves scaled contents on, and a reused label would stretch this picture.
    pLabel->setScaledContents(false);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setPixmap(pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void ShowFitted(QLabel* pLabel, const QPixmap& pixmap)
{
    pLabel->clear();
    pLabel->setScaledContents(true);
    pLabel->setPixmap(pixmap.scaled(pLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace MixDetect
