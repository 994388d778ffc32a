/*
 * Turns the XML of a translation catalogue into a flat list of messages and reports what is wrong
 * with them as lines of text. Read loads a file and hands its bytes to Parse, which fills a File
 * with the help of ReadMessage; the checks and the lookup table then work on that File alone and
 * never go back to the XML. TextsBehindMacros stands apart: it takes C++ source text and finds its
 * macros with regular expressions. Nothing is kept between calls but constant patterns, so the
 * only order needed is to fill a File before checking it.
 */
#include "catalogue.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamReader>

#include <algorithm>

namespace Catalogue {

namespace {

QString Describe(const Message& m)
{
    return QStringLiteral("%1: \"%2\"").arg(m.strContext, m.strSource);
}

// %1 … %99 (also %L1) and %n, sorted: their order may change in a
// translation, their number may not.
QStringList Placeholders(const QString& strText)
{
    // Captures the number without the L, so %L1 and %1 count as the same placeholder. Repeats stay
    // in the list: "%1 %1" gives 1,1 and differs from a single "%1".
    static const QRegularExpression form(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    auto it = form.globalMatch(strText);
    while (it.hasNext())
        found << it.next().captured(1);
    std::sort(found.begin(), found.end());
    return found;
}

// Lists the tags by lower-case name, with a leading space for an opening tag and a slash for a
// closing one; attributes are dropped. "<P>New<br/></p>" gives " br", " p", "/p". As the list is
// sorted, a translation may move its tags about.
QStringList Tags(const QString& strText)
{
    static const QRegularExpression form(QStringLiteral("</?([A-Za-z][A-Za-z0-9]*)[^>]*>"));
    QStringList found;
    auto it = form.globalMatch(strText);
    while (it.hasNext()) {
        const auto match = it.next();
        found << (match.captured(0).startsWith(QLatin1String("</")) ? QLatin1Char('/') : QLatin1Char(' '))
                     + match.captured(1).toLower();
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The numbers a text writes in digits, placeholders and markup left out,
// sorted. A translation may spell a number out ("Level 1", "一级") or write
// one the source names ("Jan", "1月"); where both write digits they are the
// same numbers.
QStringList Numbers(QString strText)
{
    // Digits inside placeholders, tags and entities have to go first, or the 1 of "%1" or "<h1>"
    // and the 160 of "&#160;" would count as written numbers. "<b>%1</b> of 64" leaves just 64.
    static const QRegularExpression skipped(QStringLiteral("%L?(\\d{1,2}|n)|</?[A-Za-z][^>]*>|&#?\\w+;"));
    static const QRegularExpression number(QStringLiteral("\\d+"));
    strText.remove(skipped);
    QStringList found;
    auto it = number.globalMatch(strText);
    while (it.hasNext())
        found << it.next().captured(0);
    std::sort(found.begin(), found.end());
    return found;
}

// A note a translator left for later, as "{7 ?}": braces round a question.
bool HasLeftoverMarker(const QString& strTranslation, const QString& strSource)
{
    static const QRegularExpression marker(QStringLiteral("\\{[^{}]*\\?\\s*\\}"));
    const auto match = marker.match(strTranslation);
    // Braces that stand word for word in the source belong to the text and are no note.
    return match.hasMatch() && !strSource.contains(match.captured(0));
}

// Expects the reader on the start of a message element and leaves it at that element's end. Each
// child must be read or skipped to its own end, because readNextStartElement() takes the next end
// tag for that of the parent.
void ReadMessage(QXmlStreamReader& xml, const QString& strContext, File& file)
{
    Message m;
    m.strContext = strContext;
    m.bNumerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("source")) {
            m.strSource = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.strComment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be taken before the text is read, since reading moves the
            // reader on to the end tag.
            m.strType = xml.attributes().value(QLatin1String("type")).toString();
            // A plain entry gets exactly one translation, which may be an empty string. The
            // element is then used up, so going on into the loop below would swallow the siblings
            // that follow it.
            if (!m.bNumerus) {
                m.translations << xml.readElementText();
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("numerusform"))
                    m.translations << xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    file.messages << m;
}

// The argument text of the call whose "(" is at nOpen, up to its ")".
QString Arguments(const QString& strText, int nOpen)
{
    // The opening bracket itself raises the depth to 1, so the bracket that brings it back to 0 is
    // its partner. For "tr(f(s)) + x" with nOpen at 2 the result is "f(s)".
    int depth = 0;
    for (int i = nOpen; i < strText.size(); ++i) {
        const QChar c = strText.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth == 0)
            return strText.mid(nOpen + 1, i - nOpen - 1);
    }
    // With no closing partner, the whole rest of the text counts as arguments.
    return strText.mid(nOpen + 1);
}

} // namespace

bool Parse(const QByteArray& text, File& file, QString* pError)
{
    // Drops whatever the caller's object held. After an error further down it keeps the messages
    // read up to that point, so use it only when the result is true.
    file = File();
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        if (pError)
            *pError = QStringLiteral("not a translation catalogue");
        return false;
    }
    file.strLanguage = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // Messages take the context name as read so far, so the name element has to come before
        // them.
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                ReadMessage(xml, context, file);
            else
                xml.skipCurrentElement();
        }
    }
    // The loops end in the same way at the end of the document and at a syntax error; only this
    // check tells a cut-off catalogue from a whole one.
    if (xml.hasError()) {
        if (pError)
            *pError = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

bool Read(const QString& strPath, File& file, QString* pError)
{
    QFile in(strPath);
    if (!in.open(QIODevice::ReadOnly)) {
        if (pError)
            *pError = QStringLiteral("%1: %2").arg(strPath, in.errorString());
        return false;
    }
    return Parse(in.readAll(), file, pError);
}

// An entry that is unfinished or out of use yields one fault and its text is not looked at. For
// other entries each translation goes through all the checks, so one text can yield several
// faults.
QStringList EntryFaults(const File& file)
{
    const bool english = file.strLanguage.startsWith(QLatin1String("en"));
    QStringList faults;
    for (const Message& m : file.messages) {
        if (m.strType == QLatin1String("unfinished")) {
            faults << QStringLiteral("not translated: %1").arg(Describe(m));
            continue;
        }
        if (m.strType == QLatin1String("obsolete") || m.strType == QLatin1String("vanished")) {
            faults << QStringLiteral("no longer used: %1").arg(Describe(m));
            continue;
        }
        const QStringList wanted = Placeholders(m.strSource);
        for (int i = 0; i < m.translations.size(); ++i) {
            const QString& text = m.translations.at(i);
            if (text.isEmpty()) {
                faults << QStringLiteral("empty translation: %1").arg(Describe(m));
                continue;
            }
            QStringList want = wanted, have = Placeholders(text);
            // An English singular may say "one" instead of %n.
            if (m.bNumerus && english && i == 0) {
                // Taken from both lists, so "one device" and "%n device" both pass, while numbered
                // placeholders are still compared.
                want.removeAll(QStringLiteral("n"));
                have.removeAll(QStringLiteral("n"));
            }
            if (have != want)
                faults << QStringLiteral("placeholders %1 became %2: %3")
                              .arg(want.join(QLatin1Char(',')), have.join(QLatin1Char(',')), Describe(m));
            if (Tags(text) != Tags(m.strSource))
                faults << QStringLiteral("markup changed: %1").arg(Describe(m));
            // Both strings go into one arg() call: with chained calls, a %1 inside the translation
            // would be filled in as well.
            if (HasLeftoverMarker(text, m.strSource))
                faults << QStringLiteral("leftover marker in \"%1\": %2").arg(text, Describe(m));
            const QStringList numbers = Numbers(text), sourceNumbers = Numbers(m.strSource);
            if (!numbers.isEmpty() && !sourceNumbers.isEmpty() && numbers != sourceNumbers)
                faults << QStringLiteral("numbers %1 became %2: %3")
                              .arg(sourceNumbers.join(QLatin1Char(',')), numbers.join(QLatin1Char(',')), Describe(m));
        }
        // A plural entry without a single numerusform never enters the loop above.
        if (m.translations.isEmpty())
            faults << QStringLiteral("empty translation: %1").arg(Describe(m));
    }
    return faults;
}

QStringList StaleEntries(const File& stored, const File& updated)
{
    QSet<QString> storedKeys, updatedKeys;
    for (const Message& m : stored.messages)
        storedKeys.insert(m.Key());
    for (const Message& m : updated.messages)
        updatedKeys.insert(m.Key());
    QStringList faults;
    for (const Message& m : updated.messages)
        if (!storedKeys.contains(m.Key()))
            faults << QStringLiteral("new text not in the catalogue: %1").arg(Describe(m));
    // Entries already marked as out of use are passed over because EntryFaults reports them.
    for (const Message& m : stored.messages)
        if (!updatedKeys.contains(m.Key()) && m.strType != QLatin1String("obsolete") && m.strType != QLatin1String("vanished"))
            faults << QStringLiteral("no longer used: %1").arg(Describe(m));
    return faults;
}

QStringList TextsBehindMacros(const QString& strSource)
{
    // Groups: 1 the name, 2 the parameter list with its brackets, 3 the parameters, 4 the body.
    // The bracket must follow the name directly, as in C++; otherwise it belongs to the body.
    static const QRegularExpression define(QStringLiteral("^\\s*#\\s*define\\s+(\\w+)(\\(([^)]*)\\))?\\s*(.*)$"));
    static const QRegularExpression marker(QStringLiteral(
        "\\b(QT_TR_NOOP\\w*|QT_TR_N_NOOP\\w*|QT_TRANSLATE_NOOP\\w*|QT_TRANSLATE_N_NOOP\\w*|QT_TRID_NOOP|qtTrId|tr|trUtf8|translate)\\b\\s*(\\()?"));
    QStringList found;
    const QStringList lines = strSource.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Joining moves i on, so the line where the definition starts is kept for the report.
        const int first = i;
        QString line = lines.at(i);
        // A definition goes on over lines that end in a backslash.
        while (line.endsWith(QLatin1Char('\\')) && i + 1 < lines.size()) {
            line.chop(1);
            line += QLatin1Char(' ') + lines.at(++i);
        }
        const QRegularExpressionMatch def = define.match(line);
        if (!def.hasMatch())
            continue;
        const QString body = def.captured(4);
        QStringList params;
        for (const QString& p : def.captured(3).split(QLatin1Char(','), Qt::SkipEmptyParts))
            params << p.trimmed();
        bool hides = false;
        auto it = marker.globalMatch(body);
        while (it.hasNext() && !hides) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedLength(2) == 0) {
                // Another name for a marker: everything given to it is hidden.
                hides = def.capturedLength(2) == 0 && body.trimmed() == m.captured(1);
                continue;
            }
            const QString args = Arguments(body, m.capturedStart(2));
            // Parameters are looked for as whole words and only inside the call's brackets; one
            // used elsewhere in the body hides nothing.
            for (const QString& p : params)
                if (!p.isEmpty() && QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(p))).match(args).hasMatch())
                    hides = true;
            if (params.contains(QStringLiteral("...")) && args.contains(QLatin1String("__VA_ARGS__")))
                hides = true;
        }
        if (hides)
            found << QStringLiteral("%1 (line %2)").arg(def.captured(1)).arg(first + 1);
    }
    return found;
}

// The key is the source text alone, so where two contexts share a source, the later entry replaces
// the earlier one.
QHash<QString, QString> Translations(const File& file)
{
    QHash<QString, QString> map;
    for (const Message& m : file.messages)
        if (m.strType.isEmpty() && !m.bNumerus && m.translations.size() == 1)
            map.insert(m.strSource, m.translations.first());
    return map;
}

} // namespace Catalogue
