#pragma once
// What the two details dialogs of the page share: the left column (the
// scene snapshot with its source and time), the motor-vehicle pane, titled
// panes with rows of caption and read-only field, the cut-out pictures at a
// fixed height, and the buttons under it all.

#include "SvcTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <initializer_list>

class CAlarmSnapshotPic;
class CPicFile;
class PictureEnlarge;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace MixDetect {

struct SceneColumn
{
    QWidget* pColumn = nullptr;
    PictureEnlarge* pScene = nullptr;
    QLineEdit* pSource = nullptr;
    QLineEdit* pTime = nullptr;
};
// bReadOnly: whether source and time are read-only fields.
SceneColumn BuildSceneColumn(QWidget* parent, const QString& strCaption, const QString& strSource,
                             const QString& strTime, bool bReadOnly);
// Fetches the scene of a record and shows it, or the placeholder on grey.
void ShowScene(PictureEnlarge* pScene, const CAlarmSnapshotPic& oRef, const char* szPlaceholder);
void ShowSourceAndTime(const SceneColumn& oColumn, const QString& strSource, CHN_ID lChnId, unsigned int nTime);
// A capture time on the clock the time base names for its channel.
QString TimeText(CHN_ID lChnId, unsigned int nTime);

// A caption with a read-only field in row nRow of a grid.
struct FieldRow
{
    QLabel* pCaption = nullptr;
    QLineEdit* pField = nullptr;
    void SetVisible(bool bVisible) const;
    // Shows the value whole: from its start, the field widened to hold it
    // (never narrowed again, so stepping through records keeps the layout).
    void SetValue(const QString& strValue) const;
};
FieldRow AddFieldRow(QWidget* parent, QGridLayout* pGrid, int nRow, const QString& strCaption);
// One row a caption, in a grid added to pColumn; pRows holds as many rows.
void AddFieldRows(QWidget* pPane, QVBoxLayout* pColumn, FieldRow* pRows, const QStringList& listCaptions);

// A pane named szName: its title ("TipText") over a column, returned in
// pColumn.
QFrame* TitledPane(QWidget* parent, const char* szName, const QString& strTitle, QVBoxLayout*& pColumn,
                   QLabel** ppTitle = nullptr);

// A dialog button of the least size the details dialogs give theirs.
template <class B>
B* DetailButton(QWidget* parent, const char* szName, const QString& strText)
{
    auto* b = new B(parent);
    b->setObjectName(QLatin1String(szName));
    b->setText(strText);
    b->setMinimumSize(120, 30);
    return b;
}
// The buttons in a row at the right, under what pOuter holds.
void AddButtonRow(QVBoxLayout* pOuter, std::initializer_list<QWidget*> listButtons);

// A person's seven values: gender, age, upper and lower garment, shoes,
// hairstyle and bag.
QStringList PersonValues(int nGender, int nAge, int nUpperColor, int nSleeve, int nLowerColor, int nLowerType, int nShoe,
                         int nHair, int nBag);

struct VehiclePane
{
    QFrame* pPane = nullptr;
    QLabel* pVehicle = nullptr;
    QLabel* pPlate = nullptr;
    FieldRow rows[7];
};
VehiclePane BuildVehiclePane(QWidget* parent, const QStringList& listCaptions, const QString& strTitle);
// Pictures and the seven values (plate colour, plate type, vehicle type,
// vehicle colour, make code, direction, speed) of a motor vehicle.
void ShowVehicle(const VehiclePane& oPane, const QByteArray& baVehicle, const QByteArray& baPlate, int nPlateColor,
                 int nPlateType, int nVehicleType, int nVehicleColor, const QString& strLogo, int nDirection, int nSpeed);

// A cut-out on grey at nHeight with its own proportions, or the
// placeholder: stretched into the label (bStretchPlaceholder) or at 60 x 60.
void ShowCutout(QLabel* pLabel, const QByteArray& baData, int nHeight, const char* szPlaceholder, bool bStretchPlaceholder);

} // namespace MixDetect
