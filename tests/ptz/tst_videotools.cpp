/*
 * Checks the link-ball popup and the image settings dialog against the simulated service. The
 * popup is tested by the values it reports and by the area status they set on a playing window.
 * The image settings are followed from sliders and edits to the service's stored values, and from
 * there into the pictures it draws. The dialog's sends run in the background, so WaitForSends must
 * come before the call log or the stored values are read. Call counts cover what happened since
 * the log was last cleared.
 */
#include "testenv.h"
#include "testmain.h"

#include "../video/videotest.h"

#include "ptz/imageenhance.h"
#include "video/videolinkball.h"
#include "video/video_play.h"
#include "video/videoplayctrl.h"
#include "widgets/sliderdisplay.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {

CHN_ID ToolsCam()
{
    return VideoTest::Channel(VideoTest::kCounterCam);
}

// Works on its own copy of the log and counts the calls of one operation by name.
int CallsOf(const char* szOp)
{
    const auto log = SimControl::CallLog();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const SimControl::CallRecord& r) { return r.strOp == szOp; }));
}

QImage Frame()
{
    // A fixed media time: the same arguments draw the same picture.
    return SimControl::RenderChannelFrame(ToolsCam(), 1, 1700000000000LL, 320, 240, std::string());
}

// Mean of a channel over the scene (the OSD lines stay out).
double Mean(const QImage& img, int (*channel)(QRgb))
{
    // Samples every third pixel: 47 rows by 100 columns, so n ends at 4700 and the division is
    // never by zero.
    double sum = 0;
    int n = 0;
    for (int y = 60; y < 200; y += 3)
        for (int x = 10; x < 310; x += 3, ++n)
            sum += channel(img.pixel(x, y));
    return sum / n;
}

// How far the pixels are from grey, on average.
double Colourfulness(const QImage& img)
{
    double sum = 0;
    int n = 0;
    for (int y = 60; y < 200; y += 3)
        for (int x = 10; x < 310; x += 3, ++n) {
            const QRgb c = img.pixel(x, y);
            // The spread between the strongest and the weakest component is 0 for grey; a pixel of
            // (200, 150, 100) would add 100.
            sum += std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
        }
    return sum / n;
}

// Returns a value, so QCOMPARE cannot be used; a failed call is reported through qFail and the
// default values are returned.
CImageEnhanceInfo Stored()
{
    CImageEnhanceInfo info;
    if (const int rc = CServiceManager::GetInstance()->GetImageEnhanceInfo(ToolsCam(), info); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("GetImageEnhanceInfo answered %1").arg(rc)), __FILE__, __LINE__);
    return info;
}

// Writes all four settings together, so a caller must repeat those it wants to keep. The service's
// answer is returned unchecked, because some tests expect a refusal.
int Set(int nBrightness, int nContrast, int nSaturation, int nSharpness)
{
    CImageEnhanceInfo info;
    info.nBrightness = nBrightness;
    info.nContrast = nContrast;
    info.nSaturation = nSaturation;
    info.nSharpness = nSharpness;
    return CServiceManager::GetInstance()->SetImageEnhanceInfo(ToolsCam(), info);
}

} // namespace

