/*
 * Lays an empty page stack edge to edge inside the widget; the constructor adds no page,
 * GetPageLayout() hands the stack out for that.
 */
#include "framecentral.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStackedLayout>

FrameCentral::FrameCentral(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameCentral"));
    setAttribute(Qt::WA_StyledBackground);
    auto* box = new QHBoxLayout(this);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    m_pPageLayout = new QStackedLayout;
    box->addLayout(m_pPageLayout);
}
