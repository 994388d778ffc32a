#pragma once
// The page area of the main window and of every auxiliary window: a stack
// into which the tab bar puts the module pages.

#include <QtWidgets/QWidget>

class QStackedLayout;

class FrameCentral : public QWidget
{
    Q_OBJECT
public:
    explicit FrameCentral(QWidget* parent = nullptr);

    QStackedLayout* GetPageLayout() const { return m_pPageLayout; }

signals:
    void exit_signal();

private:
    QStackedLayout* m_pPageLayout = nullptr;
};
