// Custom pane layouts and the last screen state of each play area.
#include "Layouts.h"
#include "SvcResult.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "beans/Layout.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Store.h"

#include <QtCore/QStringList>
#include <QtGui/QPainter>

#include <sqlite3.h>

#include <map>
#include <set>

using namespace Svc;

namespace {

const int kEventViewsChanged = 61;
const int kMinArea = -1;
const int kMaxArea = 64;

QString CellsToText(const QList<int>& cells)
{
    QStringList parts;
    parts.reserve(cells.size());
    for (int v : cells)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

QList<int> CellsFromText(const QString& text)
{
    QList<int> cells;
    if (text.isEmpty())
        return cells;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.toInt(&ok);
        cells << (ok ? v : -2); // an unreadable cell makes the record malformed, never a window
        if (cells.size() > Layouts::kMaxCells)
            break;
    }
    return cells;
}

CCustomLayout FreeSlot(int nId)
{
    CCustomLayout layout;
    layout.nId = nId;
    return layout;
}

// The stored slots by id; slots never written are absent.
int ReadSlots(std::map<int, CCustomLayout>& stored)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;
    Stmt st(db, "SELECT id, rows, cols, wnd_count, cells FROM custom_layouts ORDER BY id");
    while (st.Step()) {
        CCustomLayout layout;
        layout.nId = st.Int(0);
        layout.nRows = st.Int(1);
        layout.nColumns = st.Int(2);
        layout.nWndCount = st.Int(3);
        layout.listCell = CellsFromText(st.QText(4));
        stored[layout.nId] = layout;
    }
    return st.Finished();
}

int WriteSlot(sqlite3* db, int nId, int nRows, int nColumns, int nWndCount, const QList<int>& cells)
{
    Stmt st(db, "INSERT OR REPLACE INTO custom_layouts(id, rows, cols, wnd_count, cells) VALUES(?1, ?2, ?3, ?4, ?5)");
    st.Bind(1, nId).Bind(2, nRows).Bind(3, nColumns).Bind(4, nWndCount).Bind(5, CellsToText(cells));
    return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

} // namespace

namespace Svc {
namespace Layouts {

int CountWindows(int nRows, int nColumns, const QList<int>& cells)
{
    if (nRows < 1 || nColumns < 1 || nRows > 8 || nColumns > 8 || cells.size() < nRows * nColumns)
        return -1;
    auto at = [&](int r, int c) { return cells.at(r * nColumns + c); };
    // Every combined id must fill exactly the bounding box of its cells.
    struct Box
    {
        int r0 = 99, c0 = 99, r1 = -1, c1 = -1, n = 0;
    };
    std::map<int, Box> boxes;
    int windows = 0;
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nColumns; ++c) {
            const int v = at(r, c);
            if (v == -1) {
                ++windows;
                continue;
            }
            if (v < 0 || v > 63)
                return -1;
            Box& b = boxes[v];
            b.r0 = std::min(b.r0, r);
            b.c0 = std::min(b.c0, c);
            b.r1 = std::max(b.r1, r);
            b.c1 = std::max(b.c1, c);
            ++b.n;
        }
    }
    for (const auto& entry : boxes) {
        const Box& b = entry.second;
        if (b.n != (b.r1 - b.r0 + 1) * (b.c1 - b.c0 + 1))
            return -1;
        ++windows;
    }
    return windows;
}

QString CheckLayout(const CCustomLayout& oLayout)
{
    if (oLayout.nRows < 1 || oLayout.nRows > 8 || oLayout.nColumns < 1 || oLayout.nColumns > 8)
        return QStringLiteral("size %1 x %2").arg(oLayout.nRows).arg(oLayout.nColumns);
    if (oLayout.listCell.size() != oLayout.nRows * oLayout.nColumns)
        return QStringLiteral("%1 cells for %2 x %3").arg(oLayout.listCell.size()).arg(oLayout.nRows).arg(oLayout.nColumns);
    const int windows = CountWindows(oLayout.nRows, oLayout.nColumns, oLayout.listCell);
    if (windows < 0)
        return QStringLiteral("combined windows that are not rectangles");
    if (windows != oLayout.nWndCount)
        return QStringLiteral("window count %1 for %2 windows").arg(oLayout.nWndCount).arg(windows);
    return QString();
}

