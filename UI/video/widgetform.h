#pragma once
// Floating preview window: a frameless window with a WidgetTitle on top of
// a one-window video dialog. The creator keeps its open windows by id and
// forgets one when it reports wdtClosedSelf.

#include <QtWidgets/QWidget>

class VideoPlayDlg;
class WidgetTitle;

class WidgetForm : public QWidget
{
    Q_OBJECT
public:
    // bFlag is handed to the video dialog unchanged. The window flags are
    // given here, never set later: the video window takes its native handle
    // while it is built, and Qt makes a top-level window anew when its flags
    // change, leaving the native children inside it with handles that are
    // gone (every frame drawn into them is an X error).
    WidgetForm(bool bFlag, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::FramelessWindowHint);
    ~WidgetForm() override;

    VideoPlayDlg* GetVideoPlayDlg() const { return m_pVideoDlg; }
    WidgetTitle* GetTitleBar() const { return m_pTitle; }
    void SetTitle(const QString& strTitle);
    QString GetTitle() const;
    Q_INVOKABLE void StopPlay();
    bool IsMaximized() const { return m_bMax; }

    // What the window shows (for example the channel id), set by the creator.
    qint64 id = -1;

signals:
    void wdtClosedSelf(WidgetForm* pForm);
    void closePlayView();
    void wdtClosed();

public slots:
    void maxWdtSlot();
    void closeWdtSlot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WidgetTitle* m_pTitle = nullptr;
    VideoPlayDlg* m_pVideoDlg = nullptr;
    bool m_bMax = false;
};
