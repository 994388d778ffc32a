#include "audioform.h"

#include "broadcast_form.h"
#include "intercom_form.h"

#include "core/svc.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"

#include "Beans.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {
const int kPermTwoWayAudio = USER_PERM_TWO_WAY_AUDIO;
} // namespace

AudioForm::AudioForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AudioForm"));
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    // The skin paints the strip beside the tab.
    tabWidget->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(tabWidget);

    // A form a turn; the tab's page is made where its tab keeps it.
    PageParts::Later([this] { m_pIntercom = PageParts::Hidden(new IntercomForm(PageTabs::TabParent(tabWidget))); });
    PageParts::Later([this] { m_pBroadcast = PageParts::Hidden(new BroadcastForm(tabWidget)); });
    ServiceEvents::ConnectVoice(this, &AudioForm::OnVoiceStatus);
}

AudioForm::~AudioForm()
{
    delete m_pBroadcast;
    delete m_pIntercom;
}

void AudioForm::OnVoiceStatus(const CVoiceStateInfo& oState)
{
    // The page may still be in the making.
    CVoiceStateInfo state = oState;
    if (m_pIntercom)
        m_pIntercom->SetVoiceState(&state);
    if (m_pBroadcast)
        m_pBroadcast->SetVoiceState(oState);
}

void AudioForm::InitPage()
{
    m_pIntercom->InitForm();
    m_pBroadcast->InitForm();
    // Rebuilt from scratch: repeated logins never add a second tab.
    while (tabWidget->count() > 0)
        tabWidget->removeTab(0);
    CServiceManager* svc = Svc();
    if (svc && svc->SessionQueryUserPermission(kPermTwoWayAudio) != 0) {
        m_pIntercom->show();
        tabWidget->addTab(m_pIntercom, tr("Two-way Audio"));
    } else {
        m_pIntercom->hide();
    }
    m_pBroadcast->hide();
    tabWidget->setCurrentIndex(0);
}

void AudioForm::OnPageClose()
{
    m_pIntercom->CloseForm();
    m_pBroadcast->OnCtrlBroadcast(false);
}
