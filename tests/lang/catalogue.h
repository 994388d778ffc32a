#pragma once
// Reading Qt Linguist catalogues (.ts) and finding what keeps one from being
// shipped: entries not translated, entries for texts no longer used, texts of
// the client missing from it, and translations that lose or add a
// placeholder or a markup tag, hold a note left for later ("{7 ?}") or
// write other numbers than their source.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Catalogue {

struct Message
{
    QString strContext;
    QString strSource;
    QString strComment;
    QString strType; // "", "unfinished", "obsolete" or "vanished"
    bool bNumerus = false;
    QStringList translations; // one, or one per plural form
    QString Key() const { return strContext + QChar(0x1f) + strSource + QChar(0x1f) + strComment; }
};

struct File
{
    QString strLanguage;
    QVector<Message> messages;
};

// False with the reason when the text is not a catalogue.
bool Parse(const QByteArray& xml, File& file, QString* pError);
bool Read(const QString& strPath, File& file, QString* pError);

// Faults of the entries themselves, one line each.
QStringList EntryFaults(const File& file);
// Differences between the catalogue and the same catalogue brought up to
// date with the sources (the update drops unused texts and adds new ones).
QStringList StaleEntries(const File& stored, const File& updated);

// Macros of a source file (C++) that hand one of their parameters to a
// translation marker or call (QT_TRANSLATE_NOOP, QT_TR_NOOP, tr, translate
// …): lupdate does not expand macros, so the texts given to such a macro
// never reach a catalogue. One line per macro: its name and line number.
QStringList TextsBehindMacros(const QString& strSource);

// Source text to translation of the finished single-form entries.
QHash<QString, QString> Translations(const File& file);

} // namespace Catalogue
