#pragma once
// A disk that is nearly full, for this process: while an instance lives, no
// file can grow past nBytes (a write beyond fails with EFBIG, as one on a
// full disk fails with ENOSPC), whatever the file system.

#include <csignal>
#include <sys/resource.h>

class FullDisk
{
public:
    explicit FullDisk(rlim_t nBytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = nBytes;
        m_bActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    bool IsActive() const { return m_bActive; }

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
    bool m_bActive = false;
};
