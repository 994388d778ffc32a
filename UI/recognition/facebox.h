#pragma once
// The face box of a face record on its scene picture: the record holds it in
// 1/10000 of the picture's width and height, so it fits any size the
// picture is shown at.

#include <QtCore/QRect>
#include <QtCore/QSize>

class CFaceRecordLogInfo;
class QPixmap;

namespace FaceBox {

QRect In(const CFaceRecordLogInfo& oRecord, const QSize& szPicture);
// Draws the box in red with a pen that wide.
void Draw(QPixmap& pix, const QRect& box, int nPenWidth);

} // namespace FaceBox
