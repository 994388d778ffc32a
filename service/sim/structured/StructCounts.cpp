#include "StructCounts.h"

#include "Structured.h"

#include "SvcResult.h"

#include "../core/Store.h"
#include "../core/TaskPool.h"

#include <QtCore/QFile>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <sqlite3.h>

namespace Svc {
namespace Structured {
namespace {

const int kGroups = 3;
// Past this many rows not yet seen, one pass over the table (already in
// group and time order) is cheaper than looking each up by its id.
const long long kReloadRows = 50000;

struct Entry
{
    uint32_t nTime;
    uint16_t nChannel; // index into Kept::channels
    uint8_t a[kAttrCount];
};

struct Group
{
    std::vector<Entry> entries; // by time
    uint32_t nInexact = 0;      // attributes with a stored code outside a byte
    bool bBroken = false;       // a time outside 32 bits: counted with SQL
};

struct Kept
{
    int nGeneration = 0;
    long long nNextId = 0; // every row below it is in the copy; 0: nothing read
    Group groups[kGroups];
    std::vector<long long> channels;
    std::unordered_map<long long, uint16_t> channelIndex;
    bool bTooManyChannels = false;
};

struct State
{
    std::mutex mutex;
    Kept kept;
    bool bLoading = false;     // a whole copy is being read on the pool
    int nFailedGeneration = 0; // the store whose copy could not be read
};

// Left to the process, as the pool that fills it: a load may still run at exit.
State& TheState()
{
    static auto* state = new State;
    return *state;
}

TaskPool& LoadPool()
{
    static auto* pool = new TaskPool(1);
    return *pool;
}

std::string Columns()
{
    std::string s = "grp, time, chn_id";
    for (int i = 0; i < kAttrCount; ++i)
        s += std::string(", ") + Column(i);
    return s;
}

int StoredNextId(sqlite3* db, long long& lNext)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key='struct_next_id'", -1, &st, nullptr) != SQLITE_OK)
        return SVC_ERR_DB_OPERATION_FAILED;
    const int rc = sqlite3_step(st);
    lNext = rc == SQLITE_ROW ? std::atoll(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) : kFirstId;
    sqlite3_finalize(st);
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

// One stored row into added, its channel into k's table.
void AddRow(Kept& k, int nGroup, long long nTime, long long lChnId, const long long* pAttrs, std::vector<Entry> (&added)[kGroups])
{
    if (nGroup < 0 || nGroup >= kGroups)
        return;
    Group& g = k.groups[nGroup];
    if (nTime < 0 || nTime > static_cast<long long>(std::numeric_limits<uint32_t>::max()))
        g.bBroken = true;
    Entry e{};
    e.nTime = static_cast<uint32_t>(std::max(0LL, std::min<long long>(nTime, std::numeric_limits<uint32_t>::max())));
    auto it = k.channelIndex.find(lChnId);
    if (it == k.channelIndex.end()) {
        if (k.channels.size() > std::numeric_limits<uint16_t>::max()) {
            k.bTooManyChannels = true;
            return;
        }
        it = k.channelIndex.emplace(lChnId, static_cast<uint16_t>(k.channels.size())).first;
        k.channels.push_back(lChnId);
    }
    e.nChannel = it->second;
    for (int i = 0; i < kAttrCount; ++i) {
        const long long v = pAttrs[i];
        if (v < 0 || v > 255)
            g.nInexact |= 1u << i;
        e.a[i] = static_cast<uint8_t>(v < 0 || v > 255 ? 0 : v);
    }
    added[nGroup].push_back(e);
}

// Reads the rows of ids in [lFrom, lTo) into k, per group in the order the
// statement gives them (bById: through the id index; else one pass over
// the table, in group and time order).
int ReadRows(sqlite3* db, long long lFrom, long long lTo, bool bById, Kept& k, std::vector<Entry> (&added)[kGroups])
{
    const std::string sql = "SELECT " + Columns() + " FROM struct_records" + (bById ? " INDEXED BY struct_records_id" : " NOT INDEXED")
                            + " WHERE id>=?1 AND id<?2";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return SVC_ERR_DB_OPERATION_FAILED;
    sqlite3_bind_int64(st, 1, lFrom);
    sqlite3_bind_int64(st, 2, lTo);
    int rc = SQLITE_OK;
    long long attrs[kAttrCount];
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int i = 0; i < kAttrCount; ++i)
            attrs[i] = sqlite3_column_int64(st, 3 + i);
        AddRow(k, sqlite3_column_int(st, 0), sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 2), attrs, added);
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

bool Earlier(const Entry& x, const Entry& y) { return x.nTime < y.nTime; }

// Adds the rows to k's groups, keeping each in time order.
void Merge(Kept& k, std::vector<Entry> (&added)[kGroups])
{
    for (int grp = 0; grp < kGroups; ++grp) {
        std::vector<Entry>& v = k.groups[grp].entries;
        std::vector<Entry>& a = added[grp];
        // A pass over the table comes in time order already; new rows are
        // mostly the newest, and a fill of past days is merged in.
        std::stable_sort(a.begin(), a.end(), Earlier);
        const size_t old = v.size();
        v.insert(v.end(), a.begin(), a.end());
        if (old > 0 && old < v.size() && Earlier(v[old], v[old - 1]))
            std::inplace_merge(v.begin(), v.begin() + static_cast<long>(old), v.end(), Earlier);
    }
}

// Reads the rows of ids in [k.nNextId, lNext) into k.
int CatchUp(sqlite3* db, long long lNext, bool bById, Kept& k)
{
    std::vector<Entry> added[kGroups];
    if (const int rc = ReadRows(db, k.nNextId, lNext, bById, k, added))
        return rc;
    Merge(k, added);
    k.nNextId = lNext;
    return 0;
}

// The rows a write stores, as it stores them: handed to the copy once that
// write has committed, so that a bulk fill is counted without reading it
// back (which took seconds at a million rows, while every count was SQL's).
struct Stored
{
    unsigned long long nWrite = 0; // Store::CurrentWrite of the write
    int nGeneration = 0;
    long long lFirst = 0; // ids [lFirst, lNext), in the order stored
    long long lNext = 0;
    bool bBroken = false; // rows not in one run of ids: left to the reads
    Kept part;            // its groups' flags and its own channel table
    std::vector<Entry> added[kGroups];
};

// The write's own part; the write's commit callback holds it, so that it
// goes with a write that rolled back.
thread_local std::weak_ptr<Stored> t_stored;

void TakeStored(Stored& w)
{
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Only rows that follow the copy's exactly; a copy read whole meanwhile
    // or one behind reads them from the store as before.
    Kept& k = s.kept;
    if (w.bBroken || s.bLoading || w.nGeneration != Store::Instance().Generation() || k.nGeneration != w.nGeneration
        || k.nNextId != w.lFirst || w.lNext <= w.lFirst)
        return;
    std::vector<uint16_t> index(w.part.channels.size());
    for (size_t i = 0; i < w.part.channels.size(); ++i) {
        const long long chn = w.part.channels[i];
        auto it = k.channelIndex.find(chn);
        if (it == k.channelIndex.end()) {
            if (k.channels.size() > std::numeric_limits<uint16_t>::max()) {
                k.bTooManyChannels = true;
                break;
            }
            it = k.channelIndex.emplace(chn, static_cast<uint16_t>(k.channels.size())).first;
            k.channels.push_back(chn);
        }
        index[i] = it->second;
    }
    k.bTooManyChannels = k.bTooManyChannels || w.part.bTooManyChannels;
    for (int grp = 0; grp < kGroups; ++grp) {
        k.groups[grp].bBroken = k.groups[grp].bBroken || w.part.groups[grp].bBroken;
        k.groups[grp].nInexact |= w.part.groups[grp].nInexact;
        for (Entry& e : w.added[grp])
            e.nChannel = index[e.nChannel];
    }
    Merge(k, w.added);
    k.nNextId = w.lNext;
}

// A whole copy of the store of generation nGeneration, read on the pool
// through a connection of its own (the store's are per thread and reopen a
// closed store); it replaces the copy only if that store is still the one
// open.
void LoadWhole(int nGeneration)
{
    Kept k;
    k.nGeneration = nGeneration;
    int rc = SVC_ERR_DB_CONNECT_FAILED;
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(Store::Instance().Path());
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 10000);
        long long next = 0;
        rc = StoredNextId(db, next);
        if (rc == 0)
            rc = CatchUp(db, next, false, k);
    }
    sqlite3_close_v2(db);
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.bLoading = false;
    if (Store::Instance().Generation() != nGeneration)
        return;
    if (rc != 0) {
        s.nFailedGeneration = nGeneration;
        return;
    }
    if (k.nNextId > s.kept.nNextId || s.kept.nGeneration != nGeneration)
        s.kept = std::move(k);
}

