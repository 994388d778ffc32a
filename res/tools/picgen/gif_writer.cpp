/*
 * Turns a run of pictures into one looping GIF, held in memory until it is saved. AddFrame reduces
 * a picture to one byte per pixel at once, through Nearest and its cache of colours already
 * matched; Save later writes the header, the shared colour table and the frames, compressed by
 * Encode. Encode chooses the LZW codes and their widths, while BitPacker joins the bits and cuts
 * the bytes into blocks. The palette is fixed at construction, so it must suit frames still to
 * come. Save uses the size of the last frame added, so the frames must share one size.
 */
#include "gif_writer.h"

#include <QtCore/QFile>
#include <QtCore/QHash>

#include <climits>

namespace {

const int kTransparent = 255;

void Put16(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Packs variable-width LZW codes into GIF's 255-byte data sub-blocks.
class BitPacker
{
public:
    // Codes are joined low bits first. At most 7 bits wait from the call before and a code has at
    // most 12, so the 32-bit accumulator holds them. Code 256 at width 9 yields the byte 0 and
    // leaves one set bit waiting.
    void Write(int code, int width)
    {
        m_acc |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_acc & 0xFF));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray Finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_acc & 0xFF));
        QByteArray out;
        for (int i = 0; i < m_bytes.size(); i += 255) {
            const int n = qMin(255, m_bytes.size() - i);
            out.append(char(n));
            out.append(m_bytes.constData() + i, n);
        }
        out.append(char(0));
        return out;
    }

private:
    QByteArray m_bytes;
    quint32 m_acc = 0;
    int m_bits = 0;
};

} // namespace

GifWriter::GifWriter(const QVector<QRgb>& palette) : m_palette(palette.mid(0, 255))
{
}

int GifWriter::Nearest(QRgb rgb)
{
    auto it = m_cache.constFind(rgb);
    if (it != m_cache.constEnd())
        return it.value();
    int best = 0;
    int bestDist = INT_MAX;
    for (int i = 0; i < m_palette.size(); ++i) {
        const int dr = qRed(rgb) - qRed(m_palette[i]);
        const int dg = qGreen(rgb) - qGreen(m_palette[i]);
        const int db = qBlue(rgb) - qBlue(m_palette[i]);
        // Green differences weigh most and blue least. The largest sum is 9 * 255 * 255 = 585225,
        // well within an int, and on a tie the lower index stays.
        const int dist = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (dist < bestDist) {
            bestDist = dist;
            best = i;
        }
    }
    m_cache.insert(rgb, best);
    return best;
}

void GifWriter::AddFrame(const QImage& frame, int nDelayMs)
{
    const QImage img = frame.convertToFormat(QImage::Format_ARGB32);
    m_width = img.width();
    m_height = img.height();
    QVector<uchar> indices(m_width * m_height);
    for (int y = 0; y < m_height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < m_width; ++x) {
            const QRgb px = line[x];
            indices[y * m_width + x] = uchar(qAlpha(px) < 128 ? kTransparent : Nearest(px | 0xFF000000u));
        }
    }
    m_frames.append(indices);
    m_delays.append(nDelayMs);
}

QByteArray GifWriter::Encode(const QVector<uchar>& indices) const
{
    // 8-bit codes: clear = 256, end = 257, dictionary up to 4095 entries.
    const int minCodeSize = 8;
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    BitPacker packer;
    QHash<quint32, int> dict;
    dict.reserve(4096);
    int nextCode = endCode + 1;
    int width = minCodeSize + 1;
    packer.Write(clearCode, width);
    if (indices.isEmpty()) {
        packer.Write(endCode, width);
        return packer.Finish();
    }
    // Pixels 7 7 7 7 come out as 256, 7, 258, 7, 257: the pair 7 7 is stored as 258 and used at
    // once for the second and third pixel.
    int prefix = indices[0];
    for (int i = 1; i < indices.size(); ++i) {
        const int c = indices[i];
        const quint32 key = (quint32(prefix) << 8) | quint32(c);
        auto it = dict.constFind(key);
        if (it != dict.constEnd()) {
            prefix = it.value();
            continue;
        }
        packer.Write(prefix, width);
        dict.insert(key, nextCode);
        // Storing entry 512 makes the following codes 10 bits wide, in step with a reader, whose
        // table lags one entry behind.
        if (nextCode >= (1 << width) && width < 12)
            ++width;
        if (++nextCode == 4096) {
            // Full dictionary: start over rather than run on with stale codes.
            packer.Write(clearCode, width);
            dict.clear();
            nextCode = endCode + 1;
            width = minCodeSize + 1;
        }
        prefix = c;
    }
    packer.Write(prefix, width);
    packer.Write(endCode, width);
    return packer.Finish();
}

bool GifWriter::Save(const QString& strPath) const
{
    QByteArray out("GIF89a");
    Put16(out, m_width);
    Put16(out, m_height);
    out.append(char(0xF7)); // global colour table of 256 entries
    out.append(char(kTransparent));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < m_palette.size() ? m_palette[i] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Loop for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < m_frames.size(); ++f) {
        out.append("\x21\xF9\x04", 3);
        out.append(char((2 << 2) | 1)); // restore to background, transparent index set
        // GIF counts delays in hundredths of a second: 120 ms becomes 12, and anything under 20 ms
        // is raised to 2.
        Put16(out, qMax(2, m_delays[f] / 10));
        out.append(char(kTransparent));
        out.append(char(0));
        out.append(char(0x2C));
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, m_width);
        Put16(out, m_height);
        out.append(char(0));
        // Must equal minCodeSize in Encode, since a reader derives the clear and end codes from
        // it.
        out.append(char(8));
        out.append(Encode(m_frames[f]));
    }
    out.append(char(0x3B));
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(out) == out.size();
}
