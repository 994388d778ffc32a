// One saved view read, added or changed: what the live page's "Save View"
// and the restore of the last view at login use. Every change is reported
// as event 61 (group 10).
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "Layouts.h"

#include <QtCore/QString>

#include <sqlite3.h>

using namespace Svc;

namespace {

const int kMaxNameChars = 64;
const int kMaxDescChars = 128;
const int kMaxLayout = 29;
const int kMaxPane = 63;
const size_t kMaxPaneTextBytes = 256;

int CheckView(const CViewBean& oView)
{
    if (const int rc = CheckText(oView.strName, Name(kMaxNameChars)))
        return rc;
    if (const int rc = CheckText(oView.strDesc, Remarks(kMaxDescChars)))
        return rc;
    if (oView.nLayout < 0 || oView.nLayout > kMaxLayout)
        return SVC_ERR_INVALID_PARAMETER;
    for (const auto& res : oView.mapRes) {
        if (res.first < 0 || res.first > kMaxPane || res.second.nType < 0 || res.second.nType > 1)
            return SVC_ERR_INVALID_PARAMETER;
        // What a pane keeps of its channel's name and code is stored text too.
        for (const std::string* text : {&res.second.strName, &res.second.strDevCode})
            if (const int rc = CheckText(*text, Optional(kMaxPaneTextBytes).InBytes()))
                return rc;
    }
    return SVC_OK;
}

int WritePanes(sqlite3* db, const CViewBean& oView)
{
    Stmt clear(db, "DELETE FROM view_res WHERE view_id=?1");
    clear.Bind(1, oView.lId);
    if (!clear.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    for (const auto& entry : oView.mapRes) {
        const CViewRes& r = entry.second;
        // A pane with nothing bound is not stored: reading it back gives the default "unbound".
        if ((r.nType == 0 && r.lChnId <= 0) || (r.nType == 1 && r.nPatrolId <= 0))
            continue;
        Stmt st(db, "INSERT INTO view_res(view_id, pane, type, patrol_id, chn_id, stream, preset, name, dev_code, record)"
                    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        // clang-format off
        st.Bind(1, oView.lId).Bind(2, entry.first).Bind(3, r.nType).Bind(4, r.nPatrolId).Bind(5, r.lChnId).Bind(6, r.nStream)
            .Bind(7, r.nPreset).Bind(8, r.strName).Bind(9, r.strDevCode).Bind(10, r.nRecord);
        // clang-format on
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return SVC_OK;
}

int NameTaken(sqlite3* db, const CViewBean& oView, bool& bTaken)
{
    // The default views' names are their own: they are shown by their pane counts.
    Stmt st(db, "SELECT 1 FROM views WHERE name=?1 COLLATE NOCASE AND id<>?2 AND kind<>0");
    st.Bind(1, oView.strName).Bind(2, oView.lId);
    bTaken = st.Step();
    return bTaken ? SVC_OK : st.Finished();
}

} // namespace

int CServiceManager::ViewGetElement(long long lViewId, CViewBean& oView)
{
    return Run("ViewGetElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id, kind, name, layout, descr FROM views WHERE id=?1");
        st.Bind(1, lViewId);
        if (!st.Step())
            return st.Finished() ? st.Finished() : int(SVC_ERR_OBJECT_NOT_FOUND);
        CViewBean view;
        view.lId = st.Int64(0);
        view.nKind = st.Int(1);
        view.strName = st.Text(2);
        view.nLayout = st.Int(3);
        view.strDesc = st.Text(4);
        if (const int rc = Layouts::ReadViewPanes(db, view))
            return rc;
        oView = view;
        return int(SVC_OK);
    });
}

// A new custom view; the service writes its id back.
int CServiceManager::ViewAddElement(CViewBean& oView)
{
    return Run("ViewAddElement", [&]() -> int {
        if (const int rc = CheckView(oView))
            return rc;
        if (oView.nKind == 0)
            return int(SVC_ERR_INVALID_PARAMETER); // the default views are the service's own

        long long id = -1;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CViewBean probe = oView;
            probe.lId = -1;
            bool taken = false;
            if (const int read = NameTaken(db, probe, taken))
                return read;
            if (taken)
                return int(SVC_ERR_VIEW_NAME_EXISTS);
            // Views of the operator's number above 2^32 (the five default
            // views keep their own small ids).
            Stmt st(db, "INSERT INTO views(id, kind, name, layout, descr, sort) SELECT MAX(COALESCE(MAX(id), 0), 4294967296) + 1,"
                        " ?1, ?2, ?3, ?4, COALESCE(MAX(sort), 0) + 1 FROM views");
            st.Bind(1, oView.nKind).Bind(2, oView.strName).Bind(3, oView.nLayout).Bind(4, oView.strDesc);
            if (!st.Exec())
                return int(SVC_ERR_DB_OPERATION_FAILED);
            probe.lId = sqlite3_last_insert_rowid(db);
            if (const int write = WritePanes(db, probe))
                return write;
            id = probe.lId;
            return int(SVC_OK);
        });
        if (rc != SVC_OK)
            return rc;
        oView.lId = id;
        SVC_LOG(2, QStringLiteral("View added [%1]").arg(id));
        Service::Instance().Raise(SVC_EVENT_VIEWS_CHANGED, id);
        return int(SVC_OK);
    });
}

