#pragma once
// What the alarm plan wizard decides without widgets: the sound text's
// expressions between their stored and shown forms, the expression around a
// cursor, how many ticked actions or sources still fit a plan, the source
// record and source tree filter of each alarm group, and the rules that
// follow the chosen sources.

#include "beans/Alarm.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <list>

namespace AlarmPlanLogic {

const int kMaxSources = 128;
const int kMaxActionsPerTab = 16;
const int kMaxActionsPerKind = 256;
// No alarm group picked.
const int kNoGroup = 5009;

// Stored "${index}" <-> shown "${name}", names by index; a placeholder
// whose index has no name is left as written both ways. Only these exact
// texts are replaced: nothing in the text is ever evaluated.
QString ToStoredForm(const QString& strText, const QStringList& listNames);
QString ToShownForm(const QString& strText, const QStringList& listNames);

// The "${...}" around position nPos: the indexes of its "$" and "}";
// false when nPos is not inside one.
bool ExpressionAround(const QString& strText, int nPos, int& nDollar, int& nBrace);
// Where a Backspace at nCursor starts removing: the whole expression when
// a "}" stands just before the cursor; -1 for an ordinary Backspace.
int BackspaceStart(const QString& strText, int nCursor);

// Of n new actions for a tab holding nRows while the plan's other sources
// hold nOther of that kind: how many are added, and which limit was hit.
struct ActionFit
{
    int nAdd = 0;
    bool bTabFull = false;  // more than 16 asked for in this tab
    bool bPlanFull = false; // more than 256 of the kind in the plan
};
ActionFit FitActions(int nRows, int nOther, int nNew);

// The record a source chooser builds for a picked group and type.
CAlarmSrcBean SourceOf(int nGroup, int nType, long long lId);
// Groups whose sources are devices, not channels.
bool IsDeviceGroup(int nGroup);

// What the source tree lists for a type picked under a group.
struct SourceFilter
{
    QSet<int> setDevTypes;
    int nChnKind = 14; // 14 lists devices without channels
    int nSubKind = 2;  // 2: no external-alarm kind filter
};
// False for a group outside 5000-5007.
bool FilterOfGroup(int nGroup, int nType, SourceFilter& oFilter);

// The new sources to add: not yet chosen, up to 128 in all.
QList<CAlarmSrcBean> SourcesToAdd(const QList<CAlarmSrcBean>& listChosen, const QList<CAlarmSrcBean>& listCandidates,
                                  bool& bLimitHit);

// Rules follow the sources: new ones get an empty rule (id -1), rules of
// sources no longer chosen go with their actions.
void SyncRules(std::list<CAlarmLinkRule>& listRules, const QList<CAlarmSrcBean>& listSources);

enum ActionKind
{
    KindLive,
    KindPreset,
    KindSwitch,
    KindWall
};
// Actions of a kind held by every rule but the current source's.
int OtherActionCount(const std::list<CAlarmLinkRule>& listRules, const CAlarmSrcBean& oCurrent, ActionKind eKind);

} // namespace AlarmPlanLogic
