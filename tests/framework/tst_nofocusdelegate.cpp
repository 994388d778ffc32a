/*
 * Paints single cells into an off-screen image and checks the pixels, so most tests need no
 * window. They build a view, a model and a delegate owned by the view, then call PaintCell, whose
 * white ground and odd palette show where each colour came from. The hover test needs a shown view
 * and a mouse move first, because the hovered button is state kept by the view. The last test
 * builds whole pages after a login and checks that their delegates are destroyed with them.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "ServiceManager.h"
#include "rowmodel.h"

#include "core/style_sheet.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"
#include "access/accessfacelibform.h"
#include "analytics/behaviorform.h"
#include "analytics/passengerreport.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QToolTip>
#include <QtTest/QtTest>

#include <functional>
#include <type_traits>

// An item view does not own its delegate: leaving the owner out must not compile.
static_assert(!std::is_constructible<NoFocusDelegate, TableViewEx*>::value, "the owner can be left out");
// A literal nullptr has a type of its own, so this rejects one written in the call. A QObject
// pointer variable that happens to be null still compiles.
static_assert(!std::is_constructible<NoFocusDelegate, TableViewEx*, std::nullptr_t>::value, "a null owner is accepted");

namespace {

const QStringList kDelegateHeaders = {QStringLiteral("\u221A"), QStringLiteral("Name"), QStringLiteral("Operation")};

// Plain white rows with red text: every painted pixel can be told apart.
class RedTextModel : public RowModel
{
public:
    using RowModel::RowModel;
    // Only the two colour roles are answered here. The text and all else come from RowModel, so a
    // cell still shows its record.
    QVariant data(const QModelIndex& index, int role) const override
    {
        // PaintCell's palette holds white, green and blue but no red, so red text can only have
        // come from this role.
        if (role == Qt::ForegroundRole)
            return QColor(Qt::red);
        if (role == Qt::BackgroundRole)
            return QColor(Qt::white);
        return RowModel::data(index, role);
    }
};

// The same with a solid blue mark in front of the text (the in-use mark).
class MarkedModel : public RedTextModel
{
public:
    using RedTextModel::RedTextModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Column 1 is the one the picture test paints. The mark is pure blue because that test
        // finds it by exact colour.
        if (role == Qt::DecorationRole && index.column() == 1) {
            QPixmap mark(24, 24);
            mark.fill(Qt::blue);
            return mark;
        }
        return RedTextModel::data(index, role);
    }
};

QColor ThemeColour(int nId)
{
    // A colour the catalogue does not define paints as black.
    const QColor c = StyleSheet::GetInstance()->GetColor(nId);
    return c.isValid() ? c : QColor(Qt::black);
}

// Antialiased red on white blends to equal green and blue, for example (255, 128, 128) at half
// cover. White passes as well, so callers must skip white pixels first.
bool IsReddish(QRgb p)
{
    return qRed(p) == 255 && qGreen(p) == qBlue(p);
}

} // namespace

// Lets a test data column carry a page factory in a QVariant. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::function<QWidget*()>)

class TestNoFocusDelegate : public QObject
{
    Q_OBJECT
private:
    QImage PaintCell(NoFocusDelegate& delegate, const QModelIndex& index, QStyle::State state, const QRect& rect)
    {
        // QRect::right() is left + width - 1, so a rect of (0, 0, 200, 30) needs the + 1 to give a
        // 200 x 30 image.
        QImage image(rect.right() + 1, rect.bottom() + 1, QImage::Format_ARGB32);
        // A new QImage has undefined contents. Without the fill, pixels the delegate leaves alone
        // would be random.
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = rect;
        option.state = state | QStyle::State_Enabled;
        // A white highlight keeps a selected cell's ground white. Green and blue text colours
        // expose a delegate that takes the text colour from the palette instead of the model.
        option.palette.setColor(QPalette::Highlight, Qt::white);
        option.palette.setColor(QPalette::HighlightedText, Qt::green);
        option.palette.setColor(QPalette::Text, Qt::blue);
        option.font = QFont(QStringLiteral("DejaVu Sans"), 12);
        delegate.paint(&painter, option, index);
        return image;
    }

private slots:
    // Runs once before the tests. When it fails, QtTest runs none of them.
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void sizeHintKeepsTheWidth()
    {
        // A plain QObject is enough as owner, and the view may be null here. The hint has to come
        // without a valid index: width 150 is kept, height 30 becomes 100.
        QObject owner;
        NoFocusDelegate delegate(nullptr, &owner);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 150, 30);
        QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(150, 100));
    }

    // A focused, selected cell: the model's text colour, 20 px in, no focus
    // frame, and the separator under the cell.
    void selectedFocusedCell()
    {
        TableViewEx view;
        RedTextModel model(&view, kDelegateHeaders);
        model.SetCheckable(false);
        // Wide letters leave plenty of ink for the pixel count below.
        model.SetRecords({{"", "WWWW", ""}});
        NoFocusDelegate delegate(nullptr, &view);
        const QRect rect(0, 0, 200, 30);
        const QImage image = PaintCell(delegate, model.index(0, 1), QStyle::State_Selected | QStyle::State_HasFocus, rect);

        int textPixels = 0;
        // Stops before the last row, y = 29, which holds the separator and is checked on its own
        // below.
        for (int y = 0; y < rect.bottom(); ++y)
            for (int x = 0; x <= rect.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (p == qRgb(255, 255, 255))
                    continue;
                QVERIFY2(IsReddish(p), qPrintable(QStringLiteral("stray pixel at %1,%2").arg(x).arg(y)));
                QVERIFY2(x >= 20, qPrintable(QStringLiteral("text left of the indent at %1").arg(x)));
                ++textPixels;
            }
        // The loop skips white pixels, so a blank cell would get through it. This count proves
        // that text was painted.
        QVERIFY(textPixels > 20);
        const QColor line = ThemeColour(558);
        for (int x = 0; x <= rect.right(); ++x)
            QCOMPARE(QColor(image.pixel(x, rect.bottom())), line);
    }

    // A cell with a picture: the text starts after it, never on it.
    void textBesideThePicture()
    {
        TableViewEx view;
        MarkedModel model(&view, kDelegateHeaders);
        model.SetCheckable(false);
        model.SetRecords({{"", "In Use", ""}});
        NoFocusDelegate delegate(nullptr, &view);
        const QRect rect(0, 0, 200, 30);
        const QImage image = PaintCell(delegate, model.index(0, 1), QStyle::State_None, rect);
        // Both start values mean "not found": -1 for the mark, and 200, one past the last column,
        // for the text. The first two checks after the loop reject them, so the comparison never
        // rests on a missing part.
        int markRight = -1;
        int textLeft = rect.right() + 1;
        for (int y = 0; y < rect.bottom(); ++y)
            for (int x = 0; x <= rect.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (p == qRgb(255, 255, 255))
                    continue;
                // Text in the palette's blue would be counted as mark here. textLeft would then
                // stay at 200 and fail its check.
                if (p == qRgb(0, 0, 255))
                    markRight = qMax(markRight, x);
                else if (IsReddish(p))
                    textLeft = qMin(textLeft, x);
            }
        QVERIFY(markRight >= 0);
        QVERIFY(textLeft <= rect.right());
        QVERIFY2(textLeft > markRight, qPrintable(QStringLiteral("text at %1, mark to %2").arg(textLeft).arg(markRight)));
    }

    // The text is cut at the cell's edge, not elided: a cut one is the
    // cell's tool tip, one that fits has none.
    void cutTextIsTheToolTip()
    {
        TableViewEx view;
        RedTextModel model(&view, kDelegateHeaders);
        model.SetCheckable(false);
        const QString name = QStringLiteral("Chloe Kowalski-Okafor");
        model.SetRecords({{"", name, ""}, {"", "Li", ""}});
        NoFocusDelegate delegate(nullptr, &view);
        QStyleOptionViewItem option;
        // In 90 px the 21 letters of the long name do not fit at 12 points, while the two letters
        // of the other row do.
        option.rect = QRect(0, 0, 90, 30);
        option.font = QFont(QStringLiteral("DejaVu Sans"), 12);
        QHelpEvent cut(QEvent::ToolTip, QPoint(40, 10), QPoint(140, 110));
        QVERIFY(delegate.helpEvent(&cut, &view, option, model.index(0, 1)));
        QCOMPARE(QToolTip::text(), name);
        QHelpEvent fits(QEvent::ToolTip, QPoint(40, 40), QPoint(140, 140));
        QVERIFY(!delegate.helpEvent(&fits, &view, option, model.index(1, 1)));
    }

    // Row 29 is left out of the loop because the separator is there.
    void emptyTextPaintsOnlyTheSeparator()
    {
        TableViewEx view;
        RedTextModel model(&view, kDelegateHeaders);
        model.SetCheckable(false);
        model.SetRecords({{"", "", ""}});
        NoFocusDelegate delegate(nullptr, &view);
        const QImage image = PaintCell(delegate, model.index(0, 1), QStyle::State_None, QRect(0, 0, 100, 30));
        for (int y = 0; y < 29; ++y)
            for (int x = 0; x < 100; ++x)
                QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
    }

    // Only the hovered button gets the square (fill 658, outline 660).
    void hoveredButtonGetsTheSquare()
    {
        TableViewEx view;
        RedTextModel model(&view, kDelegateHeaders);
        view.setModel(&model);
        // The view is given twice: first as the view whose buttons are painted, then as the owner
        // that deletes the delegate.
        auto* delegate = new NoFocusDelegate(&view, &view);
        view.setItemDelegate(delegate);
        view.SetOperateList({OPERAT_EDIT, OPERAT_DELETE}, 2);
        model.SetRecords({{"", "a", ""}});
        view.resize(500, 200);
        view.setColumnWidth(0, 50);
        view.setColumnWidth(1, 100);
        view.show();
        // The view has to be on screen before the mouse move can reach it as a hover.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.viewport()->grab();
        const QRect cell = view.visualRect(model.index(0, 2));
        // Buttons start 20 px in, 32 px apart, so the second one's square begins at 52. An offset
        // of 55 lands just inside it.
        QTest::mouseMove(view.viewport(), QPoint(cell.left() + 55, cell.center().y()));
        // Makes sure the view took the hover. Otherwise the pixel checks below would look at an
        // unhovered cell.
        QCOMPARE(view.OperateState(0, 1), 1);

        const QRect rect(0, 0, 200, 36);
        // The option carries no mouse-over flag, so the square can only come from the hover state
        // the view holds.
        const QImage image = PaintCell(*delegate, model.index(0, 2), QStyle::State_None, rect);
        const int y = (36 - 24) / 2;
        // With y = 6 and second = 52, the samples are (52, 18), halfway down the left edge and
        // clear of the corners, and (53, 7), one pixel inside the top left corner.
        const int second = 20 + 32;
        QCOMPARE(QColor(image.pixel(second, y + 12)), ThemeColour(660)); // outline
        QCOMPARE(QColor(image.pixel(second + 1, y + 1)).rgb(), (StyleSheet::GetInstance()->GetColor(STYLE_CHECK_FILL).isValid()
                                                                    ? StyleSheet::GetInstance()->GetColor(STYLE_CHECK_FILL)
                                                                    : QColor(Qt::black))
                                                                   .rgb());
        QCOMPARE(image.pixel(20, y + 12), qRgb(255, 255, 255)); // first button: no square
    }

    // Every item delegate of a page goes with the page: a view never deletes
    // its delegate, so one without an owner outlived each page built.
    void delegatesGoWithTheirPage_data()
    {
        // The rows hold factories, not pages, because they are filled before the test logs in.
        // Each page is made only when the test calls its factory.
        QTest::addColumn<std::function<QWidget*()>>("make");
        QTest::newRow("face library members") << std::function<QWidget*()>([] { return new AccessFaceLibForm; });
        QTest::newRow("behaviour search") << std::function<QWidget*()>([] { return new BehaviorForm; });
        QTest::newRow("passenger report") << std::function<QWidget*()>([] { return new PassengerReport; });
    }
    void delegatesGoWithTheirPage()
    {
        QFETCH(std::function<QWidget*()>, make);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QWidget* page = make();
        // A QPointer turns null when its object is destroyed, so it can still be asked after the
        // page is gone.
        QList<QPointer<QAbstractItemDelegate>> delegates;
        for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>())
            if (view->itemDelegate())
                delegates << view->itemDelegate();
        // A page without views would pass the loop below without checking anything.
        QVERIFY(!delegates.isEmpty());
        delete page;
        for (const QPointer<QAbstractItemDelegate>& delegate : delegates)
            QVERIFY(delegate.isNull());
        // Each row logs in for itself, so the session is ended before the next one.
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
    }
};

CORVANE_TEST(TestNoFocusDelegate)
#include "tst_nofocusdelegate.moc"
