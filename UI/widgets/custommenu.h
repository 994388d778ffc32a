#pragma once
// Themed pop-up menus: CustomMenu has no window-system shadow, so the style
// sheet alone draws it; CustomAction is a menu entry whose widget draws a
// check mark from the style table that follows the action's checked state
// and the skin.

#include "Observer.h"
#include "core/service_events.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

class CEventBean;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class CustomMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CustomMenu(QWidget* parent);
};

class CustomActionWidget : public QWidget
{
    Q_OBJECT
public:
    CustomActionWidget(const QString& strText, QWidget* parent);
    ~CustomActionWidget() override;

signals:

private slots:
    void slotSelectedStateChanged(bool bChecked);
    void OnReportEvent(const SvcEvent& ev);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetState(const QString& strState);
    void LoadMarks();

    struct Form
    {
        QVBoxLayout* verticalLayout_4 = nullptr;
        QFrame* borderframe = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        QLabel* checkLbl = nullptr;
        QLabel* textLbl = nullptr;
    };
    Form* ui = nullptr;
    QPixmap m_pixHover;
    QPixmap m_pixNormal;
    bool m_bSelected = false;
};

class CustomAction : public QWidgetAction
{
    Q_OBJECT
public:
    CustomAction(const QString& strText, QObject* parent);

private:
    CustomActionWidget* m_pWidget = nullptr;
};