int CServiceManager::ViewModifyElement(CViewBean& oView)
{
    return Run("ViewModifyElement", [&]() -> int {
        if (const int rc = CheckView(oView))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            bool taken = false;
            if (const int read = NameTaken(db, oView, taken))
                return read;
            if (taken)
                return int(SVC_ERR_VIEW_NAME_EXISTS);
            Stmt kind(db, "SELECT kind FROM views WHERE id=?1");
            kind.Bind(1, oView.lId);
            if (!kind.Step())
                return kind.Absent(SVC_ERR_OBJECT_NOT_FOUND);
            if (kind.Int(0) == 0)
                return int(SVC_ERR_INVALID_PARAMETER); // the default views stay as they are
            Stmt st(db, "UPDATE views SET name=?2, layout=?3, descr=?4 WHERE id=?1");
            st.Bind(1, oView.lId).Bind(2, oView.strName).Bind(3, oView.nLayout).Bind(4, oView.strDesc);
            if (!st.Exec())
                return int(SVC_ERR_DB_OPERATION_FAILED);
            return WritePanes(db, oView);
        });
        if (rc != SVC_OK)
            return rc;
        SVC_LOG(2, QStringLiteral("View modified [%1]").arg(oView.lId));
        Service::Instance().Raise(SVC_EVENT_VIEWS_CHANGED, oView.lId);
        return int(SVC_OK);
    });
}

// Deletes each listed view on its own; each entry gets its own result. The
// default views (kind 0) stay. The call fails only when nothing could be tried.
int CServiceManager::ViewDelElements(std::list<CBatchTaskResult>& listView)
{
    return Run("ViewDelElements", [&]() -> int {
        for (CBatchTaskResult& entry : listView) {
            entry.nResult = Store::Instance().Write([&](sqlite3* db) -> int {
                Stmt kind(db, "SELECT kind FROM views WHERE id=?1");
                kind.Bind(1, entry.lId);
                if (!kind.Step())
                    return kind.Absent(SVC_ERR_OBJECT_NOT_FOUND);
                if (kind.Int(0) == 0)
                    return int(SVC_ERR_INVALID_PARAMETER);
                Stmt panes(db, "DELETE FROM view_res WHERE view_id=?1");
                panes.Bind(1, entry.lId);
                Stmt view(db, "DELETE FROM views WHERE id=?1");
                view.Bind(1, entry.lId);
                return panes.Exec() && view.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
            });
            if (entry.nResult == SVC_OK) {
                SVC_LOG(2, QStringLiteral("View deleted [%1]").arg(entry.lId));
                Service::Instance().Raise(SVC_EVENT_VIEWS_CHANGED, entry.lId);
            }
        }
        return int(SVC_OK);
    });
}