int StoredWindowCount(int nLayoutId)
{
    if (nLayoutId < kFirstCustom || nLayoutId > kLastCustom || !Service::Instance().IsStarted())
        return 0;
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return 0;
    Stmt st(db, "SELECT wnd_count FROM custom_layouts WHERE id=?1");
    st.Bind(1, nLayoutId);
    return st.Step() ? std::max(0, std::min(64, st.Int(0))) : 0;
}

} // namespace Layouts
} // namespace Svc

int CServiceManager::CustomLayoutGetById(unsigned int nLayoutId, CCustomLayout& oLayout)
{
    return Run("CustomLayoutGetById", [&]() -> int {
        if (nLayoutId < static_cast<unsigned>(Layouts::kFirstCustom) || nLayoutId > static_cast<unsigned>(Layouts::kLastCustom))
            return SVC_ERR_INVALID_PARAMETER;
        std::map<int, CCustomLayout> stored;
        if (const int rc = ReadSlots(stored))
            return rc;
        auto it = stored.find(static_cast<int>(nLayoutId));
        // A free slot is no layout.
        if (it == stored.end() || it->second.nWndCount == 0)
            return SVC_ERR_OBJECT_NOT_FOUND;
        const QPixmap icon = oLayout.oIcon;
        oLayout = it->second;
        oLayout.oIcon = icon;
        return 0;
    });
}

int CServiceManager::CustomLayoutGetElement(QList<CCustomLayout>& listLayout)
{
    listLayout.clear();
    return Run("CustomLayoutGetElement", [&]() -> int {
        std::map<int, CCustomLayout> stored;
        if (const int rc = ReadSlots(stored))
            return rc;
        // One record per slot; a free slot has window count 0.
        for (int id = Layouts::kFirstCustom; id <= Layouts::kLastCustom; ++id) {
            auto it = stored.find(id);
            listLayout.append(it == stored.end() ? FreeSlot(id) : it->second);
        }
        return 0;
    });
}

int CServiceManager::CustomLayoutSetElement(QList<CCustomLayout>& listLayout)
{
    return Run("CustomLayoutSetElement", [&]() -> int {
        std::set<int> ids;
        for (const CCustomLayout& layout : listLayout) {
            if (layout.nId < Layouts::kFirstCustom || layout.nId > Layouts::kLastCustom || !ids.insert(layout.nId).second) {
                SVC_LOG(3, QStringLiteral("Invalid custom layout id [%1]").arg(layout.nId));
                return SVC_ERR_INVALID_PARAMETER;
            }
            if (layout.nWndCount == 0) {
                // A freed slot keeps whatever cells it had, within the grid's bounds.
                if (layout.nRows < 0 || layout.nRows > 8 || layout.nColumns < 0 || layout.nColumns > 8
                    || layout.listCell.size() > Layouts::kMaxCells) {
                    SVC_LOG(3, QStringLiteral("Invalid free custom layout [%1]").arg(layout.nId));
                    return SVC_ERR_INVALID_PARAMETER;
                }
                continue;
            }
            const QString why = Layouts::CheckLayout(layout);
            if (!why.isEmpty()) {
                SVC_LOG(3, QStringLiteral("Invalid custom layout [%1]: %2").arg(layout.nId).arg(why));
                return SVC_ERR_INVALID_PARAMETER;
            }
        }
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            for (const CCustomLayout& layout : listLayout)
                if (const int code = WriteSlot(db, layout.nId, layout.nRows, layout.nColumns, layout.nWndCount, layout.listCell))
                    return code;
            return 0;
        });
        if (rc == 0 && !listLayout.isEmpty())
            Service::Instance().Raise(kEventViewsChanged);
        return rc;
    });
}

