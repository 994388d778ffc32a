#pragma once
// A window on another monitor holding module pages dragged out of a tab bar.
// The pages stay the main window's; the window only hosts them and hands
// them back when it closes. The main window creates and deletes these
// windows (delete_aux_screen asks it to).

#include "core/app_types.h"
#include "framework/waitingdlg.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>

class AuxiliaryTitleForm;
class FrameCentral;
class PageForm;
class QScreen;
class QVBoxLayout;
class WindowKeys;

class AuxiliaryMonitorForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    // pPages: the main window's table of 26 pages; pMainWindow receives the
    // pages this window gives back.
    AuxiliaryMonitorForm(PageForm** pPages, QWidget* parent = nullptr, QWidget* pMainWindow = nullptr);

    void OpenTab(TAB_PAGE_E id);
    bool ShowOpenTab(TAB_PAGE_E id, bool bAppend, bool bFromMenu);
    void CloseTab(TAB_PAGE_E id);
    QList<TAB_PAGE_E> GetTabList() const;
    TAB_PAGE_E GetCurrentPage() const;
    bool IsMaxState() const { return m_bMax; }
    AuxiliaryTitleForm* TitleBar() const { return m_pTitle; }
    WindowKeys* Keys() const { return m_pKeys; }
    // Maximises the window on that screen once the window manager has
    // mapped it where it was moved: a window maximised before that is
    // maximised where the window manager would have put it, on the first
    // monitor. The window is to be moved and shown first.
    void MaximiseWhenPlaced(QScreen* pScreen);
    // Shows the window where it was moved, on that screen, and puts it
    // back there once the window manager has mapped it: some managers
    // place a new window on the first monitor, whatever its own wish.
    void ShowWhereMoved(QScreen* pScreen);

signals:
    void delete_aux_screen(WId wid);
    void dragTab_out(TAB_PAGE_E id);

public slots:
    void showMax(bool bMax);
    void close_slot();
    void OnVideoFullScreen(bool bFull);
    void OnAuxShutdown();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab in the order of the window's regions (WindowKeys).
    bool focusNextPrevChild(bool bNext) override;

private:
    void MaximiseOn(QScreen* pScreen);
    void MaximisePending();
    void PutBack();
    QRect MaxArea() const;

    QVBoxLayout* m_pVerticalLayout = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    bool m_bMax = false;
    AuxiliaryTitleForm* m_pTitle = nullptr;
    FrameCentral* m_pBody = nullptr;
    QPoint m_normalPos;
    QRect m_normalRect;
    QPointer<QScreen> m_pMaxScreen;     // the screen the window is maximised on
    QPointer<QScreen> m_pPendingScreen; // waiting for the window manager to map the window
    QPointer<QScreen> m_pKeepScreen;    // shortly after the show: put back at m_keepRect there
    QRect m_keepRect;
    int m_nPutBacks = 0;
    WindowKeys* m_pKeys = nullptr;
};
