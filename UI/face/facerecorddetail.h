#pragma once
// The detail panels beside the face record tables: FaceRecordDetail for a
// face alarm record (scene with the face box, the matched person, the
// capture), FaceRecordPassingDetial for a pass-through record (scene and
// capture only). Both convert the shown temperature when the unit changes.


#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class CFaceRecordLogInfo;

class PictureEnlarge;
class QFrame;
class QLabel;
class QLineEdit;

namespace FaceRecordView {
// The scene with the face box drawn red (2 px), full size and as a preview
// of the given size (a preview height of 0 keeps the picture's proportions
// at the width). False when the scene does not decode.
bool DrawFaceBox(const CFaceRecordLogInfo& oRecord, const QByteArray& baScene, int nPreviewWidth, int nPreviewHeight,
                 QPixmap& full, QPixmap& preview, QRect* pFullBox = nullptr, QRect* pPreviewBox = nullptr);
// "36.5℃", "97.7℉" or "Unknown" for an unmeasured temperature.
QString TemperatureText(float fCelsius);
// The text converted to the other unit when its sign says it is not the
// wanted one; unchanged otherwise ("Unknown", empty, already right).
QString ConvertTemperatureText(const QString& strText, bool bCelsius);
QString MaskText(int nMaskState);
} // namespace FaceRecordView

class FaceRecordDetail : public QWidget
{
    Q_OBJECT
public:
    explicit FaceRecordDetail(QWidget* parent = nullptr);
    void SetRecord(const CFaceRecordLogInfo& oRecord);
    void SetTemperatureUnit(bool bCelsius);

    QLineEdit* Field(const char* szName) const;
    QFrame* PersonBlock() const { return frameInfo; }
    PictureEnlarge* Picture() const { return oPic; }

private:
    PictureEnlarge* oPic = nullptr;
    QFrame* frameInfo = nullptr;
    QLabel* m_pPropLabel[5] = {};
    QLineEdit* m_pPropValue[5] = {};
};

class FaceRecordPassingDetial : public QWidget
{
    Q_OBJECT
public:
    explicit FaceRecordPassingDetial(QWidget* parent = nullptr);
    void SetRecord(const CFaceRecordLogInfo& oRecord);
    void SetTemperatureUnit(bool bCelsius);

    QLineEdit* Field(const char* szName) const;
    PictureEnlarge* Picture() const { return oPic; }
    const QPixmap& Scene() const { return m_pixScene; }

private:
    PictureEnlarge* oPic = nullptr;
    QPixmap m_pixScene;
};
