/*
 * Builds menu entries out of a widget with a check column and a text. The action's toggled signal
 * reaches the widget's slot, which records the state and reloads two check pictures, one for
 * normal and one for hover. Mouse events then only swap between the loaded pictures and set a
 * "state" property on the text for the style sheet to match. A theme switch loads the pictures
 * again for a checked entry.
 */
#include "custommenu.h"
#include "core/hidpi_pixmap.h"
#include "themeevents.h"

#include "core/style_sheet.h"

#include "SvcTypes.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <memory>

CustomMenu::CustomMenu(QWidget* parent) : QMenu(parent)
{
    setWindowFlags(windowFlags() | Qt::NoDropShadowWindowHint);
}

CustomAction::CustomAction(const QString& strText, QObject* parent) : QWidgetAction(parent)
{
    m_pWidget = new CustomActionWidget(strText, nullptr);
    // The action takes ownership of the widget here, which is why it was created without a parent.
    setDefaultWidget(m_pWidget);
    // The slot is private to the widget class, so a member pointer could not be named here; the
    // string form looks it up at run time.
    connect(this, SIGNAL(toggled(bool)), m_pWidget, SLOT(slotSelectedStateChanged(bool)));
}

CustomActionWidget::CustomActionWidget(const QString& strText, QWidget* parent) : QWidget(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CustomActionWidget"));
    resize(167, 30);
    setMinimumSize(0, 0);
    setMaximumSize(16777215, 1354);
    setWindowTitle(QString());
    setToolTip(QString());

    ui->verticalLayout_4 = new QVBoxLayout(this);
    ui->verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    ui->verticalLayout_4->setSpacing(0);
    ui->verticalLayout_4->setContentsMargins(0, 0, 0, 0);

    ui->borderframe = new QFrame(this);
    ui->borderframe->setObjectName(QStringLiteral("borderframe"));
    ui->borderframe->setMinimumSize(0, 30);
    ui->borderframe->setMaximumSize(16777215, 30);
    ui->borderframe->setFrameShape(QFrame::StyledPanel);
    ui->borderframe->setFrameShadow(QFrame::Raised);
    ui->borderframe->setLineWidth(0);

    ui->horizontalLayout = new QHBoxLayout(ui->borderframe);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(0);
    ui->horizontalLayout->setContentsMargins(5, 0, 10, 0);

    ui->checkLbl = new QLabel(ui->borderframe);
    ui->checkLbl->setObjectName(QStringLiteral("checkLbl"));
    // Minimum and maximum are both 20, so the texts of checked and unchecked entries line up.
    ui->checkLbl->setMinimumSize(20, 0);
    ui->checkLbl->setMaximumSize(20, 16777215);
    ui->horizontalLayout->addWidget(ui->checkLbl);

    ui->textLbl = new QLabel(ui->borderframe);
    ui->textLbl->setTextFormat(Qt::PlainText); // entries may be names from outside
    ui->textLbl->setObjectName(QStringLiteral("textLbl"));
    ui->horizontalLayout->addWidget(ui->textLbl);
    ui->verticalLayout_4->addWidget(ui->borderframe);

    ui->textLbl->setText(strText);
    ui->borderframe->setObjectName(QStringLiteral("CustomActionFrame"));
    // The final names are set before SetState, so that its polish already matches style rules
    // written for them.
    ui->textLbl->setObjectName(QStringLiteral("CustomActionLabel"));
    SetState(QStringLiteral("normal"));
    m_bSelected = false;
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &CustomActionWidget::OnReportEvent);
}

CustomActionWidget::~CustomActionWidget()
{
    delete ui;
}

void CustomActionWidget::SetState(const QString& strState)
{
    ui->textLbl->setProperty("state", strState);
    // Changing a dynamic property does not restyle a widget by itself; setting the style again
    // makes the rules that test "state" apply.
    ui->textLbl->setStyle(style());
}

void CustomActionWidget::LoadMarks()
{
    if (m_bSelected) {
        m_pixNormal = HiDpi::Pixmap(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_MENU_CHECK), ui->checkLbl);
        m_pixHover = HiDpi::Pixmap(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_MENU_CHECK_HOVER), ui->checkLbl);
    } else {
        // Both pictures are emptied, otherwise hovering an unchecked entry would bring back the
        // old check mark.
        m_pixNormal = QPixmap();
        m_pixHover = QPixmap();
    }
    ui->checkLbl->setPixmap(m_pixNormal);
    SetState(QStringLiteral("normal"));
}

void CustomActionWidget::slotSelectedStateChanged(bool bChecked)
{
    m_bSelected = bChecked;
    LoadMarks();
}

void CustomActionWidget::OnReportEvent(const SvcEvent& ev)
{
    // An unchecked entry holds no pictures, so it has nothing to reload from the new skin.
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED && m_bSelected)
        LoadMarks();
}

void CustomActionWidget::enterEvent(QEvent* event)
{
    ui->checkLbl->setPixmap(m_pixHover);
    SetState(QStringLiteral("hover"));
    QWidget::enterEvent(event);
}

void CustomActionWidget::leaveEvent(QEvent* event)
{
    ui->checkLbl->setPixmap(m_pixNormal);
    SetState(QStringLiteral("normal"));
    QWidget::leaveEvent(event);
}
