/*
 * Shows a title and a grid of mode buttons, and turns a click into fisheye_fixptzmode. The window
 * index and mount mode carried by that signal come from the last SetWndInfo and SetFixPtzMode, so
 * both belong before the first click.
 */
#include "cfisheyeex.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kViewModes = 11; // 5 and 6 are not used
}

CFisheyeEx::CFisheyeEx(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CFisheyeEx"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 1);
    pTitle = new QLabel(this);
    pTitle->setTextFormat(Qt::PlainText); // a channel name
    pTitle->setObjectName(QStringLiteral("labFisheyeTitle"));
    box->addWidget(pTitle);
    auto* grid = new QGridLayout();
    pModes = new QButtonGroup(this);
    int column = 0;
    // column counts placed buttons, not modes, so the skipped numbers leave no hole: mode 4 is
    // button 4 at row 0, column 4, and mode 7 is button 5 at row 1, column 0.
    for (int mode = 0; mode < kViewModes; ++mode) {
        if (mode == 5 || mode == 6)
            continue;
        auto* btn = new QPushButton(QString::number(mode), this);
        btn->setObjectName(QStringLiteral("btnFisheyeMode%1").arg(mode));
        btn->setCheckable(true);
        pModes->addButton(btn, mode);
        grid->addWidget(btn, column / 5, column % 5);
        ++column;
    }
    box->addLayout(grid);
    connect(pModes, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &CFisheyeEx::OnModeClicked);
}

QString CFisheyeEx::GetTitle() const
{
    return pTitle->text();
}

void CFisheyeEx::SetFixPtzMode(FISHEYE_FIX_MODE_E enFix, FISHEYE_PTZ_MODE_E enPtz)
{
    enFixMode = enFix;
    enPtzMode = enPtz;
    // Checking a button from code does not emit buttonClicked, so nothing is sent back. A mode
    // without a button leaves the earlier one checked.
    if (QAbstractButton* btn = pModes->button(static_cast<int>(enPtz)))
        btn->setChecked(true);
}

void CFisheyeEx::SetWndInfo(int nIndex, const QString& strName)
{
    nWndIndex = nIndex;
    pTitle->setText(strName);
}

void CFisheyeEx::OnModeClicked(int nId)
{
    // Button ids are the mode numbers given in the constructor.
    enPtzMode = static_cast<FISHEYE_PTZ_MODE_E>(nId);
    emit fisheye_fixptzmode(nWndIndex, enFixMode, enPtzMode, true);
}
