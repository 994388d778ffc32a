#pragma once
// Fault injection and call recording behind SimControl, and the wrapper every
// facade operation runs in.
// The wrapper is every module's, so it stands in the core; the test control
// behind it reaches into the modules and is defined above them
// (facade/Control.cpp).

#include "Log.h"
#include "Rights.h"
#include "Store.h"
#include "SvcResult.h"
#include "OpLog.h"

#include <QtCore/QString>
#include <chrono>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

namespace Svc {

bool ControlEnabled();
// Whether a new site takes the operator's setup of its description (a test
// control can leave it out).
bool OperatorSetupWanted();
// The code the test control wants the next call of this operation (with
// this key, when it has one) to fail with, or 0; sleeps first when the
// operation was given latency.
int TakeInjected(const char* szOp, long long nKey = kAnyKey);
void RecordCall(const char* szOp, int nCode, long long nMicroseconds, const std::string& strArgs = std::string(),
                bool bNotBuilt = false);
bool FacadeAvailable();
// Whether the calling thread was claimed by a session (SessionClaimThread)
// that has ended since; logs the first refusal of each claim.
bool ClaimedSessionEnded(const char* szOp);
// The session a call begins under: the one that claimed its thread, else the
// one open now (0 while nobody is logged in).
unsigned long long CallSession();
// Whether the session a call began under (CallSession at its start) has
// ended by the time it returns; logs the refusal. 0 never ends, and a logout
// ends its own session.
bool CallSessionEndedMeanwhile(unsigned long long nSession, const char* szOp);
bool FastPasswordHashing();
// Whether what takes a recorder's or the network's time on purpose (a NAT
// probe, a search's reported progress) takes it; a test can turn it off.
bool SimulatedPacing();
// Whether a fresh site may be copied from the one this process built moments
// before (SiteTemplate.h) instead of built again.
bool SiteReuseWanted();

// The caller's number behind an enum argument, read without loading it as the
// enum: a value outside the enum's range is the range check's to refuse, and
// loading it as the enum would already be undefined.
template <class E>
int RawEnum(const E& e)
{
    static_assert(std::is_enum<E>::value && sizeof(E) == sizeof(int), "an int-sized enum");
    int n;
    std::memcpy(&n, &e, sizeof n);
    return n;
}

// Runs one facade operation: injected faults, latency, the operation's row
// of the rights table (Rights.h), the call log, and no exception ever
// crossing the boundary (an unexpected one answers 3). nKey is the argument
// the operation's keyed rows depend on; onRefused tells a refusal to whoever
// does not read the returned code (a window learns it from an event).
template <class F, class R>
int RunReporting(const char* szOp, long long nKey, F&& fn, R&& onRefused)
{
    const auto t0 = std::chrono::steady_clock::now();
    // Taken before any latency: the call began under this session.
    const unsigned long long session = CallSession();
    // Begun while nobody was logged in, a call that needs a session has none,
    // whoever logs in while it waits.
    const RightRow* row = session == 0 ? FindRight(szOp, nKey) : nullptr;
    const bool sessionless = row && row->need.eKind != Need::Open;
    const OpLog::Row* logRow = OpLog::Begin(szOp);
    int code = ControlEnabled() ? TakeInjected(szOp, nKey) : 0;
    // A store or file write that failed for want of space answers 2075.
    Space::Scope space;
    if (code == 0) {
        try {
            if (ClaimedSessionEnded(szOp)) {
                // Work of a session that has ended belongs to nobody: it is
                // not done, and no entry names the user logged in now.
                OpLog::Skip();
                code = SVC_ERR_USER_OFFLINE;
                onRefused(code);
            } else if (CallSessionEndedMeanwhile(session, szOp)) {
                // Its session ended while it waited: nothing is done for it.
                OpLog::Skip();
                code = SVC_ERR_USER_OFFLINE;
                onRefused(code);
            } else {
                code = sessionless ? SVC_ERR_USER_OFFLINE : CheckRights(szOp, nKey);
                if (sessionless)
                    OpLog::Skip();
                if (code == 0)
                    code = fn();
                else
                    onRefused(code);
                // An answer of a session that ended while the body ran is
                // nobody's: what it found must not reach the next user, nor
                // an entry name that user.
                if (code != SVC_ERR_USER_OFFLINE && CallSessionEndedMeanwhile(session, szOp)) {
                    OpLog::Skip();
                    code = SVC_ERR_USER_OFFLINE;
                }
            }
        } catch (const std::exception& e) {
            Log(4, __FILE__, __LINE__, QStringLiteral("Unexpected failure in [%1]: %2").arg(QLatin1String(szOp), QString::fromUtf8(e.what())));
            code = SVC_ERR_SYSTEM_FAILED;
        } catch (...) {
            Log(4, __FILE__, __LINE__, QStringLiteral("Unexpected failure in [%1]").arg(QLatin1String(szOp)));
            code = SVC_ERR_SYSTEM_FAILED;
        }
        code = Space::Code(code);
    }
    OpLog::End(logRow, code);
    if (ControlEnabled()) {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
        RecordCall(szOp, code, us);
    }
    return code;
}

template <class F>
int RunKeyed(const char* szOp, long long nKey, F&& fn)
{
    return RunReporting(szOp, nKey, std::forward<F>(fn), [](int) {});
}

template <class F>
int Run(const char* szOp, F&& fn)
{
    return RunReporting(szOp, kAnyKey, std::forward<F>(fn), [](int) {});
}

} // namespace Svc
