/*
 * Builds the kit's combo boxes on QComboBox: dressing the pop-up, choosing its list view, keeping
 * size hints and painting the closed box. An opening runs through CustomBaseComboBox::showPopup,
 * which settles the view, dresses the window, then lets Qt place and show it. PresetComboBox
 * refills itself before handing over to that path, and StreamComobox enters it from a focus event.
 * CbxIdType only adds fixed entries with their codes.
 */
#include "custombasecombobox.h"

#include "core/svc.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QFrame>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>

#include <list>

// The pop-up is made when it is first needed (Qt makes it on demand): made
// with every combo box, it was a good share of building a page full of them.
CustomBaseComboBox::CustomBaseComboBox(QWidget* parent) : QComboBox(parent) {}

QWidget* CustomBaseComboBox::PopupWindow()
{
    QWidget* container = view()->window();
    // Remembering the dressed window makes repeated calls cheap; a different container is dressed
    // afresh.
    if (container != m_pDressedPopup) {
        // Before it is first shown: a translucent window has to be made so.
        container->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        container->setAttribute(Qt::WA_TranslucentBackground);
        m_pDressedPopup = container;
    }
    return container;
}

namespace {

// Lays its items out only while its pop-up is open (and just before it
// opens): see UseListView.
class ListLaidOutWhenOpen : public QListView
{
public:
    using QListView::QListView;
    void doItemsLayout() override
    {
        // The window is still hidden while Qt prepares the opening, so the flag lets through the
        // layouts requested then.
        if (window()->isVisible() || m_bOpening)
            QListView::doItemsLayout();
    }
    void LayOutForOpening()
    {
        m_bOpening = true;
        QListView::doItemsLayout();
    }
    void Opened() { m_bOpening = false; }

private:
    bool m_bOpening = false;
};

} // namespace

void CustomBaseComboBox::UseListView()
{
    setView(new ListLaidOutWhenOpen(this));
    PopupWindow();
}

void CustomBaseComboBox::showPopup()
{
    // Cleared before the swap, so the view is replaced at the first opening only.
    if (m_bPlainListOnOpen) {
        m_bPlainListOnOpen = false;
        setView(new QListView(this));
    }
    PopupWindow();
    // Null for any other view, which then lays itself out as Qt decides.
    auto* list = dynamic_cast<ListLaidOutWhenOpen*>(view());
    if (list)
        list->LayOutForOpening();
    QComboBox::showPopup();
    if (list)
        list->Opened();
    // Has to follow QComboBox::showPopup, which sets the position this shifts.
    if (QFrame* container = findChild<QFrame*>())
        container->move(container->x(), container->y() + 1);
}

QSize CustomBaseComboBox::sizeHint() const
{
    // A default QSize is invalid, so Qt's own hint applies until UseKeptSizes supplies a valid
    // one.
    return m_keptHint.isValid() ? m_keptHint : QComboBox::sizeHint();
}

QSize CustomBaseComboBox::minimumSizeHint() const
{
    return m_keptMinimum.isValid() ? m_keptMinimum : QComboBox::minimumSizeHint();
}

// An editable box with items A and B gives "editable", "A" and "B" joined by line breaks; a
// changed item or order changes the key.
QString CustomBaseComboBox::StartupSizeKey() const
{
    if (!m_bKeepsStartupSizes)
        return QString();
    // The hints come from every item's text (and the line edit's frame).
    QStringList key{isEditable() ? QStringLiteral("editable") : QStringLiteral("list")};
    for (int i = 0; i < count(); ++i)
        key << itemText(i);
    return key.join(QLatin1Char('\n'));
}

void CustomBaseComboBox::UseKeptSizes(const QSize& hint, const QSize& minimum)
{
    m_keptHint = hint;
    m_keptMinimum = minimum;
    updateGeometry();
}

StreamComobox::StreamComobox(QWidget* parent) : CustomBaseComboBox(parent)
{
    // The filter needs the pop-up to exist, so this class makes it at construction rather than on
    // demand.
    m_pPopupFrame = qobject_cast<QFrame*>(PopupWindow());
    if (m_pPopupFrame)
        m_pPopupFrame->installEventFilter(this);
    setFocusPolicy(Qt::ClickFocus);
    m_bOpenOnFocus = true;
}

bool StreamComobox::eventFilter(QObject* watched, QEvent* event)
{
    // However the list was opened, its first showing ends opening on focus; otherwise focus coming
    // back to the box could open it again.
    if (watched == m_pPopupFrame && event->type() == QEvent::Show)
        m_bOpenOnFocus = false;
    return CustomBaseComboBox::eventFilter(watched, event);
}

void StreamComobox::focusInEvent(QFocusEvent* event)
{
    if (m_bOpenOnFocus)
        showPopup();
    QComboBox::focusInEvent(event);
}

PresetComboBox::PresetComboBox(CHN_ID lChnId, QWidget* parent) : StreamComobox(parent), m_lChnId(lChnId) {}

void PresetComboBox::showPopup()
{
    // Taken before clear(), which drops the current choice along with the items.
    const QString remembered = currentText();
    clear();
    std::list<CResourceBean> presets;
    if (CServiceManager* svc = Svc()) {
        // An empty list alone would not tell the operator the presets could not be read.
        if (const int rc = svc->PtzGetPresetList(m_lChnId, presets))
            ShowSvcError(rc);
    }
    addItem(QStringLiteral(" "), 0);
    for (const CResourceBean& preset : presets)
        addItem(QStringLiteral("%1[%2]").arg(preset.lId).arg(QString::fromUtf8(preset.strName.c_str(), int(preset.strName.size()))),
                static_cast<int>(preset.lId));
    // Matched on the whole caption, such as "3[Gate]": if that preset was renamed or removed,
    // findText gives -1 and the box shows no choice.
    setCurrentIndex(findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive));
    CustomBaseComboBox::showPopup();
}

CbxIdType::CbxIdType(QWidget* parent) : CustomBaseComboBox(parent)
{
    addItem(tr("ID Card"), 0);
    addItem(tr("Passport"), 2);
    addItem(tr("Driver's License"), 3);
    addItem(tr("Other"), 99);
}

void CbxIdType::SetIdType(int nCode)
{
    // A code not in the list, such as 1, gives index -1 and clears the choice.
    setCurrentIndex(findData(nCode, Qt::UserRole, Qt::MatchExactly));
}

int CbxIdType::GetIdType()
{
    // No choice reads as 0, which is also the ID card's code.
    return currentIndex() < 0 ? 0 : currentData(Qt::UserRole).toInt();
}

void CustomBaseComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The label draws the icon inside this field: with a 16 pixel icon, a 100 pixel field leaves
    // 80 for text.
    if (!option.currentIcon.isNull())
        field.setLeft(field.left() + option.iconSize.width() + 4);
    // Only the style option's copy is shortened, so currentText() stays whole. An editable box is
    // skipped because its line edit draws the text.
    if (!isEditable() && field.width() > 0)
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
