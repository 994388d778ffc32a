#pragma once
// Button bars shared by the client's dialogs.

class CustomComBtn;
class CustomMainBtn;
class QFrame;
class QHBoxLayout;
class QString;
class QWidget;

namespace DialogButtons {
// The bar along a dialog's foot ("BottomFrame"), its main button and
// Cancel to the right. They are named "btnOK" and "btnCancel" so that the
// dialog's on_btnOK_clicked and on_btnCancel_clicked bind by name; the
// texts come from the dialog, whose translations hold them.
QFrame* MakeOkCancelBar(QWidget* pDialog, const QString& strOk, const QString& strCancel, CustomMainBtn*& pOk,
                        CustomComBtn*& pCancel);
// The same two buttons in a row of the dialog's own layout, without a frame.
QHBoxLayout* MakeOkCancelRow(QWidget* pDialog, const QString& strOk, const QString& strCancel, CustomMainBtn*& pOk,
                             CustomComBtn*& pCancel);
} // namespace DialogButtons
