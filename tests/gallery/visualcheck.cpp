/*
 * Examines live Qt widgets and returns the faults it finds as lines of text, so an empty list
 * means none were found. Check takes a window and the windows that hang directly on it, grabs each
 * into an image, and walks its visible widgets, comparing geometry, font metrics, style sheet
 * rules and painted pixels. WatchCodeSizes has to run before widgets are first polished, since the
 * fixed sizes it records are what the later size comparison reads. Sizes and CompareSizes work as
 * a pair: take a snapshot of two builds of a window, then compare them. Parsed rules, loaded
 * pictures and the watcher live in function statics shared by all calls, without locking, so
 * everything belongs on the GUI thread.
 */
#include "visualcheck.h"
#include "xstacking.h"

#include "stylerules.h"
#include "panetexts.h"

#include <QtCore/QHash>
#include <QtCore/QItemSelectionModel>
#include <QtCore/QRegularExpression>
#include <QtCore/QtMath>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QScreen>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace VisualCheck {

namespace {

// Colour distance below which a pixel counts as background.
const int kInkDistance = 32;

// Combines the path, which tells a widget from its siblings, with its run-time class. The text
// depends on the widget's current place in the tree, so equal faults of one widget within a run
// read the same and Check can drop the repeats.
QString Describe(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(PathOf(w), QLatin1String(w->metaObject()->className()));
}

QString SizeText(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Keeps the rules of the last sheet it was given, so checking many windows under one sheet parses
// it once. The reference points at the static list: a call with another sheet replaces the
// contents under whoever still holds it.
const std::vector<StyleRules::Rule>& AppRules(const QString& sheet)
{
    static QString s_sheet;
    static std::vector<StyleRules::Rule> s_rules;
    if (sheet != s_sheet) {
        s_sheet = sheet;
        s_rules = StyleRules::Parse(sheet);
    }
    return s_rules;
}

// A picture a style sheet names, loaded once; null when it does not load.
QImage Picture(const QString& url)
{
    static QHash<QString, QImage> s_cache;
    auto it = s_cache.find(url);
    // A failed load is stored as a null image too, so a missing file is tried once per run and a
    // file that appears later under the same name is not noticed.
    if (it == s_cache.end())
        it = s_cache.insert(url, QImageReader(url).read());
    return it.value();
}

// Names of the dynamic properties through which the event filter hands the sizes to CheckCodeSize.
// A widget without the property had no fixed size on that axis when it was polished, or was
// polished before the filter was installed.
const char kCodeWidth[] = "_corvane_code_width";
const char kCodeHeight[] = "_corvane_code_height";

// Sees every widget just before the style polishes it for the first time.
class CodeSizeWatcher : public QObject
{
public:
    // An application-wide filter runs before the widget's own handler, and it is that handler
    // which lets the style polish the widget. The limits read here are therefore still those set
    // by code, before a sheet's min-width or max-width replaces them.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            // Equal limits are what setFixedWidth leaves behind: 120..120 is recorded as 120,
            // while the default range, starting at 0 with a very large maximum, is not recorded.
            // Width and height are handled separately because code may fix just one.
            if (w->minimumWidth() == w->maximumWidth())
                w->setProperty(kCodeWidth, w->minimumWidth());
            if (w->minimumHeight() == w->maximumHeight())
                w->setProperty(kCodeHeight, w->minimumHeight());
        }
        // Returning true would swallow the event, and the widget would never be polished.
        return false;
    }
};

// A fixed size the code gave that the style sheet moved.
void CheckCodeSize(const QWidget* w, QStringList& faults)
{
    // A property that was never set comes back as an invalid QVariant, which keeps "not fixed by
    // code" apart from a recorded number.
    const QVariant width = w->property(kCodeWidth);
    const QVariant height = w->property(kCodeHeight);
    // Qt's style sheet style leaves these properties on a widget whose limits it changes.
    // Requiring one of them keeps out sizes that the program itself changed after polishing.
    const bool sheetW = w->property("_q_stylesheet_minw").toBool() || w->property("_q_stylesheet_maxw").toBool();
    const bool sheetH = w->property("_q_stylesheet_minh").toBool() || w->property("_q_stylesheet_maxh").toBool();
    // Both limits must still equal the recorded number: with 120 recorded, limits of 120..160 are
    // reported just as 140..140 is.
    if (width.isValid() && sheetW && (w->minimumWidth() != width.toInt() || w->maximumWidth() != width.toInt()))
        faults << QStringLiteral("%1: the style sheet makes the width %2..%3 where the code fixed %4")
                      .arg(Describe(w))
                      .arg(w->minimumWidth())
                      .arg(w->maximumWidth())
                      .arg(width.toInt());
    if (height.isValid() && sheetH && (w->minimumHeight() != height.toInt() || w->maximumHeight() != height.toInt()))
        faults << QStringLiteral("%1: the style sheet makes the height %2..%3 where the code fixed %4")
                      .arg(Describe(w))
                      .arg(w->minimumHeight())
                      .arg(w->maximumHeight())
                      .arg(height.toInt());
}

