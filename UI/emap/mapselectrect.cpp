/*
 * Sorts the hot spots it is given into tabs by channel type and lets the user start one action on
 * the channels checked there. The constructor builds a tab for each of three types that occurs. An
 * action from the video or alarm input tab is stored and accepts the dialog; GetSelectedIds then
 * tells which channels it applies to, so it has to be called while the dialog still exists.
 */
#include "emap/mapselectrect.h"

#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

MapSelectRect::MapSelectRect(QList<CEmapPointBean>& listPoint, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapSelectRect"));
    resize(625, 450);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacerItem(new QSpacerItem(597, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* tabFrame = new QFrame(this);
    tabFrame->setObjectName(QStringLiteral("frame_2"));
    tabFrame->setFrameShape(QFrame::StyledPanel);
    tabFrame->setFrameShadow(QFrame::Raised);
    auto* tabBox = new QVBoxLayout(tabFrame);
    m_pTabs = new QTabWidget(tabFrame);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    tabBox->addWidget(m_pTabs);
    column->addWidget(tabFrame, 1);
    auto* bottom = new QFrame(this);
    bottom->setFixedHeight(50);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 8, 10, 8);
    row->addStretch();
    m_pBtnCancel = new CustomComBtn(bottom);
    m_pBtnCancel->setObjectName(QStringLiteral("oCancelBtn"));
    m_pBtnCancel->setMinimumSize(82, 25);
    m_pBtnCancel->setFixedHeight(25);
    m_pBtnCancel->setText(tr("Close"));
    row->addWidget(m_pBtnCancel);
    column->addWidget(bottom);
    setWindowTitle(tr("Select Operation"));
    SetTitle(tr("Select Operation"));
    bottom->setObjectName(QStringLiteral("TopBorderFrame"));

    // Hot spots of other types are left out. Two hot spots linked to one channel give two entries.
    QList<CChannelBean> video, alarmIn, alarmOut;
    for (const CEmapPointBean& point : listPoint) {
        CChannelBean chn;
        chn.nChnType = point.nChnType;
        // The entry carries the linked channel's id but the hot spot's name, so the list reads
        // like the map. No service lookup is made.
        chn.lChnId = point.lLinkId;
        chn.strChnName = point.strName;
        if (point.nChnType == CHN_TYPE_VIDEO)
            video << chn;
        else if (point.nChnType == CHN_TYPE_ALARM_IN)
            alarmIn << chn;
        else if (point.nChnType == CHN_TYPE_ALARM_OUT)
            alarmOut << chn;
    }
    m_pTabs->clear();
    if (!video.isEmpty()) {
        m_pVideo = new BatchProcessWdt(&video, m_pTabs);
        m_pTabs->addTab(m_pVideo, tr("Video Channel"));
        connect(m_pVideo, &BatchProcessWdt::sigBatchProcessAction, this, &MapSelectRect::slotSyncBatchProcessAction);
    }
    if (!alarmIn.isEmpty()) {
        m_pAlarmIn = new BatchProcessWdt(&alarmIn, m_pTabs);
        m_pTabs->addTab(m_pAlarmIn, tr("Alarm Input"));
        connect(m_pAlarmIn, &BatchProcessWdt::sigBatchProcessAction, this, &MapSelectRect::slotSyncBatchProcessAction);
    }
    if (!alarmOut.isEmpty()) {
        m_pAlarmOut = new BatchProcessWdt(&alarmOut, m_pTabs);
        // This tab is not connected to slotSyncBatchProcessAction, so what is done in it does not
        // accept the dialog.
        m_pTabs->addTab(m_pAlarmOut, tr("Alarm Output"));
    }
    connect(m_pBtnCancel, &QPushButton::clicked, this, &MapSelectRect::slotCancelBtnClicked);
}

MapSelectRect::~MapSelectRect()
{
    // The pages are also children of the tab widget; deleting them here first takes them out of
    // it, so they are not deleted twice. A tab that was not built must have a null pointer, which
    // delete ignores.
    delete m_pVideo;
    delete m_pAlarmIn;
    delete m_pAlarmOut;
}

// Picks the tab the action belongs to and returns its checked channels. The list is empty when
// that tab was not built, when nothing is checked, or for an action not named in the switch.
QList<CHN_ID> MapSelectRect::GetSelectedIds(MAP_BATCH_ACTION_E eAction) const
{
    const BatchProcessWdt* tab = nullptr;
    switch (eAction) {
    // These three all work on video channels, so they share the one tab.
    case MAP_BATCH_LIVE:
    case MAP_BATCH_PLAYBACK:
    case MAP_BATCH_LIVE_TO_WALL:
        tab = m_pVideo;
        break;
    case MAP_BATCH_CLEAR_ALARM:
        tab = m_pAlarmIn;
        break;
    default:
        break;
    }
    QList<CHN_ID> ids;
    if (tab)
        for (qint64 id : tab->Model()->checkedIds)
            ids << id;
    return ids;
}

void MapSelectRect::slotSyncBatchProcessAction(MAP_BATCH_ACTION_E enAction)
{
    // Stored before accept, so the action is already set when the dialog reports its result.
    m_eAction = enAction;
    accept();
}

void MapSelectRect::slotCancelBtnClicked()
{
    // Leaves m_eAction as it was, since no action was chosen.
    close();
}
