/*
 * Runs the live page of face access: it builds the widgets in code, wires the channel tree to the
 * video panes and turns service events into cards, pop-ups and mail. A face record of the wanted
 * type goes from slotReportEvent to AddSnapCard and then to CheckAlarm. The list items hold the
 * records, and both a click on a card and the detail dialog's Previous and Next read them from
 * there, with the list's current row as the shared cursor. Full-screen mode is a toggle held in
 * m_bFullScreen, which the event filter and the key handler consult.
 */
#include "access/accessliveform.h"
#include "core/txt_rc.h"
#include "core/form_parts.h"
#include "core/fullscreenwindow.h"
#include "core/screenplace.h"
#include "recognition/livetab.h"
#include "access/access_common.h"
#include "access/accessaddface.h"
#include "access/accesslivechnpanel.h"
#include "access/accessrecorddetail.h"
#include "access/accesssnapinfoshow.h"

#include "alarms/sendemailthread.h"
#include "core/epidemic.h"
#include "widgets/pop_info.h"
#include "core/popupthrottle.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "widgets/videoctrlpanelbtn.h"
#include "sysconfig/sysconfigdlg.h"
#include "video/livevideomanager.h"
#include "video/playareas.h"
#include "widgets/custombtn.h"
#include "face/face_listitem.h"
#include "framework/customtablewdt.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kLiveCardHeight = 210;
const int kLiveMailStopWaitMs = 3000;

// A style sheet rule that selects on a dynamic property is not evaluated again when the property
// changes. Taking the style off and putting it back makes a new "state" value show.
void LiveRepolish(QWidget* w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

VideoCtrlPanelBtn* LiveToolButton(QWidget* parent, const char* szName, const QString& strTip)
{
    auto* b = Named<VideoCtrlPanelBtn>(szName, parent);
    b->setToolTip(strTip);
    return b;
}

} // namespace

