/*
 * Turns drops, clicks and the close button of one pane into signals, and draws the pane from the
 * record it was last given. SetRes stores the record, UpdateText derives the text and the bound
 * flag from it, and UpdateStyle paints the frame from the bound and selected flags, so it has to
 * run after UpdateText. A drop leaves the stored record alone and sends a changed copy with
 * bind_res.
 */
#include "shared/viewconfigpane.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "framework/dragpayload.h"
#include "framework/treemodel.h"
#include "video/wallgrid.h"
#include "video/wallpanestatus.h"
#include "widgets/custombtn.h"

#include "SvcResult.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// Side of the square status widget in pixels; the 17 in PlaceStatus is this plus a one-pixel gap.
const int kPaneStatusSize = 16;

} // namespace

ViewConfigPane::ViewConfigPane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewConfigPane"));
    // Qt holds the resize event back until a hidden widget is shown, so resizeEvent, which uses
    // the label and the status widget unchecked, runs only once both exist.
    resize(400, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new WallGrid(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFrameShape(QFrame::Box);
    m_pFrame->setFrameShadow(QFrame::Plain);
    m_pFrame->setLineWidth(2);
    outer->addWidget(m_pFrame);
    auto* inner = new QVBoxLayout(m_pFrame);
    inner->setSpacing(6);
    inner->setContentsMargins(9, 9, 9, 9);
    inner->addStretch();
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_pLabel = new QLabel(m_pFrame);
    m_pLabel->setObjectName(QStringLiteral("label_textcolor"));
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLabel->setMinimumSize(20, 20);
    row->addWidget(m_pLabel);
    row->addStretch();
    inner->addLayout(row);
    inner->addStretch();
    setMinimumSize(20, 20);
    setAcceptDrops(true);

    m_pStatus = new WallPaneStatus(this);
    connect(m_pStatus->ui->btnClose, &QAbstractButton::clicked, this, &ViewConfigPane::OnClose);
    m_pStatus->SetShow(true, false, false, false);
    m_pStatus->hide();
    PlaceStatus();
    UpdateStyle();
}

void ViewConfigPane::SetRes(const CViewRes& oRes)
{
    m_oRes = oRes;
    UpdateText();
    UpdateStyle();
}

void ViewConfigPane::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    UpdateStyle();
}

void ViewConfigPane::UpdateStyle()
{
    m_pFrame->SetLook(m_bSelected ? WallGrid::BorderSelected : WallGrid::BorderNormal, m_bBound);
}

void ViewConfigPane::UpdateText()
{
    m_strText.clear();
    // A set record counts as bound even when the name lookup fails: the text then stays empty, but
    // the close button is still offered.
    m_bBound = true;
    CServiceManager* svc = Svc();
    if (m_oRes.nType != 0) {
        CPatrolBean seq;
        if (svc && svc->PatrolGetElement(m_oRes.nPatrolId, seq) == SVC_OK)
            m_strText = tr("Sequence: %1").arg(QString::fromUtf8(seq.strName.c_str()));
    } else if (m_oRes.lChnId <= 0) {
        m_bBound = false;
    } else {
        CChannelBean chn;
        if (svc && svc->GetChnInfo(m_oRes.lChnId, chn) == SVC_OK)
            m_strText = tr("Live: %1").arg(QString::fromUtf8(chn.strChnName.c_str()));
    }
    ElideText();
    m_pLabel->setToolTip(PlainText::ToolTip(m_strText));
}

void ViewConfigPane::ElideText()
{
    // Elided to the room inside the frame's lines and margins, in the
    // label's own font: to the pane's width less 10 a name just too long
    // for that room was cut off with no ellipsis.
    const QMargins margins = m_pFrame->layout()->contentsMargins();
    const int lines = 2 * qMax(m_pFrame->frameWidth(), m_pFrame->lineWidth());
    // With a frame 2 wide and margins of 9, a pane 400 wide leaves 400 - 4 - 18 = 378 pixels.
    const int room = width() - lines - margins.left() - margins.right();
    m_pLabel->setText(m_pLabel->fontMetrics().elidedText(m_strText, Qt::ElideMiddle, qMax(0, room)));
}

void ViewConfigPane::PlaceStatus()
{
    m_pStatus->setGeometry(width() - 17, 1, kPaneStatusSize, kPaneStatusSize);
}

void ViewConfigPane::mousePressEvent(QMouseEvent*)
{
    emit sel_pane(this);
}

void ViewConfigPane::enterEvent(QEvent* event)
{
    if (m_bBound) {
        m_pStatus->show();
        m_pStatus->raise();
    }
    QWidget::enterEvent(event);
}

void ViewConfigPane::leaveEvent(QEvent* event)
{
    m_pStatus->hide();
    QWidget::leaveEvent(event);
}

void ViewConfigPane::moveEvent(QMoveEvent* event)
{
    PlaceStatus();
    QWidget::moveEvent(event);
}

void ViewConfigPane::resizeEvent(QResizeEvent* event)
{
    PlaceStatus();
    ElideText();
    QWidget::resizeEvent(event);
}

void ViewConfigPane::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    const int type = DragPayload::Type(data);
    const int node = data ? data->property("lNodeType").toInt() : -1;
    // Qt delivers a drop only after an accepted enter event, so this test must let through the
    // same kinds that dropEvent handles.
    if (type == DRAG_TYPE_CHECKED_CHANNELS
        || (type == DRAG_TYPE_TREE_NODE && (node == TREE_NODE_CHANNEL || node == TREE_NODE_SEQUENCE))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void ViewConfigPane::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const int type = DragPayload::Type(data);
    const int node = data ? data->property("lNodeType").toInt() : -1;
    if (type == DRAG_TYPE_TREE_NODE && (node == TREE_NODE_SEQUENCE || node == TREE_NODE_CHANNEL)) {
        const qint64 id = TreeModel::IdOf(data->property("id"));
        // Sent while m_oRes still holds the old record, so the receiver learns which resource the
        // pane gives up.
        if (m_bBound)
            emit del_res(m_oRes);
        // Starting from the old record keeps the fields not set below. A sequence dropped on a
        // pane with channel 12 leaves lChnId at 12, but UpdateText tests nType first and shows the
        // sequence.
        CViewRes res = m_oRes;
        if (node == TREE_NODE_SEQUENCE) {
            res.nType = 1;
            res.nPatrolId = int(id);
        } else {
            res.nType = 0;
            res.lChnId = id;
            res.nStream = 255;
            res.nPreset = 0;
        }
        emit bind_res(this, res);
    } else if (type == DRAG_TYPE_CHECKED_CHANNELS) {
        // The ids travel in the payload itself.
        QList<CHN_ID> listChn;
        for (qint64 id : DragPayload::ChannelIds(data))
            if (id > 0)
                listChn.append(id);
        emit batch_add(listChn, 255, m_nNumber);
    } else {
        return;
    }
    event->acceptProposedAction();
    m_bSelected = true;
    // UpdateText works the bound flag out again from m_oRes, so the final look depends on what
    // SetRes stored while the signals above were handled.
    m_bBound = true;
    UpdateText();
    UpdateStyle();
}

void ViewConfigPane::OnClose()
{
    // The old record goes out before it is cleared; UpdateText then finds type 0 and channel 0 and
    // marks the pane unbound.
    emit del_res(m_oRes);
    m_bSelected = true;
    m_oRes.nType = 0;
    m_oRes.lChnId = 0;
    UpdateText();
    UpdateStyle();
    // The mouse is still over the pane, so no leave event comes to hide the button.
    m_pStatus->hide();
    emit bind_res(this, m_oRes);
}
