#pragma once
// One tile of the behaviour page's picture grid: the event's snapshot with
// channel, alarm type and time below it, framed normal, hovered or selected
// in the skin's style; it follows theme switches.

#include "SvcTypes.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtWidgets/QWidget>

class CBehaviorBean;

class QFrame;
class QLabel;

class BehaviorShowPicture : public QWidget
{
    Q_OBJECT
public:
    explicit BehaviorShowPicture(QWidget* parent);
    ~BehaviorShowPicture() override;

    void SetBehaviorInfo(const CBehaviorBean& oInfo);
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    void SetPicToolTip(const QString& strTip);

signals:

private slots:
    void OnReportEvent(const SvcEvent& ev);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFrame* m_pFrame = nullptr;
    QLabel* m_pPic = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pAlarm = nullptr;
    QLabel* m_pTime = nullptr;
    bool m_bSelected = false;
};