// Brings the copy up to the store's rows, under the state's lock: 0 when it
// is current, kNotKept while a whole copy is read on the pool.
int Update(State& s)
{
    const int generation = Store::Instance().Generation();
    if (generation != s.kept.nGeneration) {
        s.kept = Kept();
        s.kept.nGeneration = generation;
    }
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;
    long long next = 0;
    if (const int rc = StoredNextId(db, next))
        return rc;
    if (next == s.kept.nNextId)
        return 0;
    if (next < s.kept.nNextId) {
        s.kept = Kept();
        s.kept.nGeneration = generation;
    }
    if (next - std::max(s.kept.nNextId, kFirstId) > kReloadRows) {
        // Too many to read while a user waits: this count is SQL's, the
        // next ones the copy's.
        if (!s.bLoading && s.nFailedGeneration != generation) {
            s.bLoading = true;
            LoadPool().Post([generation]() { LoadWhole(generation); });
        }
        return kNotKept;
    }
    const bool first = s.kept.nNextId == 0;
    if (const int rc = CatchUp(db, next, !first, s.kept)) {
        s.kept = Kept();
        return rc;
    }
    // A store replaced meanwhile: this copy is of no store, and this count
    // is SQL's.
    if (Store::Instance().Generation() != generation) {
        s.kept = Kept();
        return kNotKept;
    }
    return 0;
}

