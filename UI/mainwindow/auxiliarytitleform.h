#pragma once
// Title bar of an auxiliary monitor window: its own tab bar, a maximise /
// restore button and a close button. The window has no system frame, so the
// bar also moves it, maximises it on a double click and brings a maximised
// window back to its normal size when it is dragged.

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

class CCustomTabWidget;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

class AuxiliaryTitleForm : public QWidget
{
    Q_OBJECT
public:
    explicit AuxiliaryTitleForm(QWidget* parent = nullptr);
    ~AuxiliaryTitleForm() override;

    void SetMaximized(bool bMax);
    QPushButton* GetMaxButton() const { return m_pMaxBtn; }
    CCustomTabWidget* GetTabWidget() const { return m_pTabWidget; }

signals:
    void showMax(bool bMax);
    void closeWnd();

public slots:
    void OnReportEvent(const SvcEvent& ev);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CCustomTabWidget* m_pTabWidget = nullptr;
    QFrame* m_pFrame = nullptr;
    QHBoxLayout* m_pHorizontalLayout = nullptr;
    QLabel* m_pLabel = nullptr;
    QPushButton* m_pMaxBtn = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
    QPoint m_pressPos;
    bool m_bPressed = false;
    bool m_bMax = false;
};
