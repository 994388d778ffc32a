#pragma once
// Answers a modal dialog a test is about to open: runs fn on the dialog of
// type T once it is the active modal widget (gives up after 5 s).

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <functional>

template <class T>
void AnswerModal(std::function<void(T*)> fn)
{
    // Owned by the application: a dialog that never comes leaves no timer behind.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, tries = 0]() mutable {
        if (T* dlg = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(dlg);
        } else if (++tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}
