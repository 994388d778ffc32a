// Face members of the facade: the paged member search of a library, editing,
// adding in batches, deleting, and the custom attribute definitions.
//
// Search texts are bound as parameters and matched with instr(), so "%" and
// "_" match themselves and nothing typed reaches the SQL text.
#include "Faces.h"

#include "DateText.h"
#include "SvcQueryKeys.h"
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../access/FaceAccess.h"
#include "../core/Control.h"
#include "../core/Names.h"
#include "../core/PageMarks.h"
#include "../core/Pictures.h"
#include "../core/SharedPhotos.h"
#include "../core/Store.h"
#include "../core/WideIds.h"

#include <QtCore/QCache>
#include <QtCore/QDate>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>

#include <limits>
#include <mutex>
#include <vector>

#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Faces;

namespace {

const int kMaxPersonText = 63;
const int kMaxIdNo = 19;
const int kMaxPropertyValue = 63;
const int kMinPhoto = 10240;
const int kMaxPhoto = 524288;

// Condition keys of the member search.
const int kKeyName = QueryKey::kName;
const int kKeyNameAlt = QueryKey::kMemberName;
const int kKeyGender = QueryKey::kGender;
const int kKeyLibrary = QueryKey::kLibrary;
const int kKeyIdNo = QueryKey::kIdNo;

struct MemberFilter
{
    long long lLibId = -1;
    bool bName = false, bIdNo = false, bGender = false;
    std::string strName, strIdNo;
    int nGender = 0;
};

// 0, or 2 for a condition naming no library.
int ReadFilter(long long lLibId, const CAlarmQueryCond& oCond, MemberFilter& f)
{
    f.lLibId = lLibId;
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        switch (item.nFieldId) {
        case kKeyLibrary:
            if (f.lLibId == -1)
                f.lLibId = std::atoll(item.strValue.c_str());
            break;
        case kKeyName:
        case kKeyNameAlt:
            f.bName = !item.strValue.empty();
            f.strName = item.strValue;
            break;
        case kKeyIdNo:
            f.bIdNo = !item.strValue.empty();
            f.strIdNo = item.strValue;
            break;
        case kKeyGender:
            f.bGender = true;
            f.nGender = std::atoi(item.strValue.c_str());
            break;
        default:
            break;
        }
    }
    return f.lLibId == -1 ? SVC_ERR_INVALID_PARAMETER : 0;
}

const char* const kMemberWhere =
    " FROM face_members m JOIN faces f ON f.id=m.face_id WHERE m.lib_id=?1"
    " AND (?2 IS NULL OR instr(lower(f.name), lower(?2))>0)"
    " AND (?3 IS NULL OR instr(f.id_no, ?3)>0)"
    " AND (?4 IS NULL OR f.gender=?4)";

void BindFilter(Stmt& st, const MemberFilter& f)
{
    st.Bind(1, f.lLibId);
    if (f.bName)
        st.Bind(2, f.strName);
    else
        st.BindNull(2);
    if (f.bIdNo)
        st.Bind(3, f.strIdNo);
    else
        st.BindNull(3);
    if (f.bGender)
        st.Bind(4, f.nGender);
    else
        st.BindNull(4);
}

int CountMembers(sqlite3* db, const MemberFilter& f, unsigned int& nTotal)
{
    // Without a filter the membership index alone counts: every member has
    // its face (the store's foreign keys), and a join with the faces read
    // each one's row, a stall of the page's count in a big library.
    const bool filtered = f.bName || f.bIdNo || f.bGender;
    Stmt st(db, filtered ? (std::string("SELECT COUNT(*)") + kMemberWhere).c_str()
                         : "SELECT COUNT(*) FROM face_members m WHERE m.lib_id=?1");
    if (filtered)
        BindFilter(st, f);
    else
        st.Bind(1, f.lLibId);
    if (!st.Step())
        return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
    nTotal = static_cast<unsigned int>(st.Int64(0));
    return 0;
}

PageMarks& MemberMarks()
{
    static PageMarks marks;
    return marks;
}

// A member search as its pages' marks know it: the library and each filter.
std::string MemberSearchText(const MemberFilter& f)
{
    std::string text = std::to_string(f.lLibId);
    text += f.bName ? "\x1fn" + f.strName : std::string("\x1f");
    text += f.bIdNo ? "\x1fi" + f.strIdNo : std::string("\x1f");
    text += f.bGender ? "\x1fg" + std::to_string(f.nGender) : std::string("\x1f");
    return text;
}

