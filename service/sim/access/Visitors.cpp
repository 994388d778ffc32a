// Visitors: signed in as access-control persons with photos, a valid time
// and permission groups; signed out by deleting the person, which closes
// the visit and keeps it as a register record. Every change is one
// transaction; a refused change leaves the store as it was.
#include "Visitors.h"

#include "Doors.h"
#include "FaceAccess.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../alarms/Alarms.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/PageMarks.h"
#include "../core/Pictures.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../devices/DeviceStore.h"

#include <QtCore/QDateTime>
#include <QtCore/QSet>

#include <sqlite3.h>

namespace Svc {
namespace Visitors {
namespace {

// The order is a contract: LoadPerson reads these columns by index 0 to 12, and BindPerson fills
// the same fields as parameters ?2 to ?13. A column added in the middle shifts both, so change all
// three together with the INSERT and UPDATE statements.
const char* const kPersonColumns = "id, name, gender, id_type, id_no, phone, visitor_count, organization,"
                                   " visit_person_id, remarks, major_pic, visit_person_name, visit_department";

// The checks a visitor's data must pass: 0 or the code of the first
// failing field. ID types the service does not know are kept as given: a
// record written by another client must survive an edit here.
int CheckPerson(const CAcsPersonInfo& p)
{
    // The order of the checks decides which code the operator sees when several fields are wrong:
    // name, ID number, gender, the optional texts, remarks, then photos.
    if (const int rc = CheckText(p.strName, Name(kMaxName)))
        return rc;
    if (p.strIdNo.empty())
        return SVC_ERR_EMPTY_ID_NUMBER;
    if (!IsCleanText(p.strIdNo))
        return SVC_ERR_INVALID_ID_NUMBER;
    // The length is counted in QString's UTF-16 units, not in the bytes of the UTF-8 string, so a
    // number with non-Latin characters is not refused early.
    if (QString::fromStdString(p.strIdNo).size() > Doors::kMaxIdNo)
        return SVC_ERR_ID_NUMBER_TOO_LONG;
    if (p.nGender != 1 && p.nGender != 2 && p.nGender != 255)
        return SVC_ERR_INVALID_PARAMETER;
    for (const std::string* text : {&p.strPhone, &p.strOrganization, &p.strVisitPersonName, &p.strVisitDepartment})
        if (const int rc = CheckText(*text, Optional(kMaxText)))
            return rc;
    // CheckText reports an overlong text as a name that is too long; here that code is turned into
    // the one for remarks, and its other codes pass through unchanged.
    if (const int rc = CheckText(p.strRemarks, Remarks(kMaxRemarks)))
        return rc == SVC_ERR_NAME_TOO_LONG ? int(SVC_ERR_REMARKS_TOO_LONG) : rc;
    if (p.listPic.size() > kMaxPhotos)
        return SVC_ERR_IMAGE_LIMIT_REACHED;
    for (const CPicFile& pic : p.listPic) {
        // The byte size comes before the picture check, so an oversized file gets the "too big"
        // code whatever its format or resolution.
        if (pic.baData.size() > kMaxPhotoBytes)
            return SVC_ERR_IMAGE_TOO_BIG;
        if (const int rc = Pictures::Check(pic.baData, Pictures::Formats::Jpeg, Pictures::kPhoto, SVC_ERR_IMAGE_NOT_JPG,
                                           SVC_ERR_IMAGE_RESOLUTION_TOO_HIGH))
            return rc;
    }
    return 0;
}

// 0 when the document is not on the black list, 2088 when it is.
int CheckNotBlacklisted(sqlite3* db, int nIdType, const std::string& strIdNo)
{
    // Type and number must both match: the same number under another ID type is not a hit.
    Stmt st(db, "SELECT 1 FROM acs_blacklist WHERE id_type=?1 AND id_no=?2");
    st.Bind(1, nIdType).Bind(2, strIdNo);
    return st.Clash(SVC_ERR_VISITOR_BLACKLISTED);
}

// Finds only visitors who are signed in, because signing out deletes the row. The result may also
// be a database failure instead of "not found"; AcsBatchDeletePerson tells the two apart.
int VisitorExists(sqlite3* db, long long lId)
{
    Stmt st(db, "SELECT 1 FROM acs_visitors WHERE id=?1");
    st.Bind(1, lId);
    if (!st.Step())
        return st.Absent(SVC_ERR_PERSON_NOT_FOUND);
    return 0;
}

// Fills ?2 to ?13 for the INSERT forms and the UPDATE alike and leaves ?1, the visitor's id, to
// the caller. A statement that uses this must number its parameters in the same way.
int BindPerson(Stmt& st, const CAcsPersonInfo& p)
{
    // The index of the main photo is kept inside the list: with 3 photos, 7 becomes 2 and -1
    // becomes 0. Without photos it is 0, as the upper bound would otherwise be -1.
    const int major = p.listPic.isEmpty() ? 0 : qBound(0, p.nMajorPic, p.listPic.size() - 1);
    st.Bind(2, p.strName).Bind(3, p.nGender).Bind(4, p.nIdType).Bind(5, p.strIdNo).Bind(6, p.strPhone);
    st.Bind(7, static_cast<long long>(p.nVisitorCount)).Bind(8, p.strOrganization);
    st.Bind(9, static_cast<long long>(p.nVisitPersonId)).Bind(10, p.strRemarks).Bind(11, major);
    st.Bind(12, p.strVisitPersonName).Bind(13, p.strVisitDepartment);
    return 0;
}

// Replaces the visitor's whole set of photos; an empty list leaves none. The position in the list
// is stored as idx, which is the order LoadPerson reads back and the number major_pic refers to.
int WritePhotos(sqlite3* db, long long lId, const QList<CPicFile>& listPic)
{
    // The old rows must go first, since the new ones start again at idx 0 and (visitor_id, idx) is
    // the primary key. A failure further on relies on the caller's transaction to bring the old
    // photos back.
    Stmt clear(db, "DELETE FROM acs_visitor_photos WHERE visitor_id=?1");
    clear.Bind(1, lId);
    if (!clear.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    for (int i = 0; i < listPic.size(); ++i) {
        Stmt st(db, "INSERT INTO acs_visitor_photos(visitor_id, idx, data) VALUES(?1, ?2, ?3)");
        st.Bind(1, lId).Bind(2, i).BindBlob(3, listPic[i].baData);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

// The open visit follows the visitor's data; a closed one keeps what was
// true when the visitor left.
int UpdateOpenVisit(sqlite3* db, const CAcsPersonInfo& p)
{
    // When the person has no open visit, no row changes and the result is still 0.
    Stmt st(db, "UPDATE acs_visits SET name=?2, organization=?3, phone=?4, visit_person=?5, visit_department=?6"
                " WHERE person_id=?1 AND sign_out IS NULL");
    st.Bind(1, p.lPersonId).Bind(2, p.strName).Bind(3, p.strOrganization).Bind(4, p.strPhone);
    st.Bind(5, p.strVisitPersonName).Bind(6, p.strVisitDepartment);
    return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

// Writes the visitor, the photos and the open visit, and must run inside a transaction because a
// failure half way leaves the earlier rows behind. lWantedId above 0 sets the id, as seeding does;
// 0 lets the table number the visitor. p gets its id only when every insert has succeeded.
int InsertVisitor(sqlite3* db, CAcsPersonInfo& p, long long nSignIn, long long lWantedId)
{
    // The second form leaves out the id but still starts at ?2, so that BindPerson fits both
    // forms.
    Stmt st(db, lWantedId > 0 ? "INSERT INTO acs_visitors(id, name, gender, id_type, id_no, phone, visitor_count, organization,"
                                " visit_person_id, remarks, major_pic, visit_person_name, visit_department)"
                                " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)"
                              : "INSERT INTO acs_visitors(name, gender, id_type, id_no, phone, visitor_count, organization,"
                                " visit_person_id, remarks, major_pic, visit_person_name, visit_department)"
                                " VALUES(?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    if (lWantedId > 0)
        st.Bind(1, lWantedId);
    BindPerson(st, p);
    if (!st.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // Read at once: the inserts of photos and of the visit below would replace the connection's
    // last row id with their own.
    const long long id = sqlite3_last_insert_rowid(db);
    // A visitor's id has to fit the 32 bits of the visitor pages. A refusal here comes after the
    // visitor's row is written, so the caller has to roll it back.
    if (const int full = KeepNarrowId(db, "acs_visitors", id))
        return full;
    if (const int rc = WritePhotos(db, id, p.listPic))
        return rc;
    // sign_out is not given and stays NULL, which is what marks a visit as open for
    // UpdateOpenVisit and for the sign-out.
    Stmt visit(db, "INSERT INTO acs_visits(person_id, name, organization, phone, visit_person, visit_department, sign_in)"
                   " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    visit.Bind(1, id).Bind(2, p.strName).Bind(3, p.strOrganization).Bind(4, p.strPhone);
    visit.Bind(5, p.strVisitPersonName).Bind(6, p.strVisitDepartment).Bind(7, nSignIn);
    if (!visit.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    p.lPersonId = id;
    return 0;
}

// Collects the record in a local and copies it to p at the end, so p is unchanged on any failure.
// lId is a value, which lets AcsGetPersonInfo pass the id out of the same object that receives the
// result.
int LoadPerson(sqlite3* db, long long lId, CAcsPersonInfo& p)
{
    Stmt st(db, (std::string("SELECT ") + kPersonColumns + " FROM acs_visitors WHERE id=?1").c_str());
    st.Bind(1, lId);
    if (!st.Step())
        return st.Absent(SVC_ERR_PERSON_NOT_FOUND);
    CAcsPersonInfo out;
    out.lPersonId = st.Int64(0);
    out.strName = st.Text(1);
    out.nGender = st.Int(2);
    out.nIdType = st.Int(3);
    out.strIdNo = st.Text(4);
    out.strPhone = st.Text(5);
    out.nVisitorCount = static_cast<unsigned int>(st.Int64(6));
    out.strOrganization = st.Text(7);
    out.nVisitPersonId = static_cast<unsigned int>(st.Int64(8));
    out.strRemarks = st.Text(9);
    out.nMajorPic = st.Int(10);
    out.strVisitPersonName = st.Text(11);
    out.strVisitDepartment = st.Text(12);
    Stmt pics(db, "SELECT data FROM acs_visitor_photos WHERE visitor_id=?1 ORDER BY idx");
    pics.Bind(1, lId);
    while (pics.Step()) {
        CPicFile pic;
        pic.baData = pics.Blob(0);
        out.listPic << pic;
    }
    // Step also ends the loop when it fails; without this check a list of photos cut short by an
    // error would pass for the complete one.
    if (const int rc = pics.Finished())
        return rc;
    p = out;
    return 0;
}

// A visitor whose permission was never set yields the column defaults, a valid time of 0 to 0, and
// no groups; that is a result, not an error. info is written only on success.
int LoadPermission(sqlite3* db, long long lId, CAcsPersonPermissionInfo& info)
{
    Stmt st(db, "SELECT valid_from, valid_to FROM acs_visitors WHERE id=?1");
    st.Bind(1, lId);
    if (!st.Step())
        return st.Absent(SVC_ERR_PERSON_NOT_FOUND);
    CAcsPersonPermissionInfo out;
    out.lPersonId = lId;
    out.nValidFrom = static_cast<unsigned int>(st.Int64(0));
    out.nValidTo = static_cast<unsigned int>(st.Int64(1));
    // The join supplies the names, and it also leaves out any group id that no longer has a row in
    // acs_groups.
    Stmt groups(db, "SELECT g.id, g.name FROM acs_visitor_groups v JOIN acs_groups g ON g.id=v.group_id"
                    " WHERE v.visitor_id=?1 ORDER BY g.id");
    groups.Bind(1, lId);
    while (groups.Step()) {
        CAcsPermissionGroup g;
        g.lGroupId = groups.Int64(0);
        g.strGroupName = groups.Text(1);
        out.listGroup << g;
    }
    if (const int rc = groups.Finished())
        return rc;
    info = out;
    return 0;
}

// Replaces the valid time and the groups together. All checks come before the first write. The
// caller supplies the transaction, without which a failed insert would leave the visitor with only
// some of the groups.
int WritePermission(sqlite3* db, const CAcsPersonPermissionInfo& info)
{
    // The start must lie strictly before the end, so an empty span such as 500 to 500 is refused.
    if (info.nValidFrom >= info.nValidTo)
        return SVC_ERR_INVALID_PARAMETER;
    // At least one group is required, so this call cannot be used to take every group from a
    // visitor.
    if (info.listGroup.isEmpty())
        return SVC_ERR_INVALID_PARAMETER;
    if (const int rc = VisitorExists(db, info.lPersonId))
        return rc;
    // A set, because a group named twice would break the primary key (visitor_id, group_id): the
    // list 3, 3, 5 is written as 3 and 5. Its order is arbitrary, which does no harm as
    // LoadPermission sorts by id.
    QSet<long long> groups;
    for (const CAcsPermissionGroup& g : info.listGroup) {
        // One unknown group refuses the whole change; it is not skipped.
        Stmt there(db, "SELECT 1 FROM acs_groups WHERE id=?1");
        there.Bind(1, g.lGroupId);
        if (!there.Step())
            return there.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        groups.insert(g.lGroupId);
    }
    Stmt times(db, "UPDATE acs_visitors SET valid_from=?2, valid_to=?3 WHERE id=?1");
    times.Bind(1, info.lPersonId).Bind(2, static_cast<long long>(info.nValidFrom)).Bind(3, static_cast<long long>(info.nValidTo));
    if (!times.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    Stmt clear(db, "DELETE FROM acs_visitor_groups WHERE visitor_id=?1");
    clear.Bind(1, info.lPersonId);
    if (!clear.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    for (long long g : groups) {
        Stmt st(db, "INSERT INTO acs_visitor_groups(visitor_id, group_id) VALUES(?1, ?2)");
        st.Bind(1, info.lPersonId).Bind(2, g);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

// The register search: key 1 the visitor's name, key 38 the person to
// visit; relation 5 "contains" (anything else: equal). Other keys are not
// the register's and are refused.
int BuildRegisterWhere(const CAlarmQueryCond& oCond, std::string& strWhere, std::vector<std::string>& vecArgs)
{
    // Both outputs start empty. After a refused key they may hold the items read so far, so a
    // caller must not use them unless the result is 0.
    strWhere.clear();
    vecArgs.clear();
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        const char* column = nullptr;
        if (item.nFieldId == 1)
            column = "name";
        else if (item.nFieldId == 38)
            column = "visit_person";
        else
            return SVC_ERR_INVALID_PARAMETER;
        // Items are joined with AND, also when the same key comes twice. The column names come
        // from the fixed choice above; the operator's values travel only as bound arguments, in
        // the order of their question marks.
        strWhere += strWhere.empty() ? " WHERE " : " AND ";
        strWhere += column;
        if (item.nOperator == 5) {
            strWhere += " LIKE ? ESCAPE '\\'";
            std::string escaped;
            // Wildcards in the value are escaped so that they match themselves: "5%_a" is bound as
            // "%5\%\_a%". The backslash is escaped too, being the escape sign. An empty value
            // becomes "%%" and matches every visit.
            for (char c : item.strValue) {
                if (c == '%' || c == '_' || c == '\\')
                    escaped += '\\';
                escaped += c;
            }
            vecArgs.push_back("%" + escaped + "%");
        } else {
            // Unlike LIKE, which in SQLite ignores the case of ASCII letters by default, this
            // comparison is exact, and an empty value finds only empty columns.
            strWhere += " = ?";
            vecArgs.push_back(item.strValue);
        }
    }
    return 0;
}

const unsigned long long kSeedPhotos = 0x7151702;

// One row of the seed table. The rows are filled by position, so the order of the fields must stay
// that of the initializers below; the pointers refer to string literals and need no freeing.
struct SeedVisitor
{
    const char* name;
    int gender;
    int idType;
    const char* idNo;
    const char* phone;
    const char* org;
    const char* visit;
    const char* dept;
    int count;
};

// The position of a row matters: it sets the visitor's id, the drawn face and the sign-in time,
// and the ended visits pick their rows by index. Inserting a row in the middle renumbers those
// after it.
const SeedVisitor kSeedVisitors[] = {
    {"Chen Jing", 2, 0, "110101198805120021", "13800138001", "Northwind Logistics", "Li Wei", "Administration", 1},
    {"Marco Rossi", 1, 2, "YA1234567", "13900139002", "Rossi Engineering", "Zhang Min", "Security", 2},
    {"Wang Fang", 2, 0, "310104199203150042", "13700137003", "City Water Board", "Li Wei", "Administration", 1},
    {"Liu Yang", 1, 3, "440305198711230018", "13600136004", "Bright Office Supply", "Zhao Lei", "Logistics", 1},
    {"Anna Schmidt", 2, 2, "C01X00T47", "13500135005", "Helios Solar", "Zhang Min", "Security", 3},
    {"Zhou Qiang", 1, 0, "320102199001010033", "13400134006", "Express Couriers", "Zhao Lei", "Logistics", 1},
    {"Sun Li", 2, 99, "V-2024-0712", "13300133007", "Greenfield School", "Li Wei", "Administration", 12},
    {"Huang Bo", 1, 0, "510107198502280057", "13200132008", "Fire Safety Inspection", "Zhang Min", "Security", 2},
    {"Xu Ming", 1, 0, "420106199406060071", "13100131009", "Harbour Elevators", "Zhao Lei", "Logistics", 1},
    {"Emily Clarke", 2, 2, "533380006", "13000130010", "Clarke Consulting", "Li Wei", "Administration", 1},
};

} // namespace

// Fills the store with visitors who are in the building and with ended visits, all placed relative
// to the local day of nNow. The groups should exist before this runs: without one the visitors are
// created, but with no valid time and no groups.
int SeedSite(sqlite3* db, long long nNow)
{
    // The day's visitors: signed in this morning, valid until tonight.
    const long long dayStart = QDateTime::fromSecsSinceEpoch(nNow).date().startOfDay().toSecsSinceEpoch();
    // Visitors come in office hours; the seeded group of that name (or
    // the first one) lets them in.
    long long group = 0;
    // The comparison is 0 for the wanted name and 1 for others, so that group sorts first; failing
    // that, the lowest id wins.
    Stmt g(db, "SELECT id FROM acs_groups ORDER BY name<>'Office Hours', id LIMIT 1");
    if (g.Step())
        group = g.Int64(0);
    else if (const int rc = g.Finished())
        return rc;
    // One counter runs through the visitors and then the ended visits, so no id is given twice.
    long long id = kFirstVisitorId;
    int n = 0;
    for (const SeedVisitor& s : kSeedVisitors) {
        CAcsPersonInfo p;
        p.strName = s.name;
        p.nGender = s.gender;
        p.nIdType = s.idType;
        p.strIdNo = s.idNo;
        p.strPhone = s.phone;
        p.strOrganization = s.org;
        p.strVisitPersonName = s.visit;
        p.strVisitDepartment = s.dept;
        p.nVisitorCount = static_cast<unsigned int>(s.count);
        // A drawn face as the photo, the same for the same visitor.
        CPicFile photo;
        // Drawn with the id this visitor is about to get, before id++ below moves on. A drawing
        // that is empty or over the size limit is left out, and the visitor is stored without a
        // photo.
        photo.baData = FaceAccess::DrawFace(kSeedPhotos, id);
        if (!photo.baData.isEmpty() && photo.baData.size() <= kMaxPhotoBytes)
            p.listPic << photo;
        // From 08:00 on, one visitor every 25 minutes: the first at 08:00, the third (n = 2) at
        // 08:50 and the tenth (n = 9) at 11:45.
        const long long signIn = dayStart + 8 * 3600 + n * 1500;
        if (const int rc = InsertVisitor(db, p, signIn, id++))
            return rc;
        CAcsPersonPermissionInfo perm;
        perm.lPersonId = p.lPersonId;
        perm.nValidFrom = static_cast<unsigned int>(dayStart);
        // The last second of the day, 23:59:59 on a day of 24 hours; CheckPass counts the end as
        // still valid.
        perm.nValidTo = static_cast<unsigned int>(dayStart + 86399);
        // Skipped without a group, because WritePermission refuses an empty list and would stop
        // the whole seeding.
        if (group > 0) {
            CAcsPermissionGroup one;
            one.lGroupId = group;
            perm.listGroup << one;
            if (const int rc = WritePermission(db, perm))
                return rc;
        }
        ++n;
    }
    // Visits of the past week that have ended; their persons are gone.
    for (int i = 0; i < 6; ++i) {
        // With the ten rows above, the steps of three pick rows 0, 3, 6, 9, 2 and 5, so no visitor
        // appears twice among the ended visits.
        const SeedVisitor& s = kSeedVisitors[(i * 3) % n];
        // One visit a day going back: i = 0 is yesterday at 09:00, i = 5 is six days ago at 09:50.
        // Each lasts two hours.
        const long long in = dayStart - (i + 1) * 86400 + 9 * 3600 + i * 600;
        Stmt st(db, "INSERT INTO acs_visits(person_id, name, organization, phone, visit_person, visit_department, sign_in, sign_out)"
                    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        // The person ids go on after the ten visitors and have no row in acs_visitors, just like
        // those of people who really signed out.
        st.Bind(1, id++).Bind(2, s.name).Bind(3, s.org).Bind(4, s.phone).Bind(5, s.visit).Bind(6, s.dept);
        st.Bind(7, in).Bind(8, in + 2 * 3600);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    // Later sign-ins continue after the seeded (and the signed-out) ids.
    Stmt seq(db, "UPDATE sqlite_sequence SET seq=?1 WHERE name='acs_visitors'");
    // id is already one past the last one used, and the sequence holds the last one used. An
    // UPDATE is enough because the first migration inserted the row for acs_visitors.
    seq.Bind(1, id - 1);
    return seq.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

// Decides whether a visitor may go through a door at nNow: 0, or the code of the first rule that
// fails. The order counts, since DoorPass takes the codes of the channel checks as bad requests
// and the visitor's codes as denied access.
int CheckPass(sqlite3* db, long long lPersonId, long long lDoorChnId, long long nNow)
{
    CChannelBean chn;
    if (const int rc = Devices::LoadChannel(db, lDoorChnId, chn, SVC_ERR_OBJECT_NOT_FOUND))
        return rc;
    if (chn.nChnType != CHN_TYPE_DOOR)
        return SVC_ERR_INVALID_PARAMETER;
    Stmt st(db, "SELECT id_type, id_no, valid_from, valid_to FROM acs_visitors WHERE id=?1");
    st.Bind(1, lPersonId);
    if (!st.Step())
        return st.Absent(SVC_ERR_PERSON_NOT_FOUND);
    const int idType = st.Int(0);
    const std::string idNo = st.Text(1);
    const long long from = st.Int64(2);
    const long long to = st.Int64(3);
    // Asked again at every door, so a document put on the black list after the sign-in stops the
    // visitor from then on.
    if (const int rc = CheckNotBlacklisted(db, idType, idNo))
        return rc;
    // Both ends are inclusive. A visitor whose permission was never set has 0 to 0 and is turned
    // away here.
    if (nNow < from || nNow > to)
        return SVC_ERR_NO_PERMISSION;
    // One group that contains the door is enough; the visitor's other groups do not matter.
    Stmt door(db, "SELECT 1 FROM acs_visitor_groups v JOIN acs_group_doors d ON d.group_id=v.group_id"
                  " WHERE v.visitor_id=?1 AND d.channel_id=?2");
    door.Bind(1, lPersonId).Bind(2, lDoorChnId);
    if (!door.Step())
        return door.Absent(SVC_ERR_NO_DEVICE_PERMISSION);
    return 0;
}

// One set of marks for the whole process, created at the first call. As all callers share it, the
// search text must hold everything that tells one search from another.
PageMarks& Marks()
{
    static PageMarks marks;
    return marks;
}

} // namespace Visitors
} // namespace Svc

using namespace Svc;

// Signs a visitor in. The data is checked before the transaction starts, and the id the caller
// sent is ignored and replaced by the new one.
int CServiceManager::AcsAddPersonInfo(CAcsPersonInfo& oPerson)
{
    return Run("AcsAddPersonInfo", [&]() -> int {
        if (const int bad = Visitors::CheckPerson(oPerson))
            return bad;
        // The insert works on a copy, so oPerson gets an id only after the write has succeeded; a
        // refused sign-in leaves the caller's object as it was.
        CAcsPersonInfo stored = oPerson;
        const long long now = Clock::NowMs() / 1000;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Asked in the same transaction as the insert, so the list cannot change between the
            // question and the sign-in.
            if (const int black = Visitors::CheckNotBlacklisted(db, stored.nIdType, stored.strIdNo))
                return black;
            return Visitors::InsertVisitor(db, stored, now, 0);
        });
        if (rc != 0)
            return rc;
        oPerson.lPersonId = stored.lPersonId;
        SVC_LOG(2, QStringLiteral("Visitor [%1] signed in").arg(stored.lPersonId));
        return 0;
    });
}

// Replaces all the personal data, photos included: a caller that sends an empty photo list removes
// the stored ones. The valid time and the groups are not touched; AcsSetPersonPermission writes
// those.
int CServiceManager::AcsModifyPersonInfo(const CAcsPersonInfo& oPerson)
{
    return Run("AcsModifyPersonInfo", [&]() -> int {
        if (const int bad = Visitors::CheckPerson(oPerson))
            return bad;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            // Needed because an UPDATE that matches no row counts as success; the photos would
            // then be stored for a visitor who does not exist.
            if (const int missing = Visitors::VisitorExists(db, oPerson.lPersonId))
                return missing;
            if (const int black = Visitors::CheckNotBlacklisted(db, oPerson.nIdType, oPerson.strIdNo))
                return black;
            Stmt st(db, "UPDATE acs_visitors SET name=?2, gender=?3, id_type=?4, id_no=?5, phone=?6, visitor_count=?7,"
                        " organization=?8, visit_person_id=?9, remarks=?10, major_pic=?11, visit_person_name=?12,"
                        " visit_department=?13 WHERE id=?1");
            st.Bind(1, oPerson.lPersonId);
            Visitors::BindPerson(st, oPerson);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            if (const int pics = Visitors::WritePhotos(db, oPerson.lPersonId, oPerson.listPic))
                return pics;
            // Last, and in the same transaction, so the register's open visit never shows other
            // data than the visitor's record.
            return Visitors::UpdateOpenVisit(db, oPerson);
        });
    });
}

int CServiceManager::AcsGetPersonInfo(CAcsPersonInfo& oPerson)
{
    return Run("AcsGetPersonInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return Visitors::LoadPerson(db, oPerson.lPersonId, oPerson);
    });
}

// The id arrives in 32 bits, which is why visitors' ids must stay in that range while other ids of
// the site are wide.
int CServiceManager::AcsGetPersonPermission(unsigned int nPersonId, CAcsPersonPermissionInfo& oPermission)
{
    return Run("AcsGetPersonPermission", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return Visitors::LoadPermission(db, static_cast<long long>(nPersonId), oPermission);
    });
}

int CServiceManager::AcsSetPersonPermission(const CAcsPersonPermissionInfo& oPermission)
{
    return Run("AcsSetPersonPermission", [&]() -> int {
        // WritePermission makes its checks inside the transaction, so a group cannot disappear
        // between the check and the insert.
        return Store::Instance().Write([&](sqlite3* db) -> int { return Visitors::WritePermission(db, oPermission); });
    });
}

// Signs out a list of visitors, with a result for each item. An unknown person marks only that
// item and the call still returns 0: for the ids 5, 9, 5 with 9 unknown, the results are 0, not
// found and not found, because the first 5 has already been deleted. A database failure ends the
// whole batch.
int CServiceManager::AcsBatchDeletePerson(std::list<CBatchTaskResult>& listPerson)
{
    return Run("AcsBatchDeletePerson", [&]() -> int {
        if (listPerson.empty())
            return SVC_ERR_INVALID_PARAMETER;
        const long long now = Clock::NowMs() / 1000;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            for (CBatchTaskResult& item : listPerson) {
                item.nResult = Visitors::VisitorExists(db, item.lId);
                // A database failure is not the item's own result: returning it makes the
                // transaction fail, so visitors handled earlier in the list stay signed in,
                // although their nResult may already say 0.
                if (item.nResult == SVC_ERR_DB_OPERATION_FAILED)
                    return item.nResult;
                if (item.nResult != 0)
                    continue;
                // The visit is closed and kept; the person and what opened
                // doors for them go.
                Stmt visit(db, "UPDATE acs_visits SET sign_out=?2 WHERE person_id=?1 AND sign_out IS NULL");
                // All visitors of one batch get the same sign-out time, taken before the
                // transaction.
                visit.Bind(1, item.lId).Bind(2, now);
                if (!visit.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                // The tables have no foreign keys, so nothing is removed by itself: a table that
                // is later keyed by visitor_id needs its own line here. The visit stays, with the
                // name and company it copied at sign-in.
                for (const char* sql : {"DELETE FROM acs_visitor_groups WHERE visitor_id=?1",
                                        "DELETE FROM acs_visitor_photos WHERE visitor_id=?1", "DELETE FROM acs_visitors WHERE id=?1"}) {
                    Stmt st(db, sql);
                    st.Bind(1, item.lId);
                    if (!st.Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                }
            }
            return 0;
        });
    });
}

// Returns one page of the register, newest first, and the total of the matching visits. A page
// size of 0 asks for the total alone and gives an empty list. Both outputs are set only when
// everything has succeeded.
int CServiceManager::AcsFindPersonRegisterRecord(const CAlarmQueryCond& oCond, std::list<CAcsPersonRegisterRecord>& listRecord,
                                                 unsigned int& nTotal)
{
    return Run("AcsFindPersonRegisterRecord", [&]() -> int {
        if (oCond.nPageSize < 0 || oCond.nStartIndex < 0)
            return SVC_ERR_INVALID_PARAMETER;
        std::string where;
        std::vector<std::string> args;
        if (const int rc = Visitors::BuildRegisterWhere(oCond, where, args))
            return rc;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // A page that follows the one read last (an export's next) starts
        // below that page's last visit and takes the total counted then.
        std::string search = where + '/' + std::to_string(oCond.nPageSize);
        // The values belong to the key, since the WHERE text holds only question marks: two
        // searches for different names would otherwise share their marks. The separator keeps the
        // values "ab", "c" apart from "a", "bc".
        for (const std::string& a : args)
            search += '\x1f' + a;
        PageMark mark;
        // Count-only calls take no part in the marks: they have no last visit to continue from.
        const bool follows = oCond.nPageSize > 0 && Visitors::Marks().Find(search, oCond.nStartIndex, mark);
        long long total = 0;
        if (follows) {
            // The total of the earlier page is reused, which saves a count for each page and keeps
            // the figure steady through an export, even if visitors sign in meanwhile.
            total = mark.nTotal;
        } else {
            Stmt count(db, ("SELECT COUNT(*) FROM acs_visits" + where).c_str());
            for (size_t i = 0; i < args.size(); ++i)
                count.Bind(static_cast<int>(i + 1), args[i]);
            if (!count.Step())
                return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
            total = count.Int64(0);
        }
        std::list<CAcsPersonRegisterRecord> out;
        if (oCond.nPageSize > 0) {
            // The first term gives the index on (sign_in, id) one upper bound to seek to; the
            // second drops the visits of that same second already shown. After a page ending at
            // sign_in 1000, id 7, the visits (1000, 6) and (999, 50) follow, while (1000, 7) and
            // (1000, 8) are left out.
            const std::string after = follows ? (where.empty() ? " WHERE" : " AND") + std::string(" sign_in<=? AND (sign_in<? OR id<?)")
                                              : std::string();
            // Newest first: who is in the building now comes before history.
            Stmt st(db, ("SELECT id, person_id, name, organization, phone, visit_person, visit_department, sign_in,"
                         " COALESCE(sign_out, 0) FROM acs_visits"
                         + where + after + " ORDER BY sign_in DESC, id DESC LIMIT ? OFFSET ?")
                            .c_str());
            // The unnumbered question marks are bound in the order of the text: filters, mark,
            // limit, offset. With one filter and a mark these are 1, then 2 to 4, then 5 and 6.
            int n = 1;
            for (const std::string& a : args)
                st.Bind(n++, a);
            if (follows) {
                st.Bind(n, mark.nKey1).Bind(n + 1, mark.nKey1).Bind(n + 2, mark.nKey2);
                n += 3;
            }
            st.Bind(n, oCond.nPageSize);
            // The mark already skips the earlier visits; the start index on top of it would skip
            // them twice.
            st.Bind(n + 1, follows ? 0 : oCond.nStartIndex);
            PageMark next;
            next.nTotal = total;
            while (st.Step()) {
                CAcsPersonRegisterRecord r;
                r.lRecordId = st.Int64(0);
                r.lPersonId = st.Int64(1);
                r.strName = st.Text(2);
                r.strOrganization = st.Text(3);
                r.strPhone = st.Text(4);
                r.strVisitPerson = st.Text(5);
                r.strVisitDepartment = st.Text(6);
                r.nSignInTime = st.Int64(7);
                // 0 stands for a visit that is still open, from the COALESCE in the query.
                r.nSignOutTime = st.Int64(8);
                // Overwritten with each row, so after the loop the keys are those of the last
                // visit on the page.
                next.nKey1 = r.nSignInTime;
                next.nKey2 = r.lRecordId;
                out.push_back(r);
            }
            // Checked before the mark is kept, so a page broken off by an error is neither
            // returned nor continued from.
            if (const int rc = st.Finished())
                return rc;
            // Only a full page can have a successor: 20 visits from index 40 give 60. A shorter
            // page gives -1, which no request can ask for because negative start indexes are
            // refused above.
            next.nNext = out.size() == static_cast<size_t>(oCond.nPageSize) ? oCond.nStartIndex + oCond.nPageSize : -1;
            Visitors::Marks().Keep(search, oCond.nStartIndex, next);
        }
        listRecord.swap(out);
        nTotal = static_cast<unsigned int>(total);
        return 0;
    });
}

// Plays a visitor at a door and returns the verdict of CheckPass. A granted pass writes nothing
// here; a denied one raises an alarm on the door's channel.
int SimControl::DoorPass(long long lDoorChnId, long long lPersonId)
{
    if (!ControlEnabled())
        return SVC_ERR_NOT_SUPPORTED;
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    const long long now = Clock::NowMs() / 1000;
    const int rc = Visitors::CheckPass(db, lPersonId, lDoorChnId, now);
    // Leaves the refusals that concern the visitor: unknown person, black list, outside the valid
    // time, or no group for this door. A failed query, an unknown channel and a channel that is
    // not a door raise no alarm.
    if (rc != 0 && rc != SVC_ERR_DB_OPERATION_FAILED && rc != SVC_ERR_OBJECT_NOT_FOUND && rc != SVC_ERR_INVALID_PARAMETER) {
        Alarms::Spec s;
        s.nType = ALARM_TYPE_DOOR_ACCESS;
        s.nSubType = Visitors::kAccessDeniedSubType;
        s.lSourceId = lDoorChnId;
        s.nLevel = 2;
        s.nTime = now;
        // A failed alarm is only logged; the caller still gets the reason for the refusal, not the
        // alarm's error.
        if (const int raised = Alarms::Raise({s}))
            SVC_LOG(4, QStringLiteral("Access denied alarm failed [%1]").arg(raised));
    }
    return rc;
}

// AUTOINCREMENT keeps the id of a deleted visitor from being given again, which matters because
// ended visits still hold it in person_id. The sequence starts at 1000000, so the first visitor
// numbered by the table gets 1000001. The time index has the order of the register's pages, and
// sign_out may be NULL, which means the visit is open.
SVC_MIGRATION("visitors", 1,
              "CREATE TABLE acs_visitors(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, gender INTEGER NOT NULL,"
              " id_type INTEGER NOT NULL, id_no TEXT NOT NULL, phone TEXT NOT NULL DEFAULT '',"
              " visitor_count INTEGER NOT NULL DEFAULT 0, organization TEXT NOT NULL DEFAULT '',"
              " visit_person_id INTEGER NOT NULL DEFAULT 0, remarks TEXT NOT NULL DEFAULT '', major_pic INTEGER NOT NULL DEFAULT 0,"
              " visit_person_name TEXT NOT NULL DEFAULT '', visit_department TEXT NOT NULL DEFAULT '',"
              " valid_from INTEGER NOT NULL DEFAULT 0, valid_to INTEGER NOT NULL DEFAULT 0);"
              "CREATE TABLE acs_visitor_photos(visitor_id INTEGER NOT NULL, idx INTEGER NOT NULL, data BLOB NOT NULL,"
              " PRIMARY KEY(visitor_id, idx));"
              "CREATE TABLE acs_visitor_groups(visitor_id INTEGER NOT NULL, group_id INTEGER NOT NULL,"
              " PRIMARY KEY(visitor_id, group_id));"
              "CREATE INDEX acs_visitor_groups_group ON acs_visitor_groups(group_id);"
              "CREATE TABLE acs_visits(id INTEGER PRIMARY KEY AUTOINCREMENT, person_id INTEGER NOT NULL, name TEXT NOT NULL,"
              " organization TEXT NOT NULL, phone TEXT NOT NULL, visit_person TEXT NOT NULL, visit_department TEXT NOT NULL,"
              " sign_in INTEGER NOT NULL, sign_out INTEGER);"
              "CREATE INDEX acs_visits_time ON acs_visits(sign_in DESC, id DESC);"
              "CREATE INDEX acs_visits_person ON acs_visits(person_id);"
              "INSERT INTO sqlite_sequence(name, seq) VALUES('acs_visitors', 1000000);");

// Their visits' ids are wide like every id of the site. (This step also
// moved the visitors' numbering above 2^32, which the visitor pages cannot
// hold; the next step takes it back.)
SVC_MIGRATION("visitors", 2,
              "UPDATE sqlite_sequence SET seq=17179869184 WHERE name='acs_visitors' AND seq<17179869184;" SVC_WIDE_IDS("acs_visits"));

// The visitor pages hold a visitor's id in 32 bits (SvcIdRanges.h): a store
// that numbered visitors above that gives them, their photos, groups, visits
// and passes ids below it again, after every id already used there.
#define SVC_VISITOR_BASE                                                                   \
    "MAX(1000000, (SELECT COALESCE(MAX(id), 0) FROM acs_visitors WHERE id <= 2147483647)," \
    " (SELECT COALESCE(MAX(person_id), 0) FROM acs_visits WHERE person_id <= 2147483647))"
// clang-format off
#define SVC_VISITOR_NEW(column) \
    "(SELECT new FROM temp.visitor_ids WHERE old=" column ") WHERE " column " IN (SELECT old FROM temp.visitor_ids);"
// The pairs of old and new ids are fixed in a temporary table first, so all tables agree on them.
// With 1000016 as the highest narrow id, 17179869185 and 17179869190 become 1000017 and 1000018;
// UNION lists an id once even if it is both a visitor's and a visit's. The sequence is set after
// the updates, so its maximum includes the new ids, here 1000018. A store without visitors or
// visits goes back to 1000000. In acs_inout only rows with person_type 0 are changed.
SVC_MIGRATION("visitors", 3,
              "CREATE TEMP TABLE visitor_ids(old INTEGER PRIMARY KEY, new INTEGER NOT NULL);"
              "INSERT INTO temp.visitor_ids(old, new) SELECT old, " SVC_VISITOR_BASE " + ROW_NUMBER() OVER (ORDER BY old)"
              " FROM (SELECT id AS old FROM acs_visitors WHERE id > 2147483647"
              " UNION SELECT person_id FROM acs_visits WHERE person_id > 2147483647);"
              "UPDATE acs_visitor_photos SET visitor_id=" SVC_VISITOR_NEW("visitor_id")
              "UPDATE acs_visitor_groups SET visitor_id=" SVC_VISITOR_NEW("visitor_id")
              "UPDATE acs_visits SET person_id=" SVC_VISITOR_NEW("person_id")
              "UPDATE acs_inout SET person_id=(SELECT new FROM temp.visitor_ids WHERE old=person_id)"
              " WHERE person_type=0 AND person_id IN (SELECT old FROM temp.visitor_ids);"
              "UPDATE acs_visitors SET id=" SVC_VISITOR_NEW("id")
              "UPDATE sqlite_sequence SET seq=" SVC_VISITOR_BASE " WHERE name='acs_visitors';"
              "DROP TABLE temp.visitor_ids;");
// clang-format on
#undef SVC_VISITOR_NEW
#undef SVC_VISITOR_BASE
