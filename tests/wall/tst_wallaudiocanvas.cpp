// Audio outputs of a controller wall on its canvas: choosing the wall's
// channel re-routes or removes every pane's audio in the background, going on
// past a refused pane and reporting each; a channel of another wall taken only
// after asking; the window bar and its volume pop-up following the pane.
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "answermodal.h"

#include "framework/mymessagbox.h"
#include "widgets/videoctrlpanelbtn.h"
#include "wall/operate/wall_operateform.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/config/wallaudioinfo.h"
#include "wall/operate/wallaudiovolume.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/operate/wallctrlwindow.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/sliderdisplay.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace WallAudioCanvasTests {

using WallTest::LoadCanvas;
using WallTest::PopCapture;
using WallTest::WaitFor;

// Device id of the controller. It is also the low 32 bits of the ids of the controller's outputs,
// as in the bind of the second wall below.
const long long kController = 12;
const WALL_ID kControlRoom = TestEnv::SiteWall(2); // controller wall, output 9 unbound

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Copied into a vector so that the cases can pick channels by index: chn[0] is their channel A and
// chn[1] their channel B. Cases that use chn[1] need a site with at least two audio outputs.
std::vector<CHN_ID> AudioChannels(WALL_ID wall = kControlRoom)
{
    std::list<long long> list;
    if (const int rc = svc()->VideoWallGetAudioOutChnlList(wall, list); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetAudioOutChnlList answered %1").arg(rc)), __FILE__, __LINE__);
    return std::vector<CHN_ID>(list.begin(), list.end());
}

// Pane -> channel of the wall's settings (window ignored: one window used).
std::map<int, CAudioOutInfo> Settings(WALL_ID wall)
{
    std::map<WALL_ID, std::list<CVideoWallAudioOut>> map;
    if (const int rc = svc()->VideoWallGetAudioOutInfoList(map); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetAudioOutInfoList answered %1").arg(rc)), __FILE__, __LINE__);
    std::map<int, CAudioOutInfo> out;
    // Indexing adds an empty list for a wall without settings, so such a wall gives an empty
    // result and does not throw. The checks that a wall has no audio left rely on this.
    for (const CVideoWallAudioOut& a : map[wall])
        out[a.nPaneNo] = a.oAudioOut;
    return out;
}

// The first window with layout 3, whose panes 0 to 3 the cases address by index. Gives null when
// the canvas has no such window.
WallScreen* FourPaneWindow(WallScene* canvas)
{
    for (WallScreen* s : canvas->GetScreens())
        if (s->GetWndRecord().nLayout == 3)
            return s;
    return nullptr;
}

// Builds both the settings to send and the values expected back, so a comparison covers channel,
// volume and mute flag together.
CAudioOutInfo Audio(CHN_ID chn, int volume, int mute = 0)
{
    CAudioOutInfo a;
    a.lAudioOutChnId = chn;
    a.nVolume = volume;
    a.nMute = mute;
    return a;
}

// Answers the next "Audio Management" dialog with the entry of that channel
// (0: "No output").
void ChooseInDialog(CHN_ID chn)
{
    // Must be set up before OnAudioManage opens the dialog. The channel is captured by value
    // because the answer runs after this function has returned.
    AnswerModal<WallAudioInfo>([chn](WallAudioInfo* dlg) {
        CustomBaseComboBox* box = dlg->ComboBox();
        // Entry 0 is "No output". For the others the channel is looked up in the entry's data,
        // which is why it is wrapped as the same integer type; findData gives -1 for a channel
        // that is not listed.
        box->setCurrentIndex(chn == 0 ? 0 : box->findData(QVariant::fromValue<qlonglong>(chn)));
        dlg->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
}

// Each case gets a freshly started service and its own login. The usual pattern is to set audio
// directly at the service, let the canvas catch up, act through the user interface, and then
// compare the service's settings with what the canvas shows.
class TestWallAudioCanvas : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Faults go first, so that one left armed cannot hit the service start or the login.
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops.reset(new PopCapture);
    }
    // Runs after a failed case as well, so nothing a case armed or installed reaches the next one.
    void cleanup()
    {
        SimControl::ClearFaults();
        // A responder may hold a reference to a local variable of the finished case and must not
        // be called any more.
        MyMessagBox::SetTestResponder(nullptr);
        m_canvas.reset();
        m_pops.reset();
    }

    // Three panes output to channel A; the wall switches to B and the first
    // pane is refused: the other two still move, each pane is reported.
    void batchGoesOnPastARefusedPaneAndReportsEach()
    {
        const std::vector<CHN_ID> chn = AudioChannels();
        QCOMPARE(int(chn.size()), 2);
        WallScene* canvas = LoadCanvas(m_canvas, kControlRoom);
        WallScreen* window = FourPaneWindow(canvas);
        QVERIFY(window);
        const int wnd = window->GetWndRecord().nWndId;
        // Volumes become 20, 21 and 23, and only pane 1 is muted, so a mix-up between panes would
        // show. Pane 2 is left without audio to see that the batch does not switch it on.
        for (int pane : {0, 1, 3}) {
            CAudioOutInfo a = Audio(chn[0], 20 + pane, pane == 1 ? 1 : 0);
            QCOMPARE(svc()->VideoWallSetSubWndAudioOut(kControlRoom, wnd, pane, a), int(SVC_OK));
        }
        // The settings were made at the service after the canvas was loaded, so the canvas has to
        // read them before it can be checked or used.
        canvas->RefreshAudioOutState();
        QCOMPARE(canvas->GetAudioChnInUse(), chn[0]);
        QVERIFY(window->GetPanes().at(1)->IsAudioOn());
        QVERIFY(!window->GetPanes().at(2)->IsAudioOn());

        // Armed only after the set-up, which uses the same call and would have consumed the fault.
        // It hits the first pane of the batch, pane 0.
        SimControl::FailNext("VideoWallSetSubWndAudioOut", SVC_ERR_DECODING_DEVICE_OFFLINE);
        ChooseInDialog(chn[1]);
        canvas->OnAudioManage();
        // The panes are re-routed in the background, so neither the message nor the settings can
        // be checked before the task has ended. The message counts the three panes with audio, not
        // all four.
        QVERIFY(WaitFor([&] { return !canvas->IsTaskRunning(); }));
        QVERIFY(m_pops->Popped(QStringLiteral("Audio output failed on 1 of 3 panes: Decoding device offline.")));

        // Moved, each keeping its own volume and mute flag; the pane with
        // audio off was never switched on.
        const std::map<int, CAudioOutInfo> after = Settings(kControlRoom);
        // The refused pane keeps its old channel and its volume of 20.
        QCOMPARE(after.at(0), Audio(chn[0], 20));
        QCOMPARE(after.at(1), Audio(chn[1], 21, 1));
        QCOMPARE(after.at(3), Audio(chn[1], 23));
        QVERIFY(!after.count(2));
        // The canvas shows what the wall does: the refused pane says why.
        QVERIFY(window->GetPanes().at(0)->GetLabelText().endsWith(QStringLiteral(":Decoding device offline.")));
        QCOMPARE(window->GetPanes().at(0)->GetWndInfo().oAudioOut.lAudioOutChnId, chn[0]);
        QCOMPARE(window->GetPanes().at(3)->GetWndInfo().oAudioOut.lAudioOutChnId, chn[1]);
        // The wall now counts as using B although pane 0 still sounds on A.
        QCOMPARE(canvas->GetAudioChnInUse(), chn[1]);
    }

    void noOutputSwitchesEveryPaneOff()
    {
        const std::vector<CHN_ID> chn = AudioChannels();
        WallScene* canvas = LoadCanvas(m_canvas, kControlRoom);
        WallScreen* window = FourPaneWindow(canvas);
        for (int pane : {0, 2, 3}) {
            CAudioOutInfo a = Audio(chn[1], 40);
            QCOMPARE(svc()->VideoWallSetSubWndAudioOut(kControlRoom, window->GetWndRecord().nWndId, pane, a), int(SVC_OK));
        }
        canvas->RefreshAudioOutState();
        // The second part of a map entry tells whether the channel is in use.
        QVERIFY(canvas->GetAudioChnMap().at(chn[1]).second);
        ChooseInDialog(0);
        canvas->OnAudioManage();
        QVERIFY(WaitFor([&] { return !canvas->IsTaskRunning(); }));
        // The end of the task alone is not taken as proof that the pane has been updated, so its
        // state is waited for separately.
        QVERIFY(WaitFor([&] { return !window->GetPanes().at(3)->IsAudioOn(); }));
        // Switching off removes the entries altogether; they are not kept with channel 0.
        QVERIFY(Settings(kControlRoom).empty());
        QCOMPARE(canvas->GetAudioChnInUse(), 0LL);
        for (const auto& entry : canvas->GetAudioChnMap())
            QVERIFY(!entry.second.second);
    }

    // Channel B sounds on a second wall of the controller: taking it asks
    // first, names that wall, and a "no" changes nothing anywhere.
    void channelOfAnotherWallIsTakenOnlyWhenConfirmed()
    {
        // The second wall is put on the same controller, because only then do both walls compete
        // for the same audio channels.
        CVideoWallInfo annex;
        annex.strName = "Annex";
        annex.nWallType = VIDEO_WALL_JN;
        annex.lDevId = kController;
        annex.nRows = 1;
        annex.nColumns = 1;
        annex.nResolution = 20;
        // The low 32 bits carry the controller's id. Above them come the output number 9 in 16
        // bits and then the channel type. The unsigned 64-bit operand is needed because the shift
        // by 32 would not fit an int.
        annex.mapBind[1].lOutputId =
            static_cast<CHN_ID>(((static_cast<unsigned long long>(CHN_TYPE_DECODE_OUT) << 16 | 9ULL) << 32) | kController);
        QCOMPARE(svc()->VideoWallAddWall(annex), int(SVC_OK));
        std::list<CVideoWallSceneWndInfo> wnds(1);
        wnds.front().nRight = 10079;
        wnds.front().nBottom = 10079;
        QCOMPARE(svc()->VideoWallAddSceneWnds(annex.lWallId, wnds), int(SVC_OK));
        CVideoWallScene scene;
        // The scene is read back to learn the id of the window just added, which the audio call
        // below needs.
        QCOMPARE(svc()->VideoWallGetCurScene(annex.lWallId, 1, scene), int(SVC_OK));
        const std::vector<CHN_ID> chn = AudioChannels();
        CAudioOutInfo held = Audio(chn[1], 70);
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(annex.lWallId, scene.listWnd.front().nWndId, 0, held), int(SVC_OK));

        WallScene* canvas = LoadCanvas(m_canvas, kControlRoom);
        WallScreen* window = FourPaneWindow(canvas);
        CAudioOutInfo mine = Audio(chn[0], 30);
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(kControlRoom, window->GetWndRecord().nWndId, 2, mine), int(SVC_OK));
        canvas->RefreshAudioOutState();
        // The last channel found in use decides: B, held by the other wall.
        QCOMPARE(canvas->GetAudioChnInUse(), 0LL);
        // This wall's own pane 2 outputs to A, yet the map marks only B as in use.
        QVERIFY(!canvas->GetAudioChnMap().at(chn[0]).second);
        QVERIFY(canvas->GetAudioChnMap().at(chn[1]).second);

        // "No" has to come first: it must leave everything as it was, so that "yes" then starts
        // from the same state.
        for (int answer : {0, 1}) {
            QString asked;
            MyMessagBox::SetTestResponder([&asked, answer](MyMessagBox* box) {
                // The text is copied while the box still exists; the value returned is the answer
                // given to it.
                asked = box->findChild<QLabel*>(QStringLiteral("label"))->text();
                return answer;
            });
            ChooseInDialog(chn[1]);
            canvas->OnAudioManage();
            QVERIFY(WaitFor([&] { return !canvas->IsTaskRunning(); }));
            QVERIFY2(asked.contains(QStringLiteral("Annex")), qPrintable(asked));
            // After "no" the other wall keeps its one setting and pane 2 stays on A with volume
            // 30.
            if (answer == 0) {
                QCOMPARE(Settings(annex.lWallId).size(), size_t(1));
                QCOMPARE(Settings(kControlRoom).at(2), mine);
                QCOMPARE(canvas->GetAudioChnInUse(), 0LL);
            }
        }
        // After "yes" the other wall has lost its audio, and pane 2 has moved to B with its volume
        // of 30 unchanged.
        QVERIFY(Settings(annex.lWallId).empty());
        QCOMPARE(Settings(kControlRoom).at(2), Audio(chn[1], 30));
        QCOMPARE(canvas->GetAudioChnInUse(), chn[1]);
    }

    // The bar shows the selected pane's audio: the pop-up only over a pane
    // that outputs audio, and what it sets reaches the wall.
    void barFollowsThePanesAudio()
    {
        const std::vector<CHN_ID> chn = AudioChannels();
        WallScene* canvas = LoadCanvas(m_canvas, kControlRoom);
        WallScreen* window = FourPaneWindow(canvas);
        const int wnd = window->GetWndRecord().nWndId;
        CAudioOutInfo a = Audio(chn[0], 35);
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(kControlRoom, wnd, 1, a), int(SVC_OK));
        canvas->RefreshAudioOutState();

        WallCtrlPanel bar;
        bar.resize(900, 200);
        // A child widget is visible only when its parents are shown, so the isVisible checks need
        // the bar on screen.
        bar.show();
        bar.SetCurScene(canvas);
        WallCtrlWindow* wbar = bar.WindowBar();
        WallCtrlWinPicBtn* audioBtn = wbar->Button("btnWallAudio");
        QVERIFY(audioBtn && audioBtn->isVisible());
        QVERIFY(bar.Button("btnAudioManager")->isVisible());
        WallAudioVolume* pop = wbar->VolumePopup();
        // Sends the Enter event straight to the button, so no mouse pointer is needed. sendEvent
        // returns only after the event is handled, and the pop-up can be checked at once.
        auto hover = [&] {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(audioBtn, &enter);
        };

        bar.SetCurPane(window->GetPanes().at(0)); // audio off
        QCOMPARE(wbar->AudioOut().lAudioOutChnId, 0LL);
        hover();
        QVERIFY(!pop->isVisible());

        WallPane* pane = window->GetPanes().at(1);
        bar.SetCurPane(pane);
        QCOMPARE(wbar->AudioOut(), a);
        hover();
        QVERIFY(pop->isVisible());
        QCOMPARE(pop->Slider()->value(), 35);
        QVERIFY(pop->SpeakerButton()->isChecked());
        QCOMPARE(Settings(kControlRoom).at(1), a); // showing the state sent nothing

        // Moving the slider reaches the service before setValue returns. Changes to a single pane
        // need no waiting here, unlike the batch started from the dialog.
        pop->Slider()->setValue(80);
        QCOMPARE(Settings(kControlRoom).at(1), Audio(chn[0], 80));
        // A checked speaker button means sound on, so this click mutes. The volume of 80 is kept
        // and the slider is locked while the pane is muted.
        pop->SpeakerButton()->click();
        QCOMPARE(Settings(kControlRoom).at(1), Audio(chn[0], 80, 1));
        QVERIFY(!pop->Slider()->isEnabled());
        QCOMPARE(pop->SpeakerButton()->toolTip(), QStringLiteral("Turn Audio On"));
        // The bar's own copy has followed both changes made in the pop-up.
        QCOMPARE(wbar->AudioOut(), Audio(chn[0], 80, 1));

        // The bar's audio button switches the pane off, then on again to
        // the wall's channel.
        pop->hide();
        audioBtn->click();
        QVERIFY(!pane->IsAudioOn());
        QVERIFY(!Settings(kControlRoom).count(1));
        QCOMPARE(wbar->AudioOut().lAudioOutChnId, 0LL);
        hover();
        QVERIFY(!pop->isVisible());
        audioBtn->click();
        QVERIFY(pane->IsAudioOn());
        // Only the channel is compared here; the volume after switching on again is left open.
        QCOMPARE(Settings(kControlRoom).at(1).lAudioOutChnId, chn[0]);
        QCOMPARE(wbar->AudioOut().lAudioOutChnId, chn[0]);
    }

    // A window running a sequence shows the sequence, not audio; local
    // editing offers no audio at all.
    void sequenceWindowAndLocalEditingOfferNoAudio()
    {
        const std::vector<CHN_ID> chn = AudioChannels();
        WallScene* canvas = LoadCanvas(m_canvas, kControlRoom);
        WallScreen* window = FourPaneWindow(canvas);
        CAudioOutInfo a = Audio(chn[0], 35);
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(kControlRoom, window->GetWndRecord().nWndId, 0, a), int(SVC_OK));
        canvas->RefreshAudioOutState();
        WallPane* pane = window->GetPanes().at(0);
        // Audio is on at this point, so the disabled button further down can only be due to the
        // sequence.
        QVERIFY(pane->IsAudioOn());

        WallCtrlPanel bar;
        bar.resize(900, 200);
        bar.show();
        bar.SetCurScene(canvas);
        WallCtrlWindow* wbar = bar.WindowBar();
        WallCtrlWinPicBtn* audioBtn = wbar->Button("btnWallAudio");
        // Only the canvas's record is changed, and the service is not told. The binding must be in
        // place before SetCurPane, from which the bar takes its state.
        CVideoWallSceneWndBean bound = window->GetWndInfo();
        bound.lPatrolBindId = 7;
        window->SetWndInfo(bound);
        bar.SetCurPane(pane);
        QVERIFY(!audioBtn->isEnabled());
        // A disabled widget still receives Enter events, so the pop-up needs a check of its own.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(audioBtn, &enter);
        QVERIFY(!wbar->VolumePopup()->isVisible());

        QScopedPointer<WallScene> local;
        bar.SetCurScene(LoadCanvas(local, kControlRoom, WallScene::OperateLocal));
        // isHidden looks at the button itself, while isVisible would also be false because of a
        // hidden parent.
        QVERIFY(audioBtn->isHidden());
        QVERIFY(bar.Button("btnAudioManager")->isHidden());
        // The local canvas is declared after the bar and is therefore destroyed before it.
        // Detaching it here keeps the bar from holding a pointer to a deleted canvas.
        bar.SetCurScene(nullptr);
    }

    // Audio changed elsewhere (another client, another wall's page): the
    // wall page's canvas follows event 47.
    void thePageFollowsAudioChangesOfItsWalls()
    {
        WallOperateForm page;
        page.resize(1200, 720);
        page.show();
        page.InitPage();
        CVideoWallInfo wall;
        QCOMPARE(svc()->VideoWallGetWall(kControlRoom, wall), int(SVC_OK));
        page.SwitchWall(wall);
        WallScreen* window = FourPaneWindow(page.GetCanvas());
        QVERIFY(window);
        // Off beforehand, so that the change seen later must come from the call below.
        QVERIFY(!window->GetPanes().at(2)->IsAudioOn());
        CAudioOutInfo a = Audio(AudioChannels()[1], 45);
        // The change goes to the service, past the page, and nothing here asks the canvas to
        // refresh. The pane can change only if the page reacts to the event, which arrives later
        // and has to be waited for.
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(kControlRoom, window->GetWndRecord().nWndId, 2, a), int(SVC_OK));
        QVERIFY(WaitFor([&] { return window->GetPanes().at(2)->IsAudioOn(); }));
        QCOMPARE(page.GetCanvas()->GetAudioChnInUse(), AudioChannels()[1]);
        // A removal must be followed just like a new setting.
        QCOMPARE(svc()->VideoWallDeleteSubWndAudioOut(kControlRoom, window->GetWndRecord().nWndId, 2, a), int(SVC_OK));
        QVERIFY(WaitFor([&] { return !window->GetPanes().at(2)->IsAudioOn(); }));
    }

private:
    // Kept as a member so that cleanup destroys the canvas before the next case restarts the
    // service.
    QScopedPointer<WallScene> m_canvas;
    // Created anew for each case, so Popped cannot find a message from an earlier one.
    QScopedPointer<PopCapture> m_pops;
};

} // namespace WallAudioCanvasTests

using WallAudioCanvasTests::TestWallAudioCanvas;
CORVANE_TEST(TestWallAudioCanvas)
#include "tst_wallaudiocanvas.moc"
