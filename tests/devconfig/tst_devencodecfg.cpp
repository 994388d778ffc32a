// The camera configuration dialog over the real service: the picture
// settings written as they change (one write per drag) and seen in the
// drawn picture, the streams edited within the camera's capabilities with
// suggested bit rates and seen in live video, and a recorder's cameras kept
// apart.
#include "../devices/devtestsupport.h"
#include "testcodes.h"
#include "testmain.h"

#include "devconfig/cdevencodecfg.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/sliderdisplay.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QTabWidget>
#include <QtGui/QWindow>

#include <memory>

using namespace DevTest;

namespace {

// Adds up the logged calls of one operation since the log was last cleared. The tests use it to
// tell how often the dialog really wrote, which the stored values alone would not show.
int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        n += call.strOp == szOp ? 1 : 0;
    return n;
}

double Luma(const QImage& img)
{
    // Averages the grey value over the middle half of the rows, leaving out the top and bottom
    // quarters. For 320 by 180 these are rows 45 to 134, so 90 * 320 = 28800 pixels, the same as
    // the divisor.
    double sum = 0;
    for (int y = img.height() / 4; y < img.height() * 3 / 4; ++y)
        for (int x = 0; x < img.width(); ++x)
            sum += qGray(img.pixel(x, y));
    return sum / (img.width() * img.height() / 2);
}

} // namespace

class TestDevEncodeCfg : public PageFixture
{
    Q_OBJECT
private:
    // Returns null if the device lookup fails, so callers check the pointer first. The device is
    // set before the dialog is shown, and the dialog goes away with the returned pointer at the
    // end of the test.
    std::unique_ptr<CDevEncodeCfg> Open(const char* szDevice)
    {
        CDeviceBean dev;
        if (svc()->DevGetElement(TestEnv::DeviceId(szDevice), dev) != 0)
            return nullptr;
        auto dlg = std::make_unique<CDevEncodeCfg>();
        dlg->SetDevice(dev);
        dlg->show();
        return dlg;
    }
    // Finds a control by its object name. The suffix _1 belongs to the main stream. The result is
    // null if the name or the type does not match, and the callers use it directly.
    template <class T>
    static T* Child(const CDevEncodeCfg& dlg, const char* szName)
    {
        return dlg.findChild<T*>(QLatin1String(szName));
    }
    static void Choose(QComboBox* pCombo, const QVariant& data)
    {
        // Picks an entry by its data, not its label: the list shows text such as 1920x1080(1080P)
        // while the data reads 1920*1080. A failed check leaves this helper only; the calling test
        // goes on.
        const int index = pCombo->findData(data);
        QVERIFY2(index >= 0, qPrintable(data.toString()));
        pCombo->setCurrentIndex(index);
    }
    // Reads the main stream back from the service, so a test sees what was stored and not what the
    // dialog shows. Streams are matched by type 0, not by position. A default-built entry comes
    // back if there is none.
    static tagVideoStreamInfo MainStream(CHN_ID lChnId)
    {
        tagVideoStreamInfoList list;
        if (const int rc = svc()->DevGetEncodeInfo(lChnId, list); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("DevGetEncodeInfo answered %1").arg(rc)), __FILE__, __LINE__);
        for (unsigned i = 0; i < list.nStreamNum; ++i)
            if (list.stStream[i].nStreamType == 0)
                return list.stStream[i];
        return tagVideoStreamInfo();
    }