// Covers the popup by itself and then inside a playing window. The first test listens to its
// signal, the second reads back what the window made of each choice.
class TestLinkBall : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void buttonsReportTheirValue()
    {
        QWidget owner;
        VideoLinkBall popup(&owner);
        QList<int> chosen;
        connect(&popup, &VideoLinkBall::sig_SelLinkType, this, [&chosen](VIDEO_LINK_BALL_E e) { chosen << static_cast<int>(e); });
        // LinkClick stands twice to show that a repeated choice is reported again. The values do
        // not follow the order of the rows: LinkRect is 3 and LinkClick is 2.
        const std::pair<const char*, int> rows[] = {{"LinkAuto", 0}, {"LinkManual", 1}, {"LinkRect", 3}, {"LinkClick", 2}, {"LinkClick", 2}};
        for (const auto& r : rows) {
            popup.show();
            popup.findChild<QPushButton*>(QLatin1String(r.first))->click();
            QVERIFY(popup.isHidden());
            QCOMPARE(chosen, QList<int>{r.second});
            chosen.clear();
        }
        // Deactivation closes it and chooses nothing.
        popup.show();
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&popup, &deactivate);
        QVERIFY(popup.isHidden());
        QCOMPARE(chosen.count(), 0);

        // Measured while all the buttons are visible, as the reference for the smaller popup after
        // LinkManual is hidden.
        const int fourHigh = popup.sizeHint().height();
        popup.SetManualVisible(false);
        QVERIFY(popup.findChild<QPushButton*>(QStringLiteral("LinkManual"))->isHidden());
        QCOMPARE(popup.height(), popup.sizeHint().height());
        QVERIFY2(popup.height() < fourHigh, qPrintable(QStringLiteral("%1 %2").arg(popup.height()).arg(fourHigh)));
    }

    // The window turns each choice into its area status; choosing the
    // active one sets it again.
    void choicesDriveTheAreaStatus()
    {
        VideoPlay w(true, 0, 0);
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.StartLive(ToolsCam(), 1, false, true, WND_PLAY_TYPE_LIVE);
        QTRY_VERIFY(w.GetPlayStatus().nPlayType == VIDEO_PLAY_TYPE_LIVE);
        VideoLinkBall* popup = w.GetCtrl()->GetLinkBallPopup();
        // Here the numbers are area statuses, not the popup's own values: LinkManual reports 1 and
        // sets 5. LinkAuto comes last, so it is already active for the repeat below.
        const std::pair<const char*, int> rows[] = {{"LinkManual", 5}, {"LinkRect", 6}, {"LinkClick", 7}, {"LinkAuto", 0}};
        for (const auto& r : rows) {
            popup->findChild<QPushButton*>(QLatin1String(r.first))->click();
            // Starts from a value that none of the rows expects, so a call that left it unwritten
            // could not pass.
            tagVideoAreaStatus status = static_cast<tagVideoAreaStatus>(-1);
            QCOMPARE(CServiceManager::GetInstance()->AvGetVideoAreaStatus(w.GetPlayWnd(), status), 0);
            QCOMPARE(static_cast<int>(status), r.second);
        }
        SimControl::ClearCallLog();
        popup->findChild<QPushButton*>(QStringLiteral("LinkAuto"))->click();
        QCOMPARE(CallsOf("AvSetVideoAreaStatus"), 1);
        w.StopPlay();
    }
};