// True for a widget lying directly in a scroll area's viewport. Such content is normally larger
// than the viewport and scrolls, so CheckWindow does not report it as cut off. Widgets deeper
// inside are still measured against their own parent.
bool IsViewportChild(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return false;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area && area->viewport() == parent;
}

bool Fixed(int nMin, int nMax)
{
    return nMin == nMax;
}

// Starting at -1 lets the first entry win whatever its count, and an empty table gives 0. When two
// colours are equally frequent the hash order decides, so callers should not depend on which one
// comes back.
QRgb MostCommon(const QHash<QRgb, int>& counts)
{
    QRgb colour = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            colour = it.key();
        }
    return colour;
}

// Pixels of a part of the window that stand out from its most common colour.
int InkPixels(const QImage& shot, const QRect& area)
{
    // Clipping keeps pixel() inside the image. An area wholly outside it has no ink, which is the
    // same answer as for a blank area.
    const QRect r = area.intersected(shot.rect());
    if (r.isEmpty())
        return 0;
    QHash<QRgb, int> counts;
    // Alpha is forced to opaque so that pixels of one colour but different transparency fall under
    // one key.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xFF000000u];
    const QRgb background = MostCommon(counts);
    int ink = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        // The distance is the largest difference in a single channel, not a sum. Against a
        // background of 240,240,240 a pixel of 200,240,240 is 40 away and counts as ink, while
        // 215,240,240 is 25 away and does not; exactly 32 is still background.
        const int d = qMax(qAbs(qRed(c) - qRed(background)), qMax(qAbs(qGreen(c) - qGreen(background)), qAbs(qBlue(c) - qBlue(background))));
        if (d > kInkDistance)
            ink += it.value();
    }
    return ink;
}

// Turns button text into what is drawn, without shortcut markers: "Save && &Close" becomes "Save &
// Close". The doubled ampersand has to be parked in a control character first, or the removal of
// single ones would take it as well.
QString PlainText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// Measures a label in one of three ways: a picture by its size, wrapped or rich text by the height
// it needs at the present width, and plain text by font metrics. The comparisons allow one pixel
// of slack, so rounding does not show up as a fault.
void CheckLabel(const QLabel* label, QStringList& faults)
{
    // contentsRect() leaves out the frame but not QLabel's own margin, which is therefore taken
    // off each side here.
    const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (!label->pixmap(Qt::ReturnByValue).isNull()) {
        const QPixmap pm = label->pixmap(Qt::ReturnByValue);
        // A pixmap's size is in device pixels and the label's is not: 64x64 at a ratio of 2 needs
        // 32x32. Labels with scaled contents fit the picture to themselves and are passed over.
        const QSize need = pm.size() / pm.devicePixelRatio();
        if (!label->hasScaledContents() && (need.width() > contents.width() + 1 || need.height() > contents.height() + 1))
            faults << QStringLiteral("%1: picture %2 cut off in %3").arg(Describe(label), SizeText(need), SizeText(contents.size()));
        return;
    }
    const QString text = label->text();
    if (text.trimmed().isEmpty())
        return;
    // With AutoText, QLabel asks mightBeRichText as well, so the text is measured the way it will
    // be laid out.
    const bool rich = label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (label->wordWrap() || rich) {
        // heightForWidth answers for the whole label with its margins, so it is compared with
        // height() and not with the contents rectangle.
        const int need = label->heightForWidth(label->width());
        if (need > label->height() + 1)
            faults << QStringLiteral("%1: text \"%2\" needs %3 px of height, has %4").arg(Describe(label), text.left(40)).arg(need).arg(label->height());
        // Rich text that does not wrap can also run out sideways, which the height does not
        // reveal. The document's margin is set to 0 because the label's margins are already off
        // the contents width.
        if (rich && !label->wordWrap()) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(text);
            doc.setDocumentMargin(0);
            const int width = qCeil(doc.idealWidth());
            if (width > contents.width() + 1)
                faults << QStringLiteral("%1: text \"%2\" needs %3 px, has %4").arg(Describe(label), text.left(40)).arg(width).arg(contents.width());
        }
        return;
    }
    const QFontMetrics fm(label->font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = qMax(width, fm.horizontalAdvance(line));
    // A single line is measured by the box around its glyphs, so a label lower than the font's
    // full line passes as long as the letters fit. Several lines need the full spacing: three
    // lines at 16 pixels make 48.
    const int height = lines.size() == 1 ? fm.tightBoundingRect(text).height() : fm.lineSpacing() * lines.size();
    if (width > contents.width() + 1 || height > contents.height() + 1)
        faults << QStringLiteral("%1: text \"%2\" needs %3, has %4")
                      .arg(Describe(label), text.left(40), SizeText(QSize(width, height)), SizeText(contents.size()));
}

