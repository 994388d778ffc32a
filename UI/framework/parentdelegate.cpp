/*
 * Passes the parent to QStyledItemDelegate and adds no behaviour.
 */
#include "parentdelegate.h"

ParentDelegate::ParentDelegate(QObject* pParent)
    : QStyledItemDelegate(pParent)
{
}

ParentDelegate::~ParentDelegate() = default;
