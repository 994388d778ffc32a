// Dialogs on a bare X server (no window manager, as in a kiosk or under
// Xvfb) and on a desktop with a window manager (the same test run under one):
// every dialog that shows lies above the window it belongs to and takes the
// focus, also one made before that window or shown a second time, and so
// does a file chooser or a question opened from a dialog; the login dialog
// opens in the middle of its screen. The X server itself is asked for the
// stacking order.

#include "../login/logintest.h"
#include "testmain.h"
#include "xstacking.h"

#include "alarms/alarmviewwidget.h"
#include "cloud/devcloud.h"
#include "cloud/devclouddetail.h"
#include "download/multidownloadwindow.h"
#include "mainwindow/framestatue.h"
#include "answermodal.h"
#include "framework/dialogex.h"
#include "live/liveform.h"
#include "ptz/liveaddpreset.h"
#include "ptz/videoptz.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"
#include "video/widgetform.h"
#include "mainwindow/frametitle.h"
#include "framework/mymessagbox.h"
#include "mainwindow/frame.h"
#include "core/window_stacking.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QFileDialog>

#include <QtCore/QAbstractNativeEventFilter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

using namespace LoginTest;

namespace {

enum DialogKind
{
    PlainWithoutParent,
    FrameDialogOfTheWindow,
    SharedMessageBox
};
enum FromDialogKind
{
    FileChooser,
    FolderChooser,
    Question
};

bool WaitMainShown(LoginDlg* dlg)
{
    return QTest::qWaitFor([dlg] { return dlg->MainWindow() && dlg->MainWindow()->isVisible() && !dlg->Progress()->isVisible(); },
                           10000 * TestEnv::kSlowFactor);
}

bool OnTopAndFocused(QWidget* dialog, QWidget* below)
{
    // The X server's keyboard focus, which is what the user types into.
    const bool ok = QTest::qWaitFor(
        [&] { return XStacking::IsAbove(dialog, below) && XStacking::FocusWindow() == static_cast<unsigned long>(dialog->winId()); }, 3000);
    if (!ok)
        qWarning("focus %lx dialog %lx, above %d (levels %d over %d), active %d, active window %s", XStacking::FocusWindow(),
                 static_cast<unsigned long>(dialog->winId()), XStacking::IsAbove(dialog, below), XStacking::Level(dialog),
                 XStacking::Level(below), dialog->isActiveWindow(),
                 QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    return ok;
}

// Logs in (once per run) and answers the main window, shown.
Frame* LoggedInMain()
{
    LoginDlg* dlg = LoginDlg::GetInstance();
    if (!dlg->MainWindow() || !dlg->MainWindow()->isVisible()) {
        dlg = FreshDialog();
        if (!dlg)
            return nullptr;
        dlg->SetLoginMode(0);
        TypeAndLogin(dlg, QStringLiteral("admin"), PasswordOf("admin"));
        if (!WaitMainShown(dlg))
            return nullptr;
    }
    Frame* main = dlg->MainWindow();
    return QTest::qWaitForWindowExposed(main) ? main : nullptr;
}

// Counts the mouse button presses the X server delivered to a window.
class PressesOn : public QAbstractNativeEventFilter
{
public:
    explicit PressesOn(const QWidget* pWindow) : m_window(static_cast<quint32>(pWindow->winId()))
    {
        qApp->installNativeEventFilter(this);
    }
    ~PressesOn() override { qApp->removeNativeEventFilter(this); }
    int count = 0;
    bool nativeEventFilter(const QByteArray& type, void* pMessage, long*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(pMessage);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_BUTTON_PRESS && reinterpret_cast<const xcb_button_press_event_t*>(event)->event == m_window)
            ++count;
        // Qt takes the mouse through the X input extension: a device event
        // whose type is 4 (a button press), the window it is for at byte 24.
        if (kind == XCB_GE_GENERIC) {
            const auto* bytes = static_cast<const uint8_t*>(pMessage);
            quint16 evtype;
            quint32 window;
            std::memcpy(&evtype, bytes + 8, sizeof evtype);
            std::memcpy(&window, bytes + 24, sizeof window);
            if (evtype == 4 && window == m_window)
                ++count;
        }
        return false;
    }

private:
    quint32 m_window;
};

bool OnScreen(QWidget* window)
{
    return window->screen()->availableGeometry().contains(XStacking::ScreenRect(window));
}

QString Where(QWidget* window)
{
    const QRect rect = XStacking::ScreenRect(window);
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(QLatin1String(window->metaObject()->className())).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// A window manager of the test's own that takes requests in only when told:
// the client's wishes for a window wait at it, as at a manager slowed down
// by a loaded machine, while the X server still has the window where it was
// made. Only on a bare server (a real manager holds the screen otherwise).
class HeldBackManager
{
public:
    HeldBackManager()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_root = screen->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error = xcb_request_check(m_c, xcb_change_window_attributes_checked(m_c, m_root, XCB_CW_EVENT_MASK, &mask));
        if (error) {
            std::free(error);
            return;
        }
        // Named on the root and on itself, as every manager does.
        m_check = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_check, m_root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t check = Atom("_NET_SUPPORTING_WM_CHECK");
        for (xcb_window_t w : {m_root, m_check})
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, check, XCB_ATOM_WINDOW, 32, 1, &m_check);
        xcb_flush(m_c);
        m_bRunning = true;
    }
    ~HeldBackManager()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    bool Running() const { return m_bRunning; }
    // Takes in what waits, in order, as a manager that does not reparent:
    // a wish to be placed is granted, a window to be shown is shown and
    // given its WM_STATE.
    void TakeIn()
    {
        xcb_flush(m_c);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            const uint8_t kind = event->response_type & 0x7f;
            if (kind == XCB_CONFIGURE_REQUEST) {
                const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event);
                const uint32_t values[] = {uint32_t(request->x), uint32_t(request->y), request->width, request->height};
                xcb_configure_window(m_c, request->window,
                                     XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
            } else if (kind == XCB_MAP_REQUEST) {
                const xcb_window_t window = reinterpret_cast<const xcb_map_request_event_t*>(event)->window;
                const xcb_atom_t state = Atom("WM_STATE");
                const uint32_t normal[] = {1, XCB_NONE};
                xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, window, state, state, 32, 2, normal);
                xcb_map_window(m_c, window);
                m_bShown = true;
            }
            std::free(event);
        }
        xcb_flush(m_c);
    }
    // True once a window was shown.
    bool Shown() const { return m_bShown; }

