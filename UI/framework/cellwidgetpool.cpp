#include "framework/cellwidgetpool.h"

#include <QtWidgets/QAbstractItemView>

namespace {

const char kTagProperty[] = "cellPoolTag";

} // namespace

CellWidgetPool::CellWidgetPool(QAbstractItemView* pView, QAbstractItemDelegate* pCells)
    : QStyledItemDelegate(pView), m_pView(pView), m_pCells(pCells)
{
    pView->setItemDelegate(this);
}

CellWidgetPool::~CellWidgetPool()
{
    // What waits is the viewport's child and goes with it.
}

QWidget* CellWidgetPool::Take(int nTag)
{
    for (int i = m_kept.size() - 1; i >= 0; --i) {
        QWidget* w = m_kept.at(i).widget;
        if (!w) {
            m_kept.removeAt(i);
        } else if (m_kept.at(i).nTag == nTag) {
            m_kept.removeAt(i);
            return w;
        }
    }
    return nullptr;
}

void CellWidgetPool::DropOthers(int nTag)
{
    for (int i = m_kept.size() - 1; i >= 0; --i) {
        QWidget* w = m_kept.at(i).widget;
        if (!w || m_kept.at(i).nTag != nTag) {
            m_kept.removeAt(i);
            if (w)
                w->deleteLater();
        }
    }
}

void CellWidgetPool::Adopt(QWidget* pWidget, int nTag)
{
    if (pWidget)
        pWidget->setProperty(kTagProperty, nTag);
}

void CellWidgetPool::Keep(QWidget* pWidget, int nTag)
{
    if (!pWidget)
        return;
    pWidget->hide();
    pWidget->setParent(m_pView->viewport());
    Adopt(pWidget, nTag);
    m_kept.push_back({pWidget, nTag});
}

bool CellWidgetPool::Reclaim(QWidget* pWidget)
{
    for (int i = 0; i < m_kept.size(); ++i)
        if (m_kept.at(i).widget == pWidget) {
            m_kept.removeAt(i);
            return true;
        }
    return false;
}

int CellWidgetPool::Kept() const
{
    int n = 0;
    for (const Entry& e : m_kept)
        n += e.widget ? 1 : 0;
    return n;
}

int CellWidgetPool::Tag(const QWidget* pWidget)
{
    const QVariant tag = pWidget ? pWidget->property(kTagProperty) : QVariant();
    return tag.isValid() ? tag.toInt() : -1;
}

void CellWidgetPool::destroyEditor(QWidget* pEditor, const QModelIndex& index) const
{
    const QVariant tag = pEditor ? pEditor->property(kTagProperty) : QVariant();
    if (!tag.isValid()) {
        QStyledItemDelegate::destroyEditor(pEditor, index);
        return;
    }
    // The view has hidden it and forgotten it: it waits for the next fill.
    m_kept.push_back({pEditor, tag.toInt()});
}

void CellWidgetPool::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_pCells)
        m_pCells->paint(pPainter, option, index);
    else
        QStyledItemDelegate::paint(pPainter, option, index);
}

QSize CellWidgetPool::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return m_pCells ? m_pCells->sizeHint(option, index) : QStyledItemDelegate::sizeHint(option, index);
}

bool CellWidgetPool::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    return m_pCells ? m_pCells->helpEvent(pEvent, pView, option, index) : QStyledItemDelegate::helpEvent(pEvent, pView, option, index);
}
