/*
 * Carries the login side's language and theme record from one start to the next as a small JSON
 * file. Write() and Read() share the keys "language", "skin", "qss" and "colours", so a key
 * renamed in one must be renamed in the other. Read() hands out a record only after each field has
 * passed its checks, and Merged() lays what the service answered over a fallback, field by field.
 */
#include "startup_choices.h"

#include "user_files.h"

#include "CommonUtil.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

// A file above 65536 bytes is refused by its size alone, before any of it is read into memory.
constexpr qint64 kMaxBytes = 64 * 1024;

// Only ever clears ok, so one flag can gather the result of several reads. A missing key yields an
// undefined value, which is not a string, and so counts as a failure too.
QString Text(const QJsonObject& o, const char* szKey, bool& ok)
{
    const QJsonValue v = o.value(QLatin1String(szKey));
    ok = ok && v.isString();
    return v.toString();
}

// The skin and the sheet name files and folders of the program's own, and
// the language one catalogue: a plain name each, never a path.
bool PlainName(const QString& strName)
{
    // The leading dot rules out ".." as well as hidden names; the two separators rule out anything
    // that would lead into another folder.
    return !strName.startsWith(QLatin1Char('.')) && !strName.contains(QLatin1Char('/')) && !strName.contains(QLatin1Char('\\'));
}

} // namespace

StartupChoices StartupChoices::Defaults()
{
    StartupChoices choices;
    choices.strLanguage = QStringLiteral("En");
    choices.theme.strSkinName = "White";
    choices.theme.strQssFile = QStringLiteral("style_white.qss");
    // clang-format off
    choices.theme.mapColor = {{"CustomColor1", "FFFFFF"}, {"CustomColor2", "4D9BF0"}, {"CustomColor3", "2B7DE0"},
                              {"CustomColor4", "1F6FD1"}, {"CustomColor5", "1D2733"}, {"CustomColor6", "F2F5F8"}};
    // clang-format on
    return choices;
}

// Each code covers its own half: with nLanguageRc 0 and nThemeRc 5 the result has the language
// from read and the whole theme, colours included, from fallback.
StartupChoices StartupChoices::Merged(const StartupChoices& fallback, const StartupChoices& read, int nLanguageRc, int nThemeRc)
{
    StartupChoices merged = fallback;
    if (nLanguageRc == 0)
        merged.strLanguage = read.strLanguage;
    if (nThemeRc == 0)
        merged.theme = read.theme;
    return merged;
}

QString StartupChoices::KeptFile()
{
    // Joined without a separator, so the data path has to end with one.
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("cache/login.choices");
}

// Fills a local record and copies it out last, so *pOut keeps its old value whenever this answers
// false.
bool StartupChoices::Read(const QString& strFile, StartupChoices* pOut)
{
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes)
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    bool ok = true;
    StartupChoices read;
    read.strLanguage = Text(o, "language", ok);
    read.theme.strSkinName = Text(o, "skin", ok).toStdString();
    read.theme.strQssFile = Text(o, "qss", ok);
    const QJsonValue colours = o.value(QLatin1String("colours"));
    ok = ok && colours.isObject();
    const QJsonObject map = colours.toObject();
    // Stops at the first colour that is not a string; the record is then dropped as a whole, not
    // kept with fewer colours.
    for (auto it = map.begin(); ok && it != map.end(); ++it) {
        ok = it.value().isString();
        read.theme.mapColor[it.key().toStdString()] = it.value().toString().toStdString();
    }
    if (!ok || !PlainName(read.strLanguage) || !PlainName(QString::fromStdString(read.theme.strSkinName))
        || !PlainName(read.theme.strQssFile))
        return false;
    *pOut = read;
    return true;
}

bool StartupChoices::Write(const QString& strFile, const StartupChoices& choices)
{
    QJsonObject colours;
    for (const auto& kv : choices.theme.mapColor)
        colours.insert(QString::fromStdString(kv.first), QString::fromStdString(kv.second));
    QJsonObject o;
    o.insert(QStringLiteral("language"), choices.strLanguage);
    o.insert(QStringLiteral("skin"), QString::fromStdString(choices.theme.strSkinName));
    o.insert(QStringLiteral("qss"), choices.theme.strQssFile);
    o.insert(QStringLiteral("colours"), colours);
    const QString dir = QFileInfo(strFile).absolutePath();
    // The owner-only mode is set only on a folder made here; one that exists already keeps the
    // mode it has.
    if (!QFileInfo::exists(dir) && QDir().mkpath(dir))
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return UserFiles::SaveWhole(strFile, QJsonDocument(o).toJson(QJsonDocument::Compact), nullptr, false);
}
