#pragma once
// The title bar of the main window: logo, module tab bar, the row of window
// and session buttons with their menus, and the light / dark theme switch.
// The window has no system frame, so the bar also moves and maximises it.

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QWidget>

#include <string>

class CCustomTabWidget;
class MenuWdt;
class QAction;
class QActionGroup;
class QButtonGroup;
class QFrame;
class QMenu;
class QPushButton;
class QVBoxLayout;

// Draws menu entry icons at 24 x 24.
class QTMyIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    QTMyIconStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int m_nIconSize = 24;
};

class FrameTitle : public QWidget
{
    Q_OBJECT
public:
    explicit FrameTitle(QWidget* parent = nullptr);
    ~FrameTitle() override;

    // Rebuilds the switch-user and help menus for the login in force.
    void InitMenus();
    void SetMaxState(bool bMax);
    // 0 light, 1 dark; nothing when that theme is in force already.
    void SwitchTheme(int nTheme);

    CCustomTabWidget* GetTabWidget() const { return m_pTabWidget; }
    QButtonGroup* GetMenuButtonGroup() const;
    MenuWdt* GetMenuWdt() const { return m_pMenuWdt; }
    QPushButton* Button(const char* szObjectName) const;
    QMenu* HelpMenu() const;
    QMenu* SwitchUserMenu() const;
    QActionGroup* ThemeGroup() const { return m_pThemeGroup; }
    bool IsMaximized() const { return m_bMaximized; }

signals:
    void showMax(bool bMax);
    void showMin();
    void homeBtn_clicked(int nBtn);
    void switch_user();
    void lock_user();
    void exit_signal();
    void switch_device();
    void sigShowConfigGuide();
    void sigFrameTitleGotoLive();

public slots:
    void userManual_slots();
    void custService_slots();
    void aboutDlg_slots();
    void licenceDlg_slots();
    void on_lockBtn_clicked();
    void OnSwitchUserSlot();
    void OnSwitchDeviceAction();
    void OnSetMaxMized(bool bMax);
    void OnReportEvent(const SvcEvent& ev);
    void slotMenu();
    void slotWhiteStyle();
    void slotBlackStyle();
    void slotPolishStyle();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildForm();
    void BuildThemeMenu();
    void ApplyPictures();
    // Opens a PDF of the program folder, or says why it could not.
    void ShowDocument(const QString& strFile, const QString& strFailure);

    CCustomTabWidget* m_pTabWidget = nullptr;
    MenuWdt* m_pMenuWdt = nullptr;
    QPoint m_pressPos;
    bool m_bPressed = false;
    bool m_bMaximized = false;
    std::string m_strLanguage;

    QAction* m_pSwitchUserAct = nullptr;
    QAction* m_pSwitchDevAct = nullptr;
    QAction* m_pConfigWizardAct = nullptr;
    QAction* m_pUserManualAct = nullptr;
    QAction* m_pAboutAct = nullptr;
    QAction* m_pLicenceAct = nullptr;
    QAction* m_pDarkAct = nullptr;
    QAction* m_pLightAct = nullptr;
    QActionGroup* m_pThemeGroup = nullptr;
    QTMyIconStyle* m_pIconStyle = nullptr;

    QFrame* m_pTitleFrame = nullptr;
    QVBoxLayout* m_pColumn = nullptr;
    QPushButton* m_pLogo = nullptr;
    QPushButton* m_pMenuBtn = nullptr;
    QPushButton* m_pStyleBtn = nullptr;
    QPushButton* m_pChangeBtn = nullptr;
    QPushButton* m_pLockBtn = nullptr;
    QPushButton* m_pSosBtn = nullptr;
    QPushButton* m_pServiceBtn = nullptr;
    QPushButton* m_pMinBtn = nullptr;
    QPushButton* m_pMaxBtn = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
};
