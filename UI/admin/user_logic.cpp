/*
 * Holds the rules of user management as free functions on user records, without widgets. Some
 * decide what a session may see or offer, others read and write a capability in the two stores of
 * a CUserBean, its menu list and its resource map. CCommonUtil tells which store applies and
 * converts capability to stored code; a negative code means there is nothing to store. The last
 * two translate between ticked ids and the stored list.
 */
#include "admin/user_logic.h"

#include "CommonUtil.h"
#include "SvcTypes.h"

#include <QtCore/QSet>

#include <algorithm>

namespace UserRules {

// A higher number means fewer rights. A session at level 1 gets the users of level 2 and above
// plus himself, but not others at level 1.
QList<CUserBean> ManagedUsers(const std::list<CUserBean>& listAll, const CUserBean& oSession)
{
    QList<CUserBean> users;
    for (const CUserBean& u : listAll)
        if (u.nUserLevel > oSession.nUserLevel || u.strUserName == oSession.strUserName)
            users.append(u);
    return users;
}

// The own level is offered just for one's own account, so nobody can give another user rights
// equal to his own.
QList<int> OfferedLevels(int nOwnLevel, bool bEditingSelf)
{
    QList<int> levels;
    for (int level = USER_LEVEL_SUPER_ADMIN; level <= USER_LEVEL_OPERATOR; ++level)
        if (level > nOwnLevel || (level == nOwnLevel && bEditingSelf))
            levels.append(level);
    return levels;
}

bool IsHiddenForOperator(int nCapability)
{
    return nCapability == 300 || nCapability == 605 || nCapability == 900 || nCapability == 1000 || nCapability == 1100;
}

QList<int> RowsForLevel(int nLevel)
{
    QList<int> rows;
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int cap = PERMISSION_CAPABILITY_SET[i];
        if (nLevel == USER_LEVEL_OPERATOR && IsHiddenForOperator(cap))
            continue;
        rows.append(cap);
    }
    return rows;
}

// Codes not listed fall to the camera tab, so a new capability without a camera list needs a case
// here.
Tabs TabsOf(int nCapability)
{
    switch (nCapability) {
    case 300:
    case 400:
    case 605:
    case 801:
    case 1000:
    case 1100:
    case 1101:
    case 1200:
    case 1300:
    case 1401:
    case 1402:
    case 1403:
    case 1404:
    case 1405:
    case 1500:
    case 1501:
    case 1502:
    case 1503:
        return NoTab;
    case 500:
    case 800:
        return CameraAndDeviceTabs;
    case 700:
    case 701:
        return DeviceTab;
    default:
        return CameraTab;
    }
}

QList<int> CheckForms(int nCapability)
{
    if (nCapability == 500 || nCapability == 800)
        return {0, 1};
    return {0};
}

// For a resource capability with two forms, one stored form is enough to count as granted.
bool IsGranted(const CUserBean& oUser, int nCapability)
{
    if (CCommonUtil::IsMenuPermissionType(nCapability)) {
        const int code = CCommonUtil::ConvertPermToNormal(nCapability, 0);
        return code >= 0 && std::find(oUser.listMenuPermission.begin(), oUser.listMenuPermission.end(), code) != oUser.listMenuPermission.end();
    }
    for (int form : CheckForms(nCapability)) {
        const int code = CCommonUtil::ConvertPermToNormal(nCapability, form);
        if (code >= 0 && oUser.mapResourcePermission.count(code))
            return true;
    }
    return false;
}

// Safe to repeat: granting adds no duplicate and leaves an existing map entry with its contents
// alone. Revoking removes the whole entry, including what it held beyond the code.
void SetGranted(CUserBean& oUser, int nCapability, bool bGranted)
{
    if (CCommonUtil::IsMenuPermissionType(nCapability)) {
        const int code = CCommonUtil::ConvertPermToNormal(nCapability, 0);
        if (code < 0)
            return;
        auto& menu = oUser.listMenuPermission;
        const bool present = std::find(menu.begin(), menu.end(), code) != menu.end();
        if (bGranted && !present)
            menu.push_back(code);
        else if (!bGranted)
            menu.remove(code);
        return;
    }
    for (int form : CheckForms(nCapability)) {
        const int code = CCommonUtil::ConvertPermToNormal(nCapability, form);
        if (code < 0)
            continue;
        if (bGranted && !oUser.mapResourcePermission.count(code))
            oUser.mapResourcePermission[code].nPermission = code;
        else if (!bGranted)
            oUser.mapResourcePermission.erase(code);
    }
}

// Old permissions are dropped first, so an operator ends with none and other levels start from the
// full set.
void ApplyDefaults(CUserBean& oUser, int nLevel)
{
    oUser.listMenuPermission.clear();
    oUser.mapResourcePermission.clear();
    if (nLevel == USER_LEVEL_OPERATOR)
        return;
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int cap = PERMISSION_CAPABILITY_SET[i];
        const bool menu = CCommonUtil::IsMenuPermissionType(cap);
        const QList<int> forms = (cap == 500 || cap == 501 || cap == 800) ? QList<int>{0, 1} : QList<int>{0};
        for (int form : forms) {
            const int code = CCommonUtil::ConvertPermToNormal(cap, form);
            if (code < 0)
                continue;
            if (menu) {
                // The menu store is a list, so a code that two capabilities share would otherwise
                // be added twice; the map needs no such check.
                if (std::find(oUser.listMenuPermission.begin(), oUser.listMenuPermission.end(), code) == oUser.listMenuPermission.end())
                    oUser.listMenuPermission.push_back(code);
            } else {
                oUser.mapResourcePermission[code].nPermission = code;
            }
        }
    }
}

// For an administrator level the entry lists the ids withheld, for others those granted. With ids
// 1, 2, 3 and an entry of 2, the ticks are 1 and 3 for the former and 2 for the latter. Ids
// missing from listAll are dropped.
QList<qint64> CheckedFromEntry(const std::list<long long>& listEntry, const QList<qint64>& listAll, bool bAdminLevel)
{
    const QSet<qint64> entry(listEntry.begin(), listEntry.end());
    QList<qint64> checked;
    for (qint64 id : listAll)
        if (entry.contains(id) != bAdminLevel)
            checked.append(id);
    return checked;
}

// The way back: ticks 1 and 3 out of 1, 2, 3 store 2 for an administrator level. An id added later
// is in no withheld list and therefore appears ticked.
std::list<long long> EntryFromChecked(const QList<qint64>& listChecked, const QList<qint64>& listAll, bool bAdminLevel)
{
    if (!bAdminLevel)
        return std::list<long long>(listChecked.begin(), listChecked.end());
    const QSet<qint64> checked(listChecked.begin(), listChecked.end());
    std::list<long long> withheld;
    for (qint64 id : listAll)
        if (!checked.contains(id))
            withheld.push_back(id);
    return withheld;
}

} // namespace UserRules
