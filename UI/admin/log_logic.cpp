/*
 * Turns log records into readable text and limits a log query to the users a session may see.
 * TableDescription and ExportDescription share ParamText, which fills the text template of a log
 * code with the record's parameters; the table version adds user and result. AddUserRestriction is
 * independent of these and extends an SQL condition.
 */
#include "admin/log_logic.h"

#include "admin/userinfo.h"
#include "core/txterrcode.h"
#include "core/txt_rc.h"
#include "core/txtlogstr.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>

namespace LogText {
namespace {

const int kModuleUsers = 4;
const int kModuleSystem = 5;
const int kTextPlayback = 45;

QString Utf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

// "start playback(%1)(start time:%2 %3, end time:%4 %5)": the first
// parameter is "<channel>/<s><start seconds>/<e><end seconds>". The span is
// taken from the end, so a channel name holding "/" stays whole. A parameter
// that does not end so is shown as it is.
QString PlaybackText(const QString& strText, const QString& strParam)
{
    // Empty parts are kept so that join can restore a channel name with "//" in it.
    const QStringList parts = strParam.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return strText.arg(strParam);
    // mid(1) drops the letter before the seconds. "Gate/A/s1700000000/e1700003600" gives four
    // parts: the last two are a span of one hour, and the first two are joined again to "Gate/A".
    bool bFrom = false, bTo = false;
    const qint64 nFrom = parts.at(parts.size() - 2).mid(1).toLongLong(&bFrom);
    const qint64 nTo = parts.last().mid(1).toLongLong(&bTo);
    if (parts.size() > 3 && !(bFrom && bTo))
        return strText.arg(strParam);
    const QString channel = QStringList(parts.mid(0, parts.size() - 2)).join(QLatin1Char('/'));
    const QDateTime from = QDateTime::fromSecsSinceEpoch(nFrom, Qt::LocalTime);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(nTo, Qt::LocalTime);
    const QLocale locale = QLocale::system();
    // One multi-argument arg: a channel name holding "%1" stays as it is.
    return strText.arg(channel, locale.toString(from.date(), QLocale::ShortFormat),
                       locale.toString(from.time(), QLocale::LongFormat), locale.toString(to.date(), QLocale::ShortFormat),
                       locale.toString(to.time(), QLocale::LongFormat));
}

QString ParamText(const CLogBean& oLog, bool bTable)
{
    const QString text = TxtLogStr::GetInstance()->GetLogText(oLog.nLogTextCode);
    const QString p1 = Utf8(oLog.strParam1);
    const QString p2 = Utf8(oLog.strParam2);
    // In the table the second parameter of a user entry is a level number and is shown as its
    // name; the export keeps the number.
    if (bTable && oLog.nModule == kModuleUsers)
        return text.arg(p1, UserInfo::GetUserLevelText(p2.toInt()));
    if (bTable && oLog.nModule == kModuleSystem && !p2.isEmpty())
        return text;
    if (!p2.isEmpty())
        return text.arg(p1, p2);
    if (p1.isEmpty())
        return text;
    // Reached only with a first parameter and no second one, the form in which the playback span
    // is packed.
    if (oLog.nLogTextCode == kTextPlayback)
        return PlaybackText(text, p1);
    return text.arg(p1);
}

} // namespace

QString TableDescription(const CLogBean& oLog)
{
    const QString description = ParamText(oLog, true);
    // Only log types 1 and 2 are worded as a user's action with its result; 0 means success, other
    // codes appear as reason text and number.
    if (oLog.nLogType != 1 && oLog.nLogType != 2)
        return description;
    const QString user = Utf8(oLog.strUserName);
    if (oLog.nResult == 0)
        return QCoreApplication::translate("LogModel", "User %1 %2, operation result: succeeded").arg(user, description);
    return QCoreApplication::translate("LogModel", "User %1 %2, operation result: failed, reason:%3(%4)")
        .arg(user, description, TxtErrCode::GetInstance()->GetErrTextInSentence(oLog.nResult), QString::number(oLog.nResult));
}

QString ExportDescription(const CLogBean& oLog)
{
    return ParamText(oLog, false);
}

// Level 0 sees everything, level 2 only its own entries, other levels their own and those of all
// level 2 users. For session op1 (level 1) and users op1 (1), op2 (2), op3 (1) the condition is
// fl_log_user IN ('op1','op2').
void AddUserRestriction(const CUserBean& oSession, const std::list<CUserBean>& listUsers, QString& strCond)
{
    const QString field = QStringLiteral("fl_log_user");
    if (oSession.nUserLevel == 0)
        return;
    if (oSession.nUserLevel == 2) {
        TxtRc::AddStringCompareCond(true, field, Utf8(oSession.strUserName), strCond);
        return;
    }
    QStringList names;
    for (const CUserBean& u : listUsers)
        if (u.strUserName == oSession.strUserName || u.nUserLevel == 2)
            names << QLatin1Char('\'') + Utf8(u.strUserName).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    // The session user is always there, even when the list could not be read.
    if (names.isEmpty())
        names << QLatin1Char('\'') + Utf8(oSession.strUserName).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    // No blank is put before AND, so a condition passed in has to end with one.
    if (!strCond.isEmpty())
        strCond += QLatin1String("AND ");
    strCond += field + QLatin1String(" IN (") + names.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace LogText
