#include "testenv.h"
#include "testmain.h"

#include "framework/checklistmodel.h"
#include "framework/tableviewex.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

namespace {

// Keys that need 64 bits; "b" and "d" share their low 32 bits, so a model
// that narrowed its keys would mix them up.
const qint64 kWide = qint64(1) << 32;

struct Row
{
    QString name;
    qint64 key;
};

class NameModel : public CheckListModel
{
public:
    explicit NameModel(QTableView* pView) : CheckListModel(pView) { headerList << QString() << QStringLiteral("Name"); }

    void SetRows(const QList<Row>& rows)
    {
        m_rows = rows;
        RefreshAll();
    }
    qint64 KeyByName(const QString& name) const
    {
        for (const Row& r : m_rows)
            if (r.name == name)
                return r.key;
        return -1;
    }
    QStringList CheckedNames() const
    {
        QStringList out;
        for (qint64 key : Checked())
            for (const Row& r : m_rows)
                if (r.key == key)
                    out << r.name;
        return out;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows.size(); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return QVariant();
        if (role == Qt::CheckStateRole && index.column() == 0)
            return CheckState(index.row());
        if (role == kTextRole)
            return index.column() == 1 ? m_rows.at(index.row()).name : QString();
        return ModelEx::data(index, role);
    }

protected:
    int KeyCount() const override { return m_rows.size(); }
    qint64 KeyOf(int nRow) const override { return m_rows.at(nRow).key; }

private:
    QList<Row> m_rows;
};

const QList<Row> kRows = {{QStringLiteral("alpha"), kWide + 5},
                          {QStringLiteral("beta"), 2 * kWide + 7},
                          {QStringLiteral("gamma"), kWide + 9},
                          {QStringLiteral("delta"), 3 * kWide + 7}};

} // namespace

// The one check column of the table pages: keys in the order checked, the
// header's box following the rows shown, nothing emitted while reading.
class TestCheckListModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    // Each step: "check <name>", "uncheck <name>", "partial <name>" (a
    // value that is no two-state check), "filter <text>",
    // "toggle" (the header's box pressed), "reload" (same rows again) or
    // "clear" (marks cleared from outside, then synced).
    void stepsGiveChecksAndBox_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<bool>("all");
        QTest::newRow("kept in the order made") << QStringList{"check gamma", "check alpha", "check delta"}
                                                << QStringList{"gamma", "alpha", "delta"} << false;
        QTest::newRow("keys sharing low bits stay apart") << QStringList{"check beta"} << QStringList{"beta"} << false;
        QTest::newRow("every row checked by hand")
            << QStringList{"check alpha", "check beta", "check gamma", "check delta"}
            << QStringList{"alpha", "beta", "gamma", "delta"} << true;
        QTest::newRow("one unchecked again") << QStringList{"toggle", "uncheck beta"}
                                             << QStringList{"alpha", "gamma", "delta"} << false;
        QTest::newRow("a partial value changes nothing") << QStringList{"check alpha", "partial alpha", "partial beta"}
                                                         << QStringList{"alpha"} << false;
        QTest::newRow("twice checked, once kept") << QStringList{"check alpha", "check alpha"} << QStringList{"alpha"}
                                                  << false;
        QTest::newRow("toggle checks every row") << QStringList{"toggle"}
                                                 << QStringList{"alpha", "beta", "gamma", "delta"} << true;
        QTest::newRow("toggle again clears") << QStringList{"toggle", "toggle"} << QStringList{} << false;
        QTest::newRow("toggle checks the shown rows only") << QStringList{"filter ta", "toggle"}
                                                           << QStringList{"beta", "delta"} << true;
        QTest::newRow("a filter keeps the marks") << QStringList{"check alpha", "filter ta", "filter "}
                                                  << QStringList{"alpha"} << false;
        QTest::newRow("shown rows all checked") << QStringList{"check beta", "check delta", "filter ta"}
                                                << QStringList{"beta", "delta"} << true;
        QTest::newRow("the filter lifted shows unchecked rows")
            << QStringList{"filter ta", "toggle", "filter "} << QStringList{"beta", "delta"} << false;
        QTest::newRow("a reload keeps the keys") << QStringList{"toggle", "reload"}
                                                 << QStringList{"alpha", "beta", "gamma", "delta"} << true;
        QTest::newRow("marks cleared from outside") << QStringList{"toggle", "clear"} << QStringList{} << false;
        QTest::newRow("nothing shown: only the box turns")
            << QStringList{"check alpha", "filter none such", "toggle"} << QStringList{} << true;
    }
    void stepsGiveChecksAndBox()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, checked);
        QFETCH(bool, all);
        TableViewEx view;
        NameModel model(&view);
        view.setModel(&model);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetRows(kRows);
        bool box = false;
        connect(&model, &ModelEx::AllCheckedChanged, this, [&box](bool b) { box = b; });
        for (const QString& step : steps) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const QString arg = step.section(QLatin1Char(' '), 1);
            const int row = [&] {
                for (int r = 0; r < kRows.size(); ++r)
                    if (kRows.at(r).name == arg)
                        return r;
                return -1;
            }();
            if (verb == QLatin1String("check") || verb == QLatin1String("uncheck"))
                QVERIFY(model.setData(model.index(row, 0), verb == QLatin1String("check") ? Qt::Checked : Qt::Unchecked,
                                      Qt::CheckStateRole));
            else if (verb == QLatin1String("partial"))
                QVERIFY(model.setData(model.index(row, 0), Qt::PartiallyChecked, Qt::CheckStateRole));
            else if (verb == QLatin1String("filter"))
                model.SetFilterText(arg);
            else if (verb == QLatin1String("toggle"))
                model.ToggleAllChecked();
            else if (verb == QLatin1String("reload"))
                model.SetRows(kRows);
            else if (verb == QLatin1String("clear")) {
                model.ClearChecked();
                model.SyncHeaderCheck();
            }
        }
        QCOMPARE(model.CheckedNames(), checked);
        QCOMPARE(model.IsAllChecked(), all);
        QCOMPARE(box, all);
        for (int r = 0; r < kRows.size(); ++r)
            QCOMPARE(model.index(r, 0).data(Qt::CheckStateRole).toInt(),
                     int(checked.contains(kRows.at(r).name) ? Qt::Checked : Qt::Unchecked));
    }

    // The box follows new rows when the model is reset, and reading cells
    // (as painting does) never emits.
    void newRowsClearTheBoxAndReadingIsQuiet()
    {
        TableViewEx view;
        NameModel model(&view);
        view.setModel(&model);
        model.SetRows(kRows.mid(0, 2));
        model.ToggleAllChecked();
        QVERIFY(model.IsAllChecked());
        QSignalSpy changes(&model, &ModelEx::AllCheckedChanged);
        model.SetRows(kRows);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toBool(), false);
        changes.clear();
        for (int r = 0; r < model.rowCount(); ++r)
            for (int role : {int(Qt::CheckStateRole), int(ModelEx::kTextRole)})
                model.index(r, 0).data(role);
        QCOMPARE(changes.size(), 0);
        QVERIFY(model.HasKey(kRows.at(3).key));
        QVERIFY(!model.HasKey(kRows.at(3).key & 0xffffffffLL));
    }
};

CORVANE_TEST(TestCheckListModel)
#include "tst_checklistmodel.moc"
