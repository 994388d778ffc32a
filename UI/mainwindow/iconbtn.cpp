#include "iconbtn.h"

#include "modulebtn.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

IconBtn::IconBtn(PAGE_BTN_E id, QWidget* parent) : QPushButton(parent), m_eId(id)
{
    setObjectName(QStringLiteral("IconBtn"));
    resize(388, 188);
    setMaximumWidth(388);
    setMouseTracking(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_pListFace = new QFrame(this);
    m_pListFace->setObjectName(QStringLiteral("IconBtnFrame"));
    m_pListFace->setFixedHeight(74);
    m_pListFace->setMaximumWidth(388);
    m_pListFace->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(m_pListFace);
    row->setSpacing(20);
    row->setContentsMargins(15, 2, 0, 2);
    m_pIcon = new QPushButton(m_pListFace);
    m_pIcon->setObjectName(QStringLiteral("icon"));
    m_pIcon->setFixedSize(48, 48);
    m_pIcon->setFocusPolicy(Qt::NoFocus);
    m_pName = new QLabel(m_pListFace);
    m_pName->setObjectName(QStringLiteral("IconNameLbl"));
    m_pName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pIcon);
    row->addWidget(m_pName, 1);
    outer->addWidget(m_pListFace);

    m_pMenuFace = new QFrame(this);
    m_pMenuFace->setObjectName(QStringLiteral("frameMenu"));
    m_pMenuFace->setFixedSize(104, 114);
    m_pMenuFace->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(m_pMenuFace);
    column->setContentsMargins(2, 20, 2, 0);
    auto* iconRow = new QHBoxLayout;
    iconRow->addStretch();
    m_pMenuIcon = new QPushButton(m_pMenuFace);
    m_pMenuIcon->setObjectName(QStringLiteral("iconMenu"));
    m_pMenuIcon->setFixedSize(48, 48);
    m_pMenuIcon->setFocusPolicy(Qt::NoFocus);
    iconRow->addWidget(m_pMenuIcon);
    iconRow->addStretch();
    column->addLayout(iconRow);
    m_pMenuName = new QLabel(m_pMenuFace);
    m_pMenuName->setObjectName(QStringLiteral("lblNameMenu"));
    m_pMenuName->setAlignment(Qt::AlignCenter);
    column->addWidget(m_pMenuName);
    column->addStretch();
    outer->addWidget(m_pMenuFace);

    const QString icon = ModuleBtn::GetModuleIcon(id);
    m_strListStyle = QStringLiteral("QPushButton #icon{border-image: %1; background-color:transparent;}").arg(icon);
    m_strMenuStyle = QStringLiteral("QPushButton #iconMenu{border-image: %1; background-color:transparent;}").arg(icon);
    m_pIcon->setStyleSheet(m_strListStyle);
    m_pMenuIcon->setStyleSheet(m_strMenuStyle);
    m_pName->setText(ModuleBtn::GetModuleName(id));
    // The button and its pictures are read out by the module's name.
    for (QWidget* w : std::initializer_list<QWidget*>{this, m_pIcon, m_pMenuIcon})
        w->setAccessibleName(m_pName->text());
    ElideMenuName();
    m_pListFace->show();
    m_pMenuFace->hide();
    m_nHover = 0;
    connect(this, &IconBtn::drag_start, this, &IconBtn::OnDragStart);
}

// A name that does not fit the tile's width takes a second line, broken
// between words; only what two lines cannot hold is elided.
QString IconBtn::FitMenuName(const QString& strName, const QFontMetrics& metrics, int nRoom, bool& bCut)
{
    bCut = false;
    if (metrics.horizontalAdvance(strName) <= nRoom)
        return strName;
    int split = -1;
    for (int i = strName.indexOf(QLatin1Char(' ')); i > 0; i = strName.indexOf(QLatin1Char(' '), i + 1)) {
        if (metrics.horizontalAdvance(strName.left(i)) > nRoom)
            break;
        split = i;
    }
    if (split < 0) {
        bCut = true;
        return metrics.elidedText(strName, Qt::ElideRight, nRoom);
    }
    const QString rest = strName.mid(split + 1);
    QString second = rest;
    if (metrics.horizontalAdvance(rest) > nRoom) {
        bCut = true;
        second = metrics.elidedText(rest, Qt::ElideRight, nRoom);
    }
    return strName.left(split) + QLatin1Char('\n') + second;
}

void IconBtn::ElideMenuName()
{
    const QString name = ModuleBtn::GetModuleName(m_eId);
    // Measured in the skin's font, not the one the label had before it.
    m_pMenuName->ensurePolished();
    bool cut = false;
    m_pMenuName->setText(FitMenuName(name, QFontMetrics(m_pMenuName->font()), m_pMenuFace->width() - 4, cut));
    m_pMenuName->setToolTip(cut ? name : QString());
}

void IconBtn::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // A new skin may bring another font size.
    if (event->type() == QEvent::StyleChange && m_pMenuName)
        ElideMenuName();
}

void IconBtn::SetMenuMode(bool bMenu)
{
    if (bMenu) {
        m_pMenuFace->show();
        m_pListFace->hide();
        disconnect(this, &IconBtn::drag_start, this, &IconBtn::OnDragStart);
    } else {
        m_pListFace->show();
        m_pMenuFace->hide();
    }
}

void IconBtn::OnDragStart(PAGE_BTN_E enBtnId)
{
    DragModuleTile(this, m_pIcon, enBtnId);
}

void IconBtn::mousePressEvent(QMouseEvent* event)
{
    m_nHover = 2;
    QPushButton::mousePressEvent(event);
    update();
}

void IconBtn::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    if (TileDraggedOut(this, event))
        emit drag_start(m_eId);
}

void IconBtn::enterEvent(QEvent* event)
{
    m_nHover = 1;
    QPushButton::enterEvent(event);
    update();
}

void IconBtn::leaveEvent(QEvent* event)
{
    m_nHover = 0;
    QPushButton::leaveEvent(event);
    update();
}

void IconBtn::paintEvent(QPaintEvent*)
{
    PaintModuleTile(this, m_nHover);
}

void IconBtn::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void IconBtn::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    update();
}

void IconBtn::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    update();
}

void IconBtn::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    ElideMenuName();
}