AccessLiveForm::AccessLiveForm(QWidget* parent) : PageForm(parent)
{
    // Has to come first, since the lines below use the widgets it creates.
    BuildForm();
    LiveFrm->setProperty("state", "normal");
    LiveRepolish(LiveFrm);
    PlayAreaChnPanel::SetRefreshTarget(PLAY_AREA_FACE_ACCESS_LIVE, oGroup);
    oVideoPlay->Init(PLAY_AREA_FACE_ACCESS_LIVE, true, 0, [this] {
        // Four is also the largest layout the toolbar offers.
        oVideoPlay->SetSelPane(0);
        oVideoPlay->SetMaxPaneCount(4);
    });
    btnFull->setCheckable(true);
    UpdateFullButton();
    // These two filters work the full-screen bar: entering blankframe shows it, leaving toolbar
    // hides it.
    toolbar->installEventFilter(this);
    blankframe->installEventFilter(this);
    blankframe->hide();
    m_pDetail = new AccessRecordDetail(this);
    // The dialog only asks for a neighbour; this page picks the row and hands the record back
    // through SetRecordInfo.
    connect(m_pDetail, &AccessRecordDetail::sigShowRecordDetail, this, &AccessLiveForm::slotSnapDetailShow);

    connect(btnHideDown, &QPushButton::clicked, this, &AccessLiveForm::slotHideDevTable);
    connect(oGroup, &LiveVideoChnPanel::play_stream, oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(oGroup, &LiveVideoChnPanel::play_group, oVideoPlay, &LiveVideoManager::OnPlayGroup);
    connect(oVideoPlay, &VideoManager::sel_chn, oGroup, &DevicePanel::OnSetSelectChn);
    LiveTab::ConnectWindowButtons(oVideoPlay, {btnLayout01, btnLayout03, btnLayout04, btnCloseAll, btnSnapAll});
    connect(btnFull, &QPushButton::clicked, this, &AccessLiveForm::slotFullScreen);
    connect(oVideoPlay, &VideoManager::sig_full_screen, this, &AccessLiveForm::slotFullScreen);
    connect(btnAcsConfig, &QPushButton::clicked, this, &AccessLiveForm::slotBtnConfigClicked);

    // Created without a parent, so the destructor or SetMailThread has to stop and delete it.
    m_pMail = new SendEmailThread;
    m_pMail->start();
    m_pThrottle = new PopupThrottle(this, kPopupThrottleMs);
    // Subscribed last, when the list, the dialog, the mail thread and the throttle that a report
    // relies on all exist.
    ServiceEvents::Connect(this, {EVENT_GROUP_ACCESS_LIVE, EVENT_GROUP_TEMPERATURE}, &AccessLiveForm::slotReportEvent);
}

AccessLiveForm::~AccessLiveForm()
{
    // Stopped cooperatively and joined: a thread is never terminated.
    if (m_pMail) {
        m_pMail->StopAndWait();
        delete m_pMail;
        m_pMail = nullptr;
    }
    // The folder goes after the join above, so this page's mail thread is no longer running when
    // the files vanish.
    RemoveEmailPictures(CCommonUtil::GetDefaultDataPath());
}

bool AccessLiveForm::RemoveEmailPictures(const QString& strDataPath)
{
    // An empty data path would make the folder relative to the working
    // directory: never remove anything then.
    if (strDataPath.trimmed().isEmpty())
        return false;
    // A data path of /data gives /data/EmailPic, and nothing outside that folder is removed. The
    // result is true only if the folder existed and was deleted completely.
    QDir dir(QDir(strDataPath).absoluteFilePath(QStringLiteral("EmailPic")));
    if (!dir.exists())
        return false;
    return dir.removeRecursively();
}

// Takes ownership of pThread, which must not be the thread already held, as that one is deleted
// first. The new thread is not started here. Null is accepted: CheckAlarm and the destructor both
// test for it.
void AccessLiveForm::SetMailThread(SendEmailThread* pThread)
{
    if (m_pMail) {
        m_pMail->StopAndWait();
        delete m_pMail;
    }
    m_pMail = pThread;
}

// The page is split into the tree with its narrow hide strip on the left and the video with the
// record cards on the right. Stretch 0 against 5 gives spare width to the right side, and there
// the video column alone takes it.
void AccessLiveForm::BuildForm()
{
    setObjectName(QStringLiteral("AccessLiveForm"));
    resize(1099, 644);
    auto* page = Boxes::H(this, 0, QMargins(0, 0, 0, 0));

    auto* left = Boxes::H(nullptr, 0);
    frameleft = Named<QFrame>("PanelBackgroud", this);
    frameleft->setFixedWidth(250);
    auto* leftColumn = Boxes::V(frameleft, 0, QMargins(0, 0, 0, 0));
    auto* head = Boxes::H(nullptr, 6, QMargins(10, 0, 0, 0));
    auto* btnGroup = Named<QPushButton>("PanelCtrl", tr("Video Channel"), frameleft);
    head->addWidget(btnGroup);
    leftColumn->addLayout(head);
    oGroup = new AccessLiveChnPanel(frameleft);
    leftColumn->addWidget(oGroup, 1);
    left->addWidget(frameleft);
    frameHideDown = Named<QFrame>("frameHideDown", this);
    auto* hide = Boxes::V(frameHideDown, 0, QMargins(0, 0, 0, 0));
    btnHideDown = Named<QPushButton>("btnHideVertical", frameHideDown);
    btnHideDown->setCheckable(true);
    btnHideDown->setChecked(false);
    btnHideDown->setMaximumWidth(10);
    btnHideDown->setMinimumHeight(10);
    // A small arrow fits the 10 pixels of the strip where no skin picture does.
    QPixmap arrow(6, 12);
    // A new pixmap has undefined contents until it is filled.
    arrow.fill(Qt::transparent);
    {
        QPainter p(&arrow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8A, 0x93, 0xA0));
        // The points (6, 0), (0, 6) and (6, 12) make a triangle with its tip at the left edge,
        // halfway down.
        p.drawPolygon(QPolygon({QPoint(6, 0), QPoint(0, 6), QPoint(6, 12)}));
    }
    btnHideDown->setIcon(QIcon(arrow));
    btnHideDown->setIconSize(arrow.size());
    hide->addStretch();
    hide->addWidget(btnHideDown);
    hide->addStretch();
    left->addWidget(frameHideDown);
    page->addLayout(left, 0);

    auto* right = Boxes::H(nullptr, 0);
    auto* video = Boxes::V(nullptr, 0, QMargins(0, 0, 0, 0));
    LiveFrm = Named<QFrame>("LiveFrm", this);
    auto* live = Boxes::V(LiveFrm, 6, QMargins(0, 0, 0, 0));
    oVideoPlay = Named<LiveVideoManager>("oVideoPlay", LiveFrm);
    live->addWidget(oVideoPlay);
    video->addWidget(LiveFrm, 1);
    blankframe = Named<QFrame>("blankframe", this);
    // Keeps a strip of at least two pixels that the pointer can enter to bring back the
    // full-screen bar.
    blankframe->setMinimumHeight(2);
    video->addWidget(blankframe);
    toolbar = Named<QFrame>("AccessToolPanel", this);
    auto* tools = Boxes::H(toolbar, 0, QMargins(0, 0, 0, 0));
    btnLayout01 = LiveToolButton(toolbar, "btnScreen1", tr("1-Window"));
    btnLayout03 = LiveToolButton(toolbar, "btnScreen3", tr("3-Window"));
    btnLayout04 = LiveToolButton(toolbar, "btnScreen4", tr("4-Window"));
    btnCloseAll = LiveToolButton(toolbar, "btnClosePanel", tr("Close All"));
    btnSnapAll = LiveToolButton(toolbar, "btnSnapAll", tr("Snapshot All"));
    btnFull = LiveToolButton(toolbar, "btnFullScreen", tr("Full Screen"));
    // btnFull is left out of the loop because it goes behind the stretch, which pushes it to the
    // far right.
    for (VideoCtrlPanelBtn* b : {btnLayout01, btnLayout03, btnLayout04, btnCloseAll, btnSnapAll})
        tools->addWidget(b);
    tools->addStretch();
    tools->addWidget(btnFull);
    video->addWidget(toolbar);
    right->addLayout(video, 1);

    borderFrame = Named<QFrame>("AccessRightFrame", this);
    auto* cards = Boxes::V(borderFrame, 0, QMargins(1, 0, 0, 0));
    frame_2 = Named<QFrame>("Record", borderFrame);
    auto* cardHead = Boxes::H(frame_2, 10, QMargins(0, 0, 0, 0));
    auto* title = Named<QLabel>("LabWallPlayBackPanel", tr("Pass-Thru Records"), frame_2);
    title->setMargin(10);
    title->setMinimumHeight(40);
    btnAcsConfig = Named<CustomTranPicBtn>("btnAccessConfig", frame_2);
    btnAcsConfig->setFixedSize(40, 40);
    btnAcsConfig->setToolTip(tr("Access Config"));
    btnAcsConfig->SetIconIds(616, 617, 618);
    cardHead->addWidget(title, 1);
    cardHead->addWidget(btnAcsConfig);
    cards->addWidget(frame_2);
    listWidget = Named<QListWidget>("FaceSnapList", borderFrame);
    listWidget->setMinimumWidth(300);
    cards->addWidget(listWidget, 1);
    right->addWidget(borderFrame);
    page->addLayout(right, 5);
}

