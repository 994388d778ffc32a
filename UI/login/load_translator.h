#pragma once
#include <QtCore/QString>

// Makes the application folder the current folder, then replaces the
// installed translation with "lang/lang_<code>.qm" of the application folder
// (installed even when the file is missing: the texts stay untranslated).
// Qt's own texts (file dialogs, standard buttons, edit menus) follow the
// same language: Qt's catalogue of it is installed beside the client's and
// replaced with it.
void LoadTranslator(const QString& strCode);
// The code of the translation installed last; empty before the first.
QString LoadedLanguage();

// The locale whose Qt catalogue goes with a language code of the client
// ("Chs" → "zh_CN"); empty when Qt's own texts stay English.
QString QtLocaleOfLanguage(const QString& strCode);
// The folders searched for Qt's catalogues, first match wins: the
// application's "lang/", then Qt's own translations folder.
QStringList QtTranslationFolders();