int CheckLibrary(sqlite3* db, long long lLibId)
{
    Stmt st(db, "SELECT 1 FROM face_libs WHERE id=?1");
    st.Bind(1, lLibId);
    return st.Step() ? 0 : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
}

// Photos of seeded members are drawn when first read; a page of the member
// view should not draw them again.
QByteArray SeededPhoto(long long nKey)
{
    static std::mutex mutex;
    static QCache<long long, QByteArray> cache(256);
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (const QByteArray* hit = cache.object(nKey))
            return *hit;
    }
    const QByteArray drawn = DrawPhoto(static_cast<unsigned long long>(nKey), 1);
    std::lock_guard<std::mutex> lock(mutex);
    cache.insert(nKey, new QByteArray(drawn));
    return drawn;
}

std::map<long long, std::string> ReadProps(const std::string& strJson)
{
    std::map<long long, std::string> out;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(strJson)).object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString value = it.value().toString();
        if (!value.isEmpty())
            out[it.key().toLongLong()] = value.toStdString();
    }
    return out;
}

std::string WriteProps(const std::map<long long, std::string>& mapProperty)
{
    QJsonObject o;
    for (const auto& p : mapProperty)
        if (!p.second.empty())
            o.insert(QString::number(p.first), QString::fromStdString(p.second));
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// A photo is the member's own bytes, or the shared ones it refers to.
const char* const kFaceColumns =
    "f.id, f.name, f.gender, f.birthday, f.nationality, f.province, f.city, f.id_type, f.id_no,"
    " " SVC_PHOTO_OF("f") ", f.photo_seed,"
                          " f.props, f.photo_name,"
                          " EXISTS(SELECT 1 FROM face_members u JOIN face_task_libs t ON t.lib_id=u.lib_id WHERE u.face_id=f.id)";

int FillFace(sqlite3* db, const Stmt& st, long long lLibId, CFaceInfo& face, bool bPhoto = true)
{
    face = CFaceInfo();
    face.lFaceId = st.Int64(0);
    face.lLibId = lLibId;
    face.strName = st.Text(1);
    face.nGender = st.Int(2);
    face.strBirthday = st.Text(3);
    face.strNationality = st.Text(4);
    face.strProvince = st.Text(5);
    face.strCity = st.Text(6);
    face.nIdType = st.Int(7);
    face.strIdNo = st.Text(8);
    if (bPhoto)
        face.oPic.baData = st.IsNull(9) ? SeededPhoto(st.Int64(10)) : st.Blob(9);
    face.mapProperty = ReadProps(st.Text(11));
    face.oPic.strFileName = st.QText(12);
    if (face.oPic.strFileName.isEmpty())
        face.oPic.strFileName = QStringLiteral("face_%1.jpg").arg(face.lFaceId);
    face.nStatus = st.Int(13);
    Stmt libs(db, "SELECT lib_id FROM face_members WHERE face_id=?1 ORDER BY lib_id");
    libs.Bind(1, face.lFaceId);
    while (libs.Step())
        face.listLibId.push_back(libs.Int64(0));
    return libs.Finished();
}

// The checks every stored member passes; bNew also wants a photo.
int CheckFace(const CFaceInfo& face, bool bNew)
{
    if (const int rc = CheckText(face.strName, Name(kMaxPersonText)))
        return rc;
    // Blank is as good as empty.
    if (CheckText(face.strIdNo, Name(0)) == SVC_ERR_NAME_EMPTY)
        return SVC_ERR_EMPTY_ID_NUMBER;
    if (QString::fromStdString(face.strIdNo).size() > kMaxIdNo)
        return SVC_ERR_ID_NUMBER_TOO_LONG;
    if (!IsCleanText(face.strIdNo))
        return kInvalidText;
    for (const std::string* text : {&face.strNationality, &face.strProvince, &face.strCity})
        if (const int rc = CheckText(*text, Optional(kMaxPersonText)))
            return rc;
    if (face.nGender < 0 || face.nGender > 2)
        return SVC_ERR_INVALID_PARAMETER;
    if (!face.strBirthday.empty()
        && !DateText::FromDigits(QString::fromStdString(face.strBirthday), QStringLiteral("yyyy-MM-dd")).isValid())
        return SVC_ERR_INVALID_BIRTH_DATE;
    for (const auto& p : face.mapProperty) {
        if (p.first < 1 || p.first > kPropertySlots)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckText(p.second, Remarks(kMaxPropertyValue)))
            return rc;
    }
    // The photo's name comes back as a file name in exports.
    if (const int rc = CheckFileName(face.oPic.strFileName))
        return rc;
    const QByteArray& photo = face.oPic.baData;
    if (photo.isEmpty())
        return bNew ? SVC_ERR_NO_IMAGE : 0;
    if (photo.size() < kMinPhoto)
        return SVC_ERR_IMPORTED_IMAGE_TOO_SMALL;
    if (photo.size() > kMaxPhoto)
        return SVC_ERR_IMPORTED_IMAGE_TOO_LARGE;
    return Pictures::Check(photo, Pictures::Formats::Jpeg, Pictures::kPhoto, SVC_ERR_IMAGE_NOT_JPG,
                           SVC_ERR_IMAGE_RESOLUTION_TOO_HIGH);
}

