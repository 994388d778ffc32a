#pragma once
// Where the next page of a search starts when it follows the page read
// last: the sort key of that page's last row. A search paged to its end (an
// export) then seeks past the rows it has read instead of walking an OFFSET
// over all of them again for every page, which made a long export
// quadratic. A page that follows no page read before (a jump on a paging
// bar) counts its offset as it always did.
//
// A mark holds for the store it was read in; rows stored since that sort
// before it (newer ones, for a newest-first search) are not pages it leads
// to, so an export reads each row once, as of its first page. A search that
// answers its total with every page counts it once, on the page that
// follows no mark, and hands that total on: counting on every page made an
// export quadratic as well.

#include <mutex>
#include <string>
#include <vector>

namespace Svc {

struct PageMark
{
    long long nNext = -1;  // the start index of the page that follows
    long long nKey1 = 0;   // the last row's sort key: first part (a time, an id)
    long long nKey2 = 0;   // and second part (the id after a time)
    long long nTotal = -1; // the search's total as counted at its first page
};

class PageMarks
{
public:
    // The mark a page left whose next page starts at nStart, under the
    // search's text (its SQL and every value bound).
    bool Find(const std::string& strSearch, long long nStart, PageMark& oMark);
    // Keeps the mark a page of the search leaves (one that started at
    // nStart; a page that came back short leaves none).
    void Keep(const std::string& strSearch, long long nStart, const PageMark& oMark);

private:
    struct Kept
    {
        std::string strSearch;
        int nGeneration = 0;
        PageMark mark;
    };
    static const size_t kKept = 16;
    std::mutex m_mutex;
    std::vector<Kept> m_kept; // the latest last
};

} // namespace Svc
