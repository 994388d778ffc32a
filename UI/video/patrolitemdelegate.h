#pragma once
// Paints the cells of a sequence channel list (an editable stream or preset
// cell as a drop-down box) and edits the stream with the streams the channel
// has and the preset with the channel's presets.

#include "framework/nofocusdelegate.h"

class PatrolList;

class PatrolItemDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    PatrolItemDelegate(TableViewEx* pView, PatrolList* pList);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The preset a cell text stands for: the number before its first "[".
    static int PresetOfText(const QString& strText);

private slots:
    void OnCommitStream();
    void OnCommitPreset();

private:
    PatrolList* m_pList = nullptr;
};
