#include "load_translator.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>

namespace {
QTranslator* g_translator = nullptr;
QTranslator* g_qtTranslator = nullptr;
QString g_strLoaded;

void Remove(QTranslator*& pTranslator)
{
    if (!pTranslator)
        return;
    QCoreApplication::removeTranslator(pTranslator);
    delete pTranslator;
    pTranslator = nullptr;
}

// Qt's catalogue of the language, or nullptr when there is none to load.
QTranslator* LoadQtCatalogue(const QString& strCode)
{
    const QString locale = QtLocaleOfLanguage(strCode);
    if (locale.isEmpty())
        return nullptr;
    auto* translator = new QTranslator;
    for (const QString& folder : QtTranslationFolders())
        if (translator->load(QStringLiteral("qtbase_") + locale, folder))
            return translator;
    delete translator;
    return nullptr;
}
} // namespace

QString QtLocaleOfLanguage(const QString& strCode)
{
    // The client's codes and Qt's names of the same languages.
    static const struct
    {
        const char* code;
        const char* locale;
    } kLocales[] = {{"Chs", "zh_CN"}};
    for (const auto& entry : kLocales)
        if (strCode == QLatin1String(entry.code))
            return QLatin1String(entry.locale);
    return QString();
}

QStringList QtTranslationFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/lang/"),
            QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
}

void LoadTranslator(const QString& strCode)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QDir::setCurrent(appDir);
    Remove(g_translator);
    Remove(g_qtTranslator);
    // Qt's first: the translator installed last is asked first, and the
    // client's own texts win where both know one.
    g_qtTranslator = LoadQtCatalogue(strCode);
    if (g_qtTranslator)
        QCoreApplication::installTranslator(g_qtTranslator);
    g_strLoaded = strCode;
    g_translator = new QTranslator;
    g_translator->load(QStringLiteral("lang_%1.qm").arg(strCode), appDir + QStringLiteral("/lang/"));
    QCoreApplication::installTranslator(g_translator);
}

QString LoadedLanguage()
{
    return g_strLoaded;
}
