/*
 * Declares the dialog together with the delegate that paints the rows of its list. The dialog
 * works on its own copy of the layouts: rows refer to entries by id, and the grid editor reports
 * each change back through a slot.
 */
#pragma once
// The modal "Custom Layout" dialog: up to eight custom pane layouts (ids 22
// to 29), each edited in the grid editor and stored by OK.

#include "framework/dialogex.h"

#include "beans/Layout.h"

#include <QtCore/QList>
#include <QtWidgets/QStyledItemDelegate>

class CustomComBtn;
class CustomIconBtn;
class CustomMainBtn;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QSpinBox;
class ViewCustomLayWidget;

class ViewCustomLayoutDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class ViewCustomLayoutdlg : public DialogEx
{
    Q_OBJECT
public:
    explicit ViewCustomLayoutdlg(QWidget* parent = nullptr);
    ~ViewCustomLayoutdlg() override;

    void DrawLayoutIcon(CCustomLayout& layout);
    int GetFreeLayoutId() const;

signals:
    void OnClickJoin();
    void OnClickSpliceCancel();

private slots:
    // The on_ slots are connected by name at the end of BuildForm, so their names must match the
    // buttons' object names; the remaining slots are connected explicitly in the constructor.
    void on_btn_Join_clicked();
    void on_btn_SpliceCancel_clicked();
    void on_btn_Ok_clicked();
    void on_btn_Cancel_clicked();
    void slotBtnAddClicked();
    void slotBtnDelClicked();
    void OnLayoutItemClicked(QListWidgetItem* item);
    void OnCurrentLayoutChange(CCustomLayout& layout);

private:
    void BuildForm();
    void InitCurrentLayout();
    void SetEditing(bool bOn);
    CCustomLayout* Slot(int nId);
    QListWidgetItem* AddItem(CCustomLayout& layout);
    void ShowLayout(const CCustomLayout& layout);

    // The widgets are created in BuildForm and freed by their Qt parents, so the destructor has
    // nothing to delete.
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    QSpinBox* spinbox_Row = nullptr;
    QSpinBox* spinbox_Col = nullptr;
    CustomComBtn* btn_Join = nullptr;
    CustomComBtn* btn_SpliceCancel = nullptr;
    QListWidget* CustomLayoutListWgt = nullptr;
    ViewCustomLayWidget* Layoutwidget = nullptr;
    CustomMainBtn* btn_Ok = nullptr;
    CustomComBtn* btn_Cancel = nullptr;

    // Holds free entries too, those with a window count of 0; its length stays fixed after
    // loading, which keeps pointers from Slot usable within a handler.
    QList<CCustomLayout> listLayout;
};
