#pragma once
// The kinds of structured objects and the live page's record, which bundles
// a person, a face or a non-motor vehicle so the three share one list type.
// Keys are "<record id>$<kind>": ids are 64-bit, so a key is read back as one.

#include "beans/Struct.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>

enum MIXDETECTION_TYPE_E
{
    MIXDETECTION_TYPE_PERSON = 0,
    MIXDETECTION_TYPE_FACE = 1,
    MIXDETECTION_TYPE_NONMOTOR = 2,
    MIXDETECTION_TYPE_VEHICLE = 3,
    MIXDETECTION_TYPE_NONE = 255
};
Q_DECLARE_METATYPE(MIXDETECTION_TYPE_E)

class MixDetectionRecord
{
public:
    explicit MixDetectionRecord(const CStructPersonInfo& oPerson);
    explicit MixDetectionRecord(const CStructFaceInfo& oFace);
    explicit MixDetectionRecord(const CStructNonMotorVehicleInfo& oNonMotor);

    long long RecordId() const;

    int nType = MIXDETECTION_TYPE_NONE;
    QString strKey;
    CStructPersonInfo stPerson;
    CStructFaceInfo stFace;
    CStructNonMotorVehicleInfo stNonMotor;
};

namespace MixDetect {

const int kLiveListMax = 10;

// The placeholders of the record views, by kind of picture.
const char kPicPerson[] = ":/pic/status/person_unidentified_snap.png";
const char kPicNonMotor[] = ":/pic/status/nonmotorvehicle_unidentified_snap.png";
const char kPicVehicle[] = ":/pic/status/vehicle_unidentified_snap.png";
const char kPicPlate[] = ":/pic/status/vehicle_unidentified_list.png";
const char kPicVehicleScene[] = ":/pic/status/vehicle_unidentified_details.png";

QString MakeKey(long long lRecordId, int nType);
// False for a text that is no key.
bool ParseKey(const QString& strKey, long long& lRecordId, int& nType);

// Puts a record at the front of a live list, dropping the oldest beyond
// kLiveListMax.
template <class T>
void PushFront(QList<T>& list, const T& value)
{
    list.prepend(value);
    while (list.size() > kLiveListMax)
        list.removeLast();
}

// A garment as the cards and dialogs show it: colour, a blank, the style.
QString GarmentText(const QString& strColor, const QString& strStyle);

} // namespace MixDetect

class QLabel;
class QPixmap;
class QByteArray;
class QSize;

namespace MixDetect {

// Sizes of a picture shown at a fixed height (w * h0 / h by h0; integer
// arithmetic, multiplication first); an empty size for a picture without height.
QSize AtHeight(const QSize& picture, int nHeight);
// At nSide across the longer side relative to the label: a picture wider
// than the label's shape gets nSide wide, others nSide high.
QSize FitToLabel(const QSize& picture, const QSize& label, int nSide);
// The picture a record carries; null when empty or not an image.
QPixmap Decode(const QByteArray& baData);
// Clears the label and shows pixmap at exactly size (fast scaling), centred.
void ShowScaled(QLabel* pLabel, const QPixmap& pixmap, const QSize& size);
// Clears the label and shows the placeholder fitted into the label with its
// aspect ratio (scaled contents on).
void ShowFitted(QLabel* pLabel, const QPixmap& pixmap);

} // namespace MixDetect
