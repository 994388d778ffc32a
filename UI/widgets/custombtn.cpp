#include "custombtn.h"
#include "themeevents.h"

#include "core/style_sheet.h"

#include "SvcTypes.h"

#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtGui/QCursor>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <memory>

namespace {

const int kNoStyle = 671;

// One icon holding the picture of a style id in one mode. Compiled-in
// pictures never change, so each is read once: a page of records makes
// its row buttons with the same few pictures again and again.
QIcon IconFromStyle(int nId, const QSize& size, QIcon::Mode mode)
{
    QIcon icon;
    const QString path = StyleSheet::GetInstance()->GetStyle(nId);
    if (path.isEmpty())
        return icon;
    if (!path.startsWith(QLatin1Char(':'))) {
        icon.addFile(path, size, mode, QIcon::Off);
        return icon;
    }
    static QHash<QString, QIcon> s_read; // GUI thread only
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(path).arg(size.width()).arg(size.height()).arg(int(mode));
    auto it = s_read.constFind(key);
    if (it != s_read.constEnd())
        return it.value();
    icon.addFile(path, size, mode, QIcon::Off);
    s_read.insert(key, icon);
    return icon;
}

// A button without a disabled picture of its own shows its normal one
// faded: as far as the skins' dim pictures are from their normal ones
// (#666666 to #C2C2C2 over white, #BFBFBF to about #5B636E over the dark
// skin), so that a closed action looks closed in either skin.
const qreal kDisabledOpacity = 0.4;

class FadedIconEngine : public QIconEngine
{
public:
    explicit FadedIconEngine(const QIcon& source) : m_source(source) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode);
        painter->save();
        painter->setOpacity(painter->opacity() * kDisabledOpacity);
        m_source.paint(painter, rect, Qt::AlignCenter, QIcon::Normal, state);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap faded(m_source.actualSize(size, QIcon::Normal, state));
        if (faded.isNull())
            return faded;
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        paint(&painter, faded.rect(), mode, state);
        return faded;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode);
        return m_source.actualSize(size, QIcon::Normal, state);
    }
    QIconEngine* clone() const override { return new FadedIconEngine(m_source); }

private:
    QIcon m_source;
};

QIcon FadedIcon(const QIcon& normal)
{
    return normal.isNull() ? QIcon() : QIcon(new FadedIconEngine(normal));
}

// Raises the button's minimum after whatever reset it: the style sheet sets
// it again at each skin change, and the button's size hint is renewed only
// once the change has reached it, hence the queued call.
class TextWidthKeeper : public QObject
{
public:
    explicit TextWidthKeeper(QPushButton* pButton) : QObject(pButton), m_pButton(pButton)
    {
        pButton->installEventFilter(this);
        Queue();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::LanguageChange:
        case QEvent::Polish:
        case QEvent::Show:
            Queue();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Queue()
    {
        if (m_bQueued)
            return;
        m_bQueued = true;
        QMetaObject::invokeMethod(
            this, [this] {
                m_bQueued = false;
                const int need = m_pButton->sizeHint().width();
                if (m_pButton->minimumWidth() < need && m_pButton->maximumWidth() >= need)
                    m_pButton->setMinimumWidth(need);
            },
            Qt::QueuedConnection);
    }

    QPushButton* m_pButton;
    bool m_bQueued = false;
};

} // namespace

void KeepTextWidth(QPushButton* pButton)
{
    new TextWidthKeeper(pButton);
}

CustomBtn::CustomBtn(QWidget* parent) : QPushButton(parent) {}

CustomMainBtn::CustomMainBtn(QWidget* parent) : CustomBtn(parent) {}

CustomSecBtn::CustomSecBtn(QWidget* parent) : CustomBtn(parent) {}

CustomComBtn::CustomComBtn(QWidget* parent) : CustomBtn(parent) {}

CustomLinkBtn::CustomLinkBtn(QWidget* parent) : CustomBtn(parent) {}