void AccessLiveForm::InitPage()
{
    oGroup->ReloadTree();
}

void AccessLiveForm::OnPageClose()
{
    oVideoPlay->ResetScreen();
    // Follows ResetScreen, so the tree is reloaded against panes that have already been reset.
    oGroup->ReloadTree();
    // Deletes the items and with them the records that the detail dialog browses.
    listWidget->clear();
    frameleft->show();
    btnHideDown->show();
}

// A change of temperature unit only updates the cards already listed; any other event counts only
// if it carries a face record. The test with 2 looks at a single bit, so record types 2 and 3 get
// a card while 1 and 4 do not.
void AccessLiveForm::slotReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_TEMPERATURE_UNIT) {
        slotTempTypeChanged(ev.Param2() != 0);
    } else if (const CFaceRecordLogInfo* pRecord = ev.FaceRecord()) {
        if (pRecord->nRecordType & 2) {
            AddSnapCard(*pRecord);
            CheckAlarm(*pRecord);
            SYS_LOG(LOG_LEVEL_TRACE, QStringLiteral("Access Report Handle End DevId:%1 udwSeq:%2 ").arg(pRecord->lChannelId).arg(pRecord->lRecordId));
        }
    }
}

void AccessLiveForm::AddSnapCard(const CFaceRecordLogInfo& oRecord)
{
    // The item keeps the record in m_oInfo, where the click and browse slots find it again.
    auto* item = new CustomListWidgetItem(listWidget, oRecord);
    // Made inside the list: made beside the page's video panes, which are
    // native windows, a card became one too, and showing each painted the
    // list again from inside its own painting.
    auto* card = new AccessSnapInfoShow(listWidget->viewport());
    connect(card, &AccessSnapInfoShow::sigShowSnapDetail, this, &AccessLiveForm::slotSnapInfoClicked, Qt::DirectConnection);
    connect(card, &AccessSnapInfoShow::sigPlayLive, oVideoPlay, &LiveVideoManager::slotSetSelPaneByChn);
    connect(card, &AccessSnapInfoShow::sigSelChn, oGroup, &DevicePanel::OnSetSelectChn);
    connect(card, &AccessSnapInfoShow::sigBtnAddFaceToLibClick, this, &AccessLiveForm::slotAddFaceToLib);
    // A size hint that was never set has width -1, which qMax raises to 0.
    item->setSizeHint(QSize(qMax(0, item->sizeHint().width()), kLiveCardHeight));
    card->SetSnapInfo(oRecord, false);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    listWidget->setItemWidget(item, card);
    // NoUpdate moves the current row without changing the selection. The newest card so becomes
    // the row from which Previous and Next count.
    listWidget->setCurrentRow(listWidget->row(item), QItemSelectionModel::NoUpdate);
    // Row 0 is the oldest card: the eleventh one brings the count to 11 and pushes out the first.
    // takeItem only detaches the item, so it has to be deleted here.
    if (listWidget->count() > kMaxCards)
        delete listWidget->takeItem(0);
}

