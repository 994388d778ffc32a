#pragma once
// The main window. Created once by the login dialog after the first login
// and kept for the rest of the process.

#include "framework/waitingdlg.h"

class FramePop;
class FrameStatue;

class Frame : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;

    // true: show maximised for the session; false: hide and leave the session.
    void ShowFrame(bool bShow);

    FramePop* PopPanel() const { return m_pFramePop; }
    FrameStatue* StatusBar() const { return m_pStatus; }

public slots:
    // The status bar opened a window: an open alarm page closes, an open
    // message page gives way to the alarm page.
    void OnHideFramePop();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FramePop* m_pFramePop = nullptr;
    FrameStatue* m_pStatus = nullptr;
};
