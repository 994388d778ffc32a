/*
 * Turns style sheet text into a flat list of rules and works out which value a widget at rest gets
 * for one property. Text is cut into blocks, then selectors, then compounds, and each rule carries
 * its specificity and order. A lookup climbs from the widget through its parents' sheets to the
 * application's rules and stops at the first origin that sets the property; within an origin the
 * strongest matching rule wins. Parsed widget sheets and per-property indexes are kept in function
 * statics without a lock, so calls belong on one thread. The number each parse stamps on its rules
 * tells an index whether it still fits its list.
 */
#include "stylerules.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace StyleRules {

namespace {

QString StripComments(QString text)
{
    // The lazy match ends at the first closing mark; a greedy one would also swallow the rules
    // between two comments. The option lets a comment run over several lines.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    return text.remove(comment);
}

// Reads one compound from left to right with a single cursor. For example,
// QPushButton#ok[state="error"]:!hover gives type QPushButton, id ok, the attribute state with
// value error, and the pseudo-state "!hover".
Compound ParseCompound(const QString& text)
{
    Compound c;
    int i = 0;
    const int n = text.size();
    // Reads a name at the cursor and moves past it, or returns empty text and stays put when no
    // name starts there. The star counts as a name character so that the universal selector is
    // read as a type.
    auto ident = [&]() {
        const int start = i;
        while (i < n && (text[i].isLetterOrNumber() || text[i] == QLatin1Char('_') || text[i] == QLatin1Char('-') || text[i] == QLatin1Char('*')))
            ++i;
        return text.mid(start, i - start);
    };
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        c.exactType = true;
    }
    c.type = ident();
    while (i < n) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('#')) {
            ++i;
            c.id = ident();
        } else if (ch == QLatin1Char('[')) {
            // Without a closing bracket the rest of the text is taken as the attribute and the
            // loop ends.
            const int end = text.indexOf(QLatin1Char(']'), i);
            const QString inner = text.mid(i + 1, (end < 0 ? n : end) - i - 1);
            const int eq = inner.indexOf(QLatin1Char('='));
            // A null value stands for [name] with no equals sign; CompoundMatches then asks just
            // that the property is there.
            QString value = eq < 0 ? QString() : inner.mid(eq + 1).trimmed();
            if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
                value = value.mid(1, value.size() - 2);
            c.attributes.emplace_back(eq < 0 ? inner.trimmed() : inner.left(eq).remove(QLatin1Char('~')).trimmed(), value);
            i = end < 0 ? n : end + 1;
        } else if (ch == QLatin1Char(':')) {
            // The double colon has to be tested first, or a sub-control would be read as an empty
            // pseudo-state followed by another one.
            if (i + 1 < n && text[i + 1] == QLatin1Char(':')) {
                i += 2;
                c.subControl = ident();
            } else {
                ++i;
                QString p;
                if (i < n && text[i] == QLatin1Char('!')) {
                    p = QStringLiteral("!");
                    ++i;
                }
                // Lower case because PseudoHolds compares with lower-case names; the "!" stays in
                // front as the mark of negation.
                c.pseudo << p + ident().toLower();
            }
        } else {
            // Steps over a character that starts nothing known, so the loop moves on whatever the
            // text holds.
            ++i;
        }
    }
    return c;
}

std::vector<Compound> ParseSelector(const QString& text)
{
    std::vector<Compound> out;
    QString spaced = text;
    // Makes "A>B" and "A > B" split into the same three parts.
    spaced.replace(QLatin1Char('>'), QStringLiteral(" > "));
    bool child = false;
    // Built once: a pattern made per selector is compiled again each time,
    // which was a fifth of the visual check's time.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& part : spaced.split(space, Qt::SkipEmptyParts)) {
        if (part == QLatin1String(">")) {
            child = true;
            continue;
        }
        Compound c = ParseCompound(part);
        // The flag belongs to the right-hand side: in "A > B C" it is set on B and clear on C.
        c.childOfPrevious = child;
        child = false;
        out.push_back(c);
    }
    return out;
}