// Gives null for a row outside the list and for an item that has no card set.
AccessSnapInfoShow* AccessLiveForm::CardAt(int nRow) const
{
    QListWidgetItem* item = listWidget->item(nRow);
    return item ? qobject_cast<AccessSnapInfoShow*>(listWidget->itemWidget(item)) : nullptr;
}

// Finds the record by its id and not by row, since rows shift when old cards drop out. If no item
// has the id any more, the click does nothing.
void AccessLiveForm::slotSnapInfoClicked(COMMON_ID lAlarmId)
{
    for (int row = 0; row < listWidget->count(); ++row) {
        auto* item = static_cast<CustomListWidgetItem*>(listWidget->item(row));
        if (item->m_oInfo.lRecordId != lAlarmId)
            continue;
        listWidget->setCurrentRow(row, QItemSelectionModel::NoUpdate);
        // SetRecordInfo takes a non-const reference and may overwrite the remarks, so it works on
        // a copy and the record in the list stays as it arrived.
        CFaceRecordLogInfo copy = item->m_oInfo;
        m_pDetail->SetRecordInfo(copy, 2);
        // Modality has to be set while the dialog is hidden, hence before show(). Unlike exec(),
        // show() returns at once.
        m_pDetail->setModal(true);
        m_pDetail->show();
        return;
    }
}

void AccessLiveForm::slotSnapDetailShow(bool bShowPreNext, COMMON_ID lAlarmId, int lEventType)
{
    Q_UNUSED(lAlarmId);
    const int count = listWidget->count();
    // An empty list must stop here, as the modulo below would divide by zero.
    if (!(lEventType & 2) || count == 0)
        return;
    // Steps from the current row and wraps at both ends. With 10 cards, Next on row 9 gives (9 +
    // 10 + 1) % 10 = 0 and Previous on row 0 gives (0 + 10 - 1) % 10 = 9. Adding count keeps the
    // sum from going negative in that last case.
    const int index = (listWidget->currentRow() + count + (bShowPreNext ? 1 : -1)) % count;
    SetCustomListWidgetItem(index);
}

void AccessLiveForm::SetCustomListWidgetItem(int nIndex)
{
    auto* item = static_cast<CustomListWidgetItem*>(listWidget->item(nIndex));
    // A row outside the list changes neither the current row nor the dialog.
    if (!item)
        return;
    listWidget->setCurrentRow(nIndex, QItemSelectionModel::NoUpdate);
    CFaceRecordLogInfo copy = item->m_oInfo;
    m_pDetail->SetRecordInfo(copy, 2);
}

