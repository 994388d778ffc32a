#pragma once
// The main window. Created once by the login dialog after the first login
// and kept for the rest of the process.

#include <QtWidgets/QWidget>

class Frame : public QWidget
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;

    // true: show maximised for the session; false: hide and leave the session.
    void ShowFrame(bool bShow);

protected:
    void closeEvent(QCloseEvent* event) override;
};
