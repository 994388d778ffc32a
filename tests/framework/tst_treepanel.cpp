/*
 * Drives a TreePanel against the simulated service and reads back its device combo, its tree model
 * and the channels ticked in it. Every test starts with a fresh service and an admin login, then
 * calls Refresh, since the panel stays empty until asked. After that a test changes something
 * through the combo, the model or SimControl. Changes raised through SimControl reach the panel
 * later, so those tests poll for the result.
 */
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "core/style_sheet.h"
#include "framework/treepanel.h"
#include "framework/treeviewex.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>

namespace {

// Finds a device by exact name in the service's own list, without going through the panel. An
// unknown name gives a default-built bean.
CDeviceBean PanelDevice(const char* name)
{
    QList<CDeviceBean> all;
    // qFail marks the running test as failed but does not leave this function, so the search below
    // still runs.
    if (const int rc = CServiceManager::GetInstance()->DevQueryListByType({}, {}, all); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("DevQueryListByType answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CDeviceBean& d : all)
        if (d.strName == name)
            return d;
    return CDeviceBean();
}

// Walks depth first and puts a parent directly before its children, so a device with 16 cameras
// gives 17 lines.
QStringList PanelLines(TreeModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex idx = model->index(r, 0, parent);
        out << idx.data().toString() << PanelLines(model, idx);
    }
    return out;
}

TreeItem* PanelFind(TreeModel* model, const QString& name)
{
    QList<TreeItem*> all;
    model->GetChildItems(nullptr, all);
    for (TreeItem* item : all)
        if (item->bean.name == name)
            return item;
    return nullptr;
}

// setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so the helper
// emits it. The index is set first, so a slot that reads the combo sees the new entry.
void Pick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

class NoChannels : public TreePanel
{
public:
    bool FilterChannel(const CChannelBean&) override { return false; }
};

} // namespace

class TestTreePanel : public QObject
{
    Q_OBJECT
private slots:
    // The login belongs to the service just started, so the order matters. If a check fails here,
    // Qt Test skips the test function.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::ClearFaults(); }

    void showsTheFirstRecorderAndItsCameras()
    {
        TreePanel panel;
        // Attached before Refresh, so the tester also watches the model while it is being filled.
        QAbstractItemModelTester tester(panel.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(panel.GetModel()->rowCount(), 0); // nothing before the page asks
        panel.Refresh();
        QComboBox* combo = panel.GetDevCombo();
        QCOMPARE(combo->objectName(), QStringLiteral("BehaviorComBox"));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("NVR Building A"));
        QCOMPARE(combo->currentIndex(), 0);
        std::string name;
        QVERIFY(panel.GetCurDevName(name));
        QCOMPARE(name, std::string("NVR Building A"));
        QCOMPARE(panel.GetCurDevStatus(), 0);

        const QStringList lines = PanelLines(panel.GetModel());
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.first(), QStringLiteral("NVR Building A"));
        QCOMPARE(lines.at(1), QStringLiteral("A-Cam 01"));
        QCOMPARE(lines.last(), QStringLiteral("A-Cam 16"));
        TreeItem* cam = PanelFind(panel.GetModel(), QStringLiteral("A-Cam 10"));
        QCOMPARE(cam->bean.nodeType, TREE_NODE_DECODE_OUT);
        QCOMPARE(cam->bean.order, 10);
        QCOMPARE(PanelFind(panel.GetModel(), QStringLiteral("NVR Building A"))->icon, StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DEV_NVR));