// Libraries a face belongs to, for the change events.
bool LibrariesOf(sqlite3* db, long long lFaceId, QSet<long long>& libs)
{
    Stmt st(db, "SELECT lib_id FROM face_members WHERE face_id=?1");
    st.Bind(1, lFaceId);
    while (st.Step())
        libs.insert(st.Int64(0));
    return st.Finished() == 0;
}

bool FaceInUse(sqlite3* db, long long lFaceId, bool& bInUse)
{
    Stmt st(db, "SELECT 1 FROM face_members m JOIN face_task_libs t ON t.lib_id=m.lib_id WHERE m.face_id=?1 LIMIT 1");
    st.Bind(1, lFaceId);
    bInUse = st.Step();
    return bInUse || st.Finished() == 0;
}

void RaiseMembersChanged(const QSet<long long>& libs)
{
    for (long long lib : libs)
        Service::Instance().Raise(SVC_EVENT_FACE_MEMBERS_CHANGED, lib);
}

} // namespace

namespace Svc {
namespace Faces {

int LoadMember(sqlite3* db, long long lFaceId, long long lLibId, CFaceInfo& face, bool bPhoto)
{
    Stmt st(db, (std::string("SELECT ") + kFaceColumns + " FROM faces f WHERE f.id=?1").c_str());
    st.Bind(1, lFaceId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    return FillFace(db, st, lLibId, face, bPhoto);
}

} // namespace Faces
} // namespace Svc

int CServiceManager::FaceQueryElement(long long lLibId, const CAlarmQueryCond& oCond, unsigned int& nTotal)
{
    return Run("FaceQueryElement", [&]() -> int {
        // The person libraries of face access terminals answer for themselves.
        bool access = false;
        if (const int rc = FaceAccess::NamesAccessLibrary(lLibId, oCond, access))
            return rc;
        if (access)
            return FaceAccess::QueryMembers(lLibId, oCond, nTotal, nullptr);
        MemberFilter f;
        if (const int rc = ReadFilter(lLibId, oCond, f))
            return rc;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = CheckLibrary(db, f.lLibId))
            return rc;
        return CountMembers(db, f, nTotal);
    });
}

int CServiceManager::FaceQueryLib(long long lLibId, const CAlarmQueryCond& oCond, unsigned int& nTotal, QList<CFaceInfo>& listFace)
{
    return Run("FaceQueryLib", [&]() -> int {
        bool access = false;
        if (const int rc = FaceAccess::NamesAccessLibrary(lLibId, oCond, access))
            return rc;
        if (access)
            return FaceAccess::QueryMembers(lLibId, oCond, nTotal, &listFace);
        MemberFilter f;
        if (const int rc = ReadFilter(lLibId, oCond, f))
            return rc;
        if (oCond.nStartIndex < 0)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = CheckLibrary(db, f.lLibId))
            return rc;
        // A page that follows the one read last (an export's next) starts
        // after that page's last member and takes the total counted then.
        const std::string search = MemberSearchText(f) + '/' + std::to_string(oCond.nPageSize);
        PageMark mark;
        const bool follows = MemberMarks().Find(search, oCond.nStartIndex, mark);
        unsigned int total = 0;
        if (follows)
            total = static_cast<unsigned int>(mark.nTotal);
        else if (const int rc = CountMembers(db, f, total))
            return rc;
        // The page's ids first, in the membership index's order: the rows
        // skipped and sorted never carry their photos.
        const std::string page = std::string("SELECT m.face_id") + kMemberWhere + " AND m.face_id>?7 ORDER BY m.face_id LIMIT ?5 OFFSET ?6";
        Stmt st(db, (std::string("SELECT ") + kFaceColumns + " FROM faces f WHERE f.id IN (" + page + ") ORDER BY f.id").c_str());
        BindFilter(st, f);
        st.Bind(5, oCond.nPageSize > 0 ? oCond.nPageSize : -1)
            .Bind(6, follows ? 0 : oCond.nStartIndex)
            .Bind(7, follows ? mark.nKey1 : std::numeric_limits<long long>::min());
        QList<CFaceInfo> out;
        while (st.Step()) {
            CFaceInfo face;
            if (const int rc = FillFace(db, st, f.lLibId, face))
                return rc;
            out.append(face);
        }
        if (const int rc = st.Finished())
            return rc;
        PageMark next;
        next.nTotal = total;
        if (!out.isEmpty())
            next.nKey1 = out.last().lFaceId;
        next.nNext = oCond.nPageSize > 0 && out.size() == oCond.nPageSize ? oCond.nStartIndex + out.size() : -1;
        MemberMarks().Keep(search, oCond.nStartIndex, next);
        nTotal = total;
        listFace.swap(out);
        return 0;
    });
}

