/*
 * Builds the whole dialog in its constructor, with the picture on the left and the caption above
 * the number on the right. There is no further logic: the number comes from a static method and
 * the labels are not changed after construction.
 */
#include "customerservicedlg.h"
#include "core/hidpi_pixmap.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

QString CustomerServiceDlg::HotLineNumber()
{
    // Being static, it gives other code the number without creating a dialog.
    return QStringLiteral("400-600-8800");
}

CustomerServiceDlg::CustomerServiceDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("CustomerServiceDlg"));
    resize(365, 206);
    setMinimumSize(365, 206);
    setWindowTitle(tr("Customer Service"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setContentsMargins(50, 46, 55, 43);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(20);
    m_pPicture = new QLabel(this);
    m_pPicture->setObjectName(QStringLiteral("lblPic"));
    row->addWidget(m_pPicture);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    // This spacer and its twin below the text share the spare height, so caption and number stay
    // centred beside the picture when the dialog grows.
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* lines = new QVBoxLayout;
    lines->setObjectName(QStringLiteral("verticalLayout"));
    lines->setSpacing(10);
    auto* captionRow = new QHBoxLayout;
    captionRow->setObjectName(QStringLiteral("horizontalLayout"));
    captionRow->setSpacing(0);
    m_pCaption = new QLabel(tr("Customer Service Hot Line"), this);
    m_pCaption->setObjectName(QStringLiteral("lblHotLine"));
    m_pCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pCaption->setWordWrap(true);
    m_pCaption->setIndent(1);
    captionRow->addWidget(m_pCaption);
    auto* numberRow = new QHBoxLayout;
    numberRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_pNumber = new QLabel(HotLineNumber(), this);
    m_pNumber->setObjectName(QStringLiteral("lblHotLineNum"));
    m_pNumber->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    numberRow->addWidget(m_pNumber);
    lines->addLayout(captionRow);
    lines->addLayout(numberRow);
    column->addLayout(lines);
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(column);
    outer->addLayout(row);

    // Replaces the name given at creation, as the next line does for the caption. Style sheet
    // rules and findChild have to use these later names; the earlier ones no longer match anything
    // here.
    m_pNumber->setObjectName(QStringLiteral("CustomLable"));
    m_pCaption->setObjectName(QStringLiteral("CustomLable_HotLine"));
    m_pPicture->setPixmap(HiDpi::Pixmap(QStringLiteral(":/piccommon/service/custom_hot_line.png"), m_pPicture));
}
