/*
 * Builds a fixed-height bar of buttons in three groups and runs the few actions the bar handles
 * itself. The constructor names each button, lets Qt bind the on_..._clicked slots through those
 * names, and only then gives the buttons their style names. Clicks on pause and resume go through
 * SetPaused, which keeps m_bPaused and the visible button of the pair in step. The layout button
 * toggles a separate pop-up, so hiding or destroying the bar has to deal with that object as well.
 */
#include "live/liveplayctrl.h"

#include "widgets/videoctrlpanelbtn.h"
#include "video/playctrllayout.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>

namespace {

const int kBarHeight = 40;
const int kButtonMaxWidth = 40;
const int kGroupSpacing = 6;
// The gap counts towards the right group's width: 224 plus a 40-pixel button is 264, close to the
// left group's six buttons and five gaps, 6 * 40 + 5 * 6 = 270. With equal stretches on both
// sides, the middle group therefore ends up near the bar's centre.
const int kFullScreenGap = 224;
// The pop-up's last row sits this far above the layout button.
const int kPopupGap = 5;

} // namespace

LivePlayCtrl::LivePlayCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LivePlayCtrl"));
    // Exactly the bar's height: a page layout with height to spare (a
    // shrunk window whose panes stop short) must not hand it to the bar,
    // whose frame would then float in a dark band of its own.
    setFixedHeight(kBarHeight);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFixedHeight(kBarHeight);
    outer->addWidget(m_pFrame);
    auto* row = new QHBoxLayout(m_pFrame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto makeButton = [this](const char* szName) {
        auto* btn = new VideoCtrlPanelBtn(m_pFrame);
        btn->setObjectName(QLatin1String(szName));
        btn->setMaximumWidth(kButtonMaxWidth);
        // Reached by Tab; a click leaves the keyboard with the windows.
        btn->setFocusPolicy(Qt::TabFocus);
        return btn;
    };
    auto* left = new QHBoxLayout;
    left->setSpacing(kGroupSpacing);
    btnLayout = makeButton("btnLayout");
    btnSaveAs = makeButton("btnSaveAs");
    btnStop = makeButton("btnStop");
    btnSnapAll = makeButton("btnSnapAll");
    btnRecAllOpen = makeButton("btnRecAllOpen");
    btnRecAllClose = makeButton("btnRecAllClose");
    for (QWidget* w : {btnLayout, btnSaveAs, btnStop, btnSnapAll, btnRecAllOpen, btnRecAllClose})
        left->addWidget(w);
    row->addLayout(left);
    row->addStretch();
    auto* middle = new QHBoxLayout;
    middle->setSpacing(kGroupSpacing);
    btnPrev = makeButton("btnPrev");
    btnResume = makeButton("btnResume");
    btnPause = makeButton("btnPause");
    btnNext = makeButton("btnNext");
    for (QWidget* w : {btnPrev, btnResume, btnPause, btnNext})
        middle->addWidget(w);
    row->addLayout(middle);
    row->addStretch();
    auto* right = new QHBoxLayout;
    right->addSpacing(kFullScreenGap);
    btnFull = makeButton("btnFull");
    right->addWidget(btnFull);
    row->addLayout(right);

    // Slots bound by the form's names; the style names are set after.
    QMetaObject::connectSlotsByName(this);
    m_pFrame->setObjectName(QStringLiteral("LiveFormPlayCtrl"));
    struct Look
    {
        VideoCtrlPanelBtn* btn;
        const char* szStyleName;
        QString strTip;
    };
    // on_btnLayout_clicked was found through the name btnLayout. The connection belongs to the
    // objects, not to their names, so it survives the change to btnSplitPanel; had this table been
    // applied first, the slot would have matched no button.
    const Look looks[] = {
        {btnLayout, "btnSplitPanel", tr("Layout")},
        {btnSaveAs, "btnSaveViewAs", tr("Save View")},
        {btnStop, "btnClosePanel", tr("Close All Windows")},
        {btnSnapAll, "btnSnapAll", tr("Snapshot All")},
        {btnRecAllOpen, "btnRecAllOpen", tr("Start Recording All")},
        {btnRecAllClose, "btnRecAllClose", tr("Stop Recording All")},
        {btnPrev, "liveBtnPrevious", tr("Previous")},
        {btnResume, "btnResume", tr("Resume")},
        {btnPause, "btnPause", tr("Pause")},
        {btnNext, "liveBtnNext", tr("Next")},
        {btnFull, "btnFullScreen", QString()},
    };
    for (const Look& look : looks) {
        look.btn->setObjectName(QLatin1String(look.szStyleName));
        look.btn->setToolTip(look.strTip);
    }
    btnFull->setCheckable(true);

    m_pLayout = new PlayCtrlLayout(this, true);
    m_pLayout->hide();
    btnPause->show();
    btnResume->hide();
    // Gives btnFull its first tooltip, left empty in the table because it depends on the mode.
    SetFullScreen(false);
}

LivePlayCtrl::~LivePlayCtrl()
{
    delete m_pLayout;
    m_pLayout = nullptr;
}

void LivePlayCtrl::on_btnLayout_clicked()
{
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    m_pLayout->MakeEntries();
    // The entries are made before showing, and the move comes last because it uses the pop-up's
    // height. With the button's top at global y 900 and a pop-up 300 high, it goes to y 900 - 300
    // - 5 = 595, left edges aligned.
    m_pLayout->show();
    m_pLayout->raise();
    const QPoint at = btnLayout->mapToGlobal(QPoint(0, 0));
    m_pLayout->move(at.x(), at.y() - m_pLayout->height() - kPopupGap);
}

void LivePlayCtrl::on_btnPause_clicked()
{
    SetPaused(true);
}

void LivePlayCtrl::on_btnResume_clicked()
{
    SetPaused(false);
}

void LivePlayCtrl::SetPaused(bool bPaused)
{
    m_bPaused = bPaused;
    btnPause->setVisible(!bPaused);
    btnResume->setVisible(bPaused);
}

void LivePlayCtrl::UpdateSeqButtons(bool bEnabled, bool bPaused)
{
    // Both buttons of the pause pair are switched although one is hidden, so whichever SetPaused
    // shows next already has the right state.
    for (QWidget* w : {btnNext, btnPrev, btnPause, btnResume})
        w->setEnabled(bEnabled);
    SetPaused(bPaused);
}

void LivePlayCtrl::SetFullScreen(bool bFull)
{
    btnFull->setChecked(bFull);
    btnFull->setToolTip(bFull ? tr("Exit Full Screen") : tr("Full Screen"));
}

bool LivePlayCtrl::IsCursorInside() const
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
    return QRect(pos() + origin, size()).contains(QCursor::pos());
}

void LivePlayCtrl::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_pLayout->hide();
}
