#pragma once
// A small GIF89a writer for looping animations: Qt reads GIF but cannot
// write it. Frames are mapped onto one global palette; pixels with less
// than half opacity become the transparent index.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QImage>

class GifWriter
{
public:
    // The palette the frames are mapped onto (at most 255 colours; index 255
    // is kept for transparency).
    explicit GifWriter(const QVector<QRgb>& palette);

    void AddFrame(const QImage& frame, int nDelayMs);
    bool Save(const QString& strPath) const;

private:
    int Nearest(QRgb rgb);
    QByteArray Encode(const QVector<uchar>& indices) const;

    QVector<QRgb> m_palette;
    QHash<QRgb, int> m_cache;
    QVector<QVector<uchar>> m_frames;
    QVector<int> m_delays;
    int m_width = 0;
    int m_height = 0;
};