// The first test calls the service directly; the others go through the dialog and check when it
// sends, what it sends and that nothing is lost when it closes.
class TestImageEnhance : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::ClearCallLog();
    }

    // The settings change the picture the service draws, and are stored.
    void picturesFollowTheSettings()
    {
        // Taken before any change, as the reference for every comparison below; all four settings
        // start at their middle of 128.
        const QImage neutral = Frame();
        QCOMPARE(Stored().nBrightness, 128);

        QCOMPARE(Set(255, 128, 128, 128), 0);
        QVERIFY(Mean(Frame(), qGreen) > Mean(neutral, qGreen) + 60);
        QCOMPARE(Set(128, 128, 0, 128), 0);
        QVERIFY(Colourfulness(Frame()) < 2);
        // Shows that the untouched picture has colour, without which the limits below 2 would
        // prove nothing.
        QVERIFY(Colourfulness(neutral) > 10);
        QCOMPARE(Set(128, 0, 128, 128), 0);
        QVERIFY(Colourfulness(Frame()) < 2); // no contrast: all middle grey
        QCOMPARE(Set(128, 128, 128, 0), 0);
        QVERIFY(Frame() != neutral);
        QCOMPARE(Stored().nSharpness, 0);

        QCOMPARE(Set(128, 128, 128, 128), 0);
        // Back at 128 the picture is equal pixel for pixel, so earlier settings leave no trace in
        // it.
        QCOMPARE(Frame(), neutral);
        // One step outside 0..255 at either end is answered with 2, and the stored brightness
        // stays at 128.
        QCOMPARE(Set(256, 128, 128, 128), 2);
        QCOMPARE(Set(-1, 128, 128, 128), 2);
        QCOMPARE(Stored().nBrightness, 128);
    }

    void dialogSendsAndResetsOnce()
    {
        // Four different values, so an edit showing the wrong setting would be noticed.
        QCOMPARE(Set(40, 50, 60, 70), 0);
        SimControl::ClearCallLog();
        {
            ImageEnhance dlg(ToolsCam(), nullptr);
            auto* brightness = dlg.findChild<QLineEdit*>(QStringLiteral("Brightness_value"));
            QCOMPARE(brightness->text(), QStringLiteral("40"));
            QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("Sharpness_value"))->text(), QStringLiteral("70"));
            // Filling the controls from the stored values must not count as a change and send them
            // back.
            QCOMPARE(CallsOf("SetImageEnhanceInfo"), 0);
            const QList<ImageSlider*> sliders = dlg.findChildren<ImageSlider*>();
            QCOMPARE(sliders.size(), 4);

            // The wheel changes nothing.
            QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(sliders[0], &wheel);
            QCOMPARE(sliders[0]->value(), 40);

            sliders[2]->setValue(90); // contrast
            // Without this wait the count could be read before the background send was made.
            ImageEnhance::WaitForSends();
            QCOMPARE(CallsOf("SetImageEnhanceInfo"), 1);
            QCOMPARE(Stored().nContrast, 90);

            // Return in an edit sends (at least twice), an empty edit is 0.
            SimControl::ClearCallLog();
            brightness->setText(QString());
            QTest::keyClick(brightness, Qt::Key_Return);
            ImageEnhance::WaitForSends();
            QVERIFY(CallsOf("SetImageEnhanceInfo") >= 2);
            QCOMPARE(Stored().nBrightness, 0);
            QCOMPARE(brightness->text(), QStringLiteral("0"));

            SimControl::ClearCallLog();
            // The reset changes four controls but must reach the service as a single call.
            dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
            ImageEnhance::WaitForSends();
            QCOMPARE(CallsOf("SetImageEnhanceInfo"), 1);
            QCOMPARE(brightness->text(), QStringLiteral("128"));
            // The cancel button does not undo this: the value was set after the reset and, without
            // a wait in between, must still be stored once the dialog is gone.
            sliders[1]->setValue(20); // saturation, after the reset
            dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        }
        ImageEnhance::WaitForSends();
        ImageEnhance again(ToolsCam(), nullptr);
        QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("Saturation_value"))->text(), QStringLiteral("20"));
        QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("Contrast_value"))->text(), QStringLiteral("128"));
    }

    // Deleted while shown (its parent went): the value typed in an edit is
    // sent, as a closed dialog sends it, by the whole dialog.
    void deletedWhileShownSendsTheTypedValue()
    {
        // Created with new because the test deletes it itself while it is still on screen.
        auto* dlg = new ImageEnhance(ToolsCam(), nullptr);
        dlg->show();
        // A widget gets the keyboard focus only in an active window, and the edit must hold it
        // when the dialog is deleted.
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        auto* brightness = dlg->findChild<QLineEdit*>(QStringLiteral("Brightness_value"));
        brightness->setFocus();
        QTRY_VERIFY(brightness->hasFocus());
        brightness->setText(QStringLiteral("77"));
        // Cleared after the text is set, so the calls counted below come from the deletion.
        SimControl::ClearCallLog();
        delete dlg;
        ImageEnhance::WaitForSends();
        QVERIFY(CallsOf("SetImageEnhanceInfo") >= 1);
        QCOMPARE(Stored().nBrightness, 77);
    }

    // Quick changes reach the service in the order they were made.
    void theLastChangeStays()
    {
        ImageEnhance dlg(ToolsCam(), nullptr);
        ImageSlider* brightness = dlg.findChildren<ImageSlider*>().value(0);
        // Sixty changes run from 4 up to 240 without a pause. If a late send overtook the last
        // one, a smaller value would stay stored.
        for (int v = 1; v <= 60; ++v)
            brightness->setValue(v * 4);
        ImageEnhance::WaitForSends();
        QCOMPARE(Stored().nBrightness, 240);
    }
};

CORVANE_TEST(TestLinkBall)
CORVANE_TEST(TestImageEnhance)
#include "tst_videotools.moc"
