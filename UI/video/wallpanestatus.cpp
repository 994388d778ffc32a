/*
 * Builds a small strip of 16-pixel indicators for a pane and shows only those asked for. The
 * constructor creates them hidden; SetShow then sets their visibility, runs or stops the alarm
 * animation and shrinks the strip to fit. Qt's parent chain frees the widgets, while the Form
 * struct and the movie belong to this object.
 */
#include "video/wallpanestatus.h"

#include "widgets/custombtn.h"

#include <QtCore/QEvent>
#include <QtGui/QMovie>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {
// Width budgeted per visible item, which is more than the 16 pixels the item itself takes.
const int kItemWidth = 19;
}

WallPaneStatus::WallPaneStatus(QWidget* parent) : QWidget(parent), ui(new Form)
{
    setObjectName(QStringLiteral("WallPaneStatus"));
    resize(94, 16);
    setMaximumHeight(16);
    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setSpacing(1);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui->frame = new QFrame(this);
    ui->frame->setObjectName(QStringLiteral("frame"));
    ui->frame->setMaximumHeight(16);
    ui->frame->setFrameShape(QFrame::NoFrame);
    ui->frame->setFrameShadow(QFrame::Raised);
    ui->horizontalLayout = new QHBoxLayout(ui->frame);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(0);
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto label = [this](const char* name) {
        auto* l = new QLabel(ui->frame);
        l->setObjectName(QLatin1String(name));
        l->setFixedSize(16, 16);
        ui->horizontalLayout->addWidget(l);
        return l;
    };
    auto button = [this](const char* name) {
        auto* b = new CustomBtn(ui->frame);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(16, 16);
        ui->horizontalLayout->addWidget(b);
        return b;
    };
    ui->labelAlarming = label("labelAlarming");
    ui->btnAlarm = button("btnAlarm");
    // Its picture comes from the skin's rule for "labelAudioOut": a style
    // sheet per strip would cost thousands of parses on a large wall.
    ui->labelAudioOut = label("labelAudioOut");
    ui->labelStatus = label("labelStatus");
    ui->btnClose = button("btnClose");
    ui->verticalLayout->addWidget(ui->frame);
    // Replaces the name given by the button helper, so style rules and lookups by name have to use
    // this one.
    ui->btnClose->setObjectName(QStringLiteral("VideoCloseBtn"));
    ui->btnClose->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(ui->labelAlarming), static_cast<QWidget*>(ui->btnAlarm),
                       static_cast<QWidget*>(ui->labelAudioOut), static_cast<QWidget*>(ui->labelStatus),
                       static_cast<QWidget*>(ui->btnClose)})
        w->hide();
}

WallPaneStatus::~WallPaneStatus()
{
    // The movie is created without a parent, and QLabel::setMovie does not take ownership, so it
    // is deleted here; deleting null is harmless when no alarm was ever shown.
    delete m_pMovie;
    delete ui;
}

int WallPaneStatus::SetShow(bool bClose, bool bStatus, bool bAlarming, bool bAudioOut)
{
    ui->btnClose->setVisible(bClose);
    ui->labelStatus->setVisible(bStatus);
    ui->labelAlarming->setVisible(bAlarming);
    ui->labelAudioOut->setVisible(bAudioOut);
    // The animation is made and run only while it is shown: a wall of
    // thousands of panes would otherwise animate them all.
    if (bAlarming && !m_pMovie) {
        m_pMovie = new QMovie(QStringLiteral(":/piccommon/gif/wall_alarm.gif"));
        ui->labelAlarming->setMovie(m_pMovie);
    }
    if (m_pMovie && bAlarming && m_pMovie->state() != QMovie::Running)
        m_pMovie->start();
    else if (m_pMovie && !bAlarming && m_pMovie->state() == QMovie::Running)
        m_pMovie->stop();
    // Counted from the arguments rather than from isVisible(), which is false for each child while
    // the strip itself is hidden.
    const int shown = int(bClose) + int(bStatus) + int(bAlarming) + int(bAudioOut);
    // Close and status together give 2 * 19 = 38 pixels; with nothing shown the strip keeps a
    // width of 1. The returned count tells the caller which case applies.
    resize(shown > 0 ? kItemWidth * shown : 1, height());
    update();
    return shown;
}

// Entering the close button sets an arrow cursor on the strip, which the button inherits unless it
// has a cursor of its own. The event is passed on to the base class and not consumed, so the
// button still reacts to the hover.
bool WallPaneStatus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->btnClose && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}