// Packs the three counts into one number so that rules compare with a single test.
// QWidget#DialogBK QPushButton:default has one id, one pseudo-state and two types, which makes
// 10102. The ranking holds while the two lower counts stay under 100. The star adds nothing.
int Specificity(const std::vector<Compound>& selector)
{
    int ids = 0, others = 0, types = 0;
    for (const Compound& c : selector) {
        ids += c.id.isEmpty() ? 0 : 1;
        others += int(c.attributes.size()) + c.pseudo.size();
        types += (c.type.isEmpty() || c.type == QLatin1String("*")) ? 0 : 1;
        types += c.subControl.isEmpty() ? 0 : 1;
    }
    return ids * 10000 + others * 100 + types;
}

// Climbs the meta-object chain, so a QPushButton also matches QAbstractButton and QWidget. A class
// declared without Q_OBJECT goes by the name of its nearest base that has it.
bool InheritsType(const QWidget* w, const QString& type)
{
    if (type.isEmpty() || type == QLatin1String("*"))
        return true;
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass())
        if (type == QLatin1String(m->className()))
            return true;
    return false;
}

// Pseudo-states of a widget at rest: the pointer is elsewhere and nothing is
// pressed; a state we cannot tell makes the rule not count.
bool PseudoHolds(const QWidget* w, const QString& pseudo)
{
    const bool negate = pseudo.startsWith(QLatin1Char('!'));
    const QString name = negate ? pseudo.mid(1) : pseudo;
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    const auto* push = qobject_cast<const QPushButton*>(w);
    bool state;
    if (name == QLatin1String("enabled"))
        state = w->isEnabled();
    else if (name == QLatin1String("disabled"))
        state = !w->isEnabled();
    else if (name == QLatin1String("checked") || name == QLatin1String("on"))
        state = button && button->isChecked();
    else if (name == QLatin1String("unchecked") || name == QLatin1String("off"))
        state = !(button && button->isChecked());
    else if (name == QLatin1String("default"))
        state = push && push->isDefault();
    else if (name == QLatin1String("hover") || name == QLatin1String("pressed") || name == QLatin1String("focus")
             || name == QLatin1String("selected") || name == QLatin1String("open"))
        state = false;
    else
        return false;
    // Unknown names have already returned false above, so their negation doesn't hold either,
    // while ":!hover" does hold for a widget at rest.
    return negate ? !state : state;
}

bool CompoundMatches(const QWidget* w, const Compound& c)
{
    // With a leading dot the widget's own class name must be equal; otherwise a base class will
    // do, and an empty type passes.
    if (c.exactType ? c.type != QLatin1String(w->metaObject()->className()) : !InheritsType(w, c.type))
        return false;
    if (!c.id.isEmpty() && w->objectName() != c.id)
        return false;
    for (const auto& attr : c.attributes) {
        // As Qt: a property that reads as a null string is not there.
        const QVariant v = w->property(attr.first.toLatin1().constData());
        if (v.toString().isNull())
            return false;
        // Values are compared as text, so a bool property matches "true" or "false".
        if (!attr.second.isNull() && v.toString() != attr.second)
            return false;
    }
    for (const QString& p : c.pseudo)
        if (!PseudoHolds(w, p))
            return false;
    return true;
}

// Matches from right to left: the compound at index must fit this widget, then the rest is looked
// for among its ancestors. The selector must not be empty, and callers start with its last index.
bool SelectorMatches(const QWidget* w, const std::vector<Compound>& sel, int index)
{
    if (!CompoundMatches(w, sel[size_t(index)]))
        return false;
    if (index == 0)
        return true;
    const bool child = sel[size_t(index)].childOfPrevious;
    // A failed ancestor doesn't end a descendant search. For "A > B C", if the nearest B isn't
    // directly inside an A, the next B further up is tried. A child selector gives up after the
    // direct parent.
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
        if (SelectorMatches(up, sel, index - 1))
            return true;
        if (child)
            return false;
    }
    return false;
}

// One sheet as a widget holds it: "prop: value" without braces applies to
// the widget itself.
std::vector<Rule> ParseWidgetSheet(const QString& sheet)
{
    // "color: red" becomes "* { color: red }" with specificity 0. The star fits descendants too,
    // so when Value climbs from a child to this holder, the declarations reach the child.
    if (!sheet.contains(QLatin1Char('{')))
        return Parse(QStringLiteral("* { %1 }").arg(sheet));
    return Parse(sheet);
}

