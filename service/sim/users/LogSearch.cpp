// Searching the operation log. The client sends its filters as condition
// text over the log's columns; the text is parsed here into an expression
// whose values are all bound, so a name holding a quote, "%" or "_" is only
// ever a value and matches itself.
#include "../core/OpLog.h"

#include "ServiceManager.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/SpanCounts.h"
#include "../core/Store.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sqlite3.h>
#include <unordered_map>

using namespace Svc;

namespace Svc {
namespace OpLog {
namespace {

struct Token
{
    enum Kind
    {
        End,
        Word,
        Number,
        Text,
        Symbol
    } eKind = End;
    std::string strText;
};

class Lexer
{
public:
    explicit Lexer(const std::string& strText) : m_text(strText) {}

    // False on a text that is no token (an unclosed quote, a stray character).
    bool Next(Token& oToken)
    {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
        oToken = Token();
        if (m_pos >= m_text.size())
            return true;
        const char c = m_text[m_pos];
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = m_pos;
            while (m_pos < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_'))
                ++m_pos;
            oToken.eKind = Token::Word;
            oToken.strText = m_text.substr(start, m_pos - start);
            return true;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && m_pos + 1 < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos + 1])))) {
            const size_t start = m_pos++;
            while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos])))
                ++m_pos;
            oToken.eKind = Token::Number;
            oToken.strText = m_text.substr(start, m_pos - start);
            return oToken.strText.size() < 19;
        }
        if (c == '\'') {
            ++m_pos;
            std::string value;
            while (m_pos < m_text.size()) {
                if (m_text[m_pos] == '\'') {
                    if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\'') {
                        value += '\'';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    oToken.eKind = Token::Text;
                    oToken.strText = value;
                    return true;
                }
                value += m_text[m_pos++];
            }
            return false;
        }
        if (c == '!' || c == '<') {
            if (m_pos + 1 < m_text.size() && (m_text[m_pos + 1] == '=' || (c == '<' && m_text[m_pos + 1] == '>'))) {
                oToken.eKind = Token::Symbol;
                oToken.strText = "!=";
                m_pos += 2;
                return true;
            }
            return false;
        }
        if (c == '=' || c == '(' || c == ')' || c == ',') {
            oToken.eKind = Token::Symbol;
            oToken.strText = std::string(1, c);
            ++m_pos;
            return true;
        }
        return false;
    }

private:
    const std::string& m_text;
    size_t m_pos = 0;
};

bool IsWord(const Token& t, const char* szWord)
{
    if (t.eKind != Token::Word || t.strText.size() != std::strlen(szWord))
        return false;
    for (size_t i = 0; i < t.strText.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(t.strText[i])) != szWord[i])
            return false;
    return true;
}

const char* ColumnOf(const std::string& strField)
{
    static const struct
    {
        const char* field;
        const char* column;
    } kColumns[] = {
        {"fl_log_type", "subject"},
        {"fl_log_module", "module"},
        {"fl_log_result", "result"},
        {"fl_log_time", "time"},
        {"fl_log_user", "user"},
        {"fl_log_devname", "devname"},
    };
    for (const auto& c : kColumns)
        if (strField == c.field)
            return c.column;
    return nullptr;
}

class Parser
{
public:
    Parser(const std::string& strText, Query& oQuery) : m_lexer(strText), m_query(oQuery) {}

    bool Parse()
    {
        if (!Advance())
            return false;
        if (m_tok.eKind == Token::End)
            return true;
        for (;;) {
            if (!Clause())
                return false;
            if (m_tok.eKind == Token::End)
                return true;
            if (!IsWord(m_tok, "AND") || !Advance())
                return false;
            m_query.strWhere += " AND ";
        }
    }

private:
    bool Advance() { return m_lexer.Next(m_tok); }

