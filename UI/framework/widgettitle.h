#pragma once
// Title bar for windows that are not DialogEx: title text, maximise /
// restore and close buttons, and a hidden animated alarm picture. Dragging
// it moves its parent widget unless it is locked or the window is maximised.

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

class QFrame;
class QLabel;
class QMovie;
class QPushButton;

namespace TitleBar {
// A title bar at the top of a dialog or of a window of its own names that
// window: the window manager's title and what a screen reader announces are
// what the bar draws. Before the window shows, a title it was given stays
// (a DialogEx's bar takes its window's title when it shows). A bar inside a
// page names nothing.
void NameWindow(QWidget* pBar, const QString& strTitle);
} // namespace TitleBar

class WidgetTitle : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetTitle(QWidget* parent = nullptr);
    ~WidgetTitle() override;

    // Names the window too, as TitleBar::NameWindow says.
    void SetTitle(const QString& strTitle);
    QString GetTitle() const;
    QPushButton* GetMaxRestoreBtn() const { return m_pMaxBtn; }
    void HideMaxRestoreBtn();
    void SetMovable(bool bMovable);
    void SetAlarmVisible(bool bVisible);

signals:
    void maxWdtSig();
    void closeWdtSig();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private slots:
    void on_videoMaxBtn_clicked();
    void on_closeBtn_clicked();

private:
    // The right 70 px hold the buttons: no drag, no double click there.
    bool InDragArea(int nX) const;

    QPoint m_lastPos;
    bool m_bPressed = false;
    QMovie* m_pMovie = nullptr;
    bool m_bMovable = true;
    QLabel* m_pAlarm = nullptr;
    QLabel* m_pLabel = nullptr;
    QPushButton* m_pMaxBtn = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
};