// Keyed by the full sheet text, so widgets with equal sheets share one parsed list, and its stable
// storage lets Naming reuse its index. Entries stay for the life of the process. Use the reference
// before asking for another sheet, as an insert may move entries.
const std::vector<Rule>& CachedWidgetRules(const QString& sheet)
{
    static QHash<QString, std::vector<Rule>> s_cache;
    auto it = s_cache.find(sheet);
    if (it == s_cache.end())
        it = s_cache.insert(sheet, ParseWidgetSheet(sheet));
    return it.value();
}

// background-image or background-repeat out of a "background" shorthand.
QString FromShorthand(const QString& value, const QString& property)
{
    // An empty result tells Winner that the shorthand doesn't set this property.
    if (property == QLatin1String("background-image"))
        return UrlOf(value).isEmpty() ? QString() : QStringLiteral("url(%1)").arg(UrlOf(value));
    if (property == QLatin1String("background-repeat")) {
        // The longer words stand before plain "repeat", which would otherwise match first and cut
        // "repeat-x" short, since a hyphen counts as a word boundary.
        static const QRegularExpression repeat(QStringLiteral("\\b(no-repeat|repeat-x|repeat-y|repeat-xy|repeat)\\b"));
        const QRegularExpressionMatch m = repeat.match(value);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    return QString();
}

const QString& BackgroundProperty()
{
    static const QString background = QStringLiteral("background");
    return background;
}

// The rules of a list that name a property (or the background shorthand),
// in their order: asked for every widget of every screen, and a list of
// thousands of rules names each property in a few dozen. Kept per list
// while it holds the rules of the same calls of Parse.
const std::vector<int>& Naming(const std::vector<Rule>& rules, const QString& property)
{
    struct Index
    {
        size_t size = 0;
        int firstSheet = 0;
        int lastSheet = 0;
        QHash<QString, std::vector<int>> byProperty;
    };
    static QHash<const Rule*, Index> s_indexes;
    static const std::vector<int> s_none;
    // An empty list has no front or back to read below, and its data pointer may be null and so
    // shared with other empty lists.
    if (rules.empty())
        return s_none;
    Index& index = s_indexes[rules.data()];
    // A new list can land at the address of a freed one, so the size and the sheet numbers of both
    // ends are checked too, and a mismatch drops the whole index. Edits that leave these three
    // alone go unnoticed, so don't change a list in place once it has been asked about.
    if (index.size != rules.size() || index.firstSheet != rules.front().sheet || index.lastSheet != rules.back().sheet)
        index = Index{rules.size(), rules.front().sheet, rules.back().sheet, {}};
    auto it = index.byProperty.find(property);
    if (it == index.byProperty.end()) {
        std::vector<int> naming;
        for (size_t i = 0; i < rules.size(); ++i) {
            const std::vector<Declaration>& decls = rules[i].declarations;
            // The shorthand puts a rule on the list of whatever property is asked for, even
            // "color"; Winner later drops those that yield no value.
            if (std::any_of(decls.begin(), decls.end(),
                            [&](const Declaration& d) { return d.property == property || d.property == BackgroundProperty(); }))
                naming.push_back(int(i));
        }
        // An empty list is stored as well, so a property that no rule names is searched for once.
        it = index.byProperty.insert(property, naming);
    }
    return it.value();
}

// The winning value among one origin's rules; false when none sets it.
bool Winner(const QWidget* w, const std::vector<Rule>& rules, const QString& property, bool bSelf, QString& out)
{
    const QString& background = BackgroundProperty();
    // Starting below zero lets a rule of specificity 0 win, and lets the return value tell whether
    // any rule did.
    int bestSpec = -1, bestOrder = -1;
    // The cheap questions first (does the rule name the property, can it
    // still win, does it match): a shorthand is read only for a rule that
    // would win, as reading it takes a pattern match.
    for (const int i : Naming(rules, property)) {
        const Rule& r = rules[size_t(i)];
        // Skips blank selectors, which would break the back() call, and rules for a sub-control,
        // which don't style the widget itself.
        if (r.selector.empty() || !r.selector.back().subControl.isEmpty())
            continue;
        // On equal specificity the later order wins: specificity 1 at order 4 beats 1 at order 2,
        // and 100 at order 0 beats both.
        if (!(r.specificity > bestSpec || (r.specificity == bestSpec && r.order >= bestOrder)))
            continue;
        // A braceless sheet of the widget itself has the universal selector.
        const bool universalSelf = bSelf && r.selector.size() == 1 && r.selector[0].type == QLatin1String("*")
                                   && r.selector[0].id.isEmpty();
        if (!universalSelf && !SelectorMatches(w, r.selector, int(r.selector.size()) - 1))
            continue;
        bool set = false;
        QString value;
        // There is no early exit, because the last declaration counts: "background: url(a.png);
        // background-image: none" gives "none".
        for (const Declaration& d : r.declarations) {
            if (d.property == property) {
                set = true;
                value = d.value;
            } else if (d.property == background) {
                const QString v = FromShorthand(d.value, property);
                if (!v.isEmpty()) {
                    set = true;
                    value = v;
                }
            }
        }
        // A rule that yields no value must not raise the bar, or it would shut out a weaker rule
        // that does set the property.
        if (!set)
            continue;
        bestSpec = r.specificity;
        bestOrder = r.order;
        out = value;
    }
    return bestSpec >= 0;
}

} // namespace

