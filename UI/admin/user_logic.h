#pragma once
// The rules of the user pages, without widgets: which users a user may
// manage, which levels he may give, what a permission row is called and
// which resource tabs it shows, and a level's default permissions.

#include "beans/Session.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace UserRules {

// Users the session user may see on the user page: those of a lower rank,
// and himself; in the service's order.
QList<CUserBean> ManagedUsers(const std::list<CUserBean>& listAll, const CUserBean& oSession);

// Levels the level combo offers: those below one's own, or one's own level
// alone when a user edits himself.
QList<int> OfferedLevels(int nOwnLevel, bool bEditingSelf);

// Capability ids a level's permission table lists (operators do not get
// e-map editing, device management, schedules, users or system settings).
QList<int> RowsForLevel(int nLevel);
bool IsHiddenForOperator(int nCapability);

enum Tabs
{
    NoTab = 0,
    CameraTab = 1,
    DeviceTab = 2,
    CameraAndDeviceTabs = 3
};
Tabs TabsOf(int nCapability);
// The forms a row's check writes: 0 and 1 for two-way audio and alarm
// configuration, 0 alone for the rest.
QList<int> CheckForms(int nCapability);

// Whether a row is checked in a record: its menu code, or one of its
// resource codes as a key.
bool IsGranted(const CUserBean& oUser, int nCapability);
// Grants or withdraws a row in a record; a resource entry that exists keeps
// its list.
void SetGranted(CUserBean& oUser, int nCapability, bool bGranted);
// Replaces the record's permissions by a level's defaults: everything (with
// empty lists, which grant every resource) for administrators, nothing
// for operators.
void ApplyDefaults(CUserBean& oUser, int nLevel);

// Resource ids a panel checks for an entry: administrators' lists name
// what is withheld, operators' what is granted.
QList<qint64> CheckedFromEntry(const std::list<long long>& listEntry, const QList<qint64>& listAll, bool bAdminLevel);
std::list<long long> EntryFromChecked(const QList<qint64>& listChecked, const QList<qint64>& listAll, bool bAdminLevel);

} // namespace UserRules
