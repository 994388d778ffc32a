/*
 * Draws a row of numbered steps and passes clicks on their numbers outward. The row creates the
 * step widgets, so the step count has to be set before a current step can be chosen. Choosing one
 * gives each step its look and its passed and current flags; the flags matter later, when the
 * mouse leaves a number and the step must find its look again. A click travels from the button
 * through the step, which adds its index, to the row's own signal. It does not move the current
 * step: the receiver does that.
 */
#include "customstep.h"

#include "core/style_sheet.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {

// The values index kLooks, so their order and the table's rows must stay in step.
enum StepLook
{
    LookUpcoming = 0,
    LookHovered = 1,
    LookCurrent = 2,
    LookPassed = 3
};

// Button, caption and line style ids per look.
struct LookStyles
{
    int nButton;
    int nCaption;
    int nLine;
};
// The first three looks share line style 542; a passed step alone has 543.
const LookStyles kLooks[] = {{538, 544, 542}, {539, 545, 542}, {540, 546, 542}, {541, 547, 543}};

} // namespace

// ---- CustomStepBtn

CustomStepBtn::CustomStepBtn(QWidget* parent) : QWidget(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CustomStepBtn"));
    resize(256, 53);
    setWindowTitle(QStringLiteral("CustomStepBtn"));

    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);

    ui->gridLayout = new QGridLayout;
    ui->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    ui->gridLayout->setSpacing(6);
    ui->gridLayout->setHorizontalSpacing(16);
    ui->gridLayout->setVerticalSpacing(11);

    ui->pushButton = new QPushButton(this);
    ui->pushButton->setObjectName(QStringLiteral("pushButton"));
    ui->pushButton->setFixedSize(26, 26);
    ui->gridLayout->addWidget(ui->pushButton, 0, 0, 1, 1, Qt::AlignCenter);

    ui->line = new QFrame(this);
    ui->line->setObjectName(QStringLiteral("line"));
    ui->line->setFrameShape(QFrame::HLine);
    ui->line->setFrameShadow(QFrame::Sunken);
    ui->line->setFixedWidth(174);
    ui->gridLayout->addWidget(ui->line, 0, 1, 1, 1, Qt::AlignVCenter);

    ui->label = new QLabel(this);
    ui->label->setObjectName(QStringLiteral("label"));
    ui->label->setAlignment(Qt::AlignCenter);
    ui->label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui->gridLayout->addWidget(ui->label, 1, 0, 1, 1);
    // The grid was made without a parent; adding it here hands it to the outer layout.
    ui->verticalLayout->addLayout(ui->gridLayout);

    m_bPassed = false;
    m_bCurrent = false;
    m_nIndex = 0;
    // The filter watches the number button alone, so hovering the caption or the line changes
    // nothing.
    ui->pushButton->installEventFilter(this);
    connect(ui->pushButton, SIGNAL(clicked()), this, SLOT(slotBtnClicked()));
    // Comes after m_nIndex is set, because SetState writes the number from it; the button reads
    // "1" until SetIndex is called.
    SetState(LookUpcoming);
}

CustomStepBtn::~CustomStepBtn()
{
    // Frees only the struct of pointers; the widgets in it belong to this widget and go with it.
    delete ui;
}

void CustomStepBtn::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
    // Indexes count from 0 and the shown numbers from 1: index 2 gives "3" and "Step 3".
    ui->pushButton->setText(QString::number(nIndex + 1));
    ui->label->setText(tr("Step %1").arg(nIndex + 1));
}

void CustomStepBtn::SetState(int nState)
{
    // Keeps the table index within 0 to 3; a state of 4, for example, is shown as upcoming.
    if (nState < LookUpcoming || nState > LookPassed)
        nState = LookUpcoming;
    StyleSheet* styles = StyleSheet::GetInstance();
    const LookStyles& look = kLooks[nState];
    ui->pushButton->setStyleSheet(styles->GetStyle(look.nButton));
    ui->label->setStyleSheet(styles->GetStyle(look.nCaption));
    ui->line->setStyleSheet(styles->GetStyle(look.nLine));
    // A passed step has no number, which leaves the button to its style's picture. Any other look
    // writes the number back, so a passed step shows it again while hovered.
    ui->pushButton->setText(nState == LookPassed ? QString() : QString::number(m_nIndex + 1));
}

