#pragma once
// What the login side is built with: the language and the theme record.
// Kept from the last start, so that the login dialog is built while the
// service starts; the service's own record, once it has started, decides
// (a start that finds them changed builds the login side again before
// anything shows, and keeps the new ones).

#include "beans/Config.h"

#include <QtCore/QString>

struct StartupChoices
{
    QString strLanguage;
    CCustomMainColor theme;

    bool operator==(const StartupChoices& o) const { return strLanguage == o.strLanguage && theme == o.theme; }
    bool operator!=(const StartupChoices& o) const { return !(*this == o); }

    // What the client starts with when the service's records cannot be
    // read and none were kept: the light skin, in English.
    static StartupChoices Defaults();
    // Those read of the service (a code of 0) over the fallback: a record
    // that could not be read leaves the fallback's.
    static StartupChoices Merged(const StartupChoices& fallback, const StartupChoices& read, int nLanguageRc, int nThemeRc);

    // The file they are kept in, in the data folder's cache. Named without
    // making any folder: it is read before the service has made its own.
    static QString KeptFile();
    // The choices kept in strFile; false when there are none or the file
    // is not one this client wrote.
    static bool Read(const QString& strFile, StartupChoices* pOut);
    // Writes them whole (a cut file is never read back as choices).
    static bool Write(const QString& strFile, const StartupChoices& choices);
};
