/*
 * Asks for the number and name of a preset and accepts only when both are filled in and the name
 * is free on the channel. SetChannel has to come before the dialog is shown, because it loads the
 * presets the name is checked against. After an accepted exec the caller fetches the result with
 * GetPreset; nothing is written to the device here.
 */
#include "ptz/liveaddpreset.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "Beans.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

LiveAddPreset::LiveAddPreset(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("LiveAddPreset"));
    setWindowTitle(tr("Add Preset"));
    resize(324, 233);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 30, 0, 0);
    outer->addStretch();
    auto* block = new QVBoxLayout;
    block->setObjectName(QStringLiteral("verticalLayout"));
    block->setContentsMargins(14, 0, 14, 0);
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setHorizontalSpacing(20);
    form->setVerticalSpacing(10);
    form->setContentsMargins(20, 0, 20, 0);
    auto* numberLabel = new QLabel(tr("Number"), this);
    numberLabel->setObjectName(QStringLiteral("oNumberEdit"));
    oNumber = new CustomEdit(this);
    oNumber->setObjectName(QStringLiteral("oNumber"));
    oNumber->setMinimumSize(200, 25);
    auto* nameLabel = new QLabel(tr("Name"), this);
    nameLabel->setObjectName(QStringLiteral("oIpAddressLabel"));
    oName = new CustomEdit(this);
    oName->setObjectName(QStringLiteral("oName"));
    oName->setMinimumSize(200, 25);
    form->addRow(numberLabel, oNumber);
    form->addRow(nameLabel, oName);
    block->addLayout(form);
    outer->addLayout(block);
    outer->addStretch();

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("OperPanelFrm"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setObjectName(QStringLiteral("horizontalLayout_9"));
    buttons->setSpacing(10);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    auto* ok = new CustomMainBtn(bottom);
    ok->setObjectName(QStringLiteral("oOkBtn"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("oCancelBtn"));
    cancel->setText(tr("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addWidget(bottom);

    // Binds the two slots by the button names oOkBtn and oCancelBtn, so it must follow their
    // naming, and renaming a button means renaming its slot.
    QMetaObject::connectSlotsByName(this);
    // The upper bound comes first: numbers run from 1 to 255, as the notice in on_oOkBtn_clicked
    // says.
    oNumber->SetRange(255, 1, nullptr);
    oName->SetInputRule(2, 10, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(ok);
}

// Presets are added to the map without clearing it, so one dialog serves one channel. If none
// could be read, the map stays empty and NameAllowed finds no name in use.
void LiveAddPreset::SetChannel(CHN_ID lChnId)
{
    m_lChnId = lChnId;
    std::list<CResourceBean> presets;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->PtzGetPresetList(lChnId, presets));
    for (const CResourceBean& p : presets)
        m_mapPresets[static_cast<int>(p.lId)] = QString::fromStdString(p.strName);
}

// Fills only the id and the name and leaves the other fields as the caller set them. It does no
// checking, so the values count only after the dialog was accepted.
void LiveAddPreset::GetPreset(CResourceBean& oPreset) const
{
    oPreset.lId = oNumber->text().toLongLong();
    oPreset.strName = oName->text().toStdString();
}

bool LiveAddPreset::NameAllowed(const QMap<int, QString>& mapPresets, int n, const QString& strName)
{
    // The contains test is needed because value gives an empty string for an unknown number, which
    // would match an empty name. With 1 "Gate" and 2 "Yard" stored, 1 "Gate" passes here, while 1
    // "Yard" and 3 "Gate" fail in the loop and 3 "Door" passes after it.
    if (mapPresets.value(n) == strName && mapPresets.contains(n))
        return true;
    for (const QString& name : mapPresets)
        if (name == strName)
            return false;
    return true;
}

// Each failed check shows its notice and returns with the dialog still open and the input kept.
// The empty checks come first, so the name check gets a real number and name.
void LiveAddPreset::on_oOkBtn_clicked()
{
    if (oNumber->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Preset number ranges from 1 to 255."));
        return;
    }
    if (oName->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the preset name."));
        return;
    }
    if (!NameAllowed(m_mapPresets, oNumber->text().toInt(), oName->text())) {
        ShowNotice(MSG_KIND_ERROR, tr("The preset name already exists. Please try another one."));
        return;
    }
    // Ends exec with Accepted, the caller's sign that GetPreset may be used.
    accept();
}

void LiveAddPreset::on_oCancelBtn_clicked()
{
    reject();
}
