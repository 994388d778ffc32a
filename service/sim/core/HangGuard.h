#pragma once
// The test control's waits guard against a hang, not a time: code built
// with the sanitizers runs several times slower, so they wait longer there.

namespace Svc {

inline int HangGuardMs(int nTimeoutMs)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return nTimeoutMs > 0 && nTimeoutMs < 0x7fffffff / 5 ? nTimeoutMs * 5 : nTimeoutMs;
#else
    return nTimeoutMs;
#endif
}

} // namespace Svc
