/*
 * Shows a small frameless window whose bar and percentage follow numbered login steps. A step
 * event from the service may arrive on another thread, so OnServiceEvent only emits a signal, and
 * the slot OnEventReport updates the widgets; the login dialog calls that slot directly. A run
 * opens with ShowProgress and closes with FinishProgress. Both leave the last step at 0, so the
 * dialog's comparison with LastStep lets the low steps of the next login through.
 */
#include "loginprogress.h"

#include "core/svc.h"
#include "core/service_events.h"

#include "SvcEvents.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kTotalSteps = 28;
}

LoginProgress::LoginProgress(QWidget* parent) : QDialog(parent), ui(new Form)
{
    setObjectName(QStringLiteral("LoginProgress"));
    setFixedSize(520, 248);
    setWindowTitle(QString());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    ui->ProgressFrm = new QFrame(this);
    ui->ProgressFrm->setObjectName(QStringLiteral("ProgressFrm"));
    ui->ProgressFrm->setFixedSize(520, 248);
    ui->ProgressFrm->setFrameShape(QFrame::NoFrame);
    outer->addWidget(ui->ProgressFrm);

    auto* column = new QVBoxLayout(ui->ProgressFrm);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(82);
    ui->ProLogoLbl = new QLabel(ui->ProgressFrm);
    ui->ProLogoLbl->setObjectName(QStringLiteral("ProLogoLbl"));
    ui->ProLogoLbl->setMinimumSize(280, 60);
    ui->ProLogoLbl->setMaximumHeight(60);
    column->addWidget(ui->ProLogoLbl, 0, Qt::AlignLeft);
    column->addSpacing(43);

    auto* row = new QHBoxLayout;
    // Of the 520 pixels, the margins take 75, the bar 400 and the spacing 11, which leaves 34 for
    // the percentage.
    row->setContentsMargins(52, 0, 23, 0);
    row->setSpacing(11);
    ui->progressBar = new QProgressBar(ui->ProgressFrm);
    ui->progressBar->setObjectName(QStringLiteral("progressBar"));
    ui->progressBar->setFixedSize(400, 6);
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    ui->progressBar->setTextVisible(false);
    row->addWidget(ui->progressBar);
    ui->label_progress = new QLabel(ui->ProgressFrm);
    ui->label_progress->setObjectName(QStringLiteral("label_progress"));
    ui->label_progress->setMinimumHeight(9);
    ui->label_progress->setText(tr("0%"));
    row->addWidget(ui->label_progress);
    column->addLayout(row);
    column->addSpacing(30);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->progressBar->setVisible(true);
    ui->label_progress->setVisible(true);

    // By signature text, so that an emission from a library thread is queued.
    connect(this, SIGNAL(event_report(qint32)), this, SLOT(OnEventReport(qint32)), Qt::AutoConnection);
    ServiceEvents::Connect(this, {EVENT_GROUP_LOGIN}, &LoginProgress::OnServiceEvent);
}

LoginProgress::~LoginProgress()
{
    // Frees only the struct of pointers; the widgets are children of this dialog and go with it.
    delete ui;
}

void LoginProgress::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_LOGIN_STEP)
        emit event_report(static_cast<int>(ev.Param1()));
}

void LoginProgress::OnEventReport(int nStep)
{
    // Stored without comparing, so that ShowProgress can go back to 0; ReportLoginProgress drops
    // lower steps before it calls here.
    m_nLastStep = nStep;
    // The fraction is cut off: step 7 gives 25, step 16 gives 57 (from 57.14) and step 28 gives
    // 100.
    const int percent = static_cast<int>(nStep / static_cast<double>(kTotalSteps) * 100.0);
    ui->label_progress->setText(QStringLiteral("%1%").arg(percent));
    // Outside the bar's range the bar keeps its value.
    ui->progressBar->setValue(percent);
}

void LoginProgress::ShowProgress()
{
    // Placed here over the login dialog as a dialog places itself, which
    // looked through every top-level widget for their frames' size (all of
    // this client's windows are frameless).
    if (!testAttribute(Qt::WA_Moved))
        PlaceOverParent();
    show();
    QCoreApplication::processEvents();
    OnEventReport(0);
}

void LoginProgress::FinishProgress()
{
    OnEventReport(kTotalSteps);
    hide();
    // Reset after hiding, so the fall from 100% to 0% is not seen.
    ResetProgress();
}

void LoginProgress::ResetProgress()
{
    m_nLastStep = 0;
    ui->label_progress->setText(QStringLiteral("%1%").arg(0));
    ui->progressBar->setValue(0);
}

void LoginProgress::PlaceOverParent()
{
    // Without a parent, the primary screen and the centre of its free room are used.
    QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QPoint middle = over ? over->mapToGlobal(QPoint(over->width() / 2, over->height() / 2)) : room.center();
    QPoint at(middle.x() - width() / 2, middle.y() - height() / 2);
    // The inner qMax keeps the upper limit from falling below the lower one when the window is
    // wider than the room; it then sits at the left edge. With a room of 0 to 1919 the limit is
    // 1400, so a parent centred at 1800 gives 1540, pulled back to 1400.
    at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() + 1 - width())));
    at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() + 1 - height())));
    // Moving sets WA_Moved, so later calls of ShowProgress keep this position.
    move(at);
}

void LoginProgress::MoveToScreenCenter()
{
    // The default screen's size, without its origin.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect();
    // A screen 1920 wide gives x = 960 - 260 = 700.
    move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
}
