// At a device pixel ratio of 2 (QT_SCALE_FACTOR=2, as a 4K screen is used)
// the screens show no fault a user sees at a glance (text cut off, widgets
// squeezed, pictures missing or stretched; visualcheck.h) in either skin,
// and their pictures are drawn from their twice-as-large forms: a picture as
// the window shows it is not its 1x rendering enlarged. CTest runs it with
// QT_SCALE_FACTOR=2 on a virtual screen twice the others' size.

#include "gallery.h"
#include "visualcheck.h"

#include "testmain.h"
#include "xerrors.h"

#include "core/hidpi_pixmap.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/facesnapinfowdt.h"

#include <QtCore/QMutex>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QMutex g_hiDpiWarningsLock;
QStringList g_hiDpiWarnings;
QtMessageHandler g_hiDpiPrevious = nullptr;

void CollectHiDpiWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Every warning counts, as in the visual check.
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker lock(&g_hiDpiWarningsLock);
        g_hiDpiWarnings << text;
    }
    if (g_hiDpiPrevious)
        g_hiDpiPrevious(type, context, text);
}

QStringList TakeHiDpiWarnings()
{
    QMutexLocker lock(&g_hiDpiWarningsLock);
    QStringList out;
    out.swap(g_hiDpiWarnings);
    return XErrors::WithoutOtherClients(out);
}

// Root mean square difference over the four channels (0 to 255).
double Difference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size() || x.isNull())
        return -1;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                sum += double(d) * d;
        }
    return std::sqrt(sum / (4.0 * x.width() * x.height()));
}

// What the user sees of a part of a widget: its device pixels.
QImage AsShown(QWidget* pWidget, const QRect& rect)
{
    return pWidget->grab(rect).toImage();
}

