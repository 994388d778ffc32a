/*
 * Collects the terms for sharing one cloud device and sends them to the service in one call.
 * SetDevice() belongs between construction and showing, as it supplies the device id, the shown
 * name and the rights to choose from. The OK slot checks the target user, the rights and the end
 * in that order, then packs them as UTF-8 into a CShareDevInfo. After a refused check or a service
 * error the dialog stays open with its input, so the user can correct it and press OK again.
 */
#include "devcloudshareinfo.h"

#include "cloud/cloudrecords.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"
#include "widgets/pop_info.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

namespace {
// Counts QString characters, and the sharing is sent with the text of the field: a name of 40
// characters is shown and sent as its first 32.
const int kMaxShownName = 32;
} // namespace

DevCloudShareInfo::DevCloudShareInfo(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudShareInfo"));
    setWindowTitle(tr("Share My Cloud Device"));
    setFixedSize(360, 300);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(40);
    outer->setContentsMargins(0, 40, 0, 22);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(19);
    form->setVerticalSpacing(10);
    // The -1 values leave the top and bottom margins at Qt's default instead of setting them.
    form->setContentsMargins(22, -1, 22, -1);
    auto label = [this](const char* szName, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(szName));
        l->setMinimumSize(75, 20);
        return l;
    };
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedSize(160, 20);
    m_pName->setMaxLength(kMaxShownName);
    m_pName->setEnabled(false);
    m_pShareTo = new CustomEdit(this);
    m_pShareTo->setObjectName(QStringLiteral("oSharedToEdit"));
    m_pShareTo->setFixedSize(160, 20);
    m_pValidUntil = new CustomDateTimeEdit(this);
    m_pValidUntil->setObjectName(QStringLiteral("dateTimeEdit"));
    m_pValidUntil->setFixedSize(160, 20);
    m_pValidUntil->setDisplayFormat(QStringLiteral("yyyy/M/d H:mm"));
    m_pRights = new CustomBaseComboBox(this);
    m_pRights->setObjectName(QStringLiteral("cbxUsers"));
    m_pRights->setFixedSize(160, 20);
    m_pRights->setView(new QListView(this));
    m_pDesc = new MulitLineEdit(this);
    m_pDesc->setObjectName(QStringLiteral("oDesc"));
    m_pDesc->setFixedSize(160, 45);
    QLabel* remarks = label("label_5", tr("Remarks"));
    remarks->setMaximumHeight(20);
    remarks->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->addRow(label("label", tr("Device Name")), m_pName);
    form->addRow(label("label_2", tr("Share To")), m_pShareTo);
    form->addRow(label("label_3", tr("Valid Until")), m_pValidUntil);
    form->addRow(label("label_4", tr("User Permissions")), m_pRights);
    form->addRow(remarks, m_pDesc);
    outer->addLayout(form);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(22, 8, 22, 8);
    buttons->addStretch();
    auto* ok = new CustomMainBtn(bottom);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setText(tr("OK"));
    ok->setFixedWidth(65);
    auto* cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    cancel->setFixedWidth(65);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addWidget(bottom);

    m_pShareTo->SetInputRule(1, 64, 1);
    m_pDesc->SetLengthRange(30, 0);
    m_pValidUntil->SetTimeType(1);
    m_pValidUntil->SetCalendarMode(2);
    // Midnight at the start of the same day next month: 15 March gives 15 April 0:00. addMonths()
    // falls back to the last day of a shorter month, so 31 January gives the end of February. The
    // default is therefore in the future when the dialog opens.
    m_pValidUntil->setDateTime(QDateTime(QDate::currentDate().addMonths(1), QTime(0, 0)));
    // The only connection of the two buttons, made through the object names "btnOk" and
    // "btnCancel", so it has to follow their creation.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(ok);
}

void DevCloudShareInfo::SetDevice(const CDeviceBean* pDev)
{
    // A null device leaves the id at -1 and the rights box without entries, and OK then stops at
    // the rights check.
    if (!pDev)
        return;
    m_lDevId = pDev->lDevId;
    m_pName->setText(QString::fromUtf8(pDev->strName.c_str()).left(kMaxShownName));
    // "a;b" gives two entries. An empty string gives one empty entry, because split() keeps empty
    // parts, and OK refuses that as no rights chosen. addItems() appends, so this is meant to be
    // called once per dialog.
    m_pRights->addItems(QString::fromUtf8(pDev->strShareUsers.c_str()).split(QLatin1Char(';')));
}

void DevCloudShareInfo::on_btnOk_clicked()
{
    if (m_pShareTo->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the username to share with."));
        return;
    }
    if (m_pRights->currentText().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select the user rights."));
        return;
    }
    // An end equal to the present moment is refused as well; it has to lie strictly later.
    if (QDateTime::currentDateTime() >= m_pValidUntil->dateTime()) {
        ShowNotice(MSG_KIND_ERROR, tr("The time when the sharing expires cannot be earlier than the current time."));
        return;
    }
    CShareDevInfo info;
    info.strDevName = m_pName->text().toUtf8().toStdString();
    info.strShareTo = m_pShareTo->text().toUtf8().toStdString();
    info.strUserRights = m_pRights->currentText().toUtf8().toStdString();
    // The editor's local time becomes seconds since the epoch, which do not depend on a time zone.
    // The list of sharings turns the same field back into local time for display.
    info.nValidUntil = static_cast<int>(m_pValidUntil->dateTime().toSecsSinceEpoch());
    info.strDesc = m_pDesc->GetText().toUtf8().toStdString();
    CServiceManager* svc = Svc();
    // Having no service is handled as one more error code, so it takes the same way out as a
    // refusal.
    const int rc = svc ? svc->MyCloudShareDevice(m_lDevId, info) : kSvcMissing;
    if (rc != 0) {
        CloudPages::CodeError(rc);
        return;
    }
    accept();
}

void DevCloudShareInfo::on_btnCancel_clicked()
{
    reject();
}
