#include "video/playselectstream.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "video/patrollist.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

PlaySelectStream::PlaySelectStream(QWidget* parent) : DialogEx(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PlaySelectStream"));
    setWindowTitle(tr("Select Stream"));
    resize(331, 194);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 70, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(40, 0, 40, 0);
    auto* label = new QLabel(tr("Stream Type"), this);
    label->setObjectName(QStringLiteral("label"));
    cbxStream = new CustomBaseComboBox(this);
    cbxStream->setObjectName(QStringLiteral("cbxStream"));
    cbxStream->setMinimumWidth(150);
    cbxStream->setView(new QListView(cbxStream));
    for (int stream = 0; stream <= 2; ++stream)
        cbxStream->addItem(PatrolList::GetStreamText(stream), stream);
    cbxStream->setCurrentIndex(0);
    row->addWidget(label);
    row->addWidget(cbxStream, 1);
    outer->addLayout(row);
    outer->addStretch();

    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel));

    QMetaObject::connectSlotsByName(this);
    TxtRc::SetDefaultBtn(btnOK);
    SetMaximizable(false);
}

PlaySelectStream::~PlaySelectStream() = default;

int PlaySelectStream::GetStreamType() const
{
    return cbxStream->currentData().toInt();
}

void PlaySelectStream::on_btnOK_clicked()
{
    if (cbxStream->currentIndex() < 0) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a stream."));
        return;
    }
    accept();
}

void PlaySelectStream::on_btnCancel_clicked()
{
    reject();
}
