#pragma once
// Title bar of the frameless dialogs: title text, maximise / restore and
// close buttons; dragging it moves its window.

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

class DialogTitle : public QWidget
{
    Q_OBJECT
public:
    explicit DialogTitle(QWidget* parent);

    // Names the window too, as TitleBar::NameWindow says.
    void SetTitle(const QString& strTitle);
    QString Title() const;
    QPushButton* GetMaxRestoreBtn() const { return m_pMaxBtn; }
    void SetMaxBtnVisible(bool bVisible);
    void SetCloseBtnHidden(bool bHidden);
    // Records the owner's state: a maximised window is not dragged.
    void SetMaximized(bool bMaximized);
    bool IsMaximized() const { return m_bMaximized; }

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
    // The right part of the bar holds the two buttons and neither drags nor
    // maximises.
    bool InDragArea(int nX) const;

    bool m_bMaximized = false;
    bool m_bPressed = false;
    QPoint m_lastPos;
    QLabel* m_pLabel = nullptr;
    QPushButton* m_pMaxBtn = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
};
