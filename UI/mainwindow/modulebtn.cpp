#include "modulebtn.h"

#include "core/style_sheet.h"
#include "core/syslog.h"
#include "widgets/customheightlabel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFocusRect>
#include <QtWidgets/QVBoxLayout>

namespace {

struct Module
{
    const char* szName;
    const char* szDesc;
    const char* szIcon;
};

const Module kModules[PAGE_BTN_COUNT] = {
    {QT_TRANSLATE_NOOP("ModuleBtn", "Control Panel"), "", ""},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Live View"), QT_TRANSLATE_NOOP("ModuleBtn", "View live video and manage live view."), "live"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Playback"), QT_TRANSLATE_NOOP("ModuleBtn", "Search for and play back recordings."), "playback"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "E-map"), QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete e-maps."), "map"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Video Wall"), QT_TRANSLATE_NOOP("ModuleBtn", "Use and configure the video wall."), "wall"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "View"), QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete views."), "view"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Configuration"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Configure arming schedules and actions to trigger."), "alarmcfg"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Records"),
     QT_TRANSLATE_NOOP("ModuleBtn", "View alarms in real time when any exception occurs."), "alarmrcd"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "System Configuration"), QT_TRANSLATE_NOOP("ModuleBtn", "Configure PC client system parameters."),
     "syscfg"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Sequence Resource"), QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete sequence resource."),
     "patrol"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Audio"), QT_TRANSLATE_NOOP("ModuleBtn", "Two-way audio and broadcast."), "intercom"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "People Counting"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Count people that entered/left during a certain period."), "people_counting"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Control Panel"), QT_TRANSLATE_NOOP("ModuleBtn", "Manage alarm control panels."), "alarm_dev"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Door Access Control"), QT_TRANSLATE_NOOP("ModuleBtn", "Manage door access control."), "access"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Face Recognition"),
     QT_TRANSLATE_NOOP("ModuleBtn", "View live video from face recognition cameras and snapshots."), "face"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "LPR"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Real-time monitoring, manage vehicle library and monitoring tasks, view pass-thru and alarm records."),
     "bayonet"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Device Management"), QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit, delete and configure devices."),
     "device"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "User Management"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit, delete and configure PC client user rights."), "user"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Recording Schedule"), QT_TRANSLATE_NOOP("ModuleBtn", "Configure recording schedules."), "recplan"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Operation Log"), QT_TRANSLATE_NOOP("ModuleBtn", "View and export user operation logs."), "log"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Access Control"), QT_TRANSLATE_NOOP("ModuleBtn", "Manage door access control."), "access"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Attendance Management"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Use the attendance management program to manage personnel and attendance."), "access_manage"},
    // Opens the wall's screen control; its tile needs a picture like any other.
    {QT_TRANSLATE_NOOP("ModuleBtn", "Screen Control"), nullptr, "screen_control"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Behavior Search"),
     QT_TRANSLATE_NOOP("ModuleBtn", "View VCA alarm records and alarm-triggered snapshots and videos."), "behavior"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Mixed-Traffic Detection"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Monitor pedestrians, motor vehicles and non-motor vehicles in real time, view detection records."),
     "mix"},
};

// The module of each page (pages 1..4 add their number to the title).
const int kPageButton[TAB_PAGE_NONE] = {0, 1, 1, 1, 1, 2, 3, 4, 22, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 23, 16, 17, 18, 19, 24, 20};

QString Tr(const char* szText)
{
    return QCoreApplication::translate("ModuleBtn", szText);
}

void LogInvalid(int nId)
{
    SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid model btn [%1]").arg(nId));
}


} // namespace

QString ModuleBtn::GetModuleName(int nId)
{
    if (nId < 0 || nId >= PAGE_BTN_COUNT) {
        LogInvalid(nId);
        return QString();
    }
    return Tr(kModules[nId].szName);
}

QString ModuleBtn::GetModuleDesc(int nId)
{
    if (nId == 0)
        return QString();
    if (nId < 0 || nId >= PAGE_BTN_COUNT) {
        LogInvalid(nId);
        return QString();
    }
    // A module without a description (Screen Control) is no invalid button.
    return kModules[nId].szDesc ? Tr(kModules[nId].szDesc) : QString();
}

QString ModuleBtn::GetModuleIcon(int nId)
{
    if (nId < 0 || nId >= PAGE_BTN_COUNT || !kModules[nId].szIcon) {
        LogInvalid(nId);
        return QString();
    }
    if (nId == 0)
        return QString();
    return QStringLiteral("url(:/piccommon/control_panel/%1.png)").arg(QLatin1String(kModules[nId].szIcon));
}

QString ModuleBtn::GetPageName(int nPage)
{
    if (nPage < 0 || nPage >= TAB_PAGE_NONE) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid page [%1]").arg(nPage));
        return QString();
    }
    if (nPage >= 1 && nPage <= 4)
        return Tr(QT_TRANSLATE_NOOP("ModuleBtn", "Live View(%1)")).arg(nPage);
    return Tr(kModules[kPageButton[nPage]].szName);
}

