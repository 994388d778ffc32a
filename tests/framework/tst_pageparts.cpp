#include "testenv.h"
#include "testmain.h"

#include "framework/pageform.h"
#include "framework/pageparts.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>

namespace {

// A page whose constructor leaves two parts, the first with a part of its
// own, and whose own steps come after them.
class PartsPage : public PageForm
{
public:
    explicit PartsPage(QStringList& made) : m_made(made)
    {
        PageParts::Later([this] {
            m_made << "a";
            PageParts::Later([this] { m_made << "a.1"; });
        });
        m_made << "constructor";
        PageParts::Later([this] { m_made << "b"; });
    }
    void InitPage() override {}
    bool BuildStep() override
    {
        if (m_nOwnSteps == 0)
            return false;
        --m_nOwnSteps;
        m_made << "own step";
        return true;
    }
    int m_nOwnSteps = 1;

private:
    QStringList& m_made;
};

} // namespace

// Parts of a page wait for its steps only while a page is made in steps,
// and come in the order they would have been made at once.
class TestPageParts : public QObject
{
    Q_OBJECT
private slots:
    void aPageMadeAtOnceMakesItsPartsInside()
    {
        QStringList made;
        PartsPage page(made);
        QCOMPARE(made, QStringList({"a", "a.1", "constructor", "b"}));
        QVERIFY(page.Step());
        QCOMPARE(made.last(), QString("own step"));
        QVERIFY(!page.Step());
    }
    void aPageMadeInStepsMakesOnePartAStepInTheSameOrder()
    {
        QStringList made;
        std::unique_ptr<PartsPage> page;
        {
            PageParts::Collect parts;
            page.reset(new PartsPage(made));
            page->AddParts(parts.Take());
        }
        QCOMPARE(made, QStringList({"constructor"}));
        QStringList steps;
        while (page->Step())
            steps << made.last();
        QCOMPARE(steps, QStringList({"a", "a.1", "b", "own step"}));
        // Once whole, what is given later is made at once again.
        PageParts::Later([&made] { made << "after"; });
        QCOMPARE(made.last(), QString("after"));
    }
    void aPageGoneBeforeItsStepsMakesNothingMore()
    {
        QStringList made;
        {
            PageParts::Collect parts;
            PartsPage page(made);
            page.AddParts(parts.Take());
        }
        QCOMPARE(made, QStringList({"constructor"}));
    }
    void collectingNestsAndEnds()
    {
        QStringList made;
        PageParts::Collect outer;
        PageParts::Later([&made] { made << "outer"; });
        {
            PageParts::Collect inner;
            PageParts::Later([&made] { made << "inner"; });
            QCOMPARE(inner.Take().size(), size_t(1));
        }
        std::vector<PageParts::Part> parts = outer.Take();
        QCOMPARE(parts.size(), size_t(1));
        parts.front()();
        QCOMPARE(made, QStringList({"outer"}));
    }
};

CORVANE_TEST(TestPageParts)
#include "tst_pageparts.moc"
