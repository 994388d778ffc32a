#include "framework/cellwidgetpool.h"

#include <QtWidgets/QAbstractItemView>

namespace {

const char kTagProperty[] = "cellPoolTag";

} // namespace

CellWidgetPool::CellWidgetPool(QAbstractItemView* pView) : QStyledItemDelegate(pView), m_pView(pView)
{
    pView->setItemDelegate(this);
}

CellWidgetPool::~CellWidgetPool()
{
    // What waits is the viewport's child and goes with it.
}

QWidget* CellWidgetPool::Take(int nTag)
{
    QWidget* found = nullptr;
    for (int i = m_kept.size() - 1; i >= 0; --i) {
        QWidget* w = m_kept.at(i).widget;
        if (!w) {
            m_kept.removeAt(i);
        } else if (m_kept.at(i).nTag != nTag) {
            m_kept.removeAt(i);
            w->deleteLater();
        } else if (!found) {
            found = w;
            m_kept.removeAt(i);
        }
    }
    return found;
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
