#pragma once
// Small builders for the parts every dialog repeats, so a new dialog states
// its rows instead of its margins: the standard body under DialogEx's title
// strip, a labelled row, and a tool bar of picture buttons.

#include <QtCore/QList>
#include <QtCore/QString>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace FormBuilder {

// The dialog's column below its 30-pixel title strip (no side margins, no
// spacing: the button bar spans the width) and, first in it, a form with
// the house margins and spacing. The caller adds the rows to the form and
// then the button bar (DialogButtons) to the column.
struct DialogBody
{
    QVBoxLayout* pColumn = nullptr;
    QFormLayout* pForm = nullptr;
};
DialogBody MakeDialogBody(QWidget* pDialog);

// A row of the form: the label shows its text as plain text (names from
// outside never become rich text) and belongs to the field's parent.
QLabel* AddLabelledRow(QFormLayout* pForm, const QString& strLabel, QWidget* pField);

// One button of a picture tool bar: its object name and its picture.
struct PictureTool
{
    QString strName;
    QString strPicture;
};
// A row of square picture buttons of nSize pixels, centred, in the order
// given; a hovered button is tinted.
QList<QPushButton*> MakePictureToolBar(QWidget* pParent, const QList<PictureTool>& listTools, int nSize);
// The style of one such button, for a bar that changes its pictures; with
// a button's object name, a rule for that button in a sheet of its parent.
QString PictureButtonStyle(const QString& strPicture, int nSize, const QString& strButton = QString());

} // namespace FormBuilder
