/*
 * Paints one cell of the wall's screen grid and turns clicks, hovers, drags and drops into binding
 * changes and signals. The state lives in public members. When the bound output changes,
 * BindChannel updates it, RefreshText rebuilds m_strText from the service, and UpdateStyle copies
 * text and flags to the label and frame. The order matters, because UpdateStyle shows whatever
 * text was last stored; a change of selection alone needs only UpdateStyle. Events of the decoder
 * group run the last two steps again, so names and online state stay current.
 */
#include "wall/config/wall_cfgpane.h"
#include "core/notice.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "wall/config/wall_wnd.h"
#include "video/wallpanestatus.h"

#include "widgets/pop_info.h"
#include "core/syslog.h"
#include "framework/dragpayload.h"
#include "framework/treemodel.h"
#include "widgets/custombtn.h"

#include "Beans.h"
#include "SvcEvents.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kCfgPaneSource = "UI/wall_cfgpane";

} // namespace

// Returns early when neither flag changes, so the frequent UpdateStyle calls do not each cause a
// repaint.
void WallCfgGrid::SetLook(bool bSelected, bool bBound)
{
    if (bSelected == m_bSelected && bBound == m_bBound)
        return;
    m_bSelected = bSelected;
    m_bBound = bBound;
    update();
}

void WallCfgGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int border = m_bSelected ? 2 : 1;
    // The whole area is filled with the border colour first, then the inner area is painted over
    // it, leaving a rim of 2 pixels when selected and 1 otherwise.
    p.fillRect(rect(), m_bSelected ? QColor(0xFF, 0xB9, 0x4B) : QColor(Qt::black));
    p.fillRect(rect().adjusted(border, border, -border, -border), m_bBound ? QColor(0x13, 0x13, 0x14) : QColor(0x33, 0x33, 0x33));
}

WallCfgPane::WallCfgPane(int nRow, int nColumn, QWidget* parent) : QWidget(parent), m_nRow(nRow), m_nColumn(nColumn)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallCfgPane"));
    resize(400, 300);
    setAcceptDrops(true);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new WallCfgGrid(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    auto* inner = new QVBoxLayout(m_pFrame);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    // Two pixels is the width of the selected border, so the label never covers it.
    inner->setContentsMargins(2, 2, 2, 2);
    inner->addStretch();
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addStretch();
    m_pLabel = new QLabel(m_pFrame);
    m_pLabel->setObjectName(QStringLiteral("label_textcolor"));
    m_pLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_pLabel->setAlignment(Qt::AlignCenter);
    // Device and output names come from outside: plain text only.
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLabel->setWordWrap(true);
    row->addWidget(m_pLabel);
    row->addStretch();
    inner->addLayout(row);
    inner->addStretch();
    outer->addWidget(m_pFrame);

    // A child of the cell itself and in no layout, so it floats over the frame; PlaceStatus has to
    // position it after each move or resize.
    m_pStatus = new WallPaneStatus(this);
    connect(m_pStatus->ui->btnClose, &QPushButton::clicked, this, &WallCfgPane::OnClose);
    m_pStatus->SetShow(true, false, false, false);
    m_pStatus->hide();
    m_pStatus->resize(16, 16);
    PlaceStatus();
    setMinimumSize(24, 24);
    UpdateStyle();
    ServiceEvents::Connect(this, {EVENT_GROUP_DECODER}, &WallCfgPane::OnServiceEvent);
}

WallCfgPane::~WallCfgPane() = default;

// Keeps the 16-pixel button one pixel from the top and right edges: in a cell 100 wide it starts
// at x = 83 and covers up to 98.
void WallCfgPane::PlaceStatus()
{
    m_pStatus->resize(16, 16);
    m_pStatus->move(width() - 17, 1);
}

// Text for this cell alone. bNamed becomes true only for the device:output form; an unbound or
// offline output, a missing service or a failed channel lookup leaves it false, the last two with
// an empty text.
QString WallCfgPane::OwnText(bool& bNamed) const
{
    bNamed = false;
    if (m_lChnId == -1)
        return tr("Not Bound");
    CServiceManager* svc = Svc();
    CChannelBean chn;
    chn.nChnType = CHN_TYPE_DECODE_OUT;
    if (!svc || svc->GetChnInfo(m_lChnId, chn) != 0)
        return QString();
    if (!SvcStatusIsOnline(chn.nStatus))
        return tr("Channel Offline");
    CDeviceBean dev;
    ShowSvcFailure(svc->DevGetElement(chn.lDevId, dev));
    bNamed = true;
    // The two-argument arg() replaces both markers in one pass, so a "%2" inside a device name is
    // not taken for a marker.
    return QStringLiteral("%1:%2").arg(QString::fromUtf8(dev.strName.c_str()), QString::fromUtf8(chn.strChnName.c_str()));
}

QString WallCfgPane::GetShowText() const
{
    bool named = false;
    QString text = OwnText(named);
    if (!named)
        return text;
    // Reached only when the head has a name. A head "D1:Out1" with one unbound absorbed cell gives
    // "D1:Out1+Not Bound"; an offline head shows just "Channel Offline".
    for (const WallCfgPane* cell : m_listAbsorbed)
        text += QStringLiteral("+") + cell->GetShowText();
    return text;
}