std::vector<Rule> Parse(const QString& strSheet, int nFirstOrder)
{
    static int s_sheets = 0;
    // Each call gets a number of its own, starting at 1; Naming relies on that to tell one parsed
    // list from another.
    const int sheet = ++s_sheets;
    std::vector<Rule> rules;
    // Comments go first, as a brace or semicolon inside one would cut the text in the wrong place.
    const QString text = StripComments(strSheet);
    int order = nFirstOrder;
    int pos = 0;
    while (pos < text.size()) {
        const int open = text.indexOf(QLatin1Char('{'), pos);
        if (open < 0)
            break;
        const int close = text.indexOf(QLatin1Char('}'), open);
        // An unclosed last block is dropped, and the rules read before it are kept.
        if (close < 0)
            break;
        const QString selectors = text.mid(pos, open - pos).trimmed();
        const QString body = text.mid(open + 1, close - open - 1);
        pos = close + 1;
        std::vector<Declaration> decls;
        for (const QString& part : body.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Split at the first colon, so the one in a resource path survives: "image:
            // url(:/a.png)" gives the value "url(:/a.png)".
            const int colon = part.indexOf(QLatin1Char(':'));
            if (colon < 0)
                continue;
            decls.push_back({part.left(colon).trimmed().toLower(), part.mid(colon + 1).trimmed()});
        }
        for (const QString& one : selectors.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            Rule r;
            r.selector = ParseSelector(one.trimmed());
            r.specificity = Specificity(r.selector);
            // "A, B { }" yields two rules with consecutive orders and the same declarations.
            // Starting from nFirstOrder lets a caller number a further sheet after an earlier one.
            r.order = order++;
            r.declarations = decls;
            r.sheet = sheet;
            rules.push_back(r);
        }
    }
    return rules;
}

QStringList Urls(const QString& strSheet)
{
    QStringList urls;
    // Takes the path with or without quotes: url( 'a.png' ) gives a.png. Repeated urls are kept,
    // in the order of the text.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*['\"]?([^'\")]*)['\"]?\\s*\\)"));
    auto it = url.globalMatch(StripComments(strSheet));
    while (it.hasNext())
        urls << it.next().captured(1).trimmed();
    return urls;
}

QString UrlOf(const QString& strValue)
{
    const QStringList urls = Urls(strValue);
    return urls.isEmpty() ? QString() : urls.first();
}

bool Value(const QWidget* pWidget, const std::vector<Rule>& appRules, const QString& strProperty, QString& strValue)
{
    // The widget's own sheet first, then its parents' nearest first, then the application's.
    for (const QWidget* holder = pWidget; holder; holder = holder->parentWidget()) {
        if (holder->styleSheet().trimmed().isEmpty())
            continue;
        // The first holder that sets the property ends the search whatever the specificity: a
        // parent's "*" rule at 0 beats an application rule with an id at 10000.
        if (Winner(pWidget, CachedWidgetRules(holder->styleSheet()), strProperty, holder == pWidget, strValue))
            return true;
    }
    // When this fails too, strValue keeps what the caller had in it, so check the result before
    // using it.
    return Winner(pWidget, appRules, strProperty, false, strValue);
}

} // namespace StyleRules
