#pragma once
// One record picture in the detail panels, or a themed placeholder when the
// record has none; full screen through a hover button or a double click.

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

class CustomBtn;
class QGraphicsScene;
class QPushButton;

// A label that reports double clicks while allowed to.
class EnlargeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit EnlargeLabel(QWidget* parent);

    bool m_bDoubleClick = true;

signals:
    void double_clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The graphics view of the full-screen picture; owns its scene.
class PicView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PicView(QWidget* parent);
    ~PicView() override;

private:
    QGraphicsScene* m_pScene = nullptr;
};

// The full-screen window: the picture on black, fitted to the screen height.
class PictureFullScreen : public QWidget
{
    Q_OBJECT
public:
    PictureFullScreen(bool bKeepRatio, QWidget* parent);

    void SetPixmap(const QPixmap& pixmap);
    // Shows the window full screen on the monitor of the widget it is
    // opened from; Escape, its close button and a close through the window
    // manager hide it again.
    void ShowFullScreenOver(const QWidget* pFrom);

    PicView* View() const { return m_pView; }
    CustomBtn* CloseButton() const { return m_pCloseBtn; }
    // The picture as last placed in the scene.
    QSize ShownSize() const { return m_szShown; }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place();
    void Close();

    PicView* m_pView = nullptr;
    CustomBtn* m_pCloseBtn = nullptr;
    QPixmap m_pixKept;
    bool m_bKeepRatio = true;
    QSize m_szShown;
};

class PictureEnlarge : public QWidget
{
    Q_OBJECT
public:
    explicit PictureEnlarge(QWidget* parent);
    ~PictureEnlarge() override;

    void SetPixmap(const QPixmap& pixmap);
    void SetPixmaps(const QPixmap& shown, const QPixmap& full);
    void SetPixMapFixedWidth(const QPixmap& pixmap, int nWidth);
    // 0 or 1: the skin's placeholder; also turns full screen off.
    void SetDefaultPicture(int nType);
    void SetBackgroundColor(const QColor& color);
    void ClearPicture();
    void SetBtnToolTip(const QString& strTip);

    // Whether the hover button and the double click offer full screen.
    bool m_bFullScreen = true;

    EnlargeLabel* Label() const { return m_pLabel; }
    QPushButton* FullScreenButton() const { return m_pBtnFull; }
    // Made when first asked for: record tables hold dozens of pictures a page.
    PictureFullScreen* FullScreenWindow();
    const QPixmap& KeptPicture() const { return m_pixKept; }
    bool IsPlaceholderShown() const { return m_bPlaceholder; }

signals:

private slots:
    void OnFullScreen();
    void OnReportEvent(const SvcEvent& ev);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void KeepPicture(const QPixmap& pixmap);
    QPixmap Placeholder(int nType) const;
    void LoadButtonIcon();

    EnlargeLabel* m_pLabel = nullptr;
    QPushButton* m_pBtnFull = nullptr;
    QPixmap m_pixKept;
    PictureFullScreen* m_pFull = nullptr;
    bool m_bPlaceholder = false;
    int m_nPlaceholderType = 0;
};
