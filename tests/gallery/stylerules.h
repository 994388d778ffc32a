#pragma once
// Which picture of a style sheet reaches a widget: a small reader of the
// style sheets our skins and widgets use (type, #name, [property="value"],
// descendant and child selectors, the pseudo-states a widget at rest can be
// in), enough to tell the visual check what picture a widget shows and how.
// Qt does not expose the rules it applied, so this mirrors its cascade: the
// widget's own sheet over its parents' over the application's, then
// specificity, then order.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class QWidget;

namespace StyleRules {

struct Declaration
{
    QString property; // lower case
    QString value;    // as written, trimmed
};

struct Compound
{
    QString type;           // empty or "*" for any
    bool exactType = false; // ".Type": not its subclasses
    QString id;             // #name
    std::vector<std::pair<QString, QString>> attributes;
    QStringList pseudo;           // without the colon, "!" kept
    QString subControl;           // "::name"
    bool childOfPrevious = false; // "A > B"
};

struct Rule
{
    std::vector<Compound> selector; // outermost first
    int specificity = 0;
    int order = 0;
    std::vector<Declaration> declarations;
    int sheet = 0; // which call of Parse made it
};

// The rules of a style sheet text (comments dropped). A rule with several
// selectors becomes one rule per selector.
std::vector<Rule> Parse(const QString& strSheet, int nFirstOrder = 0);

// The urls a sheet names, as written ("url(...)" contents).
QStringList Urls(const QString& strSheet);

// The value the cascade gives a property of the widget at rest (no
// sub-control), with the application's sheet and those of the widget and
// its parents; false when no rule sets it. "background" shorthands count
// for background-image and background-repeat.
bool Value(const QWidget* pWidget, const std::vector<Rule>& appRules, const QString& strProperty, QString& strValue);

// The url inside a value ("url(x) 4 4 stretch" gives "x"); empty when none.
QString UrlOf(const QString& strValue);

} // namespace StyleRules