// Tests the icon first, then the text. Push buttons are measured against the rectangle their style
// leaves for contents; other buttons, such as check boxes and tool buttons, against their own
// minimum size hint, which also allows for parts like the indicator.
void CheckButton(const QAbstractButton* button, QStringList& faults)
{
    const QString text = PlainText(button->text());
    const QIcon icon = button->icon();
    const QSize iconSize = icon.isNull() ? QSize() : icon.actualSize(button->iconSize());
    // An icon made from a file name is not null even if the file cannot be loaded; the failure
    // shows when a pixmap is asked for.
    if (!icon.isNull() && icon.pixmap(button->iconSize()).isNull())
        faults << QStringLiteral("%1: icon missing").arg(Describe(button));
    if (!icon.isNull() && (iconSize.width() > button->width() || iconSize.height() > button->height()))
        faults << QStringLiteral("%1: icon %2 cut off in %3").arg(Describe(button), SizeText(iconSize), SizeText(button->size()));
    if (text.trimmed().isEmpty())
        return;
    const QFontMetrics fm(button->font());
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        // The option is filled by hand because QPushButton's own initStyleOption is protected. It
        // has to carry the same text, icon, flatness and menu flag as the button, since the style
        // may compute the contents rectangle from them.
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = push->text();
        opt.icon = icon;
        opt.iconSize = push->iconSize();
        opt.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        if (push->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        // Four pixels are allowed between icon and text: a 60 pixel text beside a 16 pixel icon
        // needs 80.
        const int width = fm.horizontalAdvance(text) + (icon.isNull() ? 0 : iconSize.width() + 4);
        const int height = fm.tightBoundingRect(text).height();
        if (width > contents.width() + 1 || height > contents.height() + 1)
            faults << QStringLiteral("%1: text \"%2\" needs %3, has %4")
                          .arg(Describe(button), text.left(40), SizeText(QSize(width, height)), SizeText(contents.size()));
        return;
    }
    const QSize hint = button->minimumSizeHint();
    if (button->width() < hint.width() || button->height() < hint.height())
        faults << QStringLiteral("%1: text \"%2\" needs %3, has %4").arg(Describe(button), text.left(40), SizeText(hint), SizeText(button->size()));
}

// A layout that gives a widget less than it asks for squeezes it.
void CheckSqueezed(const QWidget* w, QStringList& faults)
{
    // An invalid hint means the widget states no minimum, so there is nothing to compare with.
    const QSize hint = w->minimumSizeHint();
    if (!hint.isValid())
        return;
    // An axis with equal limits was given its size on purpose and is left out, while the other is
    // still tested. A button fixed at 80 wide with a hint of 95x24 passes on width but is reported
    // if it is only 18 high.
    const bool narrow = !Fixed(w->minimumWidth(), w->maximumWidth()) && w->width() < hint.width();
    const bool low = !Fixed(w->minimumHeight(), w->maximumHeight()) && w->height() < hint.height();
    if (narrow || low)
        faults << QStringLiteral("%1: %2, smaller than the %3 it needs").arg(Describe(w), SizeText(w->size()), SizeText(hint));
}