private slots:
    void initTestCase() { CatchPops(); }
    void cleanupTestCase() { ReleasePops(); }
    // If this check fails, Qt skips the test function, so no test runs on a service that did not
    // start.
    void init() { QVERIFY(StartFresh()); }
    void cleanup() { ClearTestState(); }

    void bitRateRule_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<int>("codec");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("smart");
        QTest::addColumn<int>("expected");
        QTest::newRow("1080P H.264") << "1920*1080" << 1 << 25 << 0 << 4096;
        // Same picture as the row above, half the rate: 4096 becomes 2048 with H.265. At 50 frames
        // the next row adds half again, 2048 * 1.5 = 3072.
        QTest::newRow("1080P H.265") << "1920*1080" << 2 << 25 << 0 << 2048;
        QTest::newRow("1080P H.265 50 fps") << "1920*1080" << 2 << 50 << 0 << 3072;
        QTest::newRow("4K H.265") << "3840*2160" << 2 << 30 << 0 << 5760;
        // Half of the 5760 above would be 2880, or 22.5 times 128. The expected 2944 is 23 * 128,
        // the next full step; the other expected rates are multiples of 128 as well.
        QTest::newRow("4K H.265 advanced") << "3840*2160" << 2 << 30 << 2 << 2944;
        QTest::newRow("720P H.264 60 fps") << "1280*720" << 1 << 60 << 0 << 3072;
        // The rule itself has no upper limit. This 18432 is more than a camera with a maximum of
        // 16384 takes, and it is the dialog that caps it, as suggestionAboveTheRangeIsCapped
        // shows.
        QTest::newRow("12 MP H.264 60 fps") << "4000*3000" << 1 << 60 << 0 << 18432;
        QTest::newRow("unknown resolution") << "640*480" << 1 << 25 << 0 << 128;
        QTest::newRow("CIF H.265") << "352*288" << 2 << 25 << 0 << 128;
        QTest::newRow("MJPEG keeps the base") << "704*576" << 0 << 5 << 0 << 1024;
    }
    void bitRateRule()
    {
        QFETCH(QString, resolution);
        QFETCH(int, codec);
        QFETCH(int, fps);
        QFETCH(int, smart);
        QFETCH(int, expected);
        // The resolution is used twice, first to find the base rate and then again in the
        // adjustment for codec, frame rate and smart mode.
        QCOMPARE(CDevEncodeCfg::SuggestBitRate(CDevEncodeCfg::BaseBitRate(resolution), codec, fps, smart, resolution), expected);
    }

    // The Encoding tab shows what the camera reported; a new resolution
    // suggests a bit rate, and once saved the live preview runs at it.
    void resolutionChangeReachesLiveVideo()
    {
        auto dlg = Open("Entrance Counter");
        QVERIFY(dlg);
        const CHN_ID cam = dlg->CurrentChannel();
        // Showing the tab triggers the read of the stream settings, and the read is finished when
        // this call returns.
        dlg->Form().tabWidget->setCurrentIndex(1);
        QVERIFY(dlg->EncodeLoaded());
        auto* resolution = Child<QComboBox>(*dlg, "oResolutionCombo_1");
        auto* bitRate = Child<CustomEdit>(*dlg, "oBitRatioEdit_1");
        QCOMPARE(resolution->currentText(), QStringLiteral("1920x1080(1080P)"));
        QCOMPARE(Child<QComboBox>(*dlg, "oEncodeFormCombo_1")->currentText(), QStringLiteral("H.265"));
        QCOMPARE(Child<QComboBox>(*dlg, "oFrameRateCombo_1")->currentText(), QStringLiteral("25"));
        // This is the rate the camera reported. The rule would suggest 2048 for 1080P H.265 at 25
        // frames, so loading must not run the suggestion over the stored value.
        QCOMPARE(bitRate->text(), QStringLiteral("4096"));

        Choose(resolution, QStringLiteral("1280*720"));
        QCOMPARE(bitRate->text(), QStringLiteral("1024")); // H.265 at 720P
        dlg->Form().oEncodeCfgBtn->click();
        QTRY_VERIFY(Popped(QStringLiteral("Configuration succeeded")));
        QCOMPARE(MainStream(cam).nWidth, 1280u);
        QCOMPARE(MainStream(cam).nBitRate, 1024u);

        const N_HWND preview = reinterpret_cast<N_HWND>(dlg->Form().frame_image->winId());
        int width = 0, height = 0;
        // The live picture changes some time after the save, so the size is polled. A failed query
        // counts as an empty size and is tried again rather than ending the test.
        QTRY_COMPARE(svc()->AvVideoGetPictureSize(preview, width, height) == 0 ? QSize(width, height) : QSize(), QSize(1280, 720));
    }

    // A drag writes once, when the handle is let go; a key step writes at
    // once; loading writes nothing. The camera's picture follows.
    void imageSettingsWriteOncePerDrag()
    {
        // Cleared before the dialog opens, so that a write caused by filling the sliders during
        // loading would be counted.
        SimControl::ClearCallLog();
        auto dlg = Open("Entrance Counter");
        QVERIFY(dlg);
        QVERIFY(dlg->ImageLoaded());
        QCOMPARE(dlg->Form().tabWidget->currentIndex(), 0);
        QCOMPARE(Calls("DevSetImageInfo"), 0);
        const CHN_ID cam = dlg->CurrentChannel();
        const long long t = 1700000000LL * 1000;
        // Rendered for a fixed time. The later picture uses the same one, so the two can differ
        // only through the camera's settings.
        const QImage before = SimControl::RenderChannelFrame(cam, 0, t, 320, 180, "");

        SliderDisplay* bright = dlg->Form().imageSliders[0];
        QCOMPARE(bright->value(), 128);
        bright->setSliderDown(true);
        // Five value changes, 140 to 220, while the handle is held. None may reach the camera yet;
        // the release below writes the last one.
        for (int v = 140; v <= 220; v += 20)
            bright->setValue(v);
        QCOMPARE(Calls("DevSetImageInfo"), 0);
        bright->setSliderDown(false);
        QCOMPARE(Calls("DevSetImageInfo"), 1);
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(cam, img), 0);
        QCOMPARE(img.nBright, 220);
        // The write carries the whole set of picture settings, so a neighbouring one is checked
        // too: it has to keep its loaded value.
        QCOMPARE(img.nSaturation, 128);

        // One page step is 1 on this slider, so 220 becomes 221. No handle is held, and the step
        // is written without waiting for a release.
        bright->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(Calls("DevSetImageInfo"), 2);
        QCOMPARE(svc()->DevGetImageInfo(cam, img), 0);
        QCOMPARE(img.nBright, 221);
        const QImage after = SimControl::RenderChannelFrame(cam, 0, t, 320, 180, "");
        QVERIFY2(Luma(after) > Luma(before) + 40, qPrintable(QStringLiteral("%1 -> %2").arg(Luma(before)).arg(Luma(after))));

        // The picture settings have no Save step: choosing an entry is enough for the service to
        // return the new mirror mode.
        dlg->Form().oMirrorCombox->setCurrentIndex(2);
        QCOMPARE(svc()->DevGetImageInfo(cam, img), 0);
        QCOMPARE(img.nMirror, 2);
    }

    // A press whose release never reached the slider (the pointer taken by
    // another window) does not silence it: once the handle is no longer
    // held, every change is written again.
    void aLostReleaseDoesNotSilenceTheSlider()
    {
        auto dlg = Open("Entrance Counter");
        QVERIFY(dlg && dlg->ImageLoaded());
        const CHN_ID cam = dlg->CurrentChannel();
        SliderDisplay* contrast = dlg->Form().imageSliders[2];
        SimControl::ClearCallLog();
        // Only the signal is sent; the slider's own state stays "not held". A dialog that
        // remembered the press by itself would wait for a release here and write nothing.
        emit contrast->sliderPressed();
        contrast->setValue(60);
        QCOMPARE(Calls("DevSetImageInfo"), 1);
        contrast->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(Calls("DevSetImageInfo"), 2);
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(cam, img), 0);
        // The 60 set above plus one page step of 1. Both writes went through, and the later one is
        // what the camera keeps.
        QCOMPARE(img.nContrast, 61);
    }

    // The value tip shows only while the handle is held and leaves with the
    // release, whichever way the drag ends.
    void theValueTipLeavesWithTheRelease()
    {
        auto dlg = Open("Entrance Counter");
        QVERIFY(dlg);
        SliderDisplay* bright = dlg->Form().imageSliders[0];
        // Looks among the top-level windows by class name, since the tip is a window of its own
        // and not a child of the slider. The cast gives both returns the same type, which the
        // lambda needs.
        const auto tip = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("CommonTipWdt") && w->isVisible())
                    return w;
            return static_cast<QWidget*>(nullptr);
        };
        QVERIFY(!tip());
        // Aims at the handle, since a drag starts there: at value 128 of 255 it sits just past the
        // middle of the slider.
        const QPoint handle(bright->width() * bright->value() / 255, bright->height() / 2);
        QTest::mousePress(bright, Qt::LeftButton, Qt::NoModifier, handle);
        QVERIFY(tip());
        QVERIFY(!tip()->mask().isEmpty());
        // Ends the drag from code while the mouse button is still down, and the tip has to go at
        // once. The real release follows, so that the next press starts from a clean state.
        bright->setSliderDown(false);
        QVERIFY(!tip());
        QTest::mouseRelease(bright, Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mousePress(bright, Qt::LeftButton, Qt::NoModifier, handle);
        QVERIFY(tip());
        // The third way a drag can end: the dialog is hidden with the handle still held, and no
        // release arrives.
        dlg->hide();
        QVERIFY(!tip());
    }

    // The dialog runs modally. Dragging a handle through the window system
    // (as the pointer does) moves it while the value tip shows, and the
    // value reached is written once, on release.
    void draggingAHandleInTheModalDialogMovesItAndWrites()
    {
        auto dlg = Open("Entrance Counter");
        QVERIFY(dlg && dlg->ImageLoaded());
        // Open() has already shown the dialog. A change of modality takes effect only on a window
        // that is hidden and shown again, so it is hidden before exec() shows it as modal.
        dlg->hide();
        CDevEncodeCfg* d = dlg.get();
        SliderDisplay* saturation = d->Form().imageSliders[1];
        const int start = saturation->value();
        // The results are stored here and checked after exec(). A failing check inside the lambda
        // would return before accept() and leave the dialog's event loop running.
        bool wasDown = false, tipShown = false;
        int whileHeld = -1, writesWhileHeld = -1;
        // The timer fires once exec() runs its event loop, so the mouse events arrive while the
        // dialog is really modal.
        QTimer::singleShot(0, d, [&] {
            // Events sent to the window, not to the slider, take the path of real pointer input,
            // including the check for windows blocked by a modal dialog. A tip that took the
            // pointer or blocked the dialog would break the drag.
            QWindow* win = d->windowHandle();
            // Scales the value to a position: the distance from the minimum, divided by the whole
            // range, times the width. The point is then mapped from the slider to the dialog,
            // because the window expects its own coordinates.
            const QPoint handle(saturation->width() * (start - saturation->minimum()) / (saturation->maximum() - saturation->minimum()),
                                saturation->height() / 2);
            const QPoint at = saturation->mapTo(d, handle);
            SimControl::ClearCallLog();
            QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, at);
            wasDown = saturation->isSliderDown();
            for (QWidget* w : QApplication::topLevelWidgets())
                tipShown = tipShown || (w->inherits("CommonTipWdt") && w->isVisible());
            // Six moves of 10 pixels each, as a pointer would send them. Value and write count are
            // then taken before the release, since the release is what writes.
            for (int dx = 10; dx <= 60; dx += 10)
                QTest::mouseMove(win, at + QPoint(dx, 0));
            whileHeld = saturation->value();
            writesWhileHeld = Calls("DevSetImageInfo");
            QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, at + QPoint(60, 0));
            d->accept();
        });
        d->exec();
        QVERIFY(wasDown);
        QVERIFY(tipShown);
        // On a slider 300 pixels wide with a range of 0 to 255, 60 pixels come to about 51 steps,
        // so 40 leaves room for the handle's own width.
        QVERIFY2(whileHeld > start + 40, qPrintable(QStringLiteral("%1 -> %2").arg(start).arg(whileHeld)));
        QCOMPARE(writesWhileHeld, 0);
        QVERIFY(!saturation->isSliderDown());
        QCOMPARE(saturation->value(), whileHeld);
        QCOMPARE(Calls("DevSetImageInfo"), 1);
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(d->CurrentChannel(), img), 0);
        QCOMPARE(img.nSaturation, whileHeld);
    }

    // A failed read leaves Save off; the next showing of the tab reads again.
    void failedLoadBlocksSave()
    {
        auto dlg = Open("Entrance Counter");
        QVERIFY(dlg);
        // Set before the tab is changed, because showing the tab is what reads the settings. It
        // fails one call, so the later reading can succeed.
        SimControl::FailNext("DevGetEncodeInfo", 1001);
        dlg->Form().tabWidget->setCurrentIndex(1);
        QTRY_VERIFY(Popped(QStringLiteral("Failed to obtain configurations.")));
        QVERIFY(!dlg->EncodeLoaded());
        QVERIFY(!dlg->Form().oEncodeCfgBtn->isEnabled());
        SimControl::ClearCallLog();
        dlg->Form().oEncodeCfgBtn->click();
        // A click on a disabled button does nothing, so the slot is also called directly. It has
        // to refuse by itself while the settings are not loaded, or default values would overwrite
        // the camera's.
        QMetaObject::invokeMethod(dlg.get(), "on_oEncodeCfgBtn_clicked");
        QCOMPARE(Calls("DevSetEncodeInfo"), 0);

        // Selecting the current tab again would signal no change, so the test goes to the first
        // tab and back to make the dialog read once more.
        dlg->Form().tabWidget->setCurrentIndex(0);
        dlg->Form().tabWidget->setCurrentIndex(1);
        QVERIFY(dlg->EncodeLoaded());
        QVERIFY(dlg->Form().oEncodeCfgBtn->isEnabled());
        QCOMPARE(Child<QComboBox>(*dlg, "oResolutionCombo_1")->currentText(), QStringLiteral("1920x1080(1080P)"));
    }

    // A suggestion above what the camera takes is capped, so it is never sent.
    void suggestionAboveTheRangeIsCapped()
    {
        auto dlg = Open("Hall Fisheye");
        QVERIFY(dlg);
        dlg->Form().tabWidget->setCurrentIndex(1);
        QVERIFY(dlg->EncodeLoaded());
        // H.264 at 4000*3000 and 60 frames is the case of the rule that gives 18432. The field has
        // to show 16384, the most this camera takes.
        Choose(Child<QComboBox>(*dlg, "oEncodeFormCombo_1"), 1);
        Choose(Child<QComboBox>(*dlg, "oResolutionCombo_1"), QStringLiteral("4000*3000"));
        Choose(Child<QComboBox>(*dlg, "oFrameRateCombo_1"), 60);
        QCOMPARE(Child<CustomEdit>(*dlg, "oBitRatioEdit_1")->text(), QStringLiteral("16384"));
        dlg->Form().oEncodeCfgBtn->click();
        QTRY_VERIFY(Popped(QStringLiteral("Configuration succeeded")));
        const tagVideoStreamInfo main = MainStream(dlg->CurrentChannel());
        QCOMPARE(main.nBitRate, 16384u);
        QCOMPARE(main.nWidth, 4000u);
        QCOMPARE(main.nFrameRate, 60u);
    }

    // An empty or out-of-range bit rate or I frame interval of a stream the
    // camera takes is named with its range before anything is sent (the
    // camera answered only "invalid parameter"), and what was typed stays:
    // 99999 is not sent as 16384. A disabled field (MJPEG) is not the
    // user's to fill.
    void aFieldEmptyOrOutOfRangeIsNamedBeforeSaving_data()
    {
        // The edit column holds the object name of the field, so one test body serves both fields.
        // The note is compared in full, including the stream name, the typed value and the range.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::newRow("main I frame empty") << "oIFrameGapEdit_1"
                                            << ""
                                            << "Main Stream: the I frame interval is empty; enter 5 to 250.";
        QTest::newRow("main bit rate empty") << "oBitRatioEdit_1"
                                             << ""
                                             << "Main Stream: the bit rate is empty; enter 128 to 16384 Kbps.";
        QTest::newRow("main bit rate above") << "oBitRatioEdit_1"
                                             << "99999"
                                             << "Main Stream: the bit rate 99999 is out of range; enter 128 to 16384 Kbps.";
        QTest::newRow("main bit rate below") << "oBitRatioEdit_1"
                                             << "64"
                                             << "Main Stream: the bit rate 64 is out of range; enter 128 to 16384 Kbps.";
        QTest::newRow("main I frame below") << "oIFrameGapEdit_1"
                                            << "3"
                                            << "Main Stream: the I frame interval 3 is out of range; enter 5 to 250.";
        QTest::newRow("main I frame above") << "oIFrameGapEdit_1"
                                            << "999"
                                            << "Main Stream: the I frame interval 999 is out of range; enter 5 to 250.";
    }

    void aFieldEmptyOrOutOfRangeIsNamedBeforeSaving()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        auto dlg = Open("Hall Fisheye");
        QVERIFY(dlg);
        dlg->Form().tabWidget->setCurrentIndex(1);
        QVERIFY(dlg->EncodeLoaded());
        const tagVideoStreamInfo before = MainStream(dlg->CurrentChannel());
        auto* field = dlg->findChild<CustomEdit*>(edit);
        QVERIFY(field && field->isEnabled());
        field->setText(typed);
        emit field->editingFinished(); // the user leaves the field for Save
        // Leaving the field must not correct the value. Otherwise the user would save a number
        // they never typed and see no message.
        QCOMPARE(field->text(), typed);
        SimControl::ClearCallLog();
        dlg->Form().oEncodeCfgBtn->click();
        QFETCH(QString, note);
        QTRY_VERIFY(Popped(note));
        QVERIFY(!Popped(QStringLiteral("Configuration Failed.")));
        QVERIFY(!Popped(QStringLiteral("Configuration succeeded")));
        // The check runs in the dialog, so the service gets no call at all. Reading the stream
        // back below confirms that nothing changed.
        QCOMPARE(Calls("DevSetEncodeInfo"), 0);
        QCOMPARE(field->text(), typed);
        const tagVideoStreamInfo after = MainStream(dlg->CurrentChannel());
        QCOMPARE(after.nBitRate, before.nBitRate);
        QCOMPARE(after.nIFrameInterval, before.nIFrameInterval);
        field->setText(QStringLiteral("200")); // within both ranges
        dlg->Form().oEncodeCfgBtn->click();
        QTRY_VERIFY(Popped(QStringLiteral("Configuration succeeded")));
        // The log was not cleared after the refused attempt, so a count of 1 covers both clicks:
        // none for the first, one for the second.
        QCOMPARE(Calls("DevSetEncodeInfo"), 1);
    }

    // Switching the sub stream off while the third is on asks first; on a
    // camera Save then sends both off.
    void subStreamOffTakesTheThirdAlong()
    {
        auto dlg = Open("Entrance Counter");
        QVERIFY(dlg);
        dlg->Form().tabWidget->setCurrentIndex(1);
        const CDevEncodeCfgForm::Stream& sub = dlg->Form().streams[1];
        const CDevEncodeCfgForm::Stream& third = dlg->Form().streams[2];
        // Both streams have to be on to begin with, or the dialog would have no reason to ask.
        QVERIFY(sub.enable->IsChecked() && third.enable->IsChecked());
        // The click goes to the inner check box, as a user's would, so that the question is
        // triggered; the outer control gives the state.
        QCheckBox* box = sub.enable->findChild<QCheckBox*>();
        QString asked;
        // Answer 0 declines. The box has already changed by the time the question appears, so the
        // dialog has to switch it back on.
        MyMessagBox::SetTestResponder([&asked](MyMessagBox*) { asked = QStringLiteral("asked"); return 0; });
        box->click();
        QCOMPARE(asked, QStringLiteral("asked"));
        QVERIFY(sub.enable->IsChecked() && third.enable->IsChecked());

        // Answer 1 agrees. Both streams go off together, and the third can no longer be switched
        // on by itself because its frame is disabled.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        box->click();
        QVERIFY(!sub.enable->IsChecked() && !third.enable->IsChecked());
        QVERIFY(!third.frame->isEnabled());
        QVERIFY(sub.content->isHidden() && third.content->isHidden());
        dlg->Form().oEncodeCfgBtn->click();
        QTRY_VERIFY(Popped(QStringLiteral("Configuration succeeded")));
        CChannelBean chn;
        QCOMPARE(svc()->GetChnInfo(dlg->CurrentChannel(), chn), 0);
        // Only the main stream is left in the channel's list, so the save removed both others from
        // the camera.
        QCOMPARE(chn.oVideoChn.listStream.size(), size_t(1));
    }

    // A recorder offers its online cameras; each keeps its full id and its
    // own settings, and choosing another reloads the Image tab for it.
    void recorderCamerasStayApart()
    {
        const long long nvr = TestEnv::DeviceId("NVR Building A");
        std::list<CChannelBean> cameras;
        QCOMPARE(svc()->DevGetChannelList(nvr, CHN_TYPE_VIDEO, 0, cameras), 0);
        // Keeps the channels with status 0, as the chooser does, so that count and order can be
        // compared directly. Two are needed, since the test switches from the first to the second.
        cameras.remove_if([](const CChannelBean& c) { return c.nStatus != 0; });
        QVERIFY(cameras.size() >= 2);
        const CHN_ID first = cameras.front().lChnId;
        const CHN_ID second = std::next(cameras.begin())->lChnId;

        auto dlg = Open("NVR Building A");
        QVERIFY(dlg);
        QComboBox* chooser = dlg->Form().oNvrChanlistcombo;
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->count(), static_cast<int>(cameras.size()));
        QVERIFY(dlg->Form().imageSliders[5]->isHidden());
        QCOMPARE(dlg->CurrentChannel(), first);

        // Starts from the Encoding tab with loaded settings, so that the return to the first tab
        // and the dropped settings can be seen after the change.
        dlg->Form().tabWidget->setCurrentIndex(1);
        SimControl::ClearCallLog();
        chooser->setCurrentIndex(1);
        QCOMPARE(dlg->CurrentChannel(), second);
        QCOMPARE(dlg->Form().tabWidget->currentIndex(), 0);
        // The first camera's streams must not count as loaded for the second, or Save would write
        // them to the wrong camera.
        QVERIFY(!dlg->EncodeLoaded());
        QVERIFY(!dlg->Form().oEncodeCfgBtn->isEnabled());
        QCOMPARE(Calls("DevGetImageInfo"), 1);
        // The previous preview stops before the next one starts.
        QCOMPARE(Calls("AvStopPlay"), 1);
        // The preview is looked up by its window: the same frame now has to play the second
        // camera.
        CPlayStatusBean status;
        QCOMPARE(svc()->AvPlayGetStatus(reinterpret_cast<N_HWND>(dlg->Form().frame_image->winId()), status), 0);
        QCOMPARE(status.lChnId, second);

        // One page step down, 128 to 127, is written to the chosen camera. The first camera still
        // has 128, so the write used the second one's full id.
        dlg->Form().imageSliders[1]->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(Calls("DevSetImageInfo"), 1);
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(second, img), 0);
        QCOMPARE(img.nSaturation, 127);
        QCOMPARE(svc()->DevGetImageInfo(first, img), 0);
        QCOMPARE(img.nSaturation, 128);
    }
};

CORVANE_TEST(TestDevEncodeCfg)
#include "tst_devencodecfg.moc"
