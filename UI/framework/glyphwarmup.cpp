#include "framework/glyphwarmup.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace GlyphWarmup {
namespace {

const QString& Letters()
{
    static const QString kLetters = [] {
        QString text;
        for (char c = 0x20; c < 0x7f; ++c)
            text += QLatin1Char(c);
        // The ellipsis of a cut text, the temperature units, common surnames.
        return text + QStringLiteral("\u2026\u2103\u2109\u5f20\u738b\u674e\u6768\u4f1f\u78ca\u5218\u9648");
    }();
    return kLetters;
}

} // namespace

void Warm(const QWidget* pRoot)
{
    if (!pRoot)
        return;
    QList<QFont> fonts{pRoot->font()};
    for (const QLabel* label : pRoot->findChildren<QLabel*>())
        if (!fonts.contains(label->font()))
            fonts << label->font();
    Warm(fonts);
}

void Warm(const QList<QFont>& listFonts)
{
    const QString& letters = Letters();
    QImage scratch(1024, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    for (const QFont& font : listFonts) {
        // Measured as a line fitted to its room, drawn as a cell paints it.
        QFontMetrics(font).horizontalAdvance(letters);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, scratch.width(), scratch.height()), Qt::AlignLeft | Qt::AlignVCenter, letters);
    }
}

} // namespace GlyphWarmup
