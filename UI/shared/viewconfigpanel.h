#pragma once
// The channel tree of the view editor: checkable and draggable, its channels
// already placed in the edited view marked as used. A channel placed in two
// panes is listed twice and keeps its mark until both are cleared.

#include "shared/patroldlg.h"

class ViewConfigPanel : public PatrolChnPanel
{
    Q_OBJECT
public:
    explicit ViewConfigPanel(QWidget* parent = nullptr);

    // The marks show after the next (delayed) rebuild.
    void AddBindChn(CHN_ID lChnId) { m_listUsed.append(lChnId); }
    void RemoveBindChn(CHN_ID lChnId) { m_listUsed.removeOne(lChnId); }
    bool IsUsed(CHN_ID lChnId) const { return m_listUsed.contains(lChnId); }
    void SelectChannel(CHN_ID lChnId);

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;

private:
    QList<CHN_ID> m_listUsed;
};