// ---- CustomIconBtn

CustomIconBtn* MakeToolbarButton(QWidget* parent, const char* szName, const QString& strText, int nNormal,
                                 int nActive, int nDisabled)
{
    auto* b = new CustomIconBtn(parent);
    b->setObjectName(QLatin1String(szName));
    b->setText(strText);
    b->setFixedHeight(30);
    b->setIconSize(QSize(24, 24));
    if (nNormal >= 0)
        b->SetIconIds(nNormal, nActive, nDisabled);
    return b;
}

CustomIconBtn::CustomIconBtn(QWidget* parent) : CustomBtn(parent)
{
    // A tool button, never a dialog's default: one that had the focus in a
    // dialog took the default's solid face under the pointer, where its
    // accent-coloured icon vanished, and took Enter from the dialog.
    setAutoDefault(false);
    connect(this, &CustomIconBtn::toggled, this, &CustomIconBtn::slotCheckStatusChange);
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &CustomIconBtn::onEventReport);
}

CustomIconBtn::~CustomIconBtn() = default;

void CustomIconBtn::SetIconIds(int nNormalId, int nActiveId, int nDisabledId)
{
    m_nNormalId = nNormalId;
    m_nActiveId = nActiveId == kNoStyle ? nNormalId : nActiveId;
    m_nDisabledId = nDisabledId == kNoStyle ? nNormalId : nDisabledId;
    RebuildIcons();
}

void CustomIconBtn::SetIconFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled)
{
    // Pictures of their own: a theme switch keeps them (no style ids to reload).
    m_nNormalId = m_nActiveId = m_nDisabledId = -1;
    m_iconNormal.addFile(strNormal, m_sizePic, QIcon::Normal, QIcon::Off);
    m_iconActive.addFile(strActive.isEmpty() ? strNormal : strActive, m_sizePic, QIcon::Active, QIcon::Off);
    m_iconDisabled = QIcon();
    if (strDisabled.isEmpty())
        m_iconDisabled = FadedIcon(m_iconNormal);
    else
        m_iconDisabled.addFile(strDisabled, m_sizePic, QIcon::Disabled, QIcon::Off);
    setIcon(isEnabled() ? m_iconNormal : m_iconDisabled);
}

void CustomIconBtn::RebuildIcons()
{
    if (m_nNormalId < 0) {
        ShowLeaveIcon();
        return;
    }
    m_iconNormal = IconFromStyle(m_nNormalId, m_sizePic, QIcon::Normal);
    m_iconActive = IconFromStyle(m_nActiveId, m_sizePic, QIcon::Active);
    m_iconDisabled = m_nDisabledId == m_nNormalId ? FadedIcon(m_iconNormal) : IconFromStyle(m_nDisabledId, m_sizePic, QIcon::Disabled);
    if (!isEnabled())
        setIcon(m_iconDisabled);
    else if (isChecked())
        setIcon(m_iconActive);
    else
        setIcon(m_iconNormal);
}

void CustomIconBtn::ShowLeaveIcon()
{
    if (!isEnabled())
        setIcon(m_iconDisabled);
    else if (m_bMenuShown || isChecked())
        setIcon(m_iconActive);
    else
        setIcon(m_iconNormal);
}

void CustomIconBtn::onEventReport(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED)
        RebuildIcons();
}

void CustomIconBtn::slotShowMenu()
{
    m_bMenuShown = true;
}

void CustomIconBtn::slotHideMenu()
{
    m_bMenuShown = false;
    leaveEvent(nullptr);
}

void CustomIconBtn::slotCheckStatusChange()
{
    if (!isEnabled())
        return;
    setIcon(isChecked() || testAttribute(Qt::WA_UnderMouse) ? m_iconActive : m_iconNormal);
}

void CustomIconBtn::enterEvent(QEvent* event)
{
    if (isEnabled())
        setIcon(m_iconActive);
    if (event)
        QWidget::enterEvent(event);
}

