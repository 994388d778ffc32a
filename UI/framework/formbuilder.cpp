/*
 * Assembles recurring dialog parts from Qt layouts and style strings. MakeDialogBody creates the
 * form that AddLabelledRow can then fill, and MakePictureToolBar takes the look and size of its
 * buttons from PictureButtonStyle.
 */
#include "framework/formbuilder.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace FormBuilder {

DialogBody MakeDialogBody(QWidget* pDialog)
{
    DialogBody body;
    // Constructing the layout with pDialog installs it there, so the dialog must not have a layout
    // yet.
    body.pColumn = new QVBoxLayout(pDialog);
    body.pColumn->setContentsMargins(0, 30, 0, 0);
    body.pColumn->setSpacing(0);
    body.pForm = new QFormLayout;
    body.pForm->setHorizontalSpacing(12);
    body.pForm->setContentsMargins(20, 22, 20, 0);
    // The stretch of 1 gives the form the spare height, which pushes what is added later towards
    // the foot.
    body.pColumn->addLayout(body.pForm, 1);
    return body;
}

QLabel* AddLabelledRow(QFormLayout* pForm, const QString& strLabel, QWidget* pField)
{
    // The field needs its parent before this call; otherwise the label starts without one too.
    auto* label = new QLabel(strLabel, pField ? pField->parentWidget() : nullptr);
    label->setTextFormat(Qt::PlainText);
    pForm->addRow(label, pField);
    return label;
}

QList<QPushButton*> MakePictureToolBar(QWidget* pParent, const QList<PictureTool>& listTools, int nSize)
{
    auto* row = new QHBoxLayout(pParent);
    row->setSpacing(3);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    QList<QPushButton*> buttons;
    for (const PictureTool& tool : listTools) {
        auto* btn = new QPushButton(pParent);
        btn->setObjectName(tool.strName);
        btn->setStyleSheet(PictureButtonStyle(tool.strPicture, nSize));
        row->addWidget(btn);
        buttons << btn;
    }
    row->addStretch();
    return buttons;
}

QString PictureButtonStyle(const QString& strPicture, int nSize, const QString& strButton)
{
    const QString selector = strButton.isEmpty() ? QStringLiteral("QPushButton") : QStringLiteral("QPushButton#") + strButton;
    // The first arg fills every %1 with the size. The second takes both strings in one call, so a
    // percent sign and digit inside the picture path are not mistaken for a placeholder. With
    // strButton "btnPlay" the selector is "QPushButton#btnPlay", for the normal and the hover rule
    // alike.
    return QStringLiteral("%3{min-width:%1px;max-width:%1px;min-height:%1px;max-height:%1px;"
                          "image:url(%2);background-repeat:no-repeat;background-position:center;border:none;}"
                          "%3:hover{background-color:#62A8F6;}")
        .arg(nSize)
        .arg(strPicture, selector);
}

} // namespace FormBuilder