    bool TakeValue()
    {
        Value v;
        if (m_tok.eKind == Token::Number) {
            v.bInt = true;
            v.nInt = std::stoll(m_tok.strText);
        } else if (m_tok.eKind == Token::Text) {
            v.strText = m_tok.strText;
        } else {
            return false;
        }
        m_query.values.push_back(v);
        m_query.strWhere += "?" + std::to_string(m_query.values.size());
        return Advance();
    }

    bool Clause()
    {
        if (m_tok.eKind != Token::Word)
            return false;
        const char* column = ColumnOf(m_tok.strText);
        if (!column || !Advance())
            return false;
        m_query.strWhere += std::string("(") + column;
        const bool time = std::strcmp(column, "time") == 0;
        if (std::strcmp(column, "devname") == 0 || (time && !IsWord(m_tok, "BETWEEN")))
            m_query.bCounted = false;
        if (m_tok.eKind == Token::Symbol && (m_tok.strText == "=" || m_tok.strText == "!=")) {
            m_query.strWhere += m_tok.strText == "=" ? " = " : " != ";
            if (!Advance() || !TakeValue())
                return false;
        } else if (IsWord(m_tok, "LIKE")) {
            m_query.strWhere += " LIKE ";
            if (!Advance() || m_tok.eKind != Token::Text || !TakeValue())
                return false;
            if (IsWord(m_tok, "ESCAPE")) {
                if (!Advance() || m_tok.eKind != Token::Text || m_tok.strText.size() != 1)
                    return false;
                m_query.strWhere += " ESCAPE ";
                if (!TakeValue())
                    return false;
            }
        } else if (IsWord(m_tok, "BETWEEN")) {
            if (time) {
                if (m_query.nTimeValue >= 0)
                    m_query.bCounted = false;
                m_query.nTimeValue = static_cast<int>(m_query.values.size());
            }
            m_query.strWhere += " BETWEEN ";
            if (!Advance() || !TakeValue() || !IsWord(m_tok, "AND") || !Advance())
                return false;
            m_query.strWhere += " AND ";
            if (!TakeValue())
                return false;
        } else if (IsWord(m_tok, "IN")) {
            if (!Advance() || m_tok.eKind != Token::Symbol || m_tok.strText != "(" || !Advance())
                return false;
            m_query.strWhere += " IN (";
            // An empty list matches nothing.
            bool first = true;
            while (!(m_tok.eKind == Token::Symbol && m_tok.strText == ")")) {
                if (!first) {
                    if (m_tok.eKind != Token::Symbol || m_tok.strText != "," || !Advance())
                        return false;
                    m_query.strWhere += ", ";
                }
                if (!TakeValue())
                    return false;
                first = false;
            }
            m_query.strWhere += ")";
            if (!Advance())
                return false;
        } else {
            return false;
        }
        m_query.strWhere += ")";
        return true;
    }

    Lexer m_lexer;
    Query& m_query;
    Token m_tok;
};

void BindAll(Stmt& st, const std::vector<Value>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].bInt)
            st.Bind(static_cast<int>(i + 1), values[i].nInt);
        else
            st.Bind(static_cast<int>(i + 1), values[i].strText);
    }
}

// Stored times are UTC texts of this form; seconds since 1970, or false.
bool SecondsOf(const Value& v, long long& n)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    char tail = 0;
    if (v.bInt || v.strText.size() != 19
        || std::sscanf(v.strText.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &tail) != 6
        || !QDate::isValid(y, mo, d) || h > 23 || mi > 59 || se > 59)
        return false;
    n = (QDate(y, mo, d).toJulianDay() - 2440588) * 86400 + h * 3600 + mi * 60 + se;
    return true;
}

