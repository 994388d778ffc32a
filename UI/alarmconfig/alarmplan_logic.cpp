/*
 * Gathers the rules of the plan editor as functions without widgets or service calls: placeholders
 * in texts, limits on actions, and the mapping from alarm groups to sources and device filters.
 * The source functions work in sequence: FilterOfGroup says what the tree may offer, SourceOf
 * turns a ticked node into a source, SourcesToAdd picks those that still fit, and SyncRules
 * matches the rules to the result. OtherActionCount supplies the count that FitActions expects as
 * nOther.
 */
#include "alarmplan_logic.h"

#include "SvcTypes.h"

#include <algorithm>

namespace AlarmPlanLogic {

namespace {

QString Placeholder(const QString& strInner)
{
    return QStringLiteral("${") + strInner + QLatin1Char('}');
}

// Device types whose devices raise device alarms (set A) and video alarms (set B).
const QSet<int>& DeviceSetA()
{
    static const QSet<int> s{1, 2, 4, 8, 16, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 12288, 36868, 36869};
    return s;
}

const QSet<int>& DeviceSetB()
{
    // Every type in this set is also in set A.
    static const QSet<int> s{1, 2, 16, 256, 1024, 2048, 36868, 36869};
    return s;
}

} // namespace

// Replaces each named placeholder by its position in listNames: with the names Time and Source,
// "${Source}" is stored as "${1}". The order of the names is therefore part of the stored format,
// and ToShownForm needs the same order to read it back.
QString ToStoredForm(const QString& strText, const QStringList& listNames)
{
    QString out = strText;
    for (int i = 0; i < listNames.size(); ++i)
        out.replace(Placeholder(listNames.at(i)), Placeholder(QString::number(i)));
    return out;
}

QString ToShownForm(const QString& strText, const QStringList& listNames)
{
    QString out = strText;
    for (int i = 0; i < listNames.size(); ++i)
        out.replace(Placeholder(QString::number(i)), Placeholder(listNames.at(i)));
    return out;
}

// Finds the placeholder that encloses nPos. In "ab${1}c", positions 3 to 5 give nDollar 2 and
// nBrace 5, while 2, just before the placeholder, and 6, just after it, give false. The two
// results are written only on success.
bool ExpressionAround(const QString& strText, int nPos, int& nDollar, int& nBrace)
{
    if (nPos < 0 || nPos >= strText.size())
        return false;
    int left = nPos;
    while (strText.at(left) != QLatin1Char('$')) {
        // A '}' met on the way left closes an earlier placeholder, so nPos lies outside it. At
        // nPos itself the brace is still part of the placeholder.
        if (strText.at(left) == QLatin1Char('}') && left != nPos)
            return false;
        if (--left < 0)
            return false;
    }
    int right = nPos;
    while (strText.at(right) != QLatin1Char('}')) {
        if (strText.at(right) == QLatin1Char('$'))
            return false;
        if (++right >= strText.size())
            return false;
    }
    nDollar = left;
    nBrace = right;
    return true;
}

// Lets one backspace take a whole placeholder: in "ab${1}" with the cursor at 6, the answer is 2,
// the place of the '$'. It is -1 when the character before the cursor is not '}'.
int BackspaceStart(const QString& strText, int nCursor)
{
    if (nCursor <= 0 || nCursor > strText.size() || strText.at(nCursor - 1) != QLatin1Char('}'))
        return -1;
    const int dollar = strText.lastIndexOf(QLatin1Char('$'), nCursor - 1);
    return dollar < 0 ? 0 : dollar;
}

ActionFit FitActions(int nRows, int nOther, int nNew)
{
    ActionFit fit;
    fit.bTabFull = nRows + nNew > kMaxActionsPerTab;
    fit.bPlanFull = nRows + nOther + nNew > kMaxActionsPerKind;
    // The rows of this tab count against both limits, and the tighter one decides. With room for 3
    // in the tab and 5 in the plan, 4 new actions set bTabFull but not bPlanFull, and nAdd is 3.
    const int room = std::min(kMaxActionsPerTab - nRows, kMaxActionsPerKind - nOther - nRows);
    // Counts already above a limit make the room negative; the result is then 0.
    fit.nAdd = std::max(0, std::min(nNew, room));
    return fit;
}

bool IsDeviceGroup(int nGroup)
{
    return nGroup == ALARM_GROUP_DEVICE || nGroup == ALARM_GROUP_SYSTEM;
}

// For the panel and door groups the alarm type is fixed and the picked type becomes the subtype.
// For the external group nType is not stored in the source; FilterOfGroup uses it to narrow the
// channels instead.
CAlarmSrcBean SourceOf(int nGroup, int nType, long long lId)
{
    CAlarmSrcBean s;
    s.lSourceId = lId;
    switch (nGroup) {
    case ALARM_GROUP_ALARM_PANEL:
        s.nAlarmType = ALARM_TYPE_ALARM_PANEL;
        s.nSubType = nType;
        break;
    case ALARM_GROUP_DOOR_ACCESS:
        s.nAlarmType = ALARM_TYPE_DOOR_ACCESS;
        s.nSubType = nType;
        break;
    case ALARM_GROUP_EXTERNAL:
        s.nAlarmType = ALARM_TYPE_ALARM_INPUT_START;
        break;
    default:
        s.nAlarmType = nType;
        break;
    }
    return s;
}

bool FilterOfGroup(int nGroup, int nType, SourceFilter& oFilter)
{
    // Filled locally, so oFilter keeps its old content when the group is unknown.
    SourceFilter f;
    switch (nGroup) {
    case ALARM_GROUP_DEVICE: f.setDevTypes = DeviceSetA(); break;
    case ALARM_GROUP_SYSTEM: f.setDevTypes = {32}; break;
    case ALARM_GROUP_VIDEO_CHANNEL:
    case ALARM_GROUP_VCA:
        f.setDevTypes = DeviceSetB();
        f.nChnKind = CHN_TYPE_VIDEO;
        break;
    case ALARM_GROUP_ALARM_INPUT:
        // The sum is a new set; the shared static one is not changed.
        f.setDevTypes = DeviceSetA() + QSet<int>{32};
        f.nChnKind = CHN_TYPE_ALARM_IN;
        break;
    case ALARM_GROUP_ALARM_PANEL:
        f.setDevTypes = {64, 4096};
        f.nChnKind = CHN_TYPE_ALARM_POINT;
        break;
    case ALARM_GROUP_DOOR_ACCESS:
        f.setDevTypes = {64, 8192};
        f.nChnKind = CHN_TYPE_DOOR;
        break;
    case ALARM_GROUP_EXTERNAL:
        f.setDevTypes = DeviceSetA() + QSet<int>{32};
        f.nChnKind = CHN_TYPE_10;
        f.nSubKind = nType;
        break;
    default: return false;
    }
    oFilter = f;
    return true;
}

QList<CAlarmSrcBean> SourcesToAdd(const QList<CAlarmSrcBean>& listChosen, const QList<CAlarmSrcBean>& listCandidates,
                                  bool& bLimitHit)
{
    bLimitHit = false;
    QList<CAlarmSrcBean> out;
    int count = listChosen.size();
    for (const CAlarmSrcBean& s : listCandidates) {
        // Duplicates are skipped before the limit is tested, so picking listed sources again in a
        // full list does not report the limit. With room for one, two new candidates give one
        // source and bLimitHit.
        if (listChosen.contains(s) || out.contains(s))
            continue;
        if (count >= kMaxSources) {
            bLimitHit = true;
            break;
        }
        out.append(s);
        ++count;
    }
    return out;
}

// Makes the rules match the sources while rules that stay keep their actions: rules for A and B
// with sources B and C end as B and C. Rules added here have the id -1 and no actions set.
void SyncRules(std::list<CAlarmLinkRule>& listRules, const QList<CAlarmSrcBean>& listSources)
{
    for (const CAlarmSrcBean& s : listSources) {
        // Rules appended in this loop are seen as well, so a repeated source gets one rule.
        const bool held = std::any_of(listRules.begin(), listRules.end(),
                                      [&s](const CAlarmLinkRule& r) { return r.oAlarmSrc == s; });
        if (held)
            continue;
        CAlarmLinkRule rule;
        rule.lRuleId = -1;
        rule.oAlarmSrc = s;
        listRules.push_back(rule);
    }
    listRules.remove_if([&listSources](const CAlarmLinkRule& r) { return !listSources.contains(r.oAlarmSrc); });
}

int OtherActionCount(const std::list<CAlarmLinkRule>& listRules, const CAlarmSrcBean& oCurrent, ActionKind eKind)
{
    size_t count = 0;
    for (const CAlarmLinkRule& r : listRules) {
        // The current source is left out because FitActions receives its rows separately as nRows;
        // counting them here would charge them twice.
        if (r.oAlarmSrc == oCurrent)
            continue;
        switch (eKind) {
        case KindLive: count += r.listLive.size(); break;
        case KindPreset: count += r.listPreset.size(); break;
        case KindSwitch: count += r.listSwitch.size(); break;
        case KindWall: count += r.listWallTask.size(); break;
        }
    }
    return static_cast<int>(count);
}

} // namespace AlarmPlanLogic
