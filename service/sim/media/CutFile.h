#pragma once
// Video files a kill cut off while they were written (LocalRecord.h): a
// fragmented MP4 or an MPEG-TS part file holds every fragment or packet its
// writer finished, and a piece of the next one. What plays is the prefix up
// to the last whole fragment (MP4) or up to the last picture whose end is
// known (TS: the last picture started is dropped); the start cuts the file
// there, so that ffprobe and a full decode find nothing broken, and gives it
// a name. Read without FFmpeg: the boxes and packets are walked here.

#include <QtCore/QString>

#include <functional>

class QIODevice;

namespace Svc {
namespace Media {

struct CutFileScan
{
    long long nKeepBytes = 0; // the playable prefix
    int nFrames = 0;          // pictures in it
    long long nMediaMs = 0;   // from its first picture to the end of its last
};

// Walks a file read from its start; false when it is neither a fragmented
// MP4 nor an MPEG-TS, or holds no whole picture.
bool ScanCutFile(QIODevice& file, CutFileScan& out);

enum CutFileResult
{
    CutFileRecovered = 0, // cut to its prefix and named
    CutFileEmpty = 1,     // nothing playable: the part was removed
    CutFileBusy = 2,      // its writer still runs (it holds the part's lock)
    CutFileFailed = 3     // it could not be read, cut or named: left as it is
};

// Finishes the part file strPart: cuts it to what plays and gives it the
// name fnName makes of what it holds (a full path in the part's folder;
// another free name when that one is taken), given in strFinal.
CutFileResult FinishCutFile(const QString& strPart, const std::function<QString(const CutFileScan&)>& fnName, QString& strFinal,
                            CutFileScan* pScan = nullptr);

} // namespace Media
} // namespace Svc