// Judges the three picture properties by different rules: an image must not be larger than the
// widget, a border-image must roughly keep its proportions, and a background-image must not repeat
// unless the sheet speaks of repeating. A value with no url counts as a missing picture. The
// widget must have a height above 0, because the proportions divide by it; CheckWindow sees to
// that.
void CheckStylePictures(const QWidget* w, const std::vector<StyleRules::Rule>& rules, QStringList& faults)
{
    QString value;
    if (StyleRules::Value(w, rules, QStringLiteral("image"), value) && value != QLatin1String("none")) {
        const QString url = StyleRules::UrlOf(value);
        const QImage img = url.isEmpty() ? QImage() : Picture(url);
        if (img.isNull())
            faults << QStringLiteral("%1: picture missing (image: %2)").arg(Describe(w), value);
        else if (img.width() > w->width() + 1 || img.height() > w->height() + 1)
            faults << QStringLiteral("%1: picture %2 shrunk into %3 (%4)").arg(Describe(w), SizeText(img.size()), SizeText(w->size()), url);
    }
    if (StyleRules::Value(w, rules, QStringLiteral("border-image"), value) && value != QLatin1String("none")) {
        const QString url = StyleRules::UrlOf(value);
        const QImage img = url.isEmpty() ? QImage() : Picture(url);
        // Slice numbers after the url make a frame that stretches by design.
        const bool sliced = value.contains(QRegularExpression(QStringLiteral("\\)\\s*\\d")));
        if (img.isNull()) {
            faults << QStringLiteral("%1: picture missing (border-image: %2)").arg(Describe(w), value);
        } else if (!sliced && img.size() != w->size()) {
            // Compares proportions, not sizes, so even scaling passes. A 100x50 picture on a
            // 240x100 widget gives 2.4 / 2 = 1.2 and is reported; on 220x100 it gives 1.1 and
            // passes. The logarithm treats too wide and too tall alike, as 1.2 and 1/1.2 are
            // equally far from 1.
            const double ratio = (double(w->width()) / w->height()) / (double(img.width()) / img.height());
            if (std::abs(std::log(ratio)) > std::log(1.15))
                faults << QStringLiteral("%1: picture %2 stretched to %3 (%4)").arg(Describe(w), SizeText(img.size()), SizeText(w->size()), url);
        }
    }
    if (StyleRules::Value(w, rules, QStringLiteral("background-image"), value) && value != QLatin1String("none")) {
        const QString url = StyleRules::UrlOf(value);
        const QImage img = url.isEmpty() ? QImage() : Picture(url);
        QString repeat;
        // Whatever value background-repeat has, its presence counts as a decision, and the size
        // test is then skipped. Without it, a 16x16 picture on a 16x40 widget is reported, since
        // one larger side is enough.
        const bool repeatSet = StyleRules::Value(w, rules, QStringLiteral("background-repeat"), repeat);
        if (img.isNull())
            faults << QStringLiteral("%1: picture missing (background-image: %2)").arg(Describe(w), value);
        else if (!repeatSet && (w->width() > img.width() || w->height() > img.height()))
            faults << QStringLiteral("%1: picture %2 tiled over %3 (%4)").arg(Describe(w), SizeText(img.size()), SizeText(w->size()), url);
    }
}

bool HasStylePicture(const QWidget* w, const std::vector<StyleRules::Rule>& rules)
{
    QString value;
    for (const char* p : {"image", "border-image", "background-image"})
        if (StyleRules::Value(w, rules, QLatin1String(p), value) && value != QLatin1String("none") && !StyleRules::UrlOf(value).isEmpty())
            return true;
    return false;
}

void CheckTranslucent(QWidget* window, const QImage& shot, QStringList& faults)
{
    if (!window->testAttribute(Qt::WA_TranslucentBackground))
        return;
    // See-through pixels in the outer 12 on each side do not count. A window 24 pixels wide or
    // less leaves an empty rectangle and is not judged.
    const QRect inner = shot.rect().adjusted(12, 12, -12, -12);
    if (inner.isEmpty())
        return;
    int clear = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            clear += qAlpha(shot.pixel(x, y)) < 128 ? 1 : 0;
    const int total = inner.width() * inner.height();
    // Kept in whole numbers: of 10000 inner pixels, 1000 clear ones still pass and 1001 are
    // reported. A pixel is clear when its alpha is below 128.
    if (clear * 10 > total)
        faults << QStringLiteral("%1: translucent window paints no background over %2% of it")
                      .arg(Describe(window))
                      .arg(clear * 100 / total);
}