std::string TextOf(long long nSeconds)
{
    return QDateTime::fromSecsSinceEpoch(nSeconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

// The entries of q (a counted query) with times in [from, to], from the
// kept counts where whole spans allow.
int CountBySpans(sqlite3* db, const Query& q, long long from, long long to, long long& nTotal)
{
    std::vector<Value> values = q.values;
    Value& first = values[static_cast<size_t>(q.nTimeValue)];
    Value& last = values[static_cast<size_t>(q.nTimeValue) + 1];
    SpanCounts::Reader reader;
    reader.fnRecords = [&](long long nFrom, long long nTo, long long& n) {
        first.strText = TextOf(nFrom);
        last.strText = TextOf(nTo);
        Stmt st(db, ("SELECT COUNT(*) FROM oplog WHERE " + q.strWhere).c_str());
        BindAll(st, values);
        if (!st.Step())
            return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
        n = st.Int64(0);
        return 0;
    };
    // The counts' time is the start of their span.
    reader.fnKept = [&](long long nSpan, long long nFrom, long long nTo, long long& n) {
        first.strText = TextOf(nFrom);
        last.strText = TextOf(nTo);
        Stmt st(db, ("SELECT COALESCE(SUM(n), 0) FROM oplog_counts WHERE span=" + std::to_string(nSpan) + " AND " + q.strWhere).c_str());
        BindAll(st, values);
        if (!st.Step())
            return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
        n = st.Int64(0);
        return 0;
    };
    return SpanCounts::Count(reader, from, to, nTotal);
}

// The entries a search matches: from the kept counts where its clauses
// allow, else from the entries.
int CountEntries(sqlite3* db, const Query& q, long long& nTotal)
{
    long long from = 0, to = 0;
    if (q.bCounted && q.nTimeValue >= 0 && SecondsOf(q.values[static_cast<size_t>(q.nTimeValue)], from)
        && SecondsOf(q.values[static_cast<size_t>(q.nTimeValue) + 1], to)) {
        nTotal = 0;
        return CountBySpans(db, q, from, to, nTotal);
    }
    Stmt st(db, ("SELECT COUNT(*) FROM oplog" + (q.strWhere.empty() ? std::string() : " WHERE " + q.strWhere)).c_str());
    BindAll(st, q.values);
    if (!st.Step())
        return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
    nTotal = st.Int64(0);
    return 0;
}


// The last search of the calling thread, which LogGetElement pages
// through: an export on a thread of its own keeps its search while the page
// searches again. It holds the entries that existed when it was made, so
// pages stay in step while new entries arrive. A page that follows the one
// read last starts below that page's last id: an export reads each entry
// once instead of walking an offset over all it read for every page.
struct LastQuery
{
    bool bSet = false;
    Query query;
    long long nNext = -1;  // where the page after the last one read starts
    long long lLastId = 0; // that page's last entry
};

thread_local LastQuery t_last;

// Whose logs the session user sees: a super administrator everybody's, an
// administrator his own and the operators', an operator his own.
void AddVisibility(Query& oQuery)
{
    const SessionUser user = Service::Instance().User();
    if (user.nLevel == USER_LEVEL_SUPER_ADMIN)
        return;
    const std::string own = "?" + std::to_string(oQuery.values.size() + 1);
    Value name;
    name.strText = user.strName;
    oQuery.values.push_back(name);
    const std::string visible = user.nLevel == USER_LEVEL_ADMIN
                                    ? "(user = " + own + " OR user IN (SELECT name FROM users WHERE level=2))"
                                    : "(user = " + own + ")";
    oQuery.strWhere = oQuery.strWhere.empty() ? visible : "(" + oQuery.strWhere + ") AND " + visible;
}

// Stored UTC times to the local time the client shows. The zone's offset
// is asked once per hour of the log: asking the system for every entry
// read the zone file each time, which made a long export crawl. Entries
// come in time order, so most share their hour with the one before: where
// the zone's offset is whole hours they take that hour's local text and
// keep their own minutes and seconds, and no text is parsed for them.
class LocalTimes
{
public:
    // The zone as the system has it now; read once here, not for every
    // hour (QDateTime looks at the zone file again for each conversion).
    LocalTimes() { tzset(); }

    std::string Text(const std::string& strUtc)
    {
        if (strUtc.size() == kLength && m_bHourKept && strUtc.compare(0, kHourLength, m_utcHour) == 0 && MinutesAndSeconds(strUtc)) {
            std::string local = m_localHour;
            local.append(strUtc, kHourLength, kLength - kHourLength);
            return local;
        }
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
        if (!Read(strUtc, y, mo, d, h, mi, se))
            return SlowText(strUtc);
        const long long utc = (QDate(y, mo, d).toJulianDay() - kUnixEpochDay) * 86400 + h * 3600 + mi * 60 + se;
        const long long hour = utc / 3600 - (utc % 3600 < 0 ? 1 : 0);
        auto it = m_offsets.find(hour);
        if (it == m_offsets.end())
            it = m_offsets.emplace(hour, OffsetAt(hour * 3600)).first;
        const std::string local = Format(utc + it->second);
        m_bHourKept = it->second % 3600 == 0;
        if (m_bHourKept) {
            m_utcHour.assign(strUtc, 0, kHourLength);
            m_localHour.assign(local, 0, kHourLength);
        }
        return local;
    }

private:
    static constexpr long long kUnixEpochDay = 2440588;
    static constexpr size_t kLength = 19;     // "yyyy-MM-dd hh:mm:ss"
    static constexpr size_t kHourLength = 13; // "yyyy-MM-dd hh"

    static bool Digits(const std::string& s, size_t nAt, size_t nCount, int& nValue)
    {
        nValue = 0;
        for (size_t i = nAt; i < nAt + nCount; ++i) {
            if (s[i] < '0' || s[i] > '9')
                return false;
            nValue = nValue * 10 + (s[i] - '0');
        }
        return true;
    }

    // ":mm:ss" after the hour, each in range.
    static bool MinutesAndSeconds(const std::string& s)
    {
        return s[13] == ':' && s[16] == ':' && s[14] >= '0' && s[14] <= '5' && s[15] >= '0' && s[15] <= '9' && s[17] >= '0'
               && s[17] <= '5' && s[18] >= '0' && s[18] <= '9';
    }

    static bool Read(const std::string& s, int& y, int& mo, int& d, int& h, int& mi, int& se)
    {
        return s.size() == kLength && s[4] == '-' && s[7] == '-' && s[10] == ' ' && Digits(s, 0, 4, y) && Digits(s, 5, 2, mo)
               && Digits(s, 8, 2, d) && Digits(s, 11, 2, h) && MinutesAndSeconds(s) && Digits(s, 14, 2, mi) && Digits(s, 17, 2, se)
               && QDate::isValid(y, mo, d) && h <= 23;
    }

    static int OffsetAt(long long nUtc)
    {
        const time_t t = static_cast<time_t>(nUtc);
        struct tm local;
        if (!localtime_r(&t, &local))
            return QDateTime::fromSecsSinceEpoch(nUtc, Qt::UTC).toLocalTime().offsetFromUtc();
        return static_cast<int>(local.tm_gmtoff);
    }

    static std::string Format(long long nLocal)
    {
        const long long days = nLocal / 86400 - (nLocal % 86400 < 0 ? 1 : 0);
        const long long secs = nLocal - days * 86400;
        const QDate date = QDate::fromJulianDay(days + kUnixEpochDay);
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(),
                      static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
        return text;
    }

    static std::string SlowText(const std::string& strUtc)
    {
        QDateTime t = QDateTime::fromString(QString::fromStdString(strUtc), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        t.setTimeSpec(Qt::UTC);
        return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    }

    std::unordered_map<long long, int> m_offsets;
    bool m_bHourKept = false;
    std::string m_utcHour, m_localHour;
};

} // namespace

int ParseCondition(const std::string& strCondition, Query& oQuery)
{
    Query query;
    Parser parser(strCondition, query);
    if (!parser.Parse())
        return SVC_ERR_INVALID_PARAMETER;
    oQuery = query;
    return 0;
}

} // namespace OpLog
} // namespace Svc

