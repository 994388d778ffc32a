#pragma once
#include <QtCore/QString>

// Makes the application folder the current folder, then replaces the
// installed translation with "lang/lang_<code>.qm" of the application folder
// (installed even when the file is missing: the texts stay untranslated).
void LoadTranslator(const QString& strCode);
