#include "load_translator.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTranslator>

namespace {
QTranslator* g_translator = nullptr;
}

void LoadTranslator(const QString& strCode)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QDir::setCurrent(appDir);
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
        g_translator = nullptr;
    }
    g_translator = new QTranslator;
    g_translator->load(QStringLiteral("lang_%1.qm").arg(strCode), appDir + QStringLiteral("/lang/"));
    QCoreApplication::installTranslator(g_translator);
}