// The channel indexes whose camera name contains the text (a bit per index).
int CameraMatches(sqlite3* db, const Kept& k, const std::string& strText, std::vector<bool>& allowed)
{
    allowed.assign(k.channels.size(), false);
    Stmt st(db, "SELECT id FROM channels WHERE instr(name, ?1)>0");
    st.Bind(1, strText);
    while (st.Step()) {
        const auto it = k.channelIndex.find(st.Int64(0));
        if (it != k.channelIndex.end())
            allowed[it->second] = true;
    }
    return st.Finished();
}

} // namespace

int CountKept(sqlite3* db, const CountAsk& ask, long long& nCount)
{
    if (ask.nGroup < 0 || ask.nGroup >= kGroups)
        return kNotKept;
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (const int rc = Update(s))
        return rc;
    const Kept& k = s.kept;
    const Group& g = k.groups[ask.nGroup];
    if (g.bBroken || k.bTooManyChannels)
        return kNotKept;
    for (const auto& attr : ask.attrs)
        if (attr.first < 0 || attr.first >= kAttrCount || attr.second < 0 || attr.second > 255 || (g.nInexact >> attr.first) & 1u)
            return kNotKept;
    std::vector<bool> allowed;
    if (ask.bCameraText)
        if (const int rc = CameraMatches(db, k, ask.strCamera, allowed))
            return rc;
    nCount = 0;
    if (ask.nTo < ask.nFrom || ask.nTo < 0 || ask.nFrom > static_cast<long long>(std::numeric_limits<uint32_t>::max()))
        return 0;
    const uint32_t from = static_cast<uint32_t>(std::max(0LL, ask.nFrom));
    const uint32_t to = static_cast<uint32_t>(std::min<long long>(ask.nTo, std::numeric_limits<uint32_t>::max()));
    auto begin = std::lower_bound(g.entries.begin(), g.entries.end(), from,
                                  [](const Entry& e, uint32_t t) { return e.nTime < t; });
    const auto end = std::upper_bound(begin, g.entries.end(), to, [](uint32_t t, const Entry& e) { return t < e.nTime; });
    if (ask.attrs.empty() && !ask.bCameraText) {
        nCount = end - begin;
        return 0;
    }
    long long n = 0;
    for (auto it = begin; it != end; ++it) {
        bool match = !ask.bCameraText || allowed[it->nChannel];
        for (size_t k = 0; match && k < ask.attrs.size(); ++k)
            match = it->a[ask.attrs[k].first] == ask.attrs[k].second;
        n += match ? 1 : 0;
    }
    nCount = n;
    return 0;
}

void NoteStored(long long lId, int nGroup, long long nTime, long long lChnId, const int* pAttrs)
{
    const unsigned long long write = Store::CurrentWrite();
    if (write == 0)
        return;
    std::shared_ptr<Stored> held = t_stored.lock();
    if (!held || held->nWrite != write) {
        held = std::make_shared<Stored>();
        if (!Store::AfterCommit([held]() { TakeStored(*held); }))
            return;
        held->nWrite = write;
        held->nGeneration = Store::Instance().Generation();
        held->lFirst = held->lNext = lId;
        t_stored = held;
    }
    Stored& w = *held;
    if (w.bBroken)
        return;
    if (lId != w.lNext) {
        w.bBroken = true;
        for (std::vector<Entry>& v : w.added)
            std::vector<Entry>().swap(v);
        return;
    }
    long long attrs[kAttrCount];
    for (int i = 0; i < kAttrCount; ++i)
        attrs[i] = pAttrs[i];
    AddRow(w.part, nGroup, nTime, lChnId, attrs, w.added);
    w.lNext = lId + 1;
}

bool KeptCountsLoading()
{
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.bLoading;
}

} // namespace Structured
} // namespace Svc
