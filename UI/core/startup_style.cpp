/*
 * Starts the application with only the style rules its first widgets need, and installs the whole
 * sheet once a window is on screen. A cache file, valid for one sheet key, holds the widget kinds
 * seen before, the rules that may match them and some size hints. Start() installs the cached
 * rules or, without a usable cache, the whole sheet; CheckWidgets() falls back to the whole sheet
 * if a widget is of an unknown kind; Finish() installs it, measures again and rewrites the cache
 * if anything differs. The rule filter may keep too much but must not drop a rule that could
 * match.
 */
#include "startup_style.h"

#include "syslog.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QSize>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace {

// Written first in the cache file; a file that starts with another value counts as no cache. A
// change to the order or types of the streamed fields needs a new value here.
const quint32 kStartupRulesMagic = 0x43535332; // "CSS2"

// One kind of widget as selectors see it, parsed from a line such as "QLabel QFrame QWidget
// QObject#title".
struct StartupWidgetKind
{
    // The widget's class followed by its base classes, since a rule for QFrame also styles a
    // QLabel.
    QStringList chain;
    QString name;
};

// Skips a quoted text starting at i (the quote); answers the index after it.
int SkipQuoted(const QString& s, int i)
{
    // A backslash takes the next character with it, so an escaped quote does not end the text. A
    // text that is never closed runs to the end of s.
    const QChar quote = s.at(i);
    for (++i; i < s.size(); ++i) {
        if (s.at(i) == QLatin1Char('\\'))
            ++i;
        else if (s.at(i) == quote)
            return i + 1;
    }
    return s.size();
}

QString WithoutComments(const QString& s)
{
    QString out;
    out.reserve(s.size());
    int i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = SkipQuoted(s, i);
            out += s.midRef(i, end - i);
            i = end;
        } else if (c == QLatin1Char('/') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('*')) {
            const int end = s.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed comment swallows the rest of the sheet.
            i = end < 0 ? s.size() : end + 2;
            out += QLatin1Char(' ');
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Index of the first of the characters outside quotes and brackets from i,
// or -1.
int FindOutside(const QString& s, int i, const QString& chars)
{
    // Counts square and round brackets together. A closing bracket at depth 0 is not counted but
    // compared with chars, which lets a caller standing just after a "[" look for its "]".
    int depth = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = SkipQuoted(s, i);
            continue;
        }
        if (c == QLatin1Char('[') || c == QLatin1Char('('))
            ++depth;
        else if ((c == QLatin1Char(']') || c == QLatin1Char(')')) && depth > 0)
            --depth;
        else if (depth == 0 && chars.contains(c))
            return i;
        ++i;
    }
    return -1;
}

// The end of the block opening at i (a "{"), after its "}".
int BlockEnd(const QString& s, int i)
{
    // Starts at 0 because the "{" at i is itself counted, so its own "}" brings the depth back to
    // 0. Braces in quoted texts are passed over; an unclosed block ends with the sheet.
    int depth = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = SkipQuoted(s, i);
            continue;
        }
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && --depth == 0)
            return i + 1;
        ++i;
    }
    return s.size();
}

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
}

// Moves i past the name. An empty answer, with i unmoved, means no name starts there.
QString ReadName(const QString& s, int& i)
{
    const int start = i;
    while (i < s.size() && IsNameChar(s.at(i)))
        ++i;
    return s.mid(start, i - start);
}

// The compound selector a selector ends with: what the styled widget itself
// must be. Ancestors are not looked at, which only keeps more rules.
QString LastCompound(const QString& selector)
{
    // Trimmed first, or a trailing space would count as a combinator and leave an empty compound.
    const QString text = selector.trimmed();
    int last = 0;
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // One less than the index after the quote, because the loop adds one again.
            i = SkipQuoted(text, i) - 1;
            continue;
        }
        if (c == QLatin1Char('[') || c == QLatin1Char('('))
            ++depth;
        else if ((c == QLatin1Char(']') || c == QLatin1Char(')')) && depth > 0)
            --depth;
        else if (depth == 0 && (c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('+') || c == QLatin1Char('~')))
            last = i + 1;
    }
    // For "QDialog > QPushButton#ok:hover" the start moves to 8, 9 and then 10, leaving
    // "QPushButton#ok:hover".
    return text.mid(last);
}

