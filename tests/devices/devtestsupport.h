#pragma once

// Helpers shared by the device tests (one batch of the unity build).

#include "answermodal.h"
#include "CommonUtil.h"
#include "ServiceManager.h"

#include <QtCore/QStringList>

namespace DevTest {

inline CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

inline QString Ini()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

// Whether a pop-up showed the text; the pop-up elides a long text at its
// right end.
inline bool PopShown(const QStringList& listShown, const QString& strText)
{
    for (const QString& shown : listShown)
        if (shown == strText || (shown.endsWith(QChar(0x2026)) && strText.startsWith(shown.chopped(1))))
            return true;
    return false;
}

} // namespace DevTest
