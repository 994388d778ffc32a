#pragma once
// Base of the client's dialogs: a frameless window that paints its own
// 1-pixel frame and background in the theme colour, carries its own title
// bar, is dragged by it, maximised and restored from it, and resized from
// its edges.

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QDialog>

class DialogTitle;

class DialogEx : public QDialog
{
    Q_OBJECT
public:
    explicit DialogEx(QWidget* parent = nullptr);
    ~DialogEx() override;

    void SetTitle(const QString& strTitle);
    // Hides the maximise / restore button, whatever the value.
    void SetMaximizable(bool bMaximizable);
    void SetCloseBtnHidden(bool bHidden);

signals:
    void sigCloseGuideDialog();

public slots:
    void OnMaxWindow();
    // The title bar's close: restores a maximised dialog, then rejects.
    virtual void OnCloseWindow();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Edge or corner under the pointer: 0 top, 1 bottom, 2 left, 3 right,
    // 4 top-left, 5 bottom-left, 6 top-right, 7 bottom-right, 9 none.
    enum
    {
        EDGE_NONE = 9
    };

    bool m_bMaximized = false;
    QRect m_rcNormal;
    bool m_bMaximizable = true;
    int m_nResizeEdge = EDGE_NONE;
    bool m_bLeftDown = false;
    QPoint m_ptLast;
    int m_nBorder = 1;
    DialogTitle* m_pTitle = nullptr;

private:
    void KeepTitleWidth();
    void UpdateEdge(const QPoint& ptGlobal);
    void ResizeFromEdge(const QPoint& ptGlobal);
};
