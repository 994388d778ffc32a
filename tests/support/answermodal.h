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

// Chooses a file in Qt's own file dialog. selectFile() leaves the name box
// alone once it has the focus (whether it has depends on when the window got
// activated), and accept() would then save the dialog's first name in the new
// folder: the folder and the name are set apart here.
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

inline void ChooseFile(QFileDialog* dialog, const QString& strPath)
{
    const QFileInfo info(strPath);
    dialog->setDirectory(info.absolutePath());
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(info.fileName());
    else
        dialog->selectFile(strPath);
    QMetaObject::invokeMethod(dialog, "accept"); // protected in QFileDialog
}