void CustomIconBtn::leaveEvent(QEvent* event)
{
    ShowLeaveIcon();
    if (event)
        QWidget::leaveEvent(event);
}

void CustomIconBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            setIcon(m_iconDisabled);
        else
            setIcon(isChecked() ? m_iconActive : m_iconNormal);
    }
    QAbstractButton::changeEvent(event);
}

// ---- CustomPicBtn

CustomPicBtn::CustomPicBtn(QWidget* parent) : CustomBtn(parent)
{
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &CustomPicBtn::onEventReport);
}

CustomPicBtn::~CustomPicBtn() = default;

void CustomPicBtn::SetIconIds(int nNormalId, int nActiveId, int nDisabledId)
{
    m_nNormalId = nNormalId;
    m_nActiveId = nActiveId == kNoStyle ? nNormalId : nActiveId;
    m_nDisabledId = nDisabledId == kNoStyle ? nNormalId : nDisabledId;
    RebuildIcons();
}

void CustomPicBtn::SetIconFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled)
{
    // Pictures of their own: a theme switch keeps them (no style ids to reload).
    m_nNormalId = m_nActiveId = m_nDisabledId = -1;
    m_iconNormal.addFile(strNormal, m_sizePic, QIcon::Normal, QIcon::Off);
    m_iconActive.addFile(strActive.isEmpty() ? strNormal : strActive, m_sizePic, QIcon::Active, QIcon::Off);
    m_iconDisabled = QIcon();
    if (strDisabled.isEmpty())
        m_iconDisabled = FadedIcon(m_iconNormal);
    else
        m_iconDisabled.addFile(strDisabled, m_sizePic, QIcon::Disabled, QIcon::Off);
    setIcon(isEnabled() ? m_iconNormal : m_iconDisabled);
}

void CustomPicBtn::RebuildIcons()
{
    if (m_nNormalId < 0)
        return;
    m_iconNormal = IconFromStyle(m_nNormalId, m_sizePic, QIcon::Normal);
    m_iconActive = IconFromStyle(m_nActiveId, m_sizePic, QIcon::Active);
    m_iconDisabled = m_nDisabledId == m_nNormalId ? FadedIcon(m_iconNormal) : IconFromStyle(m_nDisabledId, m_sizePic, QIcon::Disabled);
    setIcon(isEnabled() ? m_iconNormal : m_iconDisabled);
}

void CustomPicBtn::onEventReport(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED)
        RebuildIcons();
}

void CustomPicBtn::enterEvent(QEvent* event)
{
    if (isEnabled())
        setIcon(m_iconActive);
    QWidget::enterEvent(event);
}

void CustomPicBtn::leaveEvent(QEvent* event)
{
    setIcon(isEnabled() ? m_iconNormal : m_iconDisabled);
    if (event)
        QWidget::leaveEvent(event);
}

void CustomPicBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setIcon(isEnabled() ? m_iconNormal : m_iconDisabled);
    QAbstractButton::changeEvent(event);
}

void CustomPicBtn::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    // A menu of the button ran and closed inside the press. The pointer
    // left over the menu, so no leave event came: end the hover look here
    // unless the pointer is back on the button.
    if (menu() && !rect().contains(mapFromGlobal(QCursor::pos()))) {
        setAttribute(Qt::WA_UnderMouse, false);
        leaveEvent(nullptr);
        update();
    }
}

// ---- CustomTranPicBtn

CustomTranPicBtn::CustomTranPicBtn(QWidget* parent) : CustomPicBtn(parent) {}

void CustomTranPicBtn::SetIconIds(int nNormalId, int nActiveId, int nDisabledId)
{
    const QSize size = QPixmap(StyleSheet::GetInstance()->GetStyle(nNormalId)).size();
    CustomPicBtn::SetIconIds(nNormalId, nActiveId, nDisabledId);
    if (size.width() > 0 && size.height() > 0) {
        setFixedSize(size);
        setIconSize(size);
    }
}