// Whether a selector can match a widget of one of the kinds; true for
// whatever is not understood.
bool SelectorMayMatch(const QString& selector, const QList<StartupWidgetKind>& kinds)
{
    // Type, ids and classes are gathered from the compound first and compared with the kinds
    // afterwards. Attributes and states are only stepped over: their values can change while the
    // widget lives, so they must not rule a widget out.
    const QString s = LastCompound(selector);
    if (s.isEmpty())
        return true;
    int i = 0;
    QString type;
    QStringList ids, classes;
    if (s.at(0) == QLatin1Char('*'))
        i = 1;
    else if (IsNameChar(s.at(0)))
        type = ReadName(s, i);
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('#') || c == QLatin1Char('.')) {
            ++i;
            const QString name = ReadName(s, i);
            if (name.isEmpty())
                return true;
            (c == QLatin1Char('#') ? ids : classes) << name;
        } else if (c == QLatin1Char('[')) {
            const int end = FindOutside(s, i + 1, QStringLiteral("]"));
            if (end < 0)
                return true;
            i = end + 1;
        } else if (c == QLatin1Char(':')) {
            // Takes ":hover", ":!enabled" and "::item" alike; an argument in round brackets is
            // skipped below.
            while (i < s.size() && (s.at(i) == QLatin1Char(':') || s.at(i) == QLatin1Char('!')))
                ++i;
            if (ReadName(s, i).isEmpty())
                return true;
            if (i < s.size() && s.at(i) == QLatin1Char('(')) {
                const int end = FindOutside(s, i + 1, QStringLiteral(")"));
                if (end < 0)
                    return true;
                i = end + 1;
            }
        } else {
            return true;
        }
    }
    // One kind has to meet all the conditions together. For "QFrame#title" the kind "QLabel QFrame
    // QWidget QObject#title" fits, while a QFrame with another name and a QPushButton named title
    // do not.
    for (const StartupWidgetKind& kind : kinds) {
        if (!type.isEmpty() && !kind.chain.contains(type))
            continue;
        if (std::any_of(ids.begin(), ids.end(), [&kind](const QString& id) { return id != kind.name; }))
            continue;
        if (std::any_of(classes.begin(), classes.end(), [&kind](const QString& cls) { return !kind.chain.contains(cls); }))
            continue;
        return true;
    }
    return false;
}

QList<StartupWidgetKind> ParseKinds(const QStringList& kinds)
{
    QList<StartupWidgetKind> parsed;
    for (const QString& line : kinds) {
        // Class names hold no "#", so the first one ends the chain and an object name may contain
        // more of them.
        const int hash = line.indexOf(QLatin1Char('#'));
        StartupWidgetKind kind;
        kind.chain = line.left(hash < 0 ? line.size() : hash).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        kind.name = hash < 0 ? QString() : line.mid(hash + 1);
        parsed << kind;
    }
    return parsed;
}

// Hashes the text's UTF-16 data in place: fromRawData() makes no copy, and strWhole outlives the
// call.
QByteArray StartupSheetKey(const QString& strWhole)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(reinterpret_cast<const char*>(strWhole.constData()),
                                                            strWhole.size() * int(sizeof(QChar))),
                                    QCryptographicHash::Sha256);
}

// The rules kept for the sheet with this key, and the kept size hints.
bool ReadStartupRules(const QString& strFile, const QByteArray& key, QStringList& kinds, QString& rules,
                      QStringList& sizeNames, QStringList& sizeKeys, QList<QSize>& hints, QList<QSize>& minima)
{
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    quint32 magic = 0;
    QByteArray storedKey;
    in >> magic >> storedKey >> kinds >> rules >> sizeNames >> sizeKeys >> hints >> minima;
    // The four lists run in parallel, and the equal sizes checked here let the caller index them
    // all by one counter. On false the output arguments may already be filled and must not be
    // used.
    return in.status() == QDataStream::Ok && magic == kStartupRulesMagic && storedKey == key
           && sizeKeys.size() == sizeNames.size() && hints.size() == sizeNames.size() && minima.size() == sizeNames.size();
}

