#include "recognition/facebox.h"

#include "beans/Face.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace FaceBox {

QRect In(const CFaceRecordLogInfo& oRecord, const QSize& szPicture)
{
    const unsigned w = static_cast<unsigned>(szPicture.width());
    const unsigned h = static_cast<unsigned>(szPicture.height());
    return QRect(QPoint(int(w * oRecord.nFaceLeft / 10000), int(h * oRecord.nFaceTop / 10000)),
                 QPoint(int(w * oRecord.nFaceRight / 10000), int(h * oRecord.nFaceBottom / 10000)));
}

void Draw(QPixmap& pix, const QRect& box, int nPenWidth)
{
    QPainter p(&pix);
    p.setPen(QPen(QColor(0xFF, 0, 0), nPenWidth));
    p.drawRect(box);
}

} // namespace FaceBox
