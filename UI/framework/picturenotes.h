#pragma once
// What a refused photo is told besides the refusal's own text: which file
// and what a photo must be. The refusal keeps the text its dialog gives
// (the texts of codes 6, 2151 and 2154); this follows it as a note of its
// own, so the user learns the limit and why the file broke it.

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace PictureNotes {

enum class Fault
{
    NotPicture, // unreadable, or no picture inside (a text file named .jpg)
    TooLarge,
    TooSmall
};

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(PictureNotes)
public:
    // "Photos must be JPEG pictures of 10 KB to 512 KB."
    static QString Rule(qint64 nMinBytes, qint64 nMaxBytes);
    // The rule, then the file and what is wrong with it.
    static QString Detail(Fault eFault, const QString& strPath, qint64 nMinBytes, qint64 nMaxBytes);
    // The refusal of a file that holds no picture at all (a text file named
    // .jpg), and of a picture cut short or broken, which the service would
    // refuse only once the form is sent.
    static QString NotPicture();
    static QString Damaged();
};

// Posts Detail as an information note.
void Explain(Fault eFault, const QString& strPath, qint64 nMinBytes, qint64 nMaxBytes);

} // namespace PictureNotes
