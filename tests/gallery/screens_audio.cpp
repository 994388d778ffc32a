// Gallery screens of the audio page: the two-way audio tab during a talk
// with the audio camera (its video beside the status line), and the
// broadcast form, which the page keeps hidden, with a running broadcast.

#include "gallery.h"

#include "intercom/audioform.h"
#include "intercom/broadcast_form.h"
#include "intercom/intercom_form.h"
#include "intercom/intercompanel.h"
#include "framework/customtablewdt.h"

#include "testenv.h"

#include "ServiceManager.h"
#include "SimControl.h"

namespace {

CHN_ID GalleryAudio(const char* szDevice, int nIndex)
{
    return TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 5, nIndex);
}

} // namespace

GALLERY_SCREEN(audio_page)
{
    auto* page = new AudioForm(nullptr);
    page->resize(1500, 760);
    page->InitPage();
    page->show();
    IntercomPanel* tree = page->Intercom()->Tree();
    Gallery::SettleUntil([tree] { return !tree->IsRefreshPending() && tree->GetModel()->rowCount() > 0; });
    const CHN_ID chn = GalleryAudio("Service Desk Audio Camera", 1);
    GALLERY_SVC(CServiceManager::GetInstance()->AvStartIntercom(static_cast<long long>(chn)));
    SimControl::WaitIdle(5000);
    Gallery::SettleUntil([page, chn] { return page->Intercom()->CurrentVoiceState().lTalkChnId == chn; });
    // The marked channel shows once the tree has followed the talk.
    Gallery::SettleUntil([tree, chn] { return tree->TalkChannel() == chn && !tree->IsRefreshPending(); });
    Gallery::Settle(800);
    tree->GetModel()->ExpandAll();
    Gallery::Settle();
    return GalleryShot(page, [page] {
        GALLERY_SVC(CServiceManager::GetInstance()->AvStopIntercom());
        delete page;
    });
}

GALLERY_SCREEN(audio_broadcast)
{
    auto* page = new AudioForm(nullptr);
    page->InitPage();
    BroadcastForm* form = page->Broadcast();
    form->setParent(nullptr);
    form->resize(1300, 700);
    form->show();
    Gallery::SettleUntil([form] { return !form->Tree()->IsRefreshPending() && form->Tree()->GetModel()->rowCount() > 0; });
    std::list<long long> ids{GalleryAudio("NVR Building B", 1), GalleryAudio("NVR Building B", 2),
                             GalleryAudio("Service Desk Audio Camera", 1), GalleryAudio("NVR Building A", 1),
                             GalleryAudio("NVR Building A", 2)};
    GALLERY_SVC(CServiceManager::GetInstance()->AvStartBroadcast(ids));
    SimControl::WaitIdle(5000);
    // The table fills with the started broadcast, and once more with the
    // status the form asks for on the service's event: shot after both, so
    // that a live skin switch is not checked against a table filled again.
    Gallery::SettleUntil([form] { return form->Table()->rowCount() == 5 && !form->IsRefreshPending(); });
    SimControl::WaitIdle(5000);
    Gallery::Settle();
    // The page owns the form: deleting the page deletes it.
    return GalleryShot(form, [page] {
        GALLERY_SVC(CServiceManager::GetInstance()->AvStopBroadcast());
        delete page;
    });
}
