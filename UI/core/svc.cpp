#include "core/svc.h"

#include "core/notice.h"
#include "core/session_tag.h"
#include "core/syslog.h"
#include "core/txterrcode.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

void ShowSvcError(int nCode)
{
    // The answer of a call whose session has ended meanwhile: the re-login
    // says why, and the user who comes next has nothing to hear of it.
    if (nCode == SVC_ERR_USER_OFFLINE && SessionTag::Current() == 0) {
        SYS_LOG_AT(LOG_LEVEL_INFO, "UI/svc", __LINE__, QStringLiteral("Answer of an ended session not shown"));
        return;
    }
    ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(nCode));
}

bool ShowSvcFailure(int nCode)
{
    if (nCode == SVC_OK)
        return false;
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // Shown later, on the GUI thread: the answer of a session that has
        // ended by then, or had ended when the call was answered, reaches
        // nobody (the next user may be logged in when it arrives).
        const SessionTag tag;
        if (nCode == SVC_ERR_USER_OFFLINE && tag.Id() == 0) {
            SvcCodeNotShown(nCode, SvcWhy::Unasked);
            return true;
        }
        QMetaObject::invokeMethod(
            app,
            [nCode, tag] {
                if (tag.Live())
                    ShowSvcError(nCode);
                else
                    SvcCodeNotShown(nCode, SvcWhy::Unasked);
            },
            Qt::QueuedConnection);
    } else {
        ShowSvcError(nCode);
    }
    return true;
}

namespace {

const char* WhyText(SvcWhy eWhy)
{
    switch (eWhy) {
    case SvcWhy::Teardown: return "teardown";
    case SvcWhy::Cleanup: return "clean-up";
    case SvcWhy::Replaced: return "replaced";
    case SvcWhy::Event: return "event tells";
    case SvcWhy::Noted: return "noted";
    case SvcWhy::Unasked: return "unasked";
    }
    return "?";
}

} // namespace

void SvcCodeNotShown(int nCode, SvcWhy eWhy, const char* szFile, int nLine)
{
    if (nCode == SVC_OK)
        return;
    // A poll that keeps failing would fill the log; the next one replaces it.
    const int level = eWhy == SvcWhy::Replaced ? LOG_LEVEL_TRACE : LOG_LEVEL_FAILED;
    ClientLog(level, szFile, nLine, QStringLiteral("Code not shown [%1] (%2)").arg(nCode).arg(QLatin1String(WhyText(eWhy))));
}

bool SvcFailed(int nCode, SvcFor eFor, const char* szFile, int nLine)
{
    if (nCode == SVC_OK)
        return false;
    if (eFor == SvcFor::User)
        ShowSvcError(nCode);
    else
        SvcCodeNotShown(nCode, SvcWhy::Unasked, szFile, nLine);
    return true;
}