void CustomStepBtn::SetCurrent(bool bCurrent)
{
    // Only recorded: the look stays as it is until SetState is called.
    m_bCurrent = bCurrent;
}

void CustomStepBtn::SetPassed(bool bPassed)
{
    m_bPassed = bPassed;
}

void CustomStepBtn::SetLineVisible(bool bVisible)
{
    ui->line->setVisible(bVisible);
}

void CustomStepBtn::slotBtnClicked()
{
    emit sigBtnClicked(m_nIndex);
}

bool CustomStepBtn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->pushButton) {
        if (event->type() == QEvent::Enter) {
            SetState(LookHovered);
            // The hovered look has just restyled the line as well, so a passed step's line gets
            // its own style set afterwards.
            if (m_bPassed)
                ui->line->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_STEP_LINE));
        } else if (event->type() == QEvent::Leave) {
            if (!m_bCurrent)
                SetState(m_bPassed ? LookPassed : LookUpcoming);
        }
    }
    // The event is only observed; returning true would keep the button from handling it.
    return false;
}

// ---- CustomStep

CustomStep::CustomStep(QWidget* parent) : QWidget(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CustomStep"));
    resize(391, 80);
    setWindowTitle(QStringLiteral("CustomStep"));

    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);

    ui->frame = new QFrame(this);
    ui->frame->setObjectName(QStringLiteral("frame"));
    ui->frame->setFrameShape(QFrame::StyledPanel);
    ui->frame->setFrameShadow(QFrame::Raised);

    ui->verticalLayout_2 = new QVBoxLayout(ui->frame);
    ui->verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    ui->verticalLayout_2->setSpacing(0);
    ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    ui->horizontalLayout = new QHBoxLayout;
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(16);
    const int side = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    ui->horizontalLayout->setContentsMargins(side, 18, style()->pixelMetric(QStyle::PM_LayoutRightMargin), 15);
    // This stretch and the one SetStepCount appends share the spare width, which centres the steps
    // between them.
    ui->horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->verticalLayout_2->addLayout(ui->horizontalLayout);
    ui->verticalLayout->addWidget(ui->frame);

    ui->frame->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_STEP_BAR));
}

CustomStep::~CustomStep()
{
    for (CustomStepBtn* step : m_listSteps) {
        // Steps are deleted here rather than left to the parent; a deleted child removes itself
        // from its parent, so none is deleted twice.
        disconnect(step, SIGNAL(sigBtnClicked(int)), this, SLOT(slotBtnClicked(int)));
        delete step;
    }
    m_listSteps.clear();
    delete ui;
}

void CustomStep::SetStepCount(int nCount)
{
    m_nStepCount = nCount;
    m_listSteps.clear();
    for (int i = 0; i < nCount; ++i) {
        CustomStepBtn* step = new CustomStepBtn(this);
        step->SetIndex(i);
        // The line leads to the next step, so the last has none: with 4 steps, step 3 hides it.
        if (i == nCount - 1)
            step->SetLineVisible(false);
        m_listSteps.append(step);
        connect(step, SIGNAL(sigBtnClicked(int)), this, SLOT(slotBtnClicked(int)));
    }
    for (CustomStepBtn* step : m_listSteps)
        ui->horizontalLayout->addWidget(step);
    ui->horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void CustomStep::SetCurrentStep(int nIndex)
{
    // Later steps rely on this reset, as the loop below clears their flags without setting a look.
    // With 4 steps and index 2, steps 0 and 1 become passed, 2 current, and 3 keeps the upcoming
    // look from here.
    for (CustomStepBtn* step : m_listSteps)
        step->SetState(LookUpcoming);
    if (nIndex >= m_listSteps.size())
        return;
    for (int i = 0; i < m_listSteps.size(); ++i) {
        CustomStepBtn* step = m_listSteps.at(i);
        if (i < nIndex) {
            step->SetCurrent(false);
            step->SetPassed(true);
            step->SetState(LookPassed);
        } else if (i == nIndex) {
            step->SetCurrent(true);
            step->SetPassed(false);
            step->SetState(LookCurrent);
        } else {
            step->SetCurrent(false);
            step->SetPassed(false);
        }
    }
}

void CustomStep::slotBtnClicked(int nIndex)
{
    if (nIndex < m_listSteps.size())
        emit sigBtnClicked(nIndex);
}