// Rows a view paints itself (its delegate's colours) must follow the skin:
// the typical lightness of its first rows against the background its sheet
// gives the view. Light on dark or dark on light reads as the other skin.
void CheckRowColours(const QAbstractItemView* view, QWidget* window, const QImage& shot,
                     const std::vector<StyleRules::Rule>& rules, QStringList& faults)
{
    const QAbstractItemModel* model = view->model();
    QString value;
    // A view with a sheet of its own sets its look on purpose (the wall
    // page's dark tables); only colours meant to follow the skin are checked.
    if (!view->styleSheet().isEmpty())
        return;
    // Without rows, or without a background colour in the application's rules, there is nothing to
    // hold the rows against.
    if (!model || model->rowCount(view->rootIndex()) == 0 || !StyleRules::Value(view, rules, QStringLiteral("background-color"), value))
        return;
    // QColor reads names and # notations here; gradients and function forms such as rgb() come out
    // invalid and end the check, as does a colour that lets something else shine through.
    const QColor base(value.trimmed());
    if (!base.isValid() || base.alpha() < 255)
        return;
    const QRect port = view->viewport()->rect();
    std::vector<int> lightness;
    for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 40); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        // Rows that hold widgets (picture tiles) show their content, not the view's colours.
        if (view->indexWidget(index))
            return;
        // Clipped to the viewport, because the part of a row scrolled out of sight is not in the
        // picture.
        const QRect cell = view->visualRect(index).intersected(port);
        if (cell.isEmpty())
            continue;
        // The image shows the whole window, so viewport coordinates have to be mapped before
        // pixels are read.
        const QRect area(view->viewport()->mapTo(window, cell.topLeft()), cell.size());
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 3)
                if (shot.rect().contains(x, y))
                    lightness.push_back(QColor(shot.pixel(x, y)).lightness());
    }
    // Under 50 samples, a few letters could decide the result.
    if (lightness.size() < 50)
        return;
    // Takes the median instead of the mean: text covers the smaller part of a row, so the middle
    // value falls on the fill. Rows at 250 over a background of 40 differ by 210 and are reported;
    // a difference of 128 still passes.
    std::nth_element(lightness.begin(), lightness.begin() + lightness.size() / 2, lightness.end());
    const int rows = lightness[lightness.size() / 2];
    if (std::abs(rows - base.lightness()) > 128)
        faults << QStringLiteral("%1: rows painted %2 on a %3 background: the other skin's colours")
                      .arg(Describe(view), rows < base.lightness() ? QStringLiteral("dark") : QStringLiteral("light"),
                           rows < base.lightness() ? QStringLiteral("light") : QStringLiteral("dark"));
}

// The part of a view below its last row goes on in the colour of its rows:
// rows filled in one colour over a view of another end in a visible edge
// halfway down the panel.
void CheckRowFill(const QAbstractItemView* view, QWidget* window, const QImage& shot, QStringList& faults)
{
    const QWidget* port = view->viewport();
    const QItemSelectionModel* selection = view->selectionModel();
    QHash<QRgb, int> rows, below;
    int belowLines = 0;
    // Probes every second line near the left edge and sorts its pixels into rows or empty space
    // according to whether an item is found there.
    for (int y = 0; y < port->height(); y += 2) {
        const QModelIndex index = view->indexAt(QPoint(1, y));
        // Rows that hold widgets (picture tiles) show their content, not the view's colours.
        if (index.isValid() && view->indexWidget(index))
            return;
        // A selected row wears the highlight colour, which is meant to differ from the rest.
        if (index.isValid() && selection && selection->isSelected(index))
            continue;
        // Sampling stops at the right edge of the cell that was found, so in a table the columns
        // after it are not counted; an empty line is sampled across the viewport.
        const int right = index.isValid() ? std::min(view->visualRect(index).right(), port->width() - 1) : port->width() - 1;
        if (!index.isValid())
            ++belowLines;
        QHash<QRgb, int>& counts = index.isValid() ? rows : below;
        for (int x = 0; x <= right; x += 3) {
            const QPoint at = port->mapTo(window, QPoint(x, y));
            if (shot.rect().contains(at))
                ++counts[shot.pixel(at) | 0xFF000000u];
        }
    }
    // Only a view with rows and a real stretch of empty space below them.
    if (rows.isEmpty() || belowLines < 10)
        return;
    const QColor row(MostCommon(rows)), empty(MostCommon(below));
    const int d = qMax(qAbs(row.red() - empty.red()), qMax(qAbs(row.green() - empty.green()), qAbs(row.blue() - empty.blue())));
    // The tolerance is small because the two areas meet at a visible edge: #ffffff beside #f8f8f8
    // differs by 7 and is reported, beside #fcfcfc by 3 and passes.
    if (d > 4)
        faults << QStringLiteral("%1: rows filled %2 end over an empty part of %3")
                      .arg(Describe(view), row.name(), empty.name());
}

// A frameless dialog draws its own 1-pixel frame: without it the dialog
// melts into the window under it. Looked at in the middle of each side.
void CheckDialogFrame(const QWidget* window, const QImage& shot, QStringList& faults)
{
    // The class is matched by name, so its header is not needed here. Below 8 pixels the outer and
    // inner sample points would come too close together or fall outside the image.
    if (!window->isWindow() || !window->inherits("DialogEx") || window->isMaximized() || shot.width() < 8 || shot.height() < 8)
        return;
    const int w = shot.width(), h = shot.height();
    // Pairs an edge pixel with one three pixels further in, on the left, right and bottom. For
    // 400x300 these are (0,150) with (3,150), (399,150) with (396,150), and (200,299) with
    // (200,296). One differing pair is enough to accept the frame.
    const QPoint edges[][2] = {{{0, h / 2}, {3, h / 2}}, {{w - 1, h / 2}, {w - 4, h / 2}}, {{w / 2, h - 1}, {w / 2, h - 4}}};
    for (const auto& pair : edges)
        if (shot.pixel(pair[0]) != shot.pixel(pair[1]))
            return;
    faults << QStringLiteral("%1: dialog drawn without its frame").arg(Describe(window));
}

