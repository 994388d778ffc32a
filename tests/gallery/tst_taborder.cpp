// Tab walks the fields of the main dialogs in reading order: top to bottom,
// left to right, then the buttons, and round again; no field keeps the Tab
// to itself.

#include "testenv.h"
#include "testmain.h"

#include "alarmconfig/alarmconfig_planinfo.h"
#include "alarmconfig/alarmconfig_walldlg.h"
#include "alarmconfig/alarmconfigdialog.h"
#include "devices/devencodeinfo.h"
#include "devices/devencodemanageeditdlg.h"
#include "login/logindlg.h"
#include "widgets/customedit.h"

#include <QtWidgets/QRadioButton>

#include "ServiceManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>


namespace {

// The name a focused widget goes by: its own, or its field's for the parts
// of a compound field (the box of a check, the edit of a keyword box, the
// four parts of an address), which count once.
QString FieldName(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (p->inherits("IpAddress"))
            return p->objectName();
    const QWidget* parent = w->parentWidget();
    const QString name = w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
    if (parent && (name == QLatin1String("checkBox") || name == QLatin1String("lineEdit")))
        return parent->objectName() + QLatin1Char('/') + name;
    return name;
}

// The fields Tab walks from the first one until it comes round to it again.
QStringList TabWalk(QWidget* pDialog, QWidget* pFirst)
{
    pDialog->show();
    QApplication::setActiveWindow(pDialog);
    if (!QTest::qWaitForWindowActive(pDialog))
        return {QStringLiteral("(the dialog did not become active)")};
    pFirst->setFocus(Qt::TabFocusReason);
    QWidget* start = QApplication::focusWidget();
    QStringList names;
    for (int i = 0; i < 60; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w || (i > 0 && w == start))
            break;
        const QString name = FieldName(w);
        if (names.isEmpty() || names.last() != name)
            names << name;
        QTest::keyClick(w, Qt::Key_Tab);
        // A field that keeps the focus on Tab (a text box typing the tab)
        // ends the walk there.
        if (QApplication::focusWidget() == w) {
            names << QStringLiteral("(Tab stays in %1)").arg(name);
            break;
        }
    }
    return names;
}

QStringList Split(const char* szOrder)
{
    return QString::fromLatin1(szOrder).split(QStringLiteral(" > "));
}

enum Dialog
{
    Login,
    AddDevice,
    AddDeviceSegment,
    EditDevice,
    AlarmPlanWizard,
    WallTaskEditor
};

} // namespace

// The main dialogs, each walked from its first field: the order is the one
// the fields are read in, top to bottom and left to right, then the
// buttons, and from there round through the title bar to the first field.
class TestTabOrder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanupTestCase()
    {
        LoginDlg::DeleteInstance();
    }

    void dialogs_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QStringList>("order");
        // clang-format off
        QTest::newRow("login") << int(Login)
            << Split("lineEdit_UserName > lineEdit_Pwd > checkRemPsw/checkBox > checkAutoLogin/checkBox > btnLogin > LoginCloseBtn > cbxLanguage");
        // clang-format on
        QTest::newRow("add device") << int(AddDevice)
                                    << Split("oSingle > oDevNameEdit > oDevAddr > oPortEdit > oUserEdit > oPasswordEdit > oRememberCheck/checkBox > btnAddToGroup > addBtn > oCancelBtn > TitleClose");
        QTest::newRow("add devices by segment") << int(AddDeviceSegment)
                                                << Split("oMultiple > oIpStart > oIpEnd > oPortEdit > oUserEdit > oPasswordEdit > oRememberCheck/checkBox > btnAddToGroup > addBtn > oCancelBtn > TitleClose");
        // clang-format off
        QTest::newRow("edit device") << int(EditDevice)
            << Split("devNameEdit > ipWidget > portEdit > userNameEdit > passWordEdit > oRememberCheck/checkBox > okBtn > cancleBtn > TitleClose");
        // clang-format on
        QTest::newRow("alarm plan wizard") << int(AlarmPlanWizard)
                                           << Split("oNameEdit > cbxTemplate > btnEnableSound > oSoundTextEdit > btnStep > checkEnable/checkBox > oDescEdit > btnStep > btnCancel > TitleClose > btnGlobal > btnSrc > btnLink");
        QTest::newRow("wall task editor") << int(WallTaskEditor)
                                          << Split("editName > cbxWall > btnPlayToScreen > btnPlayToWall > SearchFrame/lineEdit > treeView > oWallArea > editRemarks > btnOK > btnCancel > TitleMaxRestore > TitleClose");
    }
    void dialogs()
    {
        QFETCH(int, dialog);
        QFETCH(QStringList, order);
        QStringList walked;
        switch (dialog) {
        case Login: {
            LoginDlg* login = LoginDlg::GetInstance();
            walked = TabWalk(login, login->findChild<QWidget*>(QStringLiteral("lineEdit_UserName")));
            login->hide();
            break;
        }
        case AddDevice:
        case AddDeviceSegment: {
            DevEncodeInfo dlg(false);
            QRadioButton* mode = dialog == AddDevice ? dlg.SingleMode() : dlg.SegmentMode();
            mode->click();
            walked = TabWalk(&dlg, mode);
            break;
        }
        case EditDevice: {
            CDeviceBean dev;
            QCOMPARE(CServiceManager::GetInstance()->DevGetElement(TestEnv::DeviceId("Lobby PTZ Dome"), dev), 0);
            DevEncodeManageEditDlg dlg(dev, nullptr, false, false);
            walked = TabWalk(&dlg, dlg.findChild<QWidget*>(QStringLiteral("devNameEdit")));
            break;
        }
        case AlarmPlanWizard: {
            AlarmConfigDialog dlg(-1);
            walked = TabWalk(&dlg, dlg.InfoStep()->NameEdit());
            break;
        }
        case WallTaskEditor: {
            AlarmConfigWallDlg dlg(-1, -1);
            walked = TabWalk(&dlg, dlg.NameEdit());
            break;
        }
        }
        QCOMPARE(walked.join(QStringLiteral(" > ")), order.join(QStringLiteral(" > ")));
    }
};

CORVANE_TEST(TestTabOrder)
#include "tst_taborder.moc"
