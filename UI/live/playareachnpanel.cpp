#include "live/playareachnpanel.h"

#include "core/style_sheet.h"
#include "video/playwindows.h"

#include <QtCore/QHash>

namespace {
QHash<int, PlayAreaChnPanel*>& Targets()
{
    static QHash<int, PlayAreaChnPanel*> targets;
    return targets;
}
} // namespace

PlayAreaChnPanel::PlayAreaChnPanel(int nPlayArea, QWidget* parent) : LiveVideoChnPanel(parent), m_nPlayArea(nPlayArea)
{
    setObjectName(QStringLiteral("oGroup"));
}

PlayAreaChnPanel::~PlayAreaChnPanel()
{
    if (RefreshTarget(m_nPlayArea) == this)
        SetRefreshTarget(m_nPlayArea, nullptr);
}

void PlayAreaChnPanel::SetRefreshTarget(int nPlayArea, PlayAreaChnPanel* pPanel)
{
    if (pPanel)
        Targets().insert(nPlayArea, pPanel);
    else
        Targets().remove(nPlayArea);
    PlayWindows::OnChange(nPlayArea, [nPlayArea] {
        if (PlayAreaChnPanel* target = RefreshTarget(nPlayArea))
            target->DelayRefresh();
    });
}

PlayAreaChnPanel* PlayAreaChnPanel::RefreshTarget(int nPlayArea)
{
    return Targets().value(nPlayArea, nullptr);
}

bool PlayAreaChnPanel::IsChnPlaying(int nPlayArea, CHN_ID lChnId)
{
    return PlayWindows::Of(nPlayArea)->contains(lChnId);
}

void PlayAreaChnPanel::MarkPlaying(const CChannelBean& oChn, QStringList& listExtraIcon) const
{
    if (IsChnPlaying(m_nPlayArea, oChn.lChnId))
        listExtraIcon << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_PLAYING_SIGN);
}

bool PlayAreaChnPanel::GetChannelButtons(const CChannelBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}
