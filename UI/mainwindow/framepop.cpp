/*
 * Builds a frameless floating panel with two stacked lists under one title row. ShowPage is the
 * central switch: the toggling and history slots choose a page and leave the title, the button
 * visibility and the shown flag to it. The sound state lives in m_bSound, filled from the stored
 * configuration, by the click handler and by OnNotify on the library's thread; UpdateAlarmSound
 * turns it into the button's look. The panel is registered as a sound observer in the constructor
 * and removed in the destructor.
 */
#include "framepop.h"

#include <QtCore/QCoreApplication>

#include "alarms/popalarmlist.h"
#include "widgets/pop_info.h"
#include "framework/popinfolist.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"

#include "SvcEvents.h"
#include "SvcConfigIds.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {
} // namespace

FramePop::FramePop(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FramePop"));
    resize(782, 200);
    setMinimumHeight(200);
    setMaximumHeight(200);
    setWindowTitle(QString());

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* title = new QFrame(frame);
    title->setObjectName(QStringLiteral("FramePopTitle"));
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setSpacing(12);
    titleRow->setContentsMargins(10, 5, 7, 5);
    m_pTitle = new QLabel(title);
    m_pTitle->setObjectName(QStringLiteral("label"));
    titleRow->addWidget(m_pTitle);
    m_pSoundBtn = new CustomTranPicBtn(title);
    m_pSoundBtn->setObjectName(QStringLiteral("btnAlarmSound"));
    m_pSoundBtn->setFixedSize(24, 24);
    m_pSoundBtn->setCheckable(false);
    // Reached by Tab once the panel has the keyboard (F6 from the window).
    m_pSoundBtn->setFocusPolicy(Qt::TabFocus);
    // A panel, not a dialog to the user: no button of it is Return's.
    m_pSoundBtn->setAutoDefault(false);
    m_pSoundBtn->setToolTip(tr("Alarm Sound"));
    titleRow->addWidget(m_pSoundBtn);
    m_pLinkView = new CustomCheck(title);
    m_pLinkView->setObjectName(QStringLiteral("checkLinkView"));
    titleRow->addWidget(m_pLinkView);
    titleRow->addStretch();
    auto* close = new CustomTranPicBtn(title);
    close->setObjectName(QStringLiteral("pushButton"));
    close->setFixedSize(24, 24);
    close->setFocusPolicy(Qt::TabFocus);
    close->setAutoDefault(false);
    close->setAccessibleName(QCoreApplication::translate("FrameTitle", "Close"));
    titleRow->addWidget(close);
    column->addWidget(title);

    m_pStack = new QStackedWidget(frame);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    m_pStack->setLineWidth(1);
    column->addWidget(m_pStack);
    // Wires on_pushButton_clicked and on_btnAlarmSound_clicked by object name, so it runs while
    // the close button is still called pushButton; the renaming to TitleClose below must stay
    // after it.
    QMetaObject::connectSlotsByName(this);

    m_pLinkView->SetText(tr("Display Link Video"));
    title->setObjectName(QStringLiteral("OptUpPanelBKG"));
    close->setObjectName(QStringLiteral("TitleClose"));
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    m_pAlarmList = new PopAlarmList(m_pStack);
    m_pStack->insertWidget(0, m_pAlarmList);
    m_pMsgList = new PopInfoList(m_pStack);
    m_pStack->insertWidget(1, m_pMsgList);
    m_bLinkView = false;
    m_bShown = false;

    connect(PopInfo::GetInstance(), &PopInfo::show_history, this, &FramePop::OnShowHistoryMsg);
    connect(m_pAlarmList, &PopAlarmList::showAlarmRecSig, this, &FramePop::showAlarmRecord);
    connect(this, &FramePop::alarmSound_changed, this, &FramePop::UpdateAlarmSound);
    connect(m_pLinkView, QOverload<bool>::of(&CustomCheck::toggled), this, &FramePop::showLinkView);
    // Checked after the connection, so a toggled signal raised here reaches showLinkView and
    // brings m_bLinkView in line with the box.
    m_pLinkView->SetChecked(true);

    CServiceManager* svc = Svc();
    CAlarmParam alarm;
    if (svc) {
        SvcCodeNotShown(svc->AlarmSoundAttachEvent(this), SvcWhy::Unasked);
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_ALARM, &alarm), SvcWhy::Unasked);
    }
    m_bSound = alarm.nSoundOn != 0;
    UpdateAlarmSound();
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &FramePop::OnReportEvent);
}