int CServiceManager::SetLastScreenState(int nPlayAreaId, tagVideoLayout eLayout, long long lViewId)
{
    return Run("SetLastScreenState", [&]() -> int {
        const int nLayout = RawEnum(eLayout);
        if (nPlayAreaId < kMinArea || nPlayAreaId > kMaxArea || nLayout < 0 || nLayout >= VIDEO_LAYOUT_INVALID) {
            SVC_LOG(3, QStringLiteral("Invalid screen state (area: %1, layout: %2)").arg(nPlayAreaId).arg(nLayout));
            return SVC_ERR_INVALID_PARAMETER;
        }
        // The pages tell the state again as they are built and as a view
        // plays; a state already kept costs no commit, whose sync on a busy
        // disk would hold the caller (the GUI thread) for a long moment.
        if (sqlite3* db = Store::Instance().Db()) {
            Stmt st(db, "SELECT 1 FROM screen_state WHERE area=?1 AND layout=?2 AND view_id=?3");
            st.Bind(1, nPlayAreaId).Bind(2, nLayout).Bind(3, lViewId);
            if (st.Step())
                return 0;
        }
        return Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "INSERT OR REPLACE INTO screen_state(area, layout, view_id) VALUES(?1, ?2, ?3)");
            st.Bind(1, nPlayAreaId).Bind(2, nLayout).Bind(3, lViewId);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
    });
}

int CServiceManager::GetLastScreenState(int nPlayAreaId, tagVideoLayout& eLayout, long long& lViewId)
{
    return Run("GetLastScreenState", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Stmt st(db, "SELECT layout, view_id FROM screen_state WHERE area=?1");
        st.Bind(1, nPlayAreaId);
        // An area never stored keeps the caller's presets.
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        eLayout = static_cast<tagVideoLayout>(st.Int(0));
        lViewId = st.Int64(1);
        return 0;
    });
}

void CCommonUtil::DrawCustomLayoutIcon(CCustomLayout& oLayout, unsigned int nX, unsigned int nY, unsigned int& nOut, QPen& oPen)
{
    nOut = 0;
    if (oLayout.oIcon.isNull())
        return;
    const QSize size = oLayout.oIcon.size();
    // nX and nY are margins left free around the drawing.
    const int left = static_cast<int>(std::min(nX, 16u));
    const int top = static_cast<int>(std::min(nY, 16u));
    const int width = size.width() - 1 - 2 * left;
    const int height = size.height() - 1 - 2 * top;
    if (width < 2 || height < 2)
        return;
    QPainter painter(&oLayout.oIcon);
    painter.setPen(oPen);
    painter.setBrush(Qt::NoBrush);
    const int rows = oLayout.nRows;
    const int cols = oLayout.nColumns;
    if (Layouts::CountWindows(rows, cols, oLayout.listCell) < 0) {
        painter.drawRect(left, top, width, height);
        return;
    }
    auto colX = [&](int c) { return left + c * width / cols; };
    auto rowY = [&](int r) { return top + r * height / rows; };
    auto at = [&](int r, int c) { return oLayout.listCell.at(r * cols + c); };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int v = at(r, c);
            int rowSpan = 1;
            int colSpan = 1;
            if (v != -1) {
                // Only the top-left cell of a combined window draws it.
                if ((r > 0 && at(r - 1, c) == v) || (c > 0 && at(r, c - 1) == v))
                    continue;
                while (c + colSpan < cols && at(r, c + colSpan) == v)
                    ++colSpan;
                while (r + rowSpan < rows && at(r + rowSpan, c) == v)
                    ++rowSpan;
            }
            // An outline of a w x h rectangle covers w + 1 by h + 1 pixels: the
            // lines fall on the cell's edges, the last ones inside the picture.
            painter.drawRect(QRect(colX(c), rowY(r), colX(c + colSpan) - colX(c), rowY(r + rowSpan) - rowY(r)));
            ++nOut;
        }
    }
}

int SimControl::StoreCustomLayout(int nId, int nRows, int nColumns, int nWndCount, const std::vector<int>& vecCells)
{
    if (!ControlEnabled())
        return SVC_ERR_NOT_SUPPORTED;
    QList<int> cells;
    for (int v : vecCells)
        cells << v;
    // Stored as given: tests use it for records the editor could never produce.
    return Store::Instance().Write([&](sqlite3* db) -> int { return WriteSlot(db, nId, nRows, nColumns, nWndCount, cells); });
}

SVC_MIGRATION("layouts", 1,
              "CREATE TABLE custom_layouts(id INTEGER PRIMARY KEY, rows INTEGER NOT NULL, cols INTEGER NOT NULL,"
              " wnd_count INTEGER NOT NULL, cells TEXT NOT NULL DEFAULT '');"
              "CREATE TABLE screen_state(area INTEGER PRIMARY KEY, layout INTEGER NOT NULL, view_id INTEGER NOT NULL);");
