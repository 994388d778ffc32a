#pragma once
// The pictures a site draws from its seed are the same every time it is
// built; tests build sites over and over, so under the test control each is
// drawn and encoded once a process. Bounded: past the limit, and without the
// test control, pictures are drawn every time as before.

#include <QtCore/QByteArray>

#include <map>
#include <mutex>
#include <utility>

namespace Svc {

bool ControlEnabled();

class PictureMemo
{
public:
    template <class Draw>
    QByteArray Get(const QByteArray& key, Draw&& draw)
    {
        if (!ControlEnabled())
            return std::forward<Draw>(draw)();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_pictures.find(key);
            if (it != m_pictures.end())
                return it->second;
        }
        const QByteArray drawn = std::forward<Draw>(draw)();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!drawn.isEmpty() && m_nBytes + drawn.size() <= kLimitBytes && m_pictures.emplace(key, drawn).second)
            m_nBytes += drawn.size();
        return drawn;
    }

private:
    static constexpr long long kLimitBytes = 96LL * 1024 * 1024;
    std::mutex m_mutex;
    std::map<QByteArray, QByteArray> m_pictures;
    long long m_nBytes = 0;
};

} // namespace Svc