int CServiceManager::LogQueryElement(const char* szCondition, unsigned int& nCount)
{
    return Run("LogQueryElement", [&]() -> int {
        OpLog::Query query;
        if (const int rc = OpLog::ParseCondition(szCondition ? szCondition : "", query)) {
            SVC_LOG(3, QStringLiteral("Invalid log condition"));
            return rc;
        }
        OpLog::AddVisibility(query);
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // The total is of the entries up to the newest now; the pages stop there.
        long long total = 0;
        OpLog::Value upTo;
        upTo.bInt = true;
        {
            ReadSnapshot snapshot(db);
            Stmt newest(db, "SELECT COALESCE(MAX(id), 0) FROM oplog");
            if (!newest.Step())
                return newest.Absent(SVC_ERR_DB_OPERATION_FAILED);
            upTo.nInt = newest.Int64(0);
            if (const int rc = OpLog::CountEntries(db, query, total))
                return rc;
        }
        query.values.push_back(upTo);
        const std::string bound = "id <= ?" + std::to_string(query.values.size());
        query.strWhere = query.strWhere.empty() ? bound : "(" + query.strWhere + ") AND " + bound;
        nCount = static_cast<unsigned int>(total);
        // Its last value stays the newest id (LogGetElement moves it).
        OpLog::t_last.query = query;
        OpLog::t_last.bSet = true;
        OpLog::t_last.nNext = -1;
        return 0;
    });
}

