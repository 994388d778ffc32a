// Saved views: a layout and what each of its panes shows.
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Store.h"
#include "Layouts.h"

#include <sqlite3.h>

using namespace Svc;

// Reads saved views back from the tables views and view_res and sets up those tables.
// ViewQueryElement first reads the rows of views to their end and then fills the panes of each
// view through ReadViewPanes, which ViewGetElement in ViewEdit.cpp calls for a single view.
// Migration 2 creates both tables; migration 3 builds on them and also updates screen_state, so
// that table has to exist by then.
int Svc::Layouts::ReadViewPanes(sqlite3* db, CViewBean& oView)
{
    Stmt res(db, "SELECT pane, type, patrol_id, chn_id, stream, preset, name, dev_code, record FROM view_res"
                 " WHERE view_id=?1 ORDER BY pane");
    res.Bind(1, oView.lId);
    while (res.Step()) {
        CViewRes r;
        r.nType = res.Int(1);
        r.nPatrolId = res.Int(2);
        r.lChnId = res.Int64(3);
        r.nStream = res.Int(4);
        r.nPreset = res.Int(5);
        r.strName = res.Text(6);
        r.strDevCode = res.Text(7);
        r.nRecord = res.Int(8);
        // Rows are added to mapRes without clearing it first, so callers pass a freshly made view.
        // A pane without a row gets no entry here.
        oView.mapRes[res.Int(0)] = r;
    }
    // The loop ends both at the last row and on a failed read; Finished() tells them apart. After
    // a failure mapRes may hold part of the panes, so the caller has to drop the view.
    return res.Finished();
}

int CServiceManager::ViewQueryElement(std::list<CViewBean>& listView, int nKind)
{
    Q_UNUSED(nKind); // every saved view is listed; callers pick the kinds they show
    // Cleared before anything can fail, so a caller that gets an error holds an empty list and no
    // old views.
    listView.clear();
    return Run("ViewQueryElement", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        // The default views share sort 0 and fall back to id order; ViewAddElement gives MAX(sort)
        // + 1, which puts a new view last.
        Stmt st(db, "SELECT id, kind, name, layout, descr FROM views ORDER BY sort, id");
        while (st.Step()) {
            CViewBean view;
            view.lId = st.Int64(0);
            view.nKind = st.Int(1);
            view.strName = st.Text(2);
            view.nLayout = st.Int(3);
            view.strDesc = st.Text(4);
            listView.push_back(view);
        }
        if (const int rc = st.Finished()) {
            listView.clear();
            return rc;
        }
        for (CViewBean& view : listView) {
            if (const int rc = Layouts::ReadViewPanes(db, view)) {
                listView.clear();
                return rc;
            }
        }
        return 0;
    });
}

// The primary key allows one row for each pane of a view, which is why WritePanes deletes a view's
// rows before it inserts them again.
SVC_MIGRATION("layouts", 2,
              "CREATE TABLE views(id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, name TEXT NOT NULL,"
              " layout INTEGER NOT NULL, descr TEXT NOT NULL DEFAULT '', sort INTEGER NOT NULL DEFAULT 0);"
              "CREATE TABLE view_res(view_id INTEGER NOT NULL REFERENCES views(id) ON DELETE CASCADE,"
              " pane INTEGER NOT NULL, type INTEGER NOT NULL, patrol_id INTEGER NOT NULL DEFAULT 0,"
              " chn_id INTEGER NOT NULL DEFAULT 0, stream INTEGER NOT NULL DEFAULT 0, preset INTEGER NOT NULL DEFAULT 0,"
              " name TEXT NOT NULL DEFAULT '', dev_code TEXT NOT NULL DEFAULT '', record INTEGER NOT NULL DEFAULT 0,"
              " PRIMARY KEY(view_id, pane));");

// The five default views (kind 0, ids 1 to 5: one, four, nine, sixteen and
// twenty-five panes of all channels). A store that already gave custom views
// those ids moves them past its last view (and past 5), with their panes and the screens
// that remember them.
SVC_MIGRATION("layouts", 3,
              "PRAGMA defer_foreign_keys=ON;"
              "UPDATE screen_state SET view_id=view_id+(SELECT max(COALESCE(MAX(id), 0), 5) FROM views)"
              " WHERE view_id IN (SELECT id FROM views WHERE id BETWEEN 1 AND 5 AND kind<>0);"
              "UPDATE view_res SET view_id=view_id+(SELECT max(COALESCE(MAX(id), 0), 5) FROM views)"
              " WHERE view_id IN (SELECT id FROM views WHERE id BETWEEN 1 AND 5 AND kind<>0);"
              "UPDATE views SET id=id+(SELECT max(COALESCE(MAX(id), 0), 5) FROM views) WHERE id BETWEEN 1 AND 5 AND kind<>0;"
              "INSERT OR IGNORE INTO views(id, kind, name, layout, sort) VALUES"
              " (1, 0, '1-Split', 0, 0), (2, 0, '4-Split', 3, 0), (3, 0, '9-Split', 11, 0),"
              " (4, 0, '16-Split', 15, 0), (5, 0, '25-Split', 17, 0);");
