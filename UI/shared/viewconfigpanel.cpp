/*
 * Adds the bound icon to tree channels found in m_listUsed and leaves the decision whether a
 * channel is listed to the base class.
 */
#include "shared/viewconfigpanel.h"

#include "core/style_sheet.h"
#include "framework/treemodel.h"

ViewConfigPanel::ViewConfigPanel(QWidget* parent) : PatrolChnPanel(parent, true)
{
    setObjectName(QStringLiteral("ViewConfigPanel"));
}

void ViewConfigPanel::SelectChannel(CHN_ID lChnId)
{
    if (TreeModel* model = GetModel())
        model->SetCurItem(QVariant(qlonglong(lChnId)), TREE_NODE_CHANNEL);
}

bool ViewConfigPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    // Cleared first, so icons from an earlier channel cannot carry over.
    listExtraIcon.clear();
    if (m_listUsed.contains(oChn.lChnId))
        listExtraIcon << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_BOUND);
    return PatrolChnPanel::FilterChannel(oChn, listExtraIcon);
}