void WriteStartupRules(const QString& strFile, const QByteArray& key, const QStringList& kinds, const QString& rules,
                       const QStringList& sizeNames, const QStringList& sizeKeys, const QList<QSize>& hints,
                       const QList<QSize>& minima)
{
    // QSaveFile replaces the old file only at commit(), so a failed write leaves the earlier cache
    // as it was. Any failure falls through to the log line; the next start then does without the
    // new rules.
    QSaveFile file(strFile);
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream out(&file);
        out << kStartupRulesMagic << key << kinds << rules << sizeNames << sizeKeys << hints << minima;
        if (out.status() == QDataStream::Ok && file.commit())
            return;
    }
    SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Cannot keep the start-up style rules [%1]").arg(strFile));
}

} // namespace

namespace StyleSubset {

QStringList WidgetKinds(const QList<QWidget*>& widgets)
{
    // Widgets with the same classes and object name share one entry.
    QSet<QString> kinds;
    for (const QWidget* widget : widgets) {
        QStringList chain;
        // Style sheets write "::" in a class name as "--", so "Ui::Panel" becomes "Ui--Panel" to
        // be comparable with selectors.
        for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass())
            chain << QString::fromLatin1(meta->className()).replace(QLatin1Char(':'), QLatin1Char('-'));
        // Tool tips are styled as QToolTip.
        if (chain.contains(QLatin1String("QTipLabel")))
            chain << QStringLiteral("QToolTip");
        kinds.insert(chain.join(QLatin1Char(' ')) + QLatin1Char('#') + widget->objectName());
    }
    QStringList sorted = kinds.values();
    // CheckWidgets() and Finish() run binary_search and includes over such lists, which need them
    // sorted.
    sorted.sort();
    return sorted;
}

// Walks the sheet statement by statement and copies the kept ones in their old order, which
// decides between rules of equal weight. A rule is copied whole, with its full selector list, as
// soon as one of its selectors may match.
QString RulesFor(const QString& strSheet, const QStringList& kinds)
{
    const QList<StartupWidgetKind> parsed = ParseKinds(kinds);
    const QString sheet = WithoutComments(strSheet);
    QString out;
    int i = 0;
    while (i < sheet.size()) {
        while (i < sheet.size() && sheet.at(i).isSpace())
            ++i;
        if (i >= sheet.size())
            break;
        const int open = FindOutside(sheet, i, QStringLiteral("{;"));
        // Neither a block nor a ";" is left: the rest cannot be judged, so it is kept.
        if (open < 0) {
            out += sheet.midRef(i);
            break;
        }
        const int end = sheet.at(open) == QLatin1Char(';') ? open + 1 : BlockEnd(sheet, open);
        const QString selectors = sheet.mid(i, open - i);
        // Statements ending in ";" and those starting with "@" have no selector to test and are
        // kept.
        bool keep = sheet.at(open) == QLatin1Char(';') || selectors.trimmed().startsWith(QLatin1Char('@'));
        // The "<=" gives an empty piece after a last comma its turn too; it counts as a possible
        // match and keeps the rule.
        for (int from = 0; !keep && from <= selectors.size();) {
            int comma = FindOutside(selectors, from, QStringLiteral(","));
            if (comma < 0)
                comma = selectors.size();
            keep = SelectorMayMatch(selectors.mid(from, comma - from), parsed);
            from = comma + 1;
        }
        if (keep) {
            out += sheet.midRef(i, end - i);
            out += QLatin1Char('\n');
        }
        i = end;
    }
    return out;
}

} // namespace StyleSubset

