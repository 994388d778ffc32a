#include "picturenotes.h"

#include "core/notice.h"

#include <QtCore/QFileInfo>

#include <cmath>

namespace PictureNotes {

namespace {

// Kilobytes with one decimal, rounded away from the limit the file broke,
// so that a file one byte over 512 KB does not read as 512 KB.
QString Kilobytes(qint64 nBytes, bool bUp)
{
    const double tenths = double(nBytes) * 10.0 / 1024.0;
    const double rounded = (bUp ? std::ceil(tenths) : std::floor(tenths)) / 10.0;
    return QString::number(rounded, 'f', 1);
}

QString WholeKilobytes(qint64 nBytes)
{
    return QString::number(nBytes / 1024);
}

} // namespace

QString Texts::Rule(qint64 nMinBytes, qint64 nMaxBytes)
{
    return tr("Photos must be JPEG pictures of %1 KB to %2 KB.").arg(WholeKilobytes(nMinBytes), WholeKilobytes(nMaxBytes));
}

QString Texts::Detail(Fault eFault, const QString& strPath, qint64 nMinBytes, qint64 nMaxBytes)
{
    // The rule first: a long file name may be cut off the end of the note.
    const QFileInfo info(strPath);
    const QString name = info.fileName();
    const QString min = WholeKilobytes(nMinBytes);
    const QString max = WholeKilobytes(nMaxBytes);
    switch (eFault) {
    case Fault::NotPicture:
        return info.isReadable() ? tr("Photos must be JPEG pictures of %1 KB to %2 KB; \"%3\" holds no picture.").arg(min, max, name)
                                 : tr("Photos must be JPEG pictures of %1 KB to %2 KB; \"%3\" cannot be read.").arg(min, max, name);
    case Fault::TooLarge:
        return tr("Photos must be JPEG pictures of %1 KB to %2 KB; \"%3\" has %4 KB.").arg(min, max, name, Kilobytes(info.size(), true));
    case Fault::TooSmall:
        return tr("Photos must be JPEG pictures of %1 KB to %2 KB; \"%3\" has %4 KB.").arg(min, max, name, Kilobytes(info.size(), false));
    }
    return Rule(nMinBytes, nMaxBytes);
}

QString Texts::NotPicture()
{
    return tr("The file is not a picture.");
}

QString Texts::Damaged()
{
    return tr("The picture is damaged: it is cut short or broken.");
}

void Explain(Fault eFault, const QString& strPath, qint64 nMinBytes, qint64 nMaxBytes)
{
    ShowNotice(MSG_KIND_INFO, Texts::Detail(eFault, strPath, nMinBytes, nMaxBytes));
}

} // namespace PictureNotes
