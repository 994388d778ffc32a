/*
 * Wraps a whole favourites panel in a dialog and adds one given channel to the place chosen in it.
 * OK emits add_one_chn, which the constructor wires to the panel's own OnAddOneChn; the panel
 * picks the folder, calls the service and shows errors. The dialog itself does not learn whether
 * the adding worked.
 */
#include "shared/channelcollectdialog.h"
#include "shared/collect_panel.h"

#include "core/txt_rc.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

ChannelCollectDialog::ChannelCollectDialog(CHN_ID lChnId, int nModuleType, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("ChannelCollectDialog"));
    resize(328, 380);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("frame_1"));
    auto* body = new QVBoxLayout(frame1);
    body->setSpacing(6);
    body->setContentsMargins(14, 14, 14, 14);
    auto* frame = new QFrame(frame1);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(6);
    inner->setContentsMargins(0, 0, 0, 0);
    oCollect = new CollectPanel(frame);
    oCollect->setObjectName(QStringLiteral("oCollect"));
    inner->addWidget(oCollect);
    body->addWidget(frame);
    outer->addWidget(frame1, 1);

    auto* frame2 = new QFrame(this);
    frame2->setStyleSheet(QStringLiteral("QFrame#frame_2{background-color: rgb(244, 245, 247);border-top: 1px solid #e8eaec;}"));
    auto* row = new QVBoxLayout(frame2);
    row->setSpacing(6);
    row->setContentsMargins(10, 6, 10, 6);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    btnOK = new CustomMainBtn(frame2);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(frame2);
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    row->addLayout(buttons);
    outer->addWidget(frame2);

    setWindowTitle(tr("Select Favorites"));
    // In place before the dialog is shown, since the panel loads its tree again on show and its
    // channel request carries a module type.
    oCollect->SetModuleType(nModuleType);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    frame2->setObjectName(QStringLiteral("PanelBackgroud"));
    TxtRc::SetDefaultBtn(btnOK);
    SetMaximizable(false);
    connect(btnCancel, &QAbstractButton::clicked, this, &ChannelCollectDialog::OnCancel);
    connect(btnOK, &QAbstractButton::clicked, this, &ChannelCollectDialog::OnAddItem);
    // Panel and dialog live in one thread, so the slot runs inside the emit and has read the
    // current folder before the dialog closes.
    connect(this, &ChannelCollectDialog::add_one_chn, oCollect, &CollectPanel::OnAddOneChn);
    m_lChnId = lChnId;
}

ChannelCollectDialog::~ChannelCollectDialog() = default;

void ChannelCollectDialog::OnCancel()
{
    // 0 equals QDialog::Rejected, so exec() returns the same as for a dismissed dialog.
    done(0);
}

// The channel goes to the folder current in the tree; the dialog closes with
// 1 also when nothing was current and nothing was added.
void ChannelCollectDialog::OnAddItem()
{
    emit add_one_chn(m_lChnId);
    done(1);
}