private:
    xcb_atom_t Atom(const char* szName)
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::strlen(szName), szName), nullptr);
        const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return atom;
    }
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_check = 0;
    bool m_bRunning = false;
    bool m_bShown = false;
};

} // namespace

class TestWindowStacking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(XStacking::Available(), "needs an X server (xvfb-run) and QT_QPA_PLATFORM=xcb");
        // Run under a window manager on purpose: make sure one manages the screen.
        if (qEnvironmentVariableIsSet("CORVANE_TEST_WINDOW_MANAGER"))
            QVERIFY2(XStacking::WindowManagerRunning(), "no window manager manages the screen");
    }
    void cleanupTestCase() { LoginDlg::DeleteInstance(); }

    void aDialogShownAgainComesOverItsWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("dialog made before the window") << int(PlainWithoutParent);
        QTest::newRow("the window's own dialog, after the window was raised") << int(FrameDialogOfTheWindow);
        QTest::newRow("shared question box made before the window") << int(SharedMessageBox);
    }
    void aDialogShownAgainComesOverItsWindow()
    {
        QFETCH(int, kind);
        // Made and shown once first: its X window is older than the main
        // window's, which the server stacks above it unless it is raised.
        std::unique_ptr<QWidget> window;
        std::unique_ptr<QDialog> own;
        QDialog* dialog = nullptr;
        if (kind == SharedMessageBox) {
            dialog = MyMessagBox::GetInstance();
        } else if (kind == PlainWithoutParent) {
            own.reset(new QDialog);
            dialog = own.get();
        }
        if (dialog) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            dialog->hide();
        }
        window.reset(new QWidget);
        window->setWindowTitle(QStringLiteral("Main"));
        window->setGeometry(100, 100, 900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (kind == FrameDialogOfTheWindow) {
            own.reset(new DialogEx(window.get()));
            dialog = own.get();
            dialog->resize(300, 200);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            dialog->hide();
            // A window manager keeps a dialog above the window it belongs
            // to; on a bare server the window can cover it.
            if (!XStacking::WindowManagerRunning()) {
                window->raise();
                QTRY_VERIFY(XStacking::IsAbove(window.get(), dialog));
            }
        }

        if (kind == SharedMessageBox) {
            bool onTop = false;
            QTimer::singleShot(0, [&] {
                onTop = OnTopAndFocused(dialog, window.get());
                dialog->reject();
            });
            MyMessagBox::ShowMessage(MSGBOX_OK, QStringLiteral("Question"));
            QVERIFY(onTop);
            return;
        }
        dialog->show();
        QVERIFY(OnTopAndFocused(dialog, window.get()));
        dialog->hide();
    }

    // A chooser or a question a dialog opens comes over that dialog, which
    // stays over its main window: under a window manager the dialog is a
    // window the manager stacks, not one it cannot see.
    void whatADialogOpensComesOverIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("file chooser") << int(FileChooser);
        QTest::newRow("folder chooser") << int(FolderChooser);
        QTest::newRow("question box") << int(Question);
    }
    void whatADialogOpensComesOverIt()
    {
        QFETCH(int, kind);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Main"));
        window.setGeometry(100, 100, 900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DialogEx dialog(&window);
        dialog.setWindowTitle(QStringLiteral("Picture Management"));
        dialog.resize(500, 400);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(OnTopAndFocused(&dialog, &window));

        bool onTop = false;
        bool dialogOverWindow = false;
        QString seen;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() && QApplication::activeModalWidget() != &dialog, 5000);
            QWidget* opened = QApplication::activeModalWidget();
            seen = QString::fromLatin1(opened->metaObject()->className());
            QVERIFY(QTest::qWaitForWindowExposed(opened));
            onTop = OnTopAndFocused(opened, &dialog);
            dialogOverWindow = XStacking::IsAbove(&dialog, &window);
            if (auto* question = qobject_cast<QDialog*>(opened))
                question->reject();
        });
        if (kind == FileChooser)
            QFileDialog::getOpenFileName(&dialog, QStringLiteral("Add Picture"), QDir::tempPath(), QStringLiteral("*.png"));
        else if (kind == FolderChooser)
            QFileDialog::getExistingDirectory(&dialog, QStringLiteral("Browse"), QDir::tempPath());
        else
            MyMessagBox::ShowMessage(MSGBOX_OK, QStringLiteral("Question"));
        QVERIFY2(!seen.isEmpty(), "nothing opened");
        QVERIFY2(onTop, qPrintable(seen + QStringLiteral(" is not on top of the dialog")));
        QVERIFY(dialogOverWindow);
    }

    // The switch-user dialog is the login dialog of the start, made long
    // before the main window: it must come over it, not block it from below.
    void loginCentredThenSwitchUserOverTheMainWindow()
    {
        Boxes boxes;
        boxes.Install();
        LoginDlg* dlg = FreshDialog();
        QVERIFY(dlg);
        dlg->SetLoginMode(0);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        const QRect area = dlg->screen()->availableGeometry();
        // Where the user sees it: Qt's own idea of a managed window's place
        // can lag behind the window manager's.
        QTRY_VERIFY2((XStacking::ScreenRect(dlg).center() - area.center()).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("login dialog at %1,%2 %3x%4")
                                    .arg(XStacking::ScreenRect(dlg).x())
                                    .arg(XStacking::ScreenRect(dlg).y())
                                    .arg(dlg->width())
                                    .arg(dlg->height())));

        TypeAndLogin(dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QVERIFY(WaitMainShown(dlg));
        QWidget* main = dlg->MainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // On a bare server the main window covers the hidden dialog; a
        // window manager takes a hidden window off the screen.
        if (!XStacking::WindowManagerRunning())
            QTRY_VERIFY(XStacking::IsAbove(main, dlg));

        dlg->Relogin(1, -1);
        QVERIFY(dlg->isVisible());
        QVERIFY(OnTopAndFocused(dlg, main));
        dlg->reject();
        QVERIFY(boxes.texts.isEmpty());
    }

    // A list opens under its box: the first login dialog's language list
    // opened where Qt wrongly believed the dialog was, a screen away, as did
    // everything it opened, when the window had been raised before it showed.
    void theLanguageListOpensUnderItsBox()
    {
        LoginDlg* dlg = FreshDialog();
        QVERIFY(dlg);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        auto* box = dlg->findChild<QComboBox*>(QStringLiteral("cbxLanguage"));
        QVERIFY(box && box->isVisible());
        // The dialog settles where the window manager puts it.
        QTRY_VERIFY2((XStacking::ScreenRect(dlg).center() - dlg->screen()->availableGeometry().center()).manhattanLength() <= 2,
                     qPrintable(Where(dlg) + QStringLiteral(", Qt has it at %1,%2").arg(dlg->x()).arg(dlg->y())));
        box->showPopup();
        QWidget* list = box->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        const QRect boxOnScreen(XStacking::ScreenRect(dlg).topLeft() + box->mapTo(dlg, QPoint()), box->size());
        QTRY_VERIFY2(qAbs(XStacking::ScreenRect(list).x() - boxOnScreen.x()) <= 2
                         && XStacking::ScreenRect(list).adjusted(0, -3, 0, 3).intersects(boxOnScreen),
                     qPrintable(QStringLiteral("list at %1,%2, box at %3,%4")
                                    .arg(XStacking::ScreenRect(list).x())
                                    .arg(XStacking::ScreenRect(list).y())
                                    .arg(boxOnScreen.x())
                                    .arg(boxOnScreen.y())));
        box->hidePopup();
        dlg->hide();
    }

    // The floating PTZ panel and the alarm-triggered live video come over
    // the main window when they open and stay there, on the screen; a
    // question of the main window still comes over the alarm video.
    void controlRoomWindowsComeToTheFront()
    {
        Boxes boxes;
        boxes.Install();
        LoginDlg* dlg = FreshDialog();
        QVERIFY(dlg);
        dlg->SetLoginMode(0);
        TypeAndLogin(dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QVERIFY(WaitMainShown(dlg));
        Frame* main = dlg->MainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->OpenTab(TAB_PAGE_LIVE_1);
        auto* live = qobject_cast<LiveForm*>(main->Page(TAB_PAGE_LIVE_1));
        QVERIFY(live);
        LiveVideoManager* panes = live->GetVideoManager();
        // Sixteen windows: one of the right-hand column is narrower than the panel.
        panes->SetPaneLayout(VIDEO_LAYOUT_16);
        auto* ptz = qobject_cast<VideoPtz*>(panes->GetPtz());
        QVERIFY(ptz);
        // The site's dome, in the left and then the right-hand column.
        const CHN_ID dome = static_cast<CHN_ID>((1LL << 32) | 3);
        for (int pane : {0, 3}) {
            panes->GetPane(pane)->StartLive(dome, 1, false, true, static_cast<PLAY_TYPE_E>(3));
            QTRY_VERIFY_WITH_TIMEOUT(panes->GetPane(pane)->GetPlayStatus().nPlayType != 0 && panes->GetPane(pane)->IsPtzEnabled(), 10000);
            panes->OnShowPtz(pane);
            QTRY_VERIFY(ptz->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(ptz));
            QTRY_VERIFY2(XStacking::IsAbove(ptz, main), qPrintable(QStringLiteral("PTZ panel of window %1 under the main window").arg(pane + 1)));
            QTRY_VERIFY2(OnScreen(ptz), qPrintable(Where(ptz)));
            panes->GetPane(pane)->StopPlay();
            QTRY_VERIFY(!ptz->isVisible());
        }
        panes->GetPane(3)->StartLive(dome, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QTRY_VERIFY_WITH_TIMEOUT(panes->GetPane(3)->IsPtzEnabled(), 10000);
        panes->OnShowPtz(3);
        QVERIFY(QTest::qWaitForWindowExposed(ptz));
        QTRY_VERIFY(XStacking::IsAbove(ptz, main));
        // The preset dialog comes over the panel, and the panel stays over
        // the main window once it closes.
        bool presetOnTop = false;
        AnswerModal<LiveAddPreset>([&](LiveAddPreset* preset) {
            presetOnTop = OnTopAndFocused(preset, ptz);
            preset->reject();
        });
        ptz->on_btnAddPreset_clicked();
        QVERIFY(presetOnTop);
        QTRY_VERIFY(XStacking::IsAbove(ptz, main));
        panes->GetPane(3)->StopPlay();

        AlarmViewWidget* alarms = main->AlarmView();
        main->OnShowAlarmPage();
        QTRY_VERIFY(alarms->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(alarms));
        QVERIFY(OnTopAndFocused(alarms, main));
        QTRY_VERIFY2(OnScreen(alarms), qPrintable(Where(alarms)));
        // The main window stays usable beside it.
        QVERIFY(QApplication::activeModalWidget() != alarms);
        // The exit question comes over it, and can be answered.
        bool questionOnTop = false;
        MyMessagBox::SetTestResponder(nullptr);
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<MyMessagBox*>(QApplication::activeModalWidget()));
            QWidget* question = QApplication::activeModalWidget();
            questionOnTop = OnTopAndFocused(question, alarms);
            static_cast<QDialog*>(question)->reject();
        });
        MyMessagBox::ShowMessage(MSGBOX_OK, QStringLiteral("Exit?"));
        QVERIFY(questionOnTop);
        main->OnShowAlarmPage();
        QTRY_VERIFY(!alarms->isVisible());
    }

    // The title bar's minimise leaves the main window minimised: it does not
    // flicker and come straight back (the window manager took the client's
    // remapping for a new window to show), and back from the task bar the
    // window is as it was.
    void theTitleBarMinimiseSticks_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("maximised") << true;
        QTest::newRow("normal") << false;
    }
    void theTitleBarMinimiseSticks()
    {
        QFETCH(bool, maximised);
        if (!XStacking::WindowManagerRunning())
            QSKIP("minimising is the window manager's: this runs under one");
        Frame* main = LoggedInMain();
        QVERIFY(main);
        main->showMax(maximised);
        QTRY_COMPARE(main->isMaximized(), maximised);
        auto* minimise = main->TitleBar()->findChild<QPushButton*>(QStringLiteral("FrameMin"));
        QVERIFY(minimise);
        QTest::mouseClick(minimise, Qt::LeftButton);
        QTRY_VERIFY(XStacking::IsIconic(main));
        QTRY_VERIFY(main->isMinimized());
        // Whatever the client asked of the window manager before is done
        // once a window it maps after that is managed.
        QWidget probe;
        probe.setGeometry(20, 20, 200, 100);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        QTRY_VERIFY(XStacking::ScreenRect(&probe).isValid());
        probe.hide();
        QVERIFY2(XStacking::IsIconic(main) && main->isMinimized(), "the main window came back");

        QVERIFY(XStacking::ActivateAsTaskBar(main));
        QTRY_VERIFY(!XStacking::IsIconic(main));
        QTRY_VERIFY(!main->isMinimized());
        QTRY_COMPARE(main->isMaximized(), maximised);
        QTRY_COMPARE(XStacking::ScreenRect(main).size(),
                     maximised ? main->screen()->availableGeometry().size() : QSize(1280, 800));
    }

    // After unlocking, the keyboard is the main window's again, not an open
    // preview window's (one from the electronic map, over the main window).
    void unlockGivesTheKeyboardToTheMainWindow()
    {
        Frame* main = LoggedInMain();
        QVERIFY(main);
        LoginDlg* dlg = LoginDlg::GetInstance();
        WidgetForm preview(true, main, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        preview.setGeometry(main->geometry().center().x(), main->geometry().center().y(), 400, 300);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        main->activateWindow();
        QTRY_VERIFY(main->isActiveWindow());

        main->OnLockUser();
        QVERIFY(dlg->IsLocked());
        QVERIFY(OnTopAndFocused(dlg, main));
        PasswordEdit(dlg)->setText(PasswordOf("admin"));
        QTest::keyClick(dlg, Qt::Key_Return);
        QTRY_VERIFY(!dlg->isVisible());
        QVERIFY(!dlg->IsLocked());
        // clang-format off
        QTRY_VERIFY2(XStacking::FocusWindow() == static_cast<unsigned long>(main->winId()) && main->isActiveWindow(),
                     qPrintable(QStringLiteral("the keyboard is with %1").arg(
                         QApplication::activeWindow() ? QLatin1String(QApplication::activeWindow()->metaObject()->className())
                                                      : QStringLiteral("no window of the client"))));
        // clang-format on
        preview.close();
    }

    // A click on the main window beside a question does not take the
    // keyboard from the question: what the user types next goes into it.
    void aClickBesideAQuestionLeavesItTheKeyboard_data()
    {
        QTest::addColumn<int>("modality");
        QTest::newRow("application modal") << int(Qt::ApplicationModal);
        QTest::newRow("window modal") << int(Qt::WindowModal);
    }
    void aClickBesideAQuestionLeavesItTheKeyboard()
    {
        QFETCH(int, modality);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Main"));
        window.setGeometry(100, 100, 900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DialogEx dialog(&window);
        dialog.setWindowTitle(QStringLiteral("Group Info"));
        auto* edit = new QLineEdit(&dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(edit);
        dialog.resize(300, 120);
        dialog.setWindowModality(Qt::WindowModality(modality));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(OnTopAndFocused(&dialog, &window));
        edit->setFocus();

        PressesOn presses(&window);
        // The window's corner, away from the dialog over its middle.
        QVERIFY(XStacking::Click(XStacking::ScreenRect(&window).topLeft() + QPoint(40, 40)));
        QTRY_VERIFY(presses.count > 0);
        QTRY_VERIFY(XStacking::FocusWindow() == static_cast<unsigned long>(dialog.winId()));
        QVERIFY(XStacking::Type(QStringLiteral("ab12")));
        QTRY_COMPARE(edit->text(), QStringLiteral("ab12"));
        dialog.hide();
    }

    // The main window's own windows open over its middle, wherever it is,
    // not where the window manager would put them.
    void windowsOpenOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Recording Download") << "download";
        QTest::newRow("Device Details") << "cloud";
    }
    void windowsOpenOverTheMainWindow()
    {
        QFETCH(QString, window);
        LoginDlg* dlg = LoginDlg::GetInstance();
        if (!dlg->MainWindow() || !dlg->MainWindow()->isVisible()) {
            dlg = FreshDialog();
            QVERIFY(dlg);
            dlg->SetLoginMode(0);
            TypeAndLogin(dlg, QStringLiteral("admin"), PasswordOf("admin"));
            QVERIFY(WaitMainShown(dlg));
        }
        Frame* main = dlg->MainWindow();
        // Off the screen's middle, so that the two middles differ.
        // Restored as by its title bar (1280 x 800): a window of the
        // screen's size is kept on the screen by some window managers.
        main->showMax(false);
        // A window manager restores the window in its own time, to the
        // place it kept: the move goes after the restore, not before it.
        QTRY_COMPARE(XStacking::ScreenRect(main).size(), QSize(1280, 800));
        // KWin may still place the restored window after taking the
        // move: asked again until it is there once. Once, since a check
        // that can turn false again fails its own re-check; what follows
        // reads the window where it then lies.
        bool moved = false;
        QTRY_VERIFY(moved || (main->move(60, 80), moved = XStacking::ScreenRect(main).topLeft() == QPoint(60, 80)));
        QWidget* opened = nullptr;
        std::unique_ptr<DevCloud> cloud;
        if (window == QLatin1String("download")) {
            main->StatusBar()->showMultiDownLoadWin_slot();
            opened = main->StatusBar()->GetDownloadWindow();
        } else {
            cloud.reset(new DevCloud(main));
            opened = cloud->Details();
            opened->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        // Qt leaves room for a title bar it guesses (40 pixels up, 10 left).
        QTRY_VERIFY2((XStacking::ScreenRect(opened).center() - XStacking::ScreenRect(main).center()).manhattanLength() <= 60,
                     qPrintable(Where(opened)));
        QVERIFY(XStacking::IsAbove(opened, main));
        opened->hide();
    }

    // The login dialog stays in the middle when the window manager is slow
    // to take it in and Qt activates it meanwhile (on a loaded machine): the
    // X server still had it where it was made, and the client took that for
    // the place the manager had given it, sending it to the screen's corner.
    void aSlowWindowManagerStillGetsTheDialogCentred()
    {
        if (XStacking::WindowManagerRunning())
            QSKIP("runs on a bare server, where it plays the window manager");
        LoginDlg* dlg = FreshDialog();
        QVERIFY(dlg);
        {
            HeldBackManager manager;
            QVERIFY(manager.Running());
            QTRY_VERIFY_WITH_TIMEOUT(WindowStacking::WindowManagerRuns(), 10000);
            dlg->SetLoginMode(0);
            dlg->show();
            // Qt's activation, before the manager has taken anything in.
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(dlg, &activate);
            QTRY_VERIFY((manager.TakeIn(), manager.Shown()));
            QVERIFY(QTest::qWaitForWindowExposed(dlg));
            manager.TakeIn();
            const QPoint middle = dlg->screen()->availableGeometry().center();
            QTRY_VERIFY2((XStacking::ScreenRect(dlg).center() - middle).manhattanLength() <= 2, qPrintable(Where(dlg)));
            // Once the manager has it, the dialog's place is the one it gave.
            QCoreApplication::sendEvent(dlg, &activate);
            manager.TakeIn();
            QVERIFY2((XStacking::ScreenRect(dlg).center() - middle).manhattanLength() <= 2, qPrintable(Where(dlg)));
            dlg->hide();
        }
        // The screen is a bare one again for what follows.
        QTRY_VERIFY_WITH_TIMEOUT(!WindowStacking::WindowManagerRuns(), 10000);
    }

    // A window manager that starts after the client (a session's start-up
    // race) or goes is seen: the client stops raising its windows itself
    // and asks where the manager put them. Last: it changes the screen's
    // manager for what would follow.
    void aWindowManagerStartedLaterIsSeen()
    {
        if (XStacking::WindowManagerRunning())
            QSKIP("runs on a bare server, where it starts one");
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QSKIP("openbox is not installed");
        QVERIFY(!WindowStacking::WindowManagerRuns());
        QProcess manager;
        manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY(manager.waitForStarted());
        QTRY_VERIFY(XStacking::WindowManagerRunning());
        QTRY_VERIFY_WITH_TIMEOUT(WindowStacking::WindowManagerRuns(), 10000);
        manager.terminate();
        QVERIFY(manager.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(!WindowStacking::WindowManagerRuns(), 10000);
    }
};

CORVANE_TEST(TestWindowStacking)
#include "tst_windowstacking.moc"
