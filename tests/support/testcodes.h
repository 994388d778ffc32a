#pragma once
// Service codes in tests. A test that sets up state checks each code it
// depends on, and says so when it does not depend on one:
//
//   SVC_VERIFY(svc->UserAddElement(user));          // set-up: must succeed
//   CodeNotChecked(svc->DetachServiceEvent(&o, g)); // teardown: any answer
//
// SVC_VERIFY prints the code's number with the call, so a failing set-up
// says which call refused and how.

#include <QtTest/QtTest>

#define SVC_VERIFY(call)                                                                                       \
    do {                                                                                                       \
        const int svcVerifyCode_ = (call);                                                                     \
        QVERIFY2(svcVerifyCode_ == 0,                                                                          \
                 qPrintable(QStringLiteral("%1 answered %2").arg(QStringLiteral(#call)).arg(svcVerifyCode_))); \
    } while (false)

// The same check in a helper that answers a value, where SVC_VERIFY's return
// cannot go: a failed call fails the running test and the helper goes on to
// answer what it has (usually nothing found). Answers whether it succeeded.
//
//   long long OrgId(const char* szName)
//   {
//       std::list<COrgBean> orgs;
//       SVC_EXPECT(svc->OrgGetOrgList(0, orgs));
//       ...
#define SVC_EXPECT(call) SvcExpectSucceeded((call), #call, __FILE__, __LINE__)

inline bool SvcExpectSucceeded(int nCode, const char* szCall, const char* szFile, int nLine)
{
    if (nCode == 0)
        return true;
    QTest::qFail(qPrintable(QStringLiteral("%1 answered %2").arg(QLatin1String(szCall)).arg(nCode)), szFile, nLine);
    return false;
}

// A code the test does not depend on: the call is part of the scene, not
// what the test checks.
inline void CodeNotChecked(int /*nCode*/) {}