        // Ticking the device ticks its cameras; the list comes in tree order.
        TreeItem* dev = PanelFind(panel.GetModel(), QStringLiteral("NVR Building A"));
        panel.GetModel()->setData(panel.GetModel()->IndexOf(dev), Qt::Checked, Qt::CheckStateRole);
        QList<CHN_ID> ids;
        QVERIFY(panel.GetCheckedChnList(ids, false));
        // The device was ticked as well, yet its own id is not in the list: 17 rows, 16 ids.
        QCOMPARE(ids.size(), 16);
        QCOMPARE(ids.first(), TreeModel::IdOf(PanelFind(panel.GetModel(), QStringLiteral("A-Cam 01"))->bean.id));
    }

    void ticksSurviveEventsButNotADeviceChange()
    {
        TreePanel panel;
        panel.Refresh();
        TreeModel* model = panel.GetModel();
        for (const char* name : {"A-Cam 03", "A-Cam 07"})
            model->setData(model->IndexOf(PanelFind(model, QString::fromLatin1(name))), Qt::Checked, Qt::CheckStateRole);
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        // Sends 35, 34, 35, 34, 35, 34, so both event numbers fall into the same burst.
        for (int i = 0; i < 6; ++i)
            SimControl::RaiseEvent(0, CEventBean(i % 2 ? 34 : 35, 0, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        // This returns as soon as the count is 1, so a late second rebuild would go unnoticed.
        // That is why the count is compared again after the timers.
        QTRY_COMPARE(resets.count(), 1);
        QVERIFY(TestWait::TimersArmedBefore(500)); // the panel's coalescing delay
        QCOMPARE(resets.count(), 1);               // one rebuild for the burst
        QList<CHN_ID> ids;
        QVERIFY(panel.GetCheckedChnList(ids, false));
        QCOMPARE(ids.size(), 2);

        Pick(panel.GetDevCombo(), 1);
        std::string name;
        panel.GetCurDevName(name);
        QCOMPARE(name, std::string("NVR Building B"));
        QCOMPARE(PanelLines(model).size(), 9);
        QVERIFY(!panel.GetCheckedChnList(ids, false));
        QCOMPARE(panel.GetCurDevStatus(), 5095);
    }

    void offlineRecorderShowsNoCameras()
    {
        TreePanel panel;
        panel.Refresh();
        Pick(panel.GetDevCombo(), 1);
        const CDeviceBean nvr = PanelDevice("NVR Building B");
        QCOMPARE(SimControl::SetDeviceStatus(nvr.lDevId, 2005), 0);
        // The new status comes in through the service, hence the polling. The checks after it do
        // not wait, so rows and icon must already match once the status reads 2005.
        QTRY_COMPARE_WITH_TIMEOUT(panel.GetCurDevStatus(), 2005, 3000);
        // The chosen device stays shown across the rebuild.
        QCOMPARE(panel.GetDevCombo()->currentText(), QStringLiteral("NVR Building B"));
        QCOMPARE(PanelLines(panel.GetModel()), QStringList{"NVR Building B"});
        QCOMPARE(PanelFind(panel.GetModel(), QStringLiteral("NVR Building B"))->icon, StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DEV_NVR_OFFLINE));
        QCOMPARE(SimControl::SetDeviceStatus(nvr.lDevId, 0), 0);
        QTRY_COMPARE_WITH_TIMEOUT(PanelLines(panel.GetModel()).size(), 9, 3000);
    }

    void noDevices()
    {
        TreePanel panel;
        QSignalSpy cleared(&panel, &TreePanel::clear_query_results);
        SimControl::FailNext("DevQueryListByType", 3);
        panel.Refresh();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(panel.GetDevCombo()->count(), 0);
        QCOMPARE(panel.GetModel()->rowCount(), 0);
        QCOMPARE(panel.GetCurDevStatus(), 2004);
        // The non-empty start value shows that a failing call also empties the name.
        std::string name = "x";
        QVERIFY(!panel.GetCurDevName(name));
        QCOMPARE(name, std::string());

        // Counting from here keeps earlier log lines out of the result. Both calls return false,
        // but the one passing true adds a line.
        const int before = TestEnv::ReadServiceLog().count(QStringLiteral("pMainFrame is null"));
        QList<CHN_ID> ids;
        QVERIFY(!panel.GetCheckedChnList(ids, false));
        QCOMPARE(TestEnv::ReadServiceLog().count(QStringLiteral("pMainFrame is null")), before);
        QVERIFY(!panel.GetCheckedChnList(ids, true));
        QCOMPARE(TestEnv::ReadServiceLog().count(QStringLiteral("pMainFrame is null")), before + 1);

        // ClearCurDev goes back to the lowest id once devices are there.
        panel.Refresh();
        // Entry 1 is chosen first, otherwise finding index 0 after ClearCurDev would prove
        // nothing.
        Pick(panel.GetDevCombo(), 1);
        panel.ClearCurDev();
        QCOMPARE(panel.GetDevCombo()->currentIndex(), 0);
    }

    void aFilterRejectingEveryChannelLeavesTheDevice()
    {
        // Rows are built in Refresh, after construction has ended, so the virtual call reaches the
        // override.
        NoChannels panel;
        panel.Refresh();
        QCOMPARE(PanelLines(panel.GetModel()), QStringList{"NVR Building A"});
    }
};

CORVANE_TEST(TestTreePanel)
#include "tst_treepanel.moc"