int CServiceManager::FaceEditInfo(const CFaceInfo& oFace)
{
    return Run("FaceEditInfo", [&]() -> int {
        if (const int rc = CheckFace(oFace, false))
            return rc;
        QSet<long long> libs;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt exists(db, "SELECT 1 FROM faces WHERE id=?1");
            exists.Bind(1, oFace.lFaceId);
            if (!exists.Step())
                return exists.Absent(SVC_ERR_OBJECT_NOT_FOUND);
            bool inUse = false;
            if (!FaceInUse(db, oFace.lFaceId, inUse))
                return SVC_ERR_DB_OPERATION_FAILED;
            if (inUse)
                return SVC_ERR_FACE_LIBRARY_MONITORED;
            Stmt st(db, "UPDATE faces SET name=?2, gender=?3, birthday=?4, nationality=?5, province=?6, city=?7, id_type=?8,"
                        " id_no=?9 WHERE id=?1");
            // clang-format off
            st.Bind(1, oFace.lFaceId).Bind(2, oFace.strName).Bind(3, oFace.nGender).Bind(4, oFace.strBirthday)
                .Bind(5, oFace.strNationality).Bind(6, oFace.strProvince).Bind(7, oFace.strCity).Bind(8, oFace.nIdType)
                .Bind(9, oFace.strIdNo);
            // clang-format on
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // An edit that sends no photo or no attribute values keeps the stored ones.
            if (!oFace.oPic.baData.isEmpty()) {
                long long photo = 0;
                if (const int r = SharedPhotos::Ref(db, oFace.oPic.baData, photo))
                    return r;
                Stmt pic(db, "UPDATE faces SET photo=NULL, photo_ref=?2, photo_name=?3 WHERE id=?1");
                pic.Bind(1, oFace.lFaceId).Bind(2, photo).Bind(3, oFace.oPic.strFileName);
                if (!pic.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            if (!oFace.mapProperty.empty()) {
                Stmt props(db, "UPDATE faces SET props=?2 WHERE id=?1");
                props.Bind(1, oFace.lFaceId).Bind(2, WriteProps(oFace.mapProperty));
                if (!props.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            return LibrariesOf(db, oFace.lFaceId, libs) ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0)
            RaiseMembersChanged(libs);
        return rc;
    });
}

int CServiceManager::BatchAddFace(long long lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult)
{
    return Run("BatchAddFace", [&]() -> int {
        // The checks read every photo whole: made before the write lock, so
        // that other writers do not wait for them.
        std::vector<int> checks;
        checks.reserve(listFace.size());
        for (const CFaceInfo& face : listFace)
            checks.push_back(CheckFace(face, true));
        std::list<CBatchTaskResult> results;
        int added = 0;
        // One transaction for the batch; each face in a savepoint of its
        // own, so that one the store refuses fails alone.
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            results.clear();
            added = 0;
            CFaceLibInfo lib;
            if (const int r = LoadLib(db, lLibId, lib))
                return r;
            if (lib.bMonitor)
                return SVC_ERR_FACE_LIBRARY_MONITORED;
            auto check = checks.cbegin();
            for (const CFaceInfo& face : listFace) {
                CBatchTaskResult result(lLibId, *check++);
                result.lIndex = face.lIndex;
                if (result.nResult == 0) {
                    if (!Stmt(db, "SAVEPOINT face").Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                    long long photo = 0;
                    bool stored = SharedPhotos::Ref(db, face.oPic.baData, photo) == 0;
                    Stmt st(db, "INSERT INTO faces(name, gender, birthday, nationality, province, city, id_type, id_no, photo_ref,"
                                " photo_name, props) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
                    // clang-format off
                    st.Bind(1, face.strName).Bind(2, face.nGender).Bind(3, face.strBirthday).Bind(4, face.strNationality)
                        .Bind(5, face.strProvince).Bind(6, face.strCity).Bind(7, face.nIdType).Bind(8, face.strIdNo)
                        .Bind(9, photo).Bind(10, face.oPic.strFileName).Bind(11, WriteProps(face.mapProperty));
                    // clang-format on
                    stored = stored && st.Exec();
                    if (stored) {
                        result.lId = sqlite3_last_insert_rowid(db);
                        Stmt m(db, "INSERT INTO face_members(lib_id, face_id) VALUES(?1, ?2)");
                        m.Bind(1, lLibId).Bind(2, result.lId);
                        stored = m.Exec();
                    }
                    if (stored) {
                        ++added;
                    } else {
                        result.nResult = Space::Code(SVC_ERR_DB_OPERATION_FAILED); // a full disk said as such
                        result.lId = lLibId;
                        if (!Stmt(db, "ROLLBACK TO face").Exec())
                            return SVC_ERR_DB_OPERATION_FAILED;
                    }
                    if (!Stmt(db, "RELEASE face").Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                }
                results.push_back(result);
            }
            return 0;
        });
        if (rc != 0) {
            // A refused library fails every face, so each one is reported.
            results.clear();
            for (const CFaceInfo& face : listFace) {
                CBatchTaskResult result(lLibId, rc);
                result.lIndex = face.lIndex;
                results.push_back(result);
            }
        }
        listResult.swap(results);
        if (added > 0)
            Service::Instance().Raise(SVC_EVENT_FACE_MEMBERS_CHANGED, lLibId);
        return rc;
    });
}

int CServiceManager::BatchFaceDelete(long long lLibId, std::list<long long>& listFaceId, std::list<CBatchTaskResult>& listResult)
{
    return Run("BatchFaceDelete", [&]() -> int {
        std::list<CBatchTaskResult> results;
        QSet<long long> libs;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int r = CheckLibrary(db, lLibId))
                return r;
            for (long long face : listFaceId) {
                CBatchTaskResult result(face, 0);
                Stmt member(db, "SELECT 1 FROM face_members WHERE lib_id=?1 AND face_id=?2");
                member.Bind(1, lLibId).Bind(2, face);
                bool inUse = false;
                if (!member.Step()) {
                    if (const int r = member.Finished())
                        return r;
                    result.nResult = SVC_ERR_OBJECT_NOT_FOUND;
                } else if (!FaceInUse(db, face, inUse)) {
                    return SVC_ERR_DB_OPERATION_FAILED;
                } else if (inUse) {
                    result.nResult = SVC_ERR_FACE_LIBRARY_MONITORED;
                } else {
                    if (!LibrariesOf(db, face, libs))
                        return SVC_ERR_DB_OPERATION_FAILED;
                    Stmt st(db, "DELETE FROM faces WHERE id=?1");
                    st.Bind(1, face);
                    if (!st.Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                }
                results.push_back(result);
            }
            return 0;
        });
        if (rc == 0) {
            listResult.swap(results);
            RaiseMembersChanged(libs);
        }
        return rc;
    });
}

int CServiceManager::FaceGetPropertyInfo(long long lId, CCustomProperty& oProperty)
{
    return Run("FaceGetPropertyInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id, enabled, name FROM face_props WHERE id=?1");
        st.Bind(1, lId);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        oProperty.lId = st.Int64(0);
        oProperty.bEnable = st.Int(1);
        oProperty.strName = st.Text(2);
        return 0;
    });
}

int CServiceManager::FaceEditProperty(CCustomProperty& oProperty)
{
    return Run("FaceEditProperty", [&]() -> int {
        if (const int rc = CheckText(oProperty.strName, Name(kMaxLibName)))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "UPDATE face_props SET enabled=?2, name=?3 WHERE id=?1");
            st.Bind(1, oProperty.lId).Bind(2, oProperty.bEnable ? 1 : 0).Bind(3, oProperty.strName);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            return sqlite3_changes(db) == 1 ? 0 : SVC_ERR_OBJECT_NOT_FOUND;
        });
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_FACE_ATTRIBUTES_CHANGED);
        return rc;
    });
}

namespace Svc {
namespace Faces {

SVC_MIGRATION("face", 2, "ALTER TABLE faces ADD COLUMN photo_name TEXT NOT NULL DEFAULT '';" SVC_WIDE_IDS("faces"));
} // namespace Faces
} // namespace Svc
