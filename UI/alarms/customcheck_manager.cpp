/*
 * Fills a grid with one check for each alarm type and reads the ticked ones back as ids.
 * SetAlarmTypes runs a fill in a fixed order: empty the grid, reset the checks in use, bind them
 * to the new types, place them. The check array, the id list and the count go by the same index,
 * so position i means the same type in all three.
 */
#include "customcheck_manager.h"
#include "core/plain_text.h"

#include "alarmconfig_subtype.h"

#include "core/syslog.h"
#include "widgets/customcheck.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

CustomCheckManager::CustomCheckManager(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomCheckManager"));
    resize(293, 119);
    auto* row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new QGridLayout;
    m_pGrid->setObjectName(QStringLiteral("gridLayout"));
    m_pGrid->setHorizontalSpacing(10);
    m_pGrid->setVerticalSpacing(6);
    row->addLayout(m_pGrid);
    row->addItem(new QSpacerItem(257, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void CustomCheckManager::SetAlarmTypes(const QList<AlarmTypeItem>& listType)
{
    if (listType.size() > kMaxChecks) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Alarm list is too large[%1]").arg(listType.size()));
        return;
    }
    // Set before the helpers run, since they loop up to the new count and not over the whole
    // array.
    m_nCount = listType.size();
    ClearLayout();
    ResetChecks();
    FillChecks(listType);
    LayoutChecks();
}

void CustomCheckManager::ClearLayout()
{
    while (QLayoutItem* item = m_pGrid->takeAt(0)) {
        // Taking an item out of a layout leaves its widget a visible child of this one, so a check
        // the new fill does not need would stay on screen.
        if (item->widget())
            item->widget()->hide();
        delete item;
    }
}

void CustomCheckManager::ResetChecks()
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_arrCheck[i]) {
            m_arrCheck[i]->SetChecked(false);
            m_arrCheck[i]->SetText(QString());
        }
    }
}

void CustomCheckManager::FillChecks(const QList<AlarmTypeItem>& listType)
{
    m_listId.clear();
    for (int i = 0; i < m_nCount; ++i) {
        // Made on first use and owned by this widget as its parent; a later fill finds the slot
        // taken and reuses it.
        if (!m_arrCheck[i])
            m_arrCheck[i] = new CustomCheck(this);
        m_arrCheck[i]->SetItem(listType.at(i).name, static_cast<long long>(listType.at(i).id));
        m_arrCheck[i]->setToolTip(PlainText::ToolTip(listType.at(i).name));
        m_listId << listType.at(i).id;
    }
}

void CustomCheckManager::LayoutChecks()
{
    for (int i = 0; i < m_nCount; ++i) {
        m_arrCheck[i]->show();
        // Index 9 with seven to a row lands on row 1, column 2.
        m_pGrid->addWidget(m_arrCheck[i], i / kPerRow, i % kPerRow, 1, 1);
    }
}

void CustomCheckManager::OnCheckAllAlarmType(bool bChecked)
{
    for (int i = 0; i < m_nCount; ++i)
        m_arrCheck[i]->SetChecked(bChecked);
}

void CustomCheckManager::GetCheckedTypes(QString& strText) const
{
    QStringList ids;
    for (int i = 0; i < m_nCount; ++i)
        if (m_arrCheck[i]->IsChecked())
            ids << QString::number(m_listId.at(i));
    strText = ids.join(QLatin1Char(','));
}
