#pragma once
// Answers a modal dialog a test is about to open: runs fn on the dialog of
// type T once it is the active modal widget (gives up after 5 s).

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <functional>

template <class T>
void AnswerModal(std::function<void(T*)> fn)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto* tries = new int(0);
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