FramePop::~FramePop()
{
    // The service was given this object as an observer, so it is taken back before the object
    // goes; otherwise OnNotify could be called on a destroyed panel.
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AlarmSoundDetachEvent(this), SvcWhy::Teardown);
}

void FramePop::SetFrame(Frame* pFrame)
{
    m_pAlarmList->SetFrame(pFrame);
}

void FramePop::ClearAlarms()
{
    m_pAlarmList->ClearAlarms();
}

int FramePop::CurrentPage() const
{
    return m_pStack->currentIndex();
}

// Page 0 shows the sound button and the link check, page 1 hides both. With another number, such
// as -1, the stack keeps its current page, so CurrentPage() still tells which one was last shown.
void FramePop::ShowPage(int nPage)
{
    if (nPage == 0 || nPage == 1) {
        show();
        m_pTitle->setText(nPage == 0 ? tr("Latest Alarm") : tr("Message"));
        m_pStack->setCurrentIndex(nPage);
        m_pSoundBtn->setVisible(nPage == 0);
        m_pLinkView->setVisible(nPage == 0);
        m_bShown = true;
    } else {
        hide();
        m_bShown = false;
    }
}

// A hidden panel or the message page leads to the alarm page; when the alarm page is already
// showing, the same call closes the panel.
void FramePop::showAlarmWin_slot()
{
    if (isHidden() || m_pStack->currentIndex() == 1)
        ShowPage(0);
    else
        ShowPage(-1);
}

// Never closes the panel: if the messages are already in view, the call changes nothing.
void FramePop::OnShowHistoryMsg()
{
    if (isHidden() || m_pStack->currentIndex() == 0)
        ShowPage(1);
}

void FramePop::showAlarmRecord()
{
    // Hidden directly and not through ShowPage, so m_bShown keeps its value and IsShown() can
    // still answer true.
    hide();
    emit show_alarm_record();
}

void FramePop::on_pushButton_clicked()
{
    hide();
    m_bShown = false;
}

void FramePop::on_btnAlarmSound_clicked()
{
    const bool on = !m_bSound.load();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Only a record read whole is written back, and the button follows what
    // was stored.
    CAlarmParam alarm;
    // The whole record goes back in the write, so the other alarm settings are kept as read; a
    // failed read or write leaves m_bSound unchanged.
    int rc = svc->GetSysConfig(SYS_CFG_ALARM, &alarm);
    if (rc == 0) {
        alarm.nSoundOn = on ? 1 : 0;
        rc = svc->SetSysConfig(SYS_CFG_ALARM, &alarm);
    }
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    m_bSound = on;
}

void FramePop::OnNotify(int* pState)
{
    // Library thread: only the flag and a signal.
    if (!pState)
        return;
    m_bSound = *pState != 0;
    // The receiver lives on the GUI thread, so Qt's automatic connection queues UpdateAlarmSound
    // there instead of touching the button from this thread.
    emit alarmSound_changed();
}

void FramePop::UpdateAlarmSound()
{
    m_pSoundBtn->setStyleSheet(StyleSheet::GetInstance()->GetStyle(m_bSound.load() ? STYLE_SOUND_ON_BUTTON : STYLE_SOUND_OFF_BUTTON));
}

void FramePop::OnReportEvent(const SvcEvent& ev)
{
    // The button's look comes from the style table, so it is fetched again after a theme switch.
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED)
        UpdateAlarmSound();
}

void FramePop::showLinkView(bool bShow)
{
    m_bLinkView = bShow;
    emit showViewSig(bShow);
}
