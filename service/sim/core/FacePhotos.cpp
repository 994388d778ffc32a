// Member photos drawn from the site's seed: a distinct face per number.
#include "FacePhotos.h"

#include "PictureMemo.h"
#include "SiteKeys.h"

#include <QtCore/QBuffer>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace Svc {
namespace Faces {
namespace {

const int kPhotoWidth = 400;
const int kPhotoHeight = 500;

QColor Tone(uint64_t h, int nShift, int nBase, int nSpread)
{
    auto c = [&](int k) { return nBase + static_cast<int>((h >> (nShift + 8 * k)) % static_cast<uint64_t>(nSpread)); };
    return QColor(qBound(0, c(0), 255), qBound(0, c(1), 255), qBound(0, c(2), 255));
}

QByteArray DrawPhotoOnce(unsigned long long nSeed, int nIndex)
{
    const uint64_t h = SiteKeys::Hash(nSeed, kFacePhotoHash, static_cast<uint64_t>(nIndex));
    const uint64_t g = SiteKeys::Hash(nSeed, kFacePhotoHash + 1, static_cast<uint64_t>(nIndex));
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    // A grainy studio backdrop, as a real camera gives: the grain also keeps
    // the JPEG well above the smallest photo a library takes.
    const QColor back = Tone(h, 0, 150, 90);
    uint64_t noise = g | 1;
    for (int y = 0; y < kPhotoHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int shade = 40 * y / kPhotoHeight;
        for (int x = 0; x < kPhotoWidth; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 7;
            noise ^= noise << 17;
            const int n = static_cast<int>(noise % 23) - 11;
            line[x] = qRgb(qBound(0, back.red() - shade + n, 255), qBound(0, back.green() - shade + n, 255),
                           qBound(0, back.blue() - shade + n, 255));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor skin = Tone(h, 24, 120, 110).lighter(110);
    const QColor hair = Tone(g, 8, 10, 90);
    const QColor shirt = Tone(g, 32, 30, 200);
    const int faceW = 170 + static_cast<int>(h % 50);
    const int faceH = 220 + static_cast<int>((h >> 6) % 50);
    const QRectF face((kPhotoWidth - faceW) / 2.0, 110, faceW, faceH);
    // Shoulders, neck, hair behind, face, hair on top.
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    p.drawEllipse(QRectF(30, 390, 340, 260));
    p.setBrush(skin.darker(115));
    p.drawRect(QRectF(170, 300, 60, 110));
    p.setBrush(hair);
    p.drawEllipse(face.adjusted(-18, -30, 18, (g >> 3) % 2 ? 60 : -90));
    p.setBrush(skin);
    p.drawEllipse(face);
    p.setBrush(hair);
    QPainterPath fringe;
    fringe.moveTo(face.left() - 4, face.top() + 70);
    fringe.cubicTo(face.left() + 20, face.top() - 30, face.right() - 20, face.top() - 40 - (g % 30), face.right() + 4,
                   face.top() + 60 + (h >> 11) % 30);
    fringe.lineTo(face.right(), face.top() + 20);
    fringe.cubicTo(face.right() - 40, face.top() - 10, face.left() + 40, face.top() - 10, face.left(), face.top() + 20);
    p.drawPath(fringe);
    // Eyes, brows, nose, mouth.
    const double eyeY = face.top() + faceH * 0.45;
    const double eyeDx = faceW * (0.2 + (h >> 17) % 6 / 100.0);
    const QColor iris = Tone(h, 40, 20, 120);
    for (int side : {-1, 1}) {
        const QPointF c(face.center().x() + side * eyeDx, eyeY);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 17, 9);
        p.setBrush(iris);
        p.drawEllipse(c, 7, 7);
        p.setPen(QPen(hair, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-18, -20 - (g >> 20) % 8), c + QPointF(18, -22));
        p.setPen(Qt::NoPen);
    }
    p.setPen(QPen(skin.darker(140), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(face.center().x(), eyeY + 15), QPointF(face.center().x() - 8, eyeY + 55));
    p.drawLine(QPointF(face.center().x() - 8, eyeY + 55), QPointF(face.center().x() + 6, eyeY + 57));
    p.setPen(QPen(QColor(150, 60, 60), 5, Qt::SolidLine, Qt::RoundCap));
    const double mouthY = face.top() + faceH * 0.78;
    const double smile = static_cast<double>((h >> 23) % 20);
    QPainterPath mouth;
    mouth.moveTo(face.center().x() - 30, mouthY);
    mouth.quadTo(face.center().x(), mouthY + smile, face.center().x() + 30, mouthY);
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    if ((g >> 40) % 3 == 0) { // glasses
        p.setPen(QPen(QColor(30, 30, 30), 4));
        p.drawEllipse(QPointF(face.center().x() - eyeDx, eyeY), 28, 22);
        p.drawEllipse(QPointF(face.center().x() + eyeDx, eyeY), 28, 22);
        p.drawLine(QPointF(face.center().x() - eyeDx + 28, eyeY), QPointF(face.center().x() + eyeDx - 28, eyeY));
    }
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    return bytes;
}

} // namespace

QByteArray DrawPhoto(unsigned long long nSeed, int nIndex)
{
    static auto* memo = new PictureMemo;
    return memo->Get(QByteArray::number(nSeed) + '/' + QByteArray::number(nIndex), [&] { return DrawPhotoOnce(nSeed, nIndex); });
}

} // namespace Faces
} // namespace Svc