int CServiceManager::LogGetElement(int nStart, unsigned int nCount, std::list<CLogBean>& listLog)
{
    return Run("LogGetElement", [&]() -> int {
        if (nStart < 0)
            return SVC_ERR_INVALID_PARAMETER;
        if (!OpLog::t_last.bSet)
            return SVC_ERR_INVALID_PARAMETER;
        OpLog::Query query = OpLog::t_last.query;
        // The search's last value is the newest id it reaches: a following
        // page reaches below the last one read instead. (A second upper
        // bound beside it would leave SQLite one of the two to seek by.)
        const bool follows = nStart > 0 && nStart == OpLog::t_last.nNext && !query.values.empty() && query.values.back().bInt;
        if (follows)
            query.values.back().nInt = std::min(query.values.back().nInt, OpLog::t_last.lLastId - 1);
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        const std::string sql = "SELECT id, subject, module, result, time, user, text_code, p1, p2, devname FROM oplog"
                                + (query.strWhere.empty() ? std::string() : " WHERE " + query.strWhere)
                                + " ORDER BY id DESC LIMIT ?" + std::to_string(query.values.size() + 1) + " OFFSET ?"
                                + std::to_string(query.values.size() + 2);
        Stmt st(db, sql.c_str());
        OpLog::BindAll(st, query.values);
        st.Bind(static_cast<int>(query.values.size() + 1), nCount == 0 ? -1LL : static_cast<long long>(nCount));
        st.Bind(static_cast<int>(query.values.size() + 2), follows ? 0LL : static_cast<long long>(nStart));
        std::list<CLogBean> logs;
        OpLog::LocalTimes times;
        long long lastId = 0;
        while (st.Step()) {
            CLogBean log;
            log.lLogId = st.Int64(0);
            lastId = log.lLogId;
            log.nLogType = st.Int(1);
            log.nModule = st.Int(2);
            log.nResult = st.Int(3);
            log.strLogTime = times.Text(st.Text(4));
            log.strUserName = st.Text(5);
            log.nLogTextCode = st.Int(6);
            log.strParam1 = st.Text(7);
            log.strParam2 = st.Text(8);
            log.strDevName = st.Text(9);
            logs.push_back(std::move(log));
        }
        if (const int rc = st.Finished())
            return rc;
        const bool full = nCount != 0 && logs.size() == nCount;
        OpLog::t_last.nNext = full ? static_cast<long long>(nStart) + static_cast<long long>(nCount) : -1;
        OpLog::t_last.lLastId = lastId;
        listLog.swap(logs);
        return 0;
    });
}
