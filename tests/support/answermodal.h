#pragma once
// Answers a modal dialog a test is about to open: runs fn on the dialog of
// type T once it is the active modal widget. A dialog that does not come
// within nTimeoutMs fails the test that asked, by name, and is not answered
// later: no answer is left to close a dialog of another test. The one way
// tests answer dialogs; a walk whose steps may open none uses AnswerInStep.

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

namespace ModalAnswers {

// The answers armed by the step of a walk under way (see AnswerInStep).
inline QList<QPointer<QTimer>>& StepTimers()
{
    static QList<QPointer<QTimer>> s;
    return s;
}

// Polls for the active modal dialog of type T and runs fn on it. Without a
// step, a dialog that does not come within nTimeoutMs fails the test that
// asked, by name.
template <class T>
QTimer* Arm(std::function<void(T*)> fn, int nTimeoutMs, bool bInStep)
{
    // Owned by the application: a dialog that never comes leaves no timer behind.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    const QByteArray asker = QTest::currentTestFunction() ? QByteArray(QTest::currentTestFunction()) : QByteArray();
    const QByteArray type = T::staticMetaObject.className();
    QObject::connect(timer, &QTimer::timeout, [timer, fn, since, asker, type, nTimeoutMs, bInStep]() {
        if (T* dlg = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(dlg);
            return;
        }
        if (bInStep || since->elapsed() < nTimeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        const QByteArray text = "the " + type + " that " + asker + " waited to answer did not open within " + QByteArray::number(nTimeoutMs) + " ms";
        const char* now = QTest::currentTestFunction();
        if (now && asker == now)
            QTest::qFail(text.constData(), __FILE__, __LINE__);
        else
            qFatal("%s", text.constData()); // its test has ended: stop the run rather than blame another
    });
    timer->start();
    return timer;
}

} // namespace ModalAnswers

// Answers the dialog of type T the test is about to open.
template <class T>
void AnswerModal(std::function<void(T*)> fn, int nTimeoutMs = 30000)
{
    ModalAnswers::Arm<T>(std::move(fn), nTimeoutMs, false);
}

// A walk over every page as every user (the smoke test) clicks what opens a
// dialog for one user and nothing for another: AnswerInStep answers a T
// opened before the step ends, and EndStep takes back what the step armed
// and did not use. The step, not a time, bounds the wait.
template <class T>
void AnswerInStep(std::function<void(T*)> fn)
{
    ModalAnswers::StepTimers().append(ModalAnswers::Arm<T>(std::move(fn), 0, true));
}

inline void EndStep()
{
    for (const QPointer<QTimer>& timer : ModalAnswers::StepTimers())
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    ModalAnswers::StepTimers().clear();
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