void AccessLiveForm::slotTempTypeChanged(bool bCentigrade)
{
    for (int row = 0; row < listWidget->count(); ++row)
        if (AccessSnapInfoShow* card = CardAt(row))
            card->SetTempUnit(bCentigrade);
}

void AccessLiveForm::slotAddFaceToLib(CFaceInfo& oFace)
{
    AccessUi::AddFaceToLib(oFace, this);
}

void AccessLiveForm::slotBtnConfigClicked()
{
    SysConfigDlg dlg(9, this);
    dlg.exec();
}

void AccessLiveForm::slotHideDevTable()
{
    // isHidden() reports the panel's own hide flag and not whether it can be seen, so the toggle
    // does not depend on the page being on screen.
    frameleft->setVisible(frameleft->isHidden());
}

// A click flips the checkable button by itself, while Escape and the video panes change the mode
// without touching it. Setting the button from m_bFullScreen keeps the two in step.
void AccessLiveForm::UpdateFullButton()
{
    btnFull->setChecked(m_bFullScreen);
    btnFull->setToolTip(m_bFullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

// Toggles between the page in its window and the page alone on a screen. Entering hides the side
// parts, detaches the page and shows it after a delay; leaving brings it back and shows the parts
// again. The flag flips only at the end, so it holds the old mode while the widgets change.
void AccessLiveForm::slotFullScreen()
{
    if (!m_bFullScreen) {
        // The screen the tab is on while it is still inside its window.
        m_rcFullScreen = ScreenPlace::ScreenRect(ScreenPlace::ScreenOf(this));
        // Starts at (0, 0) because the bar is placed in the page's own coordinates. On a 1920x1080
        // screen bottom() is 1079, so a bar 40 high gets y = 1079 - 40 + 1 = 1040 and ends on the
        // last pixel row.
        const QRect rect(QPoint(0, 0), m_rcFullScreen.size());
        blankframe->show();
        frameHideDown->hide();
        borderFrame->hide();
        frameleft->hide();
        frame_2->hide();
        toolbar->hide();
        LiveFrm->setProperty("state", "active");
        LiveRepolish(LiveFrm);
        // The bar waits along the bottom of the full-screen window.
        toolbar->setGeometry(rect.x(), rect.bottom() - toolbar->height() + 1, rect.width(), toolbar->height());
        FullScreenWindow::Detach(this, [this] { EndFullScreen(); });
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(51, 51, 51));
        setPalette(pal);
        // By the time this fires the flag below has flipped, so the slot can tell whether full
        // screen is still wanted.
        QTimer::singleShot(100, this, &AccessLiveForm::slotFullScreenTimeout);
    } else {
        FullScreenWindow::Return(this);
        blankframe->hide();
        frame_2->show();
        borderFrame->show();
        frameleft->show();
        frameHideDown->show();
        toolbar->show();
        LiveFrm->setProperty("state", "normal");
        LiveRepolish(LiveFrm);
    }
    m_bFullScreen = !m_bFullScreen;
    UpdateFullButton();
    oVideoPlay->SetFullScreenState(m_bFullScreen);
}

// Does nothing while the page is in its window, where a bare slotFullScreen() would enter full
// screen instead of leaving it.
void AccessLiveForm::EndFullScreen()
{
    if (m_bFullScreen)
        slotFullScreen();
}

void AccessLiveForm::slotFullScreenTimeout()
{
    // Left again before the window showed.
    if (!m_bFullScreen)
        return;
    FullScreenWindow::Show(this, m_rcFullScreen);
}

bool AccessLiveForm::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_bFullScreen) {
        if (pWatched == blankframe && pEvent->type() == QEvent::Enter) {
            QPalette pal = palette();
            pal.setColor(QPalette::Window, QColor(52, 66, 87));
            setPalette(pal);
            toolbar->show();
        } else if (pWatched == toolbar && (pEvent->type() == QEvent::Leave || pEvent->type() == QEvent::WindowDeactivate)) {
            // WindowDeactivate counts as well, since the bar may get no Leave event when another
            // window takes over.
            toolbar->hide();
        }
    }
    // The event is passed on in each case, so showing or hiding the bar does not swallow it.
    return PageForm::eventFilter(pWatched, pEvent);
}

