#include "plain_text.h"

#include <QtGui/QTextDocument>

namespace PlainText {

QString ToolTip(const QString& strText)
{
    // A text a tool tip would not take for markup stays as it is.
    return Qt::mightBeRichText(strText) ? Qt::convertFromPlainText(strText, Qt::WhiteSpacePre) : strText;
}

} // namespace PlainText
