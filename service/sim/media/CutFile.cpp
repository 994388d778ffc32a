// Cut-off video files (see CutFile.h).
#include "CutFile.h"

#include "../core/Log.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Svc {
namespace Media {
namespace {

// Boxes larger than this are not read whole (a moov or moof never is).
const long long kMaxIndexBox = 32LL * 1024 * 1024;
const int kTsPacket = 188;

// Big-endian, as MP4 stores its numbers. The range is not checked here, so at + 4 must lie within
// b; the uchar cast keeps bytes of 0x80 and above from widening with a sign.
quint32 U32(const QByteArray& b, int at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

quint64 U64(const QByteArray& b, int at) { return (quint64(U32(b, at)) << 32) | U32(b, at + 4); }

// Calls fn(type, payload begin, payload end) for each box in b[begin, end);
// false when a box does not fit.
template <class Fn>
bool EachBox(const QByteArray& b, int begin, int end, Fn fn)
{
    int at = begin;
    while (at + 8 <= end) {
        long long size = U32(b, at);
        int header = 8;
        // Size 1 means the real size follows the type as 64 bits, making the header 16 bytes; size
        // 0 means the box runs to the end of its parent.
        if (size == 1) {
            if (at + 16 > end)
                return false;
            size = static_cast<long long>(U64(b, at + 8));
            header = 16;
        } else if (size == 0) {
            size = end - at;
        }
        // A size below its header would put the payload's end before its beginning. A 64-bit size
        // with its top bit set turns negative and is refused here too.
        if (size < header || at + size > end)
            return false;
        // A false from fn ends the walk and becomes its result, so callbacks return true for boxes
        // they merely skip.
        if (!fn(b.mid(at + 4, 4), at + header, static_cast<int>(at + size)))
            return false;
        at += static_cast<int>(size);
    }
    // The boxes must fill the range exactly: sizes 16 and 8 fit 24 bytes, but in 27 bytes three
    // are left over and the walk fails.
    return at == end;
}

struct Mp4Index
{
    quint32 nTimescale = 0;
    quint32 nTrexDuration = 0;
};

// Results of the walks are dropped here: a damaged moov leaves zeros in index, and ScanMp4 then
// still counts pictures but gives a length of 0.
void ReadMoov(const QByteArray& b, Mp4Index& index)
{
    EachBox(b, 0, b.size(), [&](const QByteArray& type, int from, int to) {
        if (type == "trak") {
            EachBox(b, from, to, [&](const QByteArray& t, int f, int e) {
                if (t == "mdia")
                    EachBox(b, f, e, [&](const QByteArray& m, int mf, int me) {
                        if (m == "mdhd" && index.nTimescale == 0 && me - mf >= 24) {
                            // Version 1 stores the two times before the timescale in 8 bytes
                            // instead of 4, which moves it from offset 4+4+4 = 12 to 4+8+8 = 20.
                            const bool v1 = b.at(mf) == 1;
                            if (!v1 || me - mf >= 32)
                                index.nTimescale = U32(b, mf + (v1 ? 20 : 12));
                        }
                        return true;
                    });
                return true;
            });
        } else if (type == "mvex") {
            EachBox(b, from, to, [&](const QByteArray& t, int f, int e) {
                if (t == "trex" && e - f >= 24 && index.nTrexDuration == 0)
                    index.nTrexDuration = U32(b, f + 12);
                return true;
            });
        }
        return true;
    });
}

// The pictures of one moof and their length in the track's ticks.
bool ReadMoof(const QByteArray& b, const Mp4Index& index, int& nFrames, quint64& nTicks)
{
    nFrames = 0;
    nTicks = 0;
    bool sane = true;
    const bool boxes = EachBox(b, 0, b.size(), [&](const QByteArray& type, int from, int to) {
        if (type != "traf")
            return true;
        // Starts again from the trex default for each traf; a tfhd replaces it for the trun boxes
        // that follow it.
        quint32 defaultDuration = index.nTrexDuration;
        return EachBox(b, from, to, [&](const QByteArray& t, int f, int e) {
            if (e - f < 8)
                return true;
            const quint32 flags = U32(b, f) & 0xFFFFFF;
            if (t == "tfhd") {
                // Optional fields keep a fixed order, and their flags say which are there: flags
                // 0x0B put the default duration at f + 8 + 8 + 4 = f + 20.
                int at = f + 8; // version and flags, track id
                if (flags & 0x01)
                    at += 8;
                if (flags & 0x02)
                    at += 4;
                if ((flags & 0x08) && at + 4 <= e)
                    defaultDuration = U32(b, at);
            } else if (t == "trun") {
                const quint32 count = U32(b, f + 4);
                int at = f + 8;
                if (flags & 0x01)
                    at += 4;
                if (flags & 0x04)
                    at += 4;
                // Each field present takes 4 bytes per sample. Flags 0x301 give 8 bytes a sample
                // after a 4-byte data offset, so 25 samples need f + 12 + 200 <= e.
                const int perSample = ((flags & 0x100) ? 4 : 0) + ((flags & 0x200) ? 4 : 0) + ((flags & 0x400) ? 4 : 0)
                                      + ((flags & 0x800) ? 4 : 0);
                // The product is taken in 64 bits. The limit on count matters even when perSample
                // is 0, as count alone then drives the loop below.
                if (count > 1000000 || at + static_cast<long long>(count) * perSample > e) {
                    sane = false;
                    return false;
                }
                // A sample's own duration is its first field, so at points straight at it.
                for (quint32 i = 0; i < count; ++i, at += perSample)
                    nTicks += (flags & 0x100) ? U32(b, at) : defaultDuration;
                nFrames += static_cast<int>(count);
            }
            return true;
        });
    });
    return boxes && sane;
}

bool ReadAt(QIODevice& file, long long nAt, int nBytes, QByteArray& out)
{
    if (!file.seek(nAt))
        return false;
    out = file.read(nBytes);
    return out.size() == nBytes;
}

// nKeepBytes moves only to the end of a whole ftyp, moov, mdat or other box, never to the end of a
// moof, so a moof without its complete mdat is cut off. A break keeps what was found so far;
// return false rejects the file.
bool ScanMp4(QIODevice& file, CutFileScan& out)
{
    const long long size = file.size();
    Mp4Index index;
    bool ftyp = false;
    bool moov = false;
    bool pending = false; // a moof whose mdat has not come yet
    int pendingFrames = 0;
    quint64 pendingTicks = 0;
    quint64 ticks = 0;
    long long at = 0;
    while (at + 8 <= size) {
        QByteArray head;
        if (!ReadAt(file, at, static_cast<int>(std::min<long long>(16, size - at)), head))
            break;
        long long boxSize = U32(head, 0);
        int header = 8;
        if (boxSize == 1) {
            if (head.size() < 16)
                break;
            boxSize = static_cast<long long>(U64(head, 8));
            header = 16;
        } else if (boxSize == 0) {
            boxSize = size - at;
        }
        if (boxSize < header || at + boxSize > size)
            break; // cut inside this box
        const QByteArray type = head.mid(4, 4);
        const long long end = at + boxSize;
        if (at == 0 && type != "ftyp")
            return false;
        if (type == "ftyp") {
            ftyp = true;
            out.nKeepBytes = end;
        } else if (type == "moov" || type == "moof") {
            // Tested before the size is narrowed to int and the payload is read into memory.
            if (boxSize - header > kMaxIndexBox)
                break;
            QByteArray payload;
            if (!ReadAt(file, at + header, static_cast<int>(boxSize - header), payload))
                break;
            if (type == "moov") {
                ReadMoov(payload, index);
                moov = true;
                out.nKeepBytes = end;
            } else {
                // The counts wait in the pending variables and reach out only when the mdat is
                // whole. A second moof in a row, or one before the moov, ends the prefix.
                if (pending || !moov || !ReadMoof(payload, index, pendingFrames, pendingTicks))
                    break;
                pending = true;
            }
        } else if (type == "mdat") {
            if (!pending)
                return false; // samples outside fragments: not a fragmented file
            pending = false;
            out.nFrames += pendingFrames;
            ticks += pendingTicks;
            out.nKeepBytes = end;
        } else {
            if (pending)
                break;
            out.nKeepBytes = end; // whole boxes between fragments (mfra, free)
        }
        at = end;
    }
    // Both headers without a whole fragment still give true, with nFrames 0; FinishCutFile then
    // removes the file.
    if (!ftyp || !moov)
        return false;
    // Ticks to milliseconds: 45000 ticks at a timescale of 90000 are 500 ms.
    out.nMediaMs = index.nTimescale ? static_cast<long long>(ticks * 1000 / index.nTimescale) : 0;
    return true;
}

// The presentation time of a PES starting in the packet, or -1.
long long PesStartPts(const uchar* p)
{
    // Only a packet that begins a payload unit and carries a payload can start a picture.
    if (!(p[1] & 0x40) || !(p[3] & 0x10))
        return -1;
    int at = 4;
    // The adaptation field is its length byte plus that many bytes. A length that runs past the
    // packet is caught by the next test before p[at] is read.
    if (p[3] & 0x20)
        at += 1 + p[4];
    if (at + 14 > kTsPacket || p[at] != 0 || p[at + 1] != 0 || p[at + 2] != 1)
        return -1;
    const uchar stream = p[at + 3];
    if (stream < 0xE0 || stream > 0xEF)
        return -1; // video only
    if (!(p[at + 7] & 0x80))
        return -2; // a picture without a time
    const uchar* t = p + at + 9;
    // The 33-bit time lies in five bytes as 3 + 8 + 7 + 8 + 7 bits, with marker bits between them
    // that the shifts drop.
    return (static_cast<long long>((t[0] >> 1) & 0x07) << 30) | (static_cast<long long>(t[1]) << 22)
           | (static_cast<long long>(t[2] >> 1) << 15) | (static_cast<long long>(t[3]) << 7) | (t[4] >> 1);
}

bool ScanTs(QIODevice& file, CutFileScan& out)
{
    if (!file.seek(0))
        return false;
    long long at = 0;
    long long firstPts = -1;
    long long lastPts = -1;
    long long lastStart = -1;
    int starts = 0;
    for (;;) {
        const QByteArray chunk = file.read(kTsPacket * 4096);
        const int whole = chunk.size() / kTsPacket;
        const auto* p = reinterpret_cast<const uchar*>(chunk.constData());
        int i = 0;
        for (; i < whole; ++i, p += kTsPacket) {
            // Packets after a lost sync byte are not looked at; i stays below whole, which also
            // ends the outer loop.
            if (p[0] != 0x47)
                break;
            const long long pts = PesStartPts(p);
            // Only -1 is skipped: -2, a picture without a time, still counts as a start.
            if (pts == -1)
                continue;
            if (starts == 0)
                firstPts = pts;
            lastPts = pts;
            lastStart = at + static_cast<long long>(i) * kTsPacket;
            ++starts;
        }
        at += static_cast<long long>(i) * kTsPacket;
        if (i < whole || chunk.size() < kTsPacket * 4096)
            break;
    }
    if (at < kTsPacket)
        return false;
    // The last picture started may be missing its end: it goes.
    if (starts < 2) {
        // One start has no following one to prove its end, so nothing is kept and FinishCutFile
        // removes the file.
        out.nKeepBytes = 0;
        out.nFrames = 0;
        return true;
    }
    // Starts at packets 2, 10 and 20 keep 20 * 188 = 3760 bytes and two pictures.
    out.nKeepBytes = lastStart;
    out.nFrames = starts - 1;
    // The dropped picture's time marks the end of the one before it. The mask carries the
    // difference over the 33-bit wrap: from 2^33 - 9000 to 9000 is 18000 ticks, or 200 ms at 90
    // ticks per millisecond.
    if (firstPts >= 0 && lastPts >= 0)
        out.nMediaMs = ((lastPts - firstPts) & ((1LL << 33) - 1)) / 90;
    return true;
}

} // namespace

bool ScanCutFile(QIODevice& file, CutFileScan& out)
{
    out = CutFileScan();
    QByteArray head;
    if (!ReadAt(file, 0, 8, head))
        return false;
    const bool ok = head.at(0) == 0x47 ? ScanTs(file, out) : ScanMp4(file, out);
    return ok;
}

CutFileResult FinishCutFile(const QString& strPart, const std::function<QString(const CutFileScan&)>& fnName, QString& strFinal,
                            CutFileScan* pScan)
{
    strFinal.clear();
    const QByteArray part = QFile::encodeName(strPart);
    // O_NOFOLLOW makes the open fail when strPart itself is a symbolic link.
    const int fd = ::open(part.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        SVC_LOG(4, QStringLiteral("Cut file cannot be opened [%1] [%2]").arg(strPart).arg(errno));
        return CutFileFailed;
    }
    // Closes the descriptor on each return below, which also gives up the lock; the lock is thus
    // held through cutting and naming.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? CutFileBusy : CutFileFailed;
    CutFileScan scan;
    {
        QFile file;
        // DontCloseHandle leaves fd to Closer; were QFile to close it, the lock would go and
        // ftruncate would have no descriptor.
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) || !ScanCutFile(file, scan)) {
            SVC_LOG(4, QStringLiteral("Cut file is no video file that can be finished [%1]").arg(strPart));
            return CutFileFailed;
        }
    }
    if (pScan)
        *pScan = scan;
    if (scan.nFrames == 0) {
        ::unlink(part.constData());
        SVC_LOG(2, QStringLiteral("Cut file held no whole picture and was removed [%1]").arg(strPart));
        return CutFileEmpty;
    }
    // Cut and flushed before it gets its name, so a finished name does not appear on a file that
    // still has its broken tail.
    if (::ftruncate(fd, static_cast<off_t>(scan.nKeepBytes)) != 0 || ::fsync(fd) != 0) {
        SVC_LOG(4, QStringLiteral("Cut file cannot be cut [%1] [%2]").arg(strPart).arg(errno));
        return CutFileFailed;
    }
    const QString wanted = fnName(scan);
    const QFileInfo info(wanted);
    // The name must stay in the part's folder: link and rename do not work across file systems.
    if (wanted.isEmpty() || info.absolutePath() != QFileInfo(strPart).absolutePath())
        return CutFileFailed;
    // The name is taken with link(2), so a file that has it is never replaced.
    QString target = wanted;
    // Tries the wanted name, then a_1.mp4, a_2.mp4 and so on for a.mp4, up to _998.
    for (int i = 1; i < 1000; ++i) {
        const QByteArray to = QFile::encodeName(target);
        if (::link(part.constData(), to.constData()) == 0) {
            ::unlink(part.constData());
            strFinal = target;
            return CutFileRecovered;
        }
        if (errno != EEXIST) {
            // A file system without hard links: a rename that checks first.
            if (!QFileInfo::exists(target) && ::rename(part.constData(), to.constData()) == 0) {
                strFinal = target;
                return CutFileRecovered;
            }
            // The target is still free, so the name was not the obstacle and another suffix would
            // not help.
            if (!QFileInfo::exists(target))
                break;
        }
        target = info.absolutePath() + QLatin1Char('/') + QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(i).arg(info.suffix());
    }
    SVC_LOG(4, QStringLiteral("Cut file cannot be named [%1] [%2]").arg(wanted).arg(errno));
    return CutFileFailed;
}

} // namespace Media
} // namespace Svc