// Grabs the window once and reads that one picture in all pixel tests, so they judge the same
// moment. Tests of the window as a whole come first, then those of each visible widget; the order
// of the early exits in the loop matters to the tests after them.
void CheckWindow(QWidget* window, const std::vector<StyleRules::Rule>& rules, const QStringList& allowClipped, QStringList& faults)
{
    // ARGB32 keeps the alpha channel, which CheckTranslucent depends on.
    QImage shot = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The rules look at widgets where they are, in the window's own units:
    // on a screen of device pixel ratio 2 every second device pixel.
    if (shot.size() != window->size())
        shot = shot.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    CheckTranslucent(window, shot, faults);
    CheckDialogFrame(window, shot, faults);
    faults << CheckSheetPictures(window->styleSheet(), Describe(window));
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // findChildren also reaches into dialogs parented to this window. They are not in the
        // grabbed picture, so they are skipped here; Check passes such windows in on their own.
        if (!w->isVisible() || (w != window && w->window() != window))
            continue;
        if (w != window && !w->styleSheet().isEmpty())
            faults << CheckSheetPictures(w->styleSheet(), Describe(w));
        // Must come before the style picture test, which divides by the widget's height.
        if (w->width() <= 0 || w->height() <= 0) {
            faults << QStringLiteral("%1: visible with no size (%2)").arg(Describe(w), SizeText(w->size()));
            continue;
        }
        CheckCodeSize(w, faults);
        // An allowed object name skips all remaining tests for that widget, not just the clipping
        // one; its sheet, its empty size and its code size have been looked at by then. Its
        // children are still checked under their own names.
        if (allowClipped.contains(w->objectName()))
            continue;
        const QWidget* parent = w->parentWidget();
        // geometry() is in the parent's coordinates, so it is compared with the parent's rect(),
        // which starts at 0,0.
        if (w != window && parent && !IsViewportChild(w) && !parent->rect().contains(w->geometry()))
            faults << QStringLiteral("%1: %2 at %3,%4 cut off by its parent of %5")
                          .arg(Describe(w), SizeText(w->size()))
                          .arg(w->x())
                          .arg(w->y())
                          .arg(SizeText(parent->size()));
        const auto* label = qobject_cast<const QLabel*>(w);
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        if (label)
            CheckLabel(label, faults);
        if (button)
            CheckButton(button, faults);
        if ((label && !label->text().trimmed().isEmpty()) || (button && !button->text().trimmed().isEmpty()))
            CheckSqueezed(w, faults);
        CheckStylePictures(w, rules, faults);
        // A frameless dialog's own title bar shows the window's title.
        if (w->inherits("DialogTitle")) {
            const auto* title = w->findChild<const QLabel*>(QStringLiteral("FrameTitleLbl"));
            if (title && title->isVisible() && title->text().trimmed().isEmpty())
                faults << QStringLiteral("%1: a title bar with no title").arg(Describe(w));
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
            CheckRowColours(view, window, shot, rules, faults);
            CheckRowFill(view, window, shot, faults);
        }
        // Set only for a button without text; it serves both to excuse the button from being empty
        // and to demand below that its picture be visible.
        const bool picture = button && button->text().trimmed().isEmpty() && (!button->icon().isNull() || HasStylePicture(w, rules));
        // A plain push button paints nothing of its own: without a text, an
        // icon, a picture or something laid inside, it is an empty box. A
        // subclass may paint itself, so for it the pixels inside its frame
        // decide.
        // (A table's corner button is Qt's own header corner.)
        const bool bare = button && !picture && button->text().trimmed().isEmpty() && !w->inherits("QTableCornerButton")
                          && w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
        if (bare && w->metaObject() == &QPushButton::staticMetaObject) {
            faults << QStringLiteral("%1: a button that shows nothing").arg(Describe(w));
        } else if (bare) {
            // Two pixels are cut from each side so that a border does not count as content. If
            // nothing of the inside is visible, no verdict is given.
            const QRect inside = w->visibleRegion().boundingRect().intersected(w->rect().adjusted(2, 2, -2, -2));
            if (!inside.isEmpty() && InkPixels(shot, QRect(w->mapTo(window, inside.topLeft()), inside.size())) == 0)
                faults << QStringLiteral("%1: a button that shows nothing").arg(Describe(w));
        }
        const bool text = (button && !button->text().trimmed().isEmpty()) || (label && !label->text().trimmed().isEmpty());
        // The threshold of InkPixels decides what can be seen: grey 230 on a ground of 250 is 20
        // apart, leaves no ink and is reported.
        if (picture || text) {
            // Only what shows: a widget scrolled out of sight has nothing to see.
            const QRect shown = w->visibleRegion().boundingRect();
            const QRect area(w->mapTo(window, shown.topLeft()), shown.size());
            if (!shown.isEmpty() && InkPixels(shot, area) == 0)
                faults << QStringLiteral("%1: its %2 cannot be seen against the background").arg(Describe(w), picture ? QStringLiteral("picture") : QStringLiteral("text"));
        }
    }
}

} // namespace

