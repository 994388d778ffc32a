#include "pictransferthread.h"

#include "CommonUtil.h"
#include "framework/picturereader.h"

#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtGui/QImage>

namespace {
const int kThumbWidth = 168;
const int kThumbHeight = 105;
} // namespace

PicTransferThread::PicTransferThread(QMutex* pMutex, const CUserBean& oUser, QObject* parent)
    : QThread(parent), m_oUser(oUser), m_pMutex(pMutex)
{
}

void PicTransferThread::GetThumbSize(const QImage& image, int& width, int& height)
{
    GetThumbSize(image.width(), image.height(), width, height);
}

void PicTransferThread::GetThumbSize(int nWidth, int nHeight, int& width, int& height)
{
    const int w = nWidth;
    const int h = nHeight;
    if (w <= kThumbWidth && h <= kThumbHeight) {
        width = w;
        height = h;
        return;
    }
    const int k = w * kThumbHeight / kThumbWidth;
    if (k > h) {
        width = kThumbWidth;
        height = h * kThumbWidth / w;
    } else if (k == h) {
        width = kThumbWidth;
        height = kThumbHeight;
    } else {
        width = w * kThumbHeight / h;
        height = kThumbHeight;
    }
}

void PicTransferThread::run()
{
    QMutexLocker lock(m_pMutex);
    const QString picDir = CCommonUtil::GetPicTempDir();
    const QString litDir = CCommonUtil::GetLitPicTempDir();
    if (picDir.isEmpty() || litDir.isEmpty())
        return;
    QStringList pictures;
    QStringList thumbs;
    CCommonUtil::FindPicFilesInDir(picDir, pictures);
    CCommonUtil::FindPicFilesInDir(litDir, thumbs);
    for (const QString& name : pictures) {
        if (isInterruptionRequested())
            return;
        if (thumbs.contains(name)) {
            thumbs.removeAll(name);
            continue;
        }
        // The header gives the thumbnail's size; only that much is decoded.
        QSize declared;
        if (PictureReader::ProbeFile(picDir + name, PictureReader::kMapLimit, &declared) != PictureReader::Outcome::Read)
            continue;
        int width = 0;
        int height = 0;
        GetThumbSize(declared.width(), declared.height(), width, height);
        if (width < 1 || height < 1) {
            width = kThumbWidth;
            height = kThumbHeight;
        }
        // A worker thread works on QImage only.
        const QImage image = PictureReader::FittedFile(picDir + name, QSize(width, height), PictureReader::kMapLimit);
        if (!image.isNull())
            image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(litDir + name);
    }
    for (const QString& name : thumbs)
        QFile::remove(litDir + name);
}