StartupStyleSheet::StartupStyleSheet(const QString& strWhole, const QString& strCacheFile)
    : m_strWhole(strWhole), m_strCacheFile(strCacheFile)
{
    if (!m_strWhole.isEmpty())
        m_key = StartupSheetKey(m_strWhole);
    Start();
}

// For a caller that knows the key without the text. The key has to change whenever the text does,
// since it alone decides whether the cached rules are used.
StartupStyleSheet::StartupStyleSheet(const QByteArray& key, std::function<QString()> readWhole, const QString& strCacheFile)
    : m_readWhole(std::move(readWhole)), m_strCacheFile(strCacheFile), m_key(key)
{
    Start();
}

// Gets the text at most once: from the background read, waiting if that is still running, or else
// by calling the reader here. get() leaves the future invalid and the reader is cleared, so later
// calls answer the stored text.
const QString& StartupStyleSheet::Whole()
{
    if (m_wholeRead.valid()) {
        m_strWhole = m_wholeRead.get();
    } else if (m_readWhole) {
        m_strWhole = m_readWhole();
        m_readWhole = nullptr;
    }
    return m_strWhole;
}

void StartupStyleSheet::Start()
{
    // No key means no sheet: both flags are set, so the later steps have nothing to do.
    if (m_key.isEmpty()) {
        m_bWhole = m_bFinished = true;
        return;
    }
    QString rules;
    QStringList names, keys;
    QList<QSize> hints, minima;
    if (ReadStartupRules(m_strCacheFile, m_key, m_kept, rules, names, keys, hints, minima)) {
        for (int i = 0; i < names.size(); ++i)
            m_sizes.insert(names.at(i), KeptSizes{keys.at(i), hints.at(i), minima.at(i)});
        qApp->setStyleSheet(rules);
        // The cached rules are enough for now, so the large text is read in the background, ready
        // for InstallWhole(). The reader is cleared explicitly because a moved-from std::function
        // has no specified state.
        if (m_readWhole) {
            m_wholeRead = std::async(std::launch::async, std::move(m_readWhole));
            m_readWhole = nullptr;
        }
    } else {
        // A refused cache may have filled the list already. Left there, its kinds would pass for
        // covered in Finish() and be merged into the new cache.
        m_kept.clear();
        InstallWhole();
    }
}

StartupStyleSheet::~StartupStyleSheet()
{
    if (m_bWatching)
        qApp->removeEventFilter(this);
    if (m_wholeRead.valid())
        m_wholeRead.wait();
    if (m_rulesWrite.valid())
        m_rulesWrite.wait();
}

// Meant for the time when the widgets exist but are not shown yet. One kind missing from the kept
// list is enough to install the whole sheet, as the cached rules were never filtered for it.
void StartupStyleSheet::CheckWidgets()
{
    if (m_bWhole)
        return;
    const QWidgetList widgets = QApplication::allWidgets();
    const QStringList kinds = StyleSubset::WidgetKinds(widgets);
    for (const QString& kind : kinds) {
        if (!std::binary_search(m_kept.begin(), m_kept.end(), kind)) {
            InstallWhole();
            return;
        }
    }
    for (QWidget* widget : widgets) {
        auto* sized = dynamic_cast<StartupSized*>(widget);
        const auto kept = sized ? m_sizes.constFind(widget->objectName()) : m_sizes.constEnd();
        // For a widget that is no StartupSized, kept is the end iterator, so the first test leaves
        // before sized, null then, is used. A changed key means other texts, for which the kept
        // hints do not hold.
        if (kept == m_sizes.constEnd() || kept->key.isEmpty() || kept->key != sized->StartupSizeKey())
            continue;
        sized->UseKeptSizes(kept->hint, kept->minimum);
        m_sized << widget;
    }
}

void StartupStyleSheet::ReleaseSizes()
{
    // Invalid sizes tell a widget to measure again. Widgets destroyed in the meantime show up as
    // null and are skipped.
    for (const QPointer<QWidget>& widget : qAsConst(m_sized))
        if (widget)
            dynamic_cast<StartupSized*>(widget.data())->UseKeptSizes(QSize(), QSize());
    m_sized.clear();
}