// Needs an existing QApplication and should be called before the first widgets are shown, as those
// polished earlier carry no record. Further calls do nothing, and the watcher stays for the rest
// of the run.
void WatchCodeSizes()
{
    static CodeSizeWatcher* s_watcher = nullptr;
    if (!s_watcher) {
        s_watcher = new CodeSizeWatcher;
        qApp->installEventFilter(s_watcher);
    }
}

// Builds the path from the widget up to its window, using the object name or, failing that, the
// class. Siblings equal in both get a number: the second of three unnamed labels in Panel is
// Panel/QLabel[1]. The number follows the order of children(), which raise() and lower() change,
// so compare paths between windows built alike.
QString PathOf(const QWidget* pWidget)
{
    QStringList parts;
    for (const QWidget* w = pWidget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString cls = QLatin1String(w->metaObject()->className());
        QString part = w->objectName().isEmpty() ? cls : w->objectName();
        if (const QWidget* parent = w->isWindow() ? nullptr : w->parentWidget()) {
            int index = 0, count = 0;
            for (const QObject* sibling : parent->children()) {
                const auto* sw = qobject_cast<const QWidget*>(sibling);
                if (!sw || sw->objectName() != w->objectName() || QLatin1String(sw->metaObject()->className()) != cls)
                    continue;
                if (sw == w)
                    index = count;
                ++count;
            }
            if (count > 1)
                part += QStringLiteral("[%1]").arg(index);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

QStringList Check(QWidget* pWindow, const QString& strAppSheet, const QStringList& allowClipped)
{
    QStringList faults;
    const std::vector<StyleRules::Rule>& rules = AppRules(strAppSheet);
    QList<QWidget*> windows{pWindow};
    // Adds visible windows whose parent widget lies in pWindow. This goes one level deep: a dialog
    // opened from such a dialog has another window as its parent and is not included.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != pWindow && top->isVisible() && !top->inherits("QTipLabel") && top->objectName() != QLatin1String("Frame")
            && top->parentWidget() && top->parentWidget()->window() == pWindow)
            windows << top;
    for (QWidget* window : windows) {
        CheckWindow(window, rules, allowClipped, faults);
        faults << PaneTexts::Faults(window);
    }
    // Keeps the first of equal lines, so the faults stay in the order they were found.
    faults.removeDuplicates();
    return faults;
}

// Looks at the application's visible top-level windows other than the host and tooltips. They are
// all held to the screen's area; the tests against the parent then apply to dialogs alone.
QStringList CheckPlacement(const QWidget* pHost)
{
    QStringList faults;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == pHost || !w->isVisible() || w->inherits("QTipLabel"))
            continue;
        // A window without a parent is measured against the host. If that is null or hidden, the
        // primary screen serves and the comparisons with a parent fall away.
        const QWidget* parent = w->parentWidget() ? w->parentWidget()->window() : pHost;
        QScreen* screen = parent && parent->isVisible() ? parent->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        const QRect frame = w->frameGeometry();
        // A window larger than the available area cannot fit wherever it is put, so it is not
        // reported.
        if (frame.width() <= area.width() && frame.height() <= area.height() && !area.contains(frame))
            faults << QStringLiteral("%1: window at %2,%3 %4 lies outside its screen's area")
                          .arg(Describe(w))
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(SizeText(frame.size()));
        // Dialogs open over their parent; pop-ups, notifications and
        // windows of their own have their own anchors.
        if (!qobject_cast<const QDialog*>(w) || (w->windowType() != Qt::Dialog && w->windowType() != Qt::Window))
            continue;
        // The centre decides, so a dialog may overhang its parent. Over a parent of 800x600 at
        // 0,0, a 300x200 dialog at 700,100 has its centre near 849,199 and is reported.
        if (parent && parent->isVisible() && parent != w && !parent->frameGeometry().contains(frame.center()))
            faults << QStringLiteral("%1: window at %2,%3 opens away from %4 at %5,%6 %7")
                          .arg(Describe(w))
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(Describe(parent))
                          .arg(parent->frameGeometry().x())
                          .arg(parent->frameGeometry().y())
                          .arg(SizeText(parent->frameGeometry().size()));
        // On the screen, not only in Qt's eyes: with no window manager to
        // raise it, a dialog can open under its parent and block it unseen.
        if (parent && parent->isVisible() && parent != w && XStacking::Level(w) >= 0 && XStacking::Level(parent) >= 0
            && !XStacking::IsAbove(w, parent))
            faults << QStringLiteral("%1: window lies below %2").arg(Describe(w), Describe(parent));
    }
    return faults;
}

