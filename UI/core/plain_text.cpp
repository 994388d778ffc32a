/*
 * Prepares outside text for display: tool tips are escaped only when Qt might read them as markup,
 * names are isolated by direction, and labels get a fixed plain format.
 */
#include "plain_text.h"

#include "form_parts.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>

namespace PlainText {

QString ToolTip(const QString& strText)
{
    // A text a tool tip would not take for markup stays as it is.
    return Qt::mightBeRichText(strText) ? Qt::convertFromPlainText(strText, Qt::WhiteSpacePre) : strText;
}

QString Isolated(const QString& strText)
{
    // The first character of such a direction settles it, and the whole text is wrapped: "abc"
    // comes back unchanged, while a text holding one U+202E grows by two characters.
    for (const QChar c : strText) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return QChar(0x2068) + strText + QChar(0x2069);
        default:
            break;
        }
    }
    return strText;
}

QLabel* Label(const char* szName, const QString& strText, QWidget* parent)
{
    auto* label = Named<QLabel>(szName, strText, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace PlainText