// The same part drawn at ratio 1 and enlarged to the device pixels, as a
// screen of ratio 2 shows a picture that has no form of its own for it.
QImage FromOnceEnlarged(QWidget* pWidget, const QRect& rect)
{
    QImage once(rect.size(), QImage::Format_ARGB32_Premultiplied);
    once.fill(Qt::transparent);
    pWidget->render(&once, QPoint(), QRegion(rect), QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    const qreal ratio = pWidget->devicePixelRatioF();
    return once.scaled(qRound(rect.width() * ratio), qRound(rect.height() * ratio), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Below this a picture shows nothing its enlarged 1x form does not.
const double kDetail = 2.0;

// A picture of a screen: the widget that shows it, and where in it.
struct Picture
{
    QWidget* widget = nullptr;
    QRect rect;
};

using FindPicture = std::function<Picture(QWidget*)>;

FindPicture Named(const char* szName)
{
    return [szName](QWidget* pWindow) {
        auto* widget = pWindow->findChild<QWidget*>(QLatin1String(szName));
        return widget && widget->isVisible() ? Picture{widget, widget->rect()} : Picture();
    };
}

// The icon the tree paints in front of the first node that has one.
Picture FirstTreeIcon(QWidget* pWindow)
{
    for (auto* view : pWindow->findChildren<TreeViewEx*>()) {
        auto* model = qobject_cast<TreeModel*>(view->model());
        if (!model || !view->isVisible())
            continue;
        QList<TreeItem*> items;
        model->GetChildItems(nullptr, items);
        for (TreeItem* item : items)
            if (!item->iconRect.isEmpty() && view->viewport()->rect().contains(item->iconRect))
                return Picture{view->viewport(), item->iconRect};
    }
    return Picture();
}

// The "Lib" badge over the library photo of the first face card that has
// one: painted over the photo at the screen's ratio.
Picture FirstLibBadge(QWidget* pWindow)
{
    for (auto* card : pWindow->findChildren<FaceSnapInfoWdt*>()) {
        auto* photo = card->findChild<QLabel*>(QStringLiteral("picLabel"));
        if (card->isVisible() && photo && photo->isVisible() && !photo->pixmap(Qt::ReturnByValue).isNull())
            return Picture{photo, QRect(0, 0, 32, 29)};
    }
    return Picture();
}

} // namespace

Q_DECLARE_METATYPE(FindPicture)

class TestHiDpi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(qFuzzyCompare(qApp->devicePixelRatio(), 2.0), "runs at a device pixel ratio of 2: QT_SCALE_FACTOR=2");
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
        g_hiDpiPrevious = qInstallMessageHandler(CollectHiDpiWarnings);
        VisualCheck::WatchCodeSizes();
        QVERIFY(Gallery::StartSite());
        const QStringList warnings = XErrors::WithoutOtherClients(TakeHiDpiWarnings());
        QVERIFY2(warnings.isEmpty(), qPrintable(QStringLiteral("Qt warnings while the site started:\n") + warnings.join(QLatin1Char('\n'))));
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_hiDpiPrevious);
        Gallery::Finish();
    }

    // The measure itself: a picture that has no form for ratio 2 shows as
    // its 1x rendering enlarged, one painted from its @2x form does not.
    void theMeasureSeesAnEnlargedPicture()
    {
        const QString path = QStringLiteral(":/picwhite/button/acknowledge_normal.png");
        QLabel enlarged, sharp;
        enlarged.setPixmap(QPixmap(path));
        sharp.setPixmap(HiDpi::Pixmap(path, &sharp));
        for (QLabel* label : {&enlarged, &sharp}) {
            label->adjustSize();
            label->show();
            QVERIFY(QTest::qWaitForWindowExposed(label));
        }
        QCOMPARE(Difference(AsShown(&enlarged, enlarged.rect()), FromOnceEnlarged(&enlarged, enlarged.rect())), 0.0);
        QVERIFY(Difference(AsShown(&sharp, sharp.rect()), FromOnceEnlarged(&sharp, sharp.rect())) > kDetail);
    }

    void screens_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<FindPicture>>("pictures");
        // The login dialog: pictures of its style sheet (SVG, recoloured).
        QTest::newRow("login") << "login" << QList<FindPicture>{Named("LoginCloseBtn"), Named("btnInputUser"), Named("btnInputPwd")};
        // A tree's pictures, painted by its delegate.
        QTest::newRow("tree panel") << "tree_panel" << QList<FindPicture>{&FirstTreeIcon};
        QTest::newRow("device management") << "device_management" << QList<FindPicture>{};
        QTest::newRow("face library") << "face_library_page" << QList<FindPicture>{};
        QTest::newRow("live view") << "live_page" << QList<FindPicture>{&FirstTreeIcon};
        QTest::newRow("message box") << "message_box" << QList<FindPicture>{};
        QTest::newRow("face cards") << "face_live_page" << QList<FindPicture>{&FirstLibBadge};
    }
    void screens()
    {
        QFETCH(QString, screen);
        QFETCH(QList<FindPicture>, pictures);
        const std::vector<Gallery::Screen> all = Gallery::Screens();
        const auto found = std::find_if(all.begin(), all.end(), [&](const Gallery::Screen& s) { return s.name == screen; });
        QVERIFY2(found != all.end(), qPrintable(screen));
        QStringList faults;
        for (int theme : {0, 1}) {
            Gallery::SetSkin(theme);
            for (const QString& warning : XErrors::WithoutOtherClients(TakeHiDpiWarnings()))
                faults << QStringLiteral("Qt warning before the screen: %1 [%2]").arg(warning, Gallery::SkinName(theme));
            GalleryShot shot = Gallery::Open(*found);
            QVERIFY2(shot.window, "the screen built no window");
            const QString skin = Gallery::SkinName(theme);
            for (const QString& fault : VisualCheck::Check(shot.window, qApp->styleSheet(), shot.allowClipped)
                                            + VisualCheck::CheckPlacement(Gallery::Host()))
                faults << QStringLiteral("%1 [%2]").arg(fault, skin);
            for (int i = 0; i < pictures.size(); ++i) {
                const Picture picture = pictures.at(i)(shot.window);
                if (!picture.widget) {
                    faults << QStringLiteral("picture %1 not found [%2]").arg(i + 1).arg(skin);
                    continue;
                }
                const double detail = Difference(AsShown(picture.widget, picture.rect), FromOnceEnlarged(picture.widget, picture.rect));
                if (detail <= kDetail)
                    faults << QStringLiteral("%1: its picture is its 1x form enlarged (difference %2) [%3]")
                                  .arg(VisualCheck::PathOf(picture.widget))
                                  .arg(detail, 0, 'f', 2)
                                  .arg(skin);
            }
            for (const QString& warning : XErrors::WithoutOtherClients(TakeHiDpiWarnings()))
                faults << QStringLiteral("Qt warning: %1 [%2]").arg(warning, skin);
            Gallery::Close(shot);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

CORVANE_TEST(TestHiDpi)
#include "tst_hidpi.moc"
