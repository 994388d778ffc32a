#pragma once

// Helpers shared by the device tests (one batch of the unity build).

#include "CommonUtil.h"
#include "ServiceManager.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <functional>

namespace DevTest {

inline CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

inline QString Ini()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

// Runs fn on the modal dialog of type T once it is open (gives up after 5 s).
template <class T>
void AnswerModal(std::function<void(T*)> fn)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    int* tries = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, fn] {
        if (T* dlg = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            delete tries;
            fn(dlg);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            delete tries;
        }
    });
    timer->start();
}

} // namespace DevTest