void WallCfgPane::RefreshText()
{
    m_strText = GetShowText();
}

void WallCfgPane::UpdateStyle()
{
    m_pFrame->SetLook(m_bSelected, m_bBound);
    m_pLabel->setText(m_strText);
    // Tooltips detect rich text by themselves, whatever the label's format, so the text needs its
    // own plain-text handling here.
    m_pLabel->setToolTip(PlainText::ToolTip(m_strText));
}

void WallCfgPane::HideCloseBtn()
{
    m_pStatus->SetShow(false, false, false, false);
}

// Refusals return before any member is touched, so a failed bind keeps the earlier binding. The
// signal goes out last, when id, text and look already agree, because listeners may read the
// members directly.
void WallCfgPane::BindChannel(bool bBind, CHN_ID lChnId)
{
    if (bBind) {
        auto* grid = qobject_cast<WallWnd*>(parentWidget());
        if (!grid) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kCfgPaneSource, __LINE__, QStringLiteral("pWnd is null"));
            return;
        }
        qint32 status = 0;
        grid->GetChannelStatus(lChnId, status);
        if (status == 1) {
            ShowNotice(MSG_KIND_ERROR, tr("This channel has been bound to a screen."));
            return;
        }
        m_lChnId = lChnId;
    } else {
        // A request to release an output this cell does not hold is ignored.
        if (lChnId != m_lChnId)
            return;
        m_lChnId = -1;
    }
    // Back to 27, any resolution, on bind and unbind alike, so the previous output's value does
    // not linger.
    m_nResolution = 27;
    RefreshText();
    m_bBound = bBind;
    UpdateStyle();
    emit bind_status_changed();
}

void WallCfgPane::mousePressEvent(QMouseEvent* pEvent)
{
    m_bSelected = true;
    UpdateStyle();
    // Only a bound cell reports a start position, as an empty one has no output to move.
    if (m_bBound)
        emit sig_startpos(m_nRow, m_nColumn);
    // The modifiers must be exactly Ctrl: Ctrl+Shift or a right click selects singly.
    const bool multi = pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::ControlModifier;
    emit pane_selected(this, multi);
}

void WallCfgPane::enterEvent(QEvent* pEvent)
{
    if (m_bBound) {
        PlaceStatus();
        m_pStatus->show();
        m_pStatus->raise();
    }
    QWidget::enterEvent(pEvent);
}

void WallCfgPane::leaveEvent(QEvent* pEvent)
{
    m_pStatus->hide();
    QWidget::leaveEvent(pEvent);
}

void WallCfgPane::moveEvent(QMoveEvent* pEvent)
{
    PlaceStatus();
    QWidget::moveEvent(pEvent);
}

void WallCfgPane::resizeEvent(QResizeEvent* pEvent)
{
    PlaceStatus();
    QWidget::resizeEvent(pEvent);
}

void WallCfgPane::dragEnterEvent(QDragEnterEvent* pEvent)
{
    const QMimeData* data = pEvent->mimeData();
    const int type = DragPayload::Type(data);
    if ((type == DRAG_TYPE_TREE_NODE && data->property("lNodeType").toInt() == TREE_NODE_DECODE_OUT)
        || type == DRAG_TYPE_VIDEO_WINDOW) {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
    } else {
        pEvent->ignore();
    }
}

void WallCfgPane::dropEvent(QDropEvent* pEvent)
{
    const QMimeData* data = pEvent->mimeData();
    // A dragged video window only reports its end position; this cell's selection and binding stay
    // as they are.
    if (DragPayload::Type(data) == DRAG_TYPE_VIDEO_WINDOW) {
        emit sig_endpos(m_nRow, m_nColumn);
        return;
    }
    m_bSelected = true;
    UpdateStyle();
    if (data->property("lNodeType").toInt() != TREE_NODE_DECODE_OUT)
        return;
    bool ok = false;
    const qlonglong id = data->property("id").toLongLong(&ok);
    BindChannel(true, ok ? id : 0);
    emit pane_selected(this, false);
}

void WallCfgPane::OnClose()
{
    // The head of a spliced block asks for the block to be split and keeps its output; only a cell
    // without absorbed cells goes on to unbind.
    if (!m_listAbsorbed.isEmpty()) {
        emit unsplice_window(this);
        return;
    }
    m_bSelected = true;
    UpdateStyle();
    m_pStatus->hide();
    emit pane_selected(this, false);
    BindChannel(false, m_lChnId);
}

void WallCfgPane::OnServiceEvent(const SvcEvent& ev)
{
    OnReportEvent(ev.Type());
}

// Only the text is read again. The binding itself stays, so an output that went offline remains
// bound and shows its name once it is back.
void WallCfgPane::OnReportEvent(int nType)
{
    if (nType != SVC_EVENT_DECODER_OUTPUTS_CHANGED)
        return;
    RefreshText();
    UpdateStyle();
}
