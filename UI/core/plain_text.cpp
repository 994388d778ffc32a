#include "plain_text.h"

#include <QtGui/QTextDocument>

namespace PlainText {

QString ToolTip(const QString& strText)
{
    return strText.isEmpty() ? QString() : Qt::convertFromPlainText(strText, Qt::WhiteSpacePre);
}

} // namespace PlainText