QStringList CheckFirstFocus(QWidget* pWindow)
{
    if (!qobject_cast<QDialog*>(pWindow))
        return {};
    // What a user types into: text, numbers, dates, a choice from a list.
    auto isField = [pWindow](const QWidget* w) {
        // Fields that Tab cannot reach, or that are hidden or disabled, cannot be expected to hold
        // the first focus.
        if (w->window() != pWindow || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            return false;
        // The line edit inside a spin box or an editable combo box is part of that control, which
        // is counted itself.
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            return !edit->isReadOnly() && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget())
                   && !qobject_cast<const QComboBox*>(w->parentWidget());
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
            return !spin->isReadOnly();
        if (const auto* text = qobject_cast<const QTextEdit*>(w))
            return !text->isReadOnly();
        if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
            return !plain->isReadOnly();
        return qobject_cast<const QComboBox*>(w) != nullptr;
    };
    QWidget* first = nullptr;
    // The focus chain is a ring that comes back to the window, so the walk ends there if it meets
    // no field.
    for (QWidget* w = pWindow->nextInFocusChain(); w && w != pWindow && !first; w = w->nextInFocusChain())
        if (isField(w))
            first = w;
    // focusWidget() tells which widget holds the focus within this window even when the window is
    // not active. Any field will do, not just the first, and a dialog without fields passes.
    QWidget* focus = pWindow->focusWidget();
    if (!first || (focus && isField(focus)))
        return {};
    return {QStringLiteral("%1: opens with the keyboard on %2, not in a field (the first is %3)")
                .arg(Describe(pWindow), focus ? PathOf(focus) : QStringLiteral("nothing"), PathOf(first))};
}

// Tries the urls of the sheet itself, whether or not a rule matches a widget at present, and so
// finds pictures meant for states such as hover that are not showing.
QStringList CheckSheetPictures(const QString& strSheet, const QString& strWhere)
{
    QStringList faults;
    for (const QString& url : StyleRules::Urls(strSheet))
        if (url.isEmpty() || Picture(url).isNull())
            faults << QStringLiteral("%1: style sheet names a picture that does not load: \"%2\"").arg(strWhere, url);
    // Finds a picture property with nothing between the colon and the next semicolon, brace or
    // end: "image: ;" matches, "image: none;" does not. The character required in front keeps out
    // longer names that merely end in image.
    static const QRegularExpression emptyPicture(QStringLiteral("(^|[;{\\s])((border-)?image|background-image)\\s*:\\s*(;|\\}|$)"));
    if (emptyPicture.match(strSheet).hasMatch())
        faults << QStringLiteral("%1: style sheet gives a picture no url").arg(strWhere);
    return faults;
}

// Records the visible widgets of this window alone, so a path absent from the result means hidden
// or not there. Widgets without a text property store an empty text.
Shapes Sizes(QWidget* pWindow)
{
    Shapes sizes;
    QList<QWidget*> widgets = pWindow->findChildren<QWidget*>();
    widgets.prepend(pWindow);
    for (const QWidget* w : widgets)
        if (w->isVisible() && w->window() == pWindow)
            sizes.insert(PathOf(w), WidgetShape{w->size(), w->property("text").toString()});
    return sizes;
}

// Expects two results of Sizes for the same window, one built in the skin and one switched to it.
// A different size counts only if the text is the same: a label going from "3 items" to "12 items"
// may grow, but one whose text stayed may not.
QStringList CompareSizes(const Shapes& fresh, const Shapes& switched)
{
    QStringList faults;
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        const auto other = switched.constFind(it.key());
        if (other == switched.cend())
            faults << QStringLiteral("%1: shown when built in this skin, hidden after a live switch").arg(it.key());
        else if (other->size != it->size && other->text == it->text)
            faults << QStringLiteral("%1: %2 when built in this skin, %3 after a live switch")
                          .arg(it.key(), SizeText(it->size), SizeText(other->size));
    }
    // The first loop cannot see paths that exist only after the switch, so the second goes the
    // other way and looks for nothing else.
    for (auto it = switched.cbegin(); it != switched.cend(); ++it)
        if (!fresh.contains(it.key()))
            faults << QStringLiteral("%1: hidden when built in this skin, shown after a live switch").arg(it.key());
    return faults;
}

} // namespace VisualCheck