void AccessLiveForm::keyReleaseEvent(QKeyEvent* pEvent)
{
    // Escape is consumed only in full-screen mode; otherwise the base class gets it like any other
    // key.
    if (m_bFullScreen && pEvent->key() == Qt::Key_Escape) {
        slotFullScreen();
        return;
    }
    PageForm::keyReleaseEvent(pEvent);
}

// ---- pass-through alarms

QString AccessLiveForm::GetMaskText(int nMaskType)
{
    // A value of 0 and an unlisted value give the same text, but only the unlisted one is logged.
    switch (nMaskType) {
    case 2: return tr("Mask");
    case 1: return tr("No Mask");
    case 0: return tr("Unknown");
    default:
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid Mask type [%1]").arg(nMaskType));
        return tr("Unknown");
    }
}

// Judges one pass against the prevention settings, read anew on each call so that a change applies
// from the next pass. Pop-up and mail have separate switches, and either can be on without the
// other.
void AccessLiveForm::CheckAlarm(const CFaceRecordLogInfo& oRecord)
{
    CPreventionParam param;
    CServiceManager* svc = Svc();
    // Not judged against defaults: the next pass reads the settings again.
    if (const int rc = svc ? svc->GetSysConfig(SYS_CFG_PREVENTION, &param) : kSvcMissing) {
        SvcCodeNotShown(rc, SvcWhy::Replaced);
        return;
    }
    if (!AccessSnapInfoShow::IsAlarm(oRecord, param))
        return;
    // With pop-ups switched off, the evaluation stops before TryPass, so such a pass leaves the
    // throttle untouched.
    if (param.nPopupAlarm == 1 && m_pThrottle->TryPass()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FACE_SNAP, QString(), QString(), -1, QString(), oRecord));
        ++m_nPopups;
    }
    // The throttle holds back pop-ups only, never mail.
    if (param.nSendEmail == 1 && m_pMail)
        m_pMail->AddAlarmLetter(BuildLetter(oRecord, param), MAIL_SOURCE_ACCESS_RECORD, oRecord.lRecordId);
}

// The lines are joined into HTML, which is why values are escaped: a less-than sign in a name
// would otherwise be read as the start of a tag. The personal fields are filled only when
// nVerifyResult is 1; for any other result they read "Unknown", whatever the record holds.
CEmailLetter AccessLiveForm::BuildLetter(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam)
{
    auto esc = [](const QString& s) { return s.toHtmlEscaped(); };
    const bool celsius = Epidemic::IsCelsius(oParam);
    const CFaceInfo& p = oRecord.oFaceInfo;
    const bool matched = oRecord.nVerifyResult == 1;
    const QString unknown = tr("Unknown");
    QStringList lines;
    lines << tr("Alarm Time: %1").arg(esc(TxtRc::GetEventTimeText(oRecord.lChannelId, oRecord.nAlarmTime)));
    lines << tr("Name: %1").arg(matched ? esc(QString::fromStdString(p.strName)) : unknown);
    lines << tr("No.: %1").arg(matched ? esc(p.strPersonCode) : unknown);
    lines << tr("ID No.: %1").arg(matched ? esc(QString::fromStdString(p.strIdNo)) : unknown);
    lines << tr("IC Card No.: %1").arg(matched ? esc(QString::fromStdString(p.strICCard)) : unknown);
    lines << tr("Alarm Source: %1").arg(esc(QString::fromStdString(oRecord.strAlarmSource)));
    lines << tr("Mask Type: %1").arg(esc(GetMaskText(oRecord.nMaskState)));
    // One flag chooses both the number and its unit sign, so the two cannot disagree.
    lines << tr("Temperature: %1%2")
                 .arg(Epidemic::TemperatureText(oRecord.fTemperature, celsius, Epidemic::Style::Cut))
                 .arg(celsius ? QStringLiteral("(℃)") : QStringLiteral("(℉)"));
    CEmailLetter letter;
    letter.strSubject = "Alarm Mail";
    letter.strContent = lines.join(QStringLiteral("<br>")).toStdString();
    // The letter carries the paths of the two pictures, not their data.
    letter.strPicPath1 = oRecord.oFacePic.strPath;
    letter.strPicPath2 = p.oPic.strPath;
    return letter;
}
