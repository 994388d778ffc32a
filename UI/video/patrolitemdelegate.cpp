#include "video/patrolitemdelegate.h"
#include "video/patrollist.h"
#include "video/patrolmodelex.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/tableviewex.h"
#include "widgets/custombasecombobox.h"

#include "SvcResult.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QListView>

namespace {

bool IsChoiceColumn(int nColumn)
{
    return nColumn == PatrolList::kColStream || nColumn == PatrolList::kColPreset;
}

} // namespace

PatrolItemDelegate::PatrolItemDelegate(TableViewEx* pView, PatrolList* pList)
    : NoFocusDelegate(pView, pList), m_pList(pList)
{
}

int PatrolItemDelegate::PresetOfText(const QString& strText)
{
    const int bracket = strText.indexOf(QLatin1Char('['));
    return (bracket < 0 ? strText : strText.left(bracket)).trimmed().toInt();
}

void PatrolItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    NoFocusDelegate::paint(pPainter, option, index);
    StyleSheet* style = StyleSheet::GetInstance();
    const QRect& rect = option.rect;
    const bool wallLook = m_pList->Look() == 1;
    pPainter->save();
    if (wallLook) {
        pPainter->setPen(style->GetColor(STYLE_SEQUENCE_NAME));
        pPainter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    const bool editable = (index.flags() & Qt::ItemIsEditable) && IsChoiceColumn(index.column());
    if (editable) {
        // A closed drop-down: box, arrow and the chosen text inside.
        const QRect box(QPoint(rect.left() + 16, rect.top() + 6), QPoint(rect.right() - 23, rect.bottom() - 6));
        pPainter->setRenderHint(QPainter::Antialiasing, true);
        pPainter->setPen(style->GetColor(wallLook ? STYLE_SEQUENCE_WALL_BORDER : STYLE_SEQUENCE_BORDER));
        pPainter->setBrush(style->GetColor(wallLook ? STYLE_SEQUENCE_WALL_FILL : STYLE_SEQUENCE_FILL));
        pPainter->drawRoundedRect(box, 2, 2);
        const QPixmap arrow(style->GetStyle(STYLE_PIC_COMBO_ARROW));
        if (!arrow.isNull())
            pPainter->drawPixmap(rect.right() - 45, rect.top() + (rect.height() - 20) / 2, arrow);
        pPainter->setPen(style->GetColor(wallLook ? STYLE_SEQUENCE_WALL_TEXT : STYLE_SEQUENCE_TEXT));
        const QRect textRect(box.left() + 5, rect.top() + (rect.height() - 14) / 2 - 1, box.width() - 35, 16);
        pPainter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data(ModelEx::kTextRole).toString());
    }
    pPainter->restore();
}

QWidget* PatrolItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const CHN_ID lChnId = index.data(Qt::UserRole).toLongLong();
    StreamComobox* combo = nullptr;
    if (index.column() == PatrolList::kColStream) {
        combo = new StreamComobox(parent);
        combo->setView(new QListView(combo));
        CChannelBean chn;
        CServiceManager* svc = Svc();
        if (svc && svc->GetChnInfo(lChnId, chn) == SVC_OK) {
            ShowSvcFailure(svc->ReserveSupportStream(chn));
            for (const CVideoStreamDetailInfo& stream : chn.oVideoChn.listStream)
                if (stream.nStreamType >= 0 && stream.nStreamType <= 2)
                    combo->addItem(PatrolList::GetStreamText(stream.nStreamType), stream.nStreamType);
        }
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PatrolItemDelegate::OnCommitStream);
    } else if (index.column() == PatrolList::kColPreset) {
        auto* presets = new PresetComboBox(lChnId, parent);
        presets->setView(new QListView(presets));
        const QString text = index.data(ModelEx::kTextRole).toString();
        presets->addItem(text, PresetOfText(text));
        presets->setCurrentIndex(0);
        connect(presets, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PatrolItemDelegate::OnCommitPreset);
        combo = presets;
    } else {
        return nullptr;
    }
    if (m_pList->Look() == 1)
        combo->setObjectName(QStringLiteral("PatrolWall"));
    return combo;
}

void PatrolItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    const QString text = index.data(ModelEx::kTextRole).toString();
    const QSignalBlocker quiet(combo);
    if (index.column() == PatrolList::kColPreset)
        combo->setCurrentText(text);
    else
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void PatrolItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo && combo->currentIndex() >= 0)
        model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
}

void PatrolItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect.adjusted(16, 6, -23, 0));
}

void PatrolItemDelegate::OnCommitStream()
{
    if (auto* combo = qobject_cast<StreamComobox*>(sender()))
        emit commitData(combo);
}

void PatrolItemDelegate::OnCommitPreset()
{
    if (auto* combo = qobject_cast<PresetComboBox*>(sender()))
        emit commitData(combo);
}
