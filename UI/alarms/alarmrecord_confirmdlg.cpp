/*
 * Shows who is acknowledging, takes remarks and sends both the alarm ids and the remarks to the
 * service. The opener calls SetAlarmIds() before showing the dialog; this fills the user field and
 * stores the ids that the OK button later sends. A successful call emits the two signals and then
 * accepts, while a failed one leaves the dialog open with its input intact.
 */
#include "alarmrecord_confirmdlg.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kMaxRemarks = 128;
}

AlarmRecordConfirmDlg::AlarmRecordConfirmDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AlarmRecordConfirmDlg"));
    resize(416, 329);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 20, 0, 0);
    outer->addSpacing(20);

    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setContentsMargins(20, 0, 20, 0);
    auto* userLabel = new QLabel(tr("Acknowledged By"), this);
    userLabel->setObjectName(QStringLiteral("label"));
    m_pUser = new QLineEdit(this);
    m_pUser->setObjectName(QStringLiteral("userEdit"));
    // Display only: the name comes from the session and is not sent with the acknowledgement.
    m_pUser->setEnabled(false);
    m_pUser->setMinimumWidth(150);
    form->addRow(userLabel, m_pUser);
    auto* remarksLabel = new QLabel(tr("Remarks"), this);
    remarksLabel->setObjectName(QStringLiteral("label_2"));
    m_pRemarks = new MulitLineEdit(this);
    m_pRemarks->setObjectName(QStringLiteral("descriptionEdit"));
    m_pRemarks->setMinimumWidth(150);
    form->addRow(remarksLabel, m_pRemarks);
    outer->addLayout(form);
    outer->addStretch();

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frame"));
    bar->setFixedHeight(50);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setObjectName(QStringLiteral("horizontalLayout"));
    barLayout->setContentsMargins(20, 0, 20, 0);
    barLayout->addStretch();
    m_pOk = new CustomMainBtn(bar);
    m_pOk->setObjectName(QStringLiteral("okBtn"));
    m_pOk->setText(tr("OK"));
    m_pCancel = new CustomComBtn(bar);
    m_pCancel->setObjectName(QStringLiteral("cancleBtn"));
    m_pCancel->setText(tr("Cancel"));
    barLayout->addWidget(m_pOk);
    barLayout->addWidget(m_pCancel);
    outer->addWidget(bar);
    setWindowTitle(tr("Acknowledge Alarm "));
    // Binds on_okBtn_clicked and on_cancleBtn_clicked to the children named "okBtn" and
    // "cancleBtn". It has to run after those buttons exist and are named, and renaming a button or
    // its slot alone would silently cut the connection.
    QMetaObject::connectSlotsByName(this);

    m_pRemarks->SetLengthRange(kMaxRemarks, 0);
    bar->setObjectName(QStringLiteral("TopBorderFrame"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultBtn(m_pOk);
}

void AlarmRecordConfirmDlg::SetAlarmIds(const std::list<long long>& listAlarmId)
{
    CServiceManager* svc = Svc();
    CUserBean user;
    const int rc = svc ? svc->SessionQueryUserInfo(user) : kSvcMissing;
    // Leaving here keeps the user field and the stored ids as they were before the call.
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    // A user name is outside text: plain text in a plain field.
    m_pUser->setText(QString::fromUtf8(user.strUserName.c_str()));
    m_listAlarmId = listAlarmId;
}

void AlarmRecordConfirmDlg::on_okBtn_clicked()
{
    CServiceManager* svc = Svc();
    const std::string remarks = m_pRemarks->toPlainText().toUtf8().toStdString();
    // The service gets a copy, so m_listAlarmId is unchanged for another try after a failure.
    std::list<long long> ids = m_listAlarmId;
    const int rc = svc ? svc->AlarmCheck(ids, remarks.c_str()) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    // Both signals go out before accept(), removal first, so directly connected receivers have run
    // by the time the opener sees the result.
    emit removeData_sig();
    emit addData_sig();
    accept();
}

void AlarmRecordConfirmDlg::on_cancleBtn_clicked()
{
    // Makes no service call and emits neither signal, so the alarms stay as they are.
    close();
}