StartupStyleSheet::SizeTable StartupStyleSheet::MeasureSizes()
{
    SizeTable sizes;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* sized = dynamic_cast<StartupSized*>(widget);
        const QString key = sized ? sized->StartupSizeKey() : QString();
        // Hints are stored under the object name, so a widget without one cannot be found again
        // and is left out.
        if (!key.isEmpty() && !widget->objectName().isEmpty())
            sizes.insert(widget->objectName(), KeptSizes{key, widget->sizeHint(), widget->minimumSizeHint()});
    }
    return sizes;
}

void StartupStyleSheet::InstallWhole()
{
    if (m_bWhole)
        return;
    m_bWhole = true;
    // Released before the sheet goes in, so that the layout it causes takes fresh hints and not
    // the kept ones.
    ReleaseSizes();
    qApp->setStyleSheet(Whole());
}

void StartupStyleSheet::FinishAfterFirstShow()
{
    if (m_bFinished || m_bWatching)
        return;
    m_bWatching = true;
    qApp->installEventFilter(this);
}

// Does its work once, whether called directly or by the timer that eventFilter() sets. The cache
// is written only if this run showed a kind or a size it does not hold.
void StartupStyleSheet::Finish()
{
    if (m_bWatching) {
        m_bWatching = false;
        qApp->removeEventFilter(this);
    }
    if (m_bFinished)
        return;
    m_bFinished = true;
    QStringList kinds = StyleSubset::WidgetKinds(QApplication::allWidgets());
    // Kinds kept but not seen this time do not count as a difference.
    const bool kindsKept = std::includes(m_kept.begin(), m_kept.end(), kinds.begin(), kinds.end());
    InstallWhole();
    // Measured under the whole sheet, which shows the same as the kept rules.
    const SizeTable sizes = MeasureSizes();
    bool sizesKept = true;
    for (auto it = sizes.constBegin(); it != sizes.constEnd() && sizesKept; ++it) {
        const auto kept = m_sizes.constFind(it.key());
        sizesKept = kept != m_sizes.constEnd() && kept->key == it->key && kept->hint == it->hint && kept->minimum == it->minimum;
    }
    if (kindsKept && sizesKept)
        return;
    // Merged, not replaced, so that starts showing different widgets do not keep rewriting the
    // cache: kept A and B with B and C seen now gives A, B and C.
    for (const QString& kind : qAsConst(m_kept))
        if (!kinds.contains(kind))
            kinds << kind;
    kinds.sort();
    SizeTable all = m_sizes;
    // A size measured now replaces the kept one of the same name; names not seen this time stay.
    for (auto it = sizes.constBegin(); it != sizes.constEnd(); ++it)
        all.insert(it.key(), it.value());
    QStringList names, keys;
    QList<QSize> hints, minima;
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        names << it.key();
        keys << it->key;
        hints << it->hint;
        minima << it->minimum;
    }
    // Sorting out the rules of the whole sheet takes a while: not on the
    // GUI thread, which the user has just been given.
    m_rulesWrite = std::async(std::launch::async, [file = m_strCacheFile, key = m_key, kinds, whole = Whole(), names, keys,
                                                   hints, minima] {
        WriteStartupRules(file, key, kinds, StyleSubset::RulesFor(whole, kinds), names, keys, hints, minima);
    });
}

bool StartupStyleSheet::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // An expose event also arrives when a window gets covered or hidden, hence the isExposed()
    // test.
    if (pEvent->type() == QEvent::Expose) {
        auto* window = qobject_cast<QWindow*>(pWatched);
        if (window && window->isExposed()) {
            // After this paint: the window is on screen under the kept rules.
            m_bWatching = false;
            qApp->removeEventFilter(this);
            // The zero timer fires only once control is back in the event loop, so this event is
            // delivered and painted before the whole sheet is installed.
            QTimer::singleShot(0, this, &StartupStyleSheet::Finish);
        }
    }
    // The filter only watches; each event goes on to its receiver.
    return false;
}
