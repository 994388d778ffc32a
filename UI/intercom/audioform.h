#pragma once
// The Audio page: one tab, "Two-way Audio", for users holding the two-way
// audio permission. The page also owns the broadcast form, which it builds,
// initialises at every login, hands every voice state and stops when the
// page closes, but does not show. The page observes the service's voice
// state and hands each copy to the tab, then to the broadcast form.

#include "framework/pageform.h"

#include "Observer.h"
#include "core/service_events.h"

class BroadcastForm;
class CVoiceStateInfo;
class IntercomForm;
class QTabWidget;

class AudioForm : public PageForm
{
    Q_OBJECT
public:
    explicit AudioForm(QWidget* parent = nullptr);
    ~AudioForm() override;

    void InitPage() override;
    void OnPageClose() override;

    IntercomForm* Intercom() const { return m_pIntercom; }
    BroadcastForm* Broadcast() const { return m_pBroadcast; }
    QTabWidget* Tabs() const { return tabWidget; }

private slots:
    void OnVoiceStatus(const CVoiceStateInfo& oState);

private:
    QTabWidget* tabWidget = nullptr;
    IntercomForm* m_pIntercom = nullptr;
    BroadcastForm* m_pBroadcast = nullptr;
};