void PaintModuleTile(QWidget* pTile, int nHover)
{
    QPainter painter(pTile);
    painter.setRenderHint(QPainter::Antialiasing);
    StyleSheet* style = StyleSheet::GetInstance();
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, pTile->width(), pTile->height()), 4, 4);
    if (nHover == 0) {
        painter.fillPath(path, style->GetColor(STYLE_MODULE_IDLE));
    } else {
        painter.fillPath(path, style->GetColor(STYLE_MODULE_HOVER));
        painter.setPen(QPen(style->GetColor(STYLE_MODULE_BORDER), 2));
        painter.drawRect(QRect(0, 0, pTile->width() - 1, pTile->height() - 1));
    }
    if (pTile->hasFocus()) {
        // The tile paints itself: its focus frame is the style sheet's
        // focus rule, drawn inside the hover border.
        QStyleOptionFocusRect focus;
        focus.initFrom(pTile);
        focus.rect = pTile->rect().adjusted(4, 4, -4, -4);
        pTile->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, pTile);
    }
}

bool TileDraggedOut(QPushButton* pTile, QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || pTile->rect().contains(event->pos()))
        return false;
    pTile->setDown(false);
    return true;
}

void DragModuleTile(QWidget* pTile, QWidget* pIcon, PAGE_BTN_E id)
{
    auto* mime = new QMimeData;
    mime->setProperty("type", pTile->parentWidget() ? pTile->parentWidget()->objectName() : QString());
    mime->setProperty("id", static_cast<int>(id));
    auto* drag = new QDrag(pTile);
    drag->setMimeData(mime);
    const QPixmap shot = pIcon->grab();
    drag->setPixmap(shot.scaled(int(shot.width() * 0.5), int(shot.height() * 0.5), Qt::KeepAspectRatio, Qt::FastTransformation));
    drag->exec(Qt::MoveAction);
    delete drag;
}

ModuleBtn::ModuleBtn(PAGE_BTN_E id, QWidget* parent) : QPushButton(parent), m_eId(id)
{
    setObjectName(QStringLiteral("ModuleBtn"));
    resize(270, 200);
    setMinimumSize(220, 180);
    setMaximumSize(270, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* top = new QHBoxLayout;
    auto* topSpace = new QLabel(this);
    topSpace->setFixedHeight(24);
    top->addWidget(topSpace);
    top->addStretch();
    m_pClose = new QPushButton(this);
    m_pClose->setObjectName(QStringLiteral("ModuleClose"));
    m_pClose->setFixedSize(30, 30);
    m_pClose->setIconSize(QSize(24, 24));
    m_pClose->setFocusPolicy(Qt::NoFocus);
    top->addWidget(m_pClose);
    outer->addLayout(top);
    auto* middle = new QHBoxLayout;
    middle->addStretch();
    m_pIcon = new QPushButton(this);
    m_pIcon->setObjectName(QStringLiteral("icon"));
    m_pIcon->setFixedSize(67, 67);
    m_pIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // One Tab stop per tile: the picture is part of it.
    m_pIcon->setFocusPolicy(Qt::NoFocus);
    middle->addWidget(m_pIcon);
    middle->addStretch();
    outer->addLayout(middle);
    auto* bottom = new QVBoxLayout;
    bottom->setSpacing(12);
    bottom->setContentsMargins(25, 6, 25, 0);
    m_pName = new QLabel(this);
    m_pName->setObjectName(QStringLiteral("NameFrameBtn"));
    m_pName->setFixedHeight(20);
    m_pName->setAlignment(Qt::AlignCenter);
    m_pName->setWordWrap(false);
    m_pName->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pDesc = new CustomHeightLabel(this);
    m_pDesc->setObjectName(QStringLiteral("DescFrameBtn"));
    m_pDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pDesc->setWordWrap(true);
    bottom->addWidget(m_pName, 1);
    bottom->addWidget(m_pDesc, 3);
    outer->addLayout(bottom);

    m_strStyle = QStringLiteral("QPushButton #icon{border-image: %1; background-color:transparent;}").arg(GetModuleIcon(id));
    setStyleSheet(m_strStyle);
    m_pName->setText(GetModuleName(id));
    // The tile and its picture are read out by the module's name.
    setAccessibleName(m_pName->text());
    m_pIcon->setAccessibleName(m_pName->text());
    m_pDesc->setText(GetModuleDesc(id));
    m_pClose->hide();
    m_nHover = 0;

    connect(this, &ModuleBtn::drag_start, this, &ModuleBtn::OnDragStart);
    connect(m_pClose, &QPushButton::clicked, this, &ModuleBtn::slotCloseModuleBtnClicked);
    connect(m_pDesc, &CustomHeightLabel::sigLabelClicked, this, &ModuleBtn::slotDescLblClicked);
}

void ModuleBtn::OnDragStart(PAGE_BTN_E enBtnId)
{
    DragModuleTile(this, m_pIcon, enBtnId);
}

void ModuleBtn::slotCloseModuleBtnClicked()
{
    emit sigNormalModuleRemove(m_eId);
}

void ModuleBtn::slotDescLblClicked()
{
    emit sigDescLblClicked(m_eId);
}

void ModuleBtn::mousePressEvent(QMouseEvent* event)
{
    m_nHover = 2;
    QPushButton::mousePressEvent(event);
    update();
}

void ModuleBtn::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    if (TileDraggedOut(this, event))
        emit drag_start(m_eId);
}

void ModuleBtn::enterEvent(QEvent* event)
{
    m_nHover = 1;
    m_pClose->show();
    QPushButton::enterEvent(event);
    update();
}

void ModuleBtn::leaveEvent(QEvent* event)
{
    m_nHover = 0;
    m_pClose->hide();
    QPushButton::leaveEvent(event);
    update();
}

void ModuleBtn::paintEvent(QPaintEvent*)
{
    PaintModuleTile(this, m_nHover);
}

void ModuleBtn::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ModuleBtn::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    update();
}

void ModuleBtn::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    update();
}
