#include "alarmrecord_historydetailinfodlg.h"
#include "alarmlogic.h"

#include "alarmrecordform.h"

#include "core/txt_rc.h"
#include "widgets/custombtn.h"

#include "Beans.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

ALarmRecordHistoryDetailInfoDlg::ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& alarm, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("ALarmRecordHistoryDetailInfoDlg"));
    resize(440, 467);
    setFixedWidth(440);
    setMaximumHeight(622);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 40, 0, 0);

    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(11, 0, 11, 0);
    const struct
    {
        const char* label;
        const char* field;
        QString text;
    } rows[] = {
        {"label", "alarmTypeEdit", tr("Alarm Type")},
        {"label_2", "deviceNameEdit", tr("Device Name")},
        {"label_4", "alarmTimeEdit", tr("Alarm Time")},
        {"label_3", "devAlarmTimeEdit", tr("Device Time")},
        {"label_5", "alarmStatusEdit", tr("Alarm Status")},
        {"label_6", "confirmUserEdit", tr("Acknowledged By")},
        {"label_7", "confirmTimeEdit", tr("Acknowledged At")},
    };
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(rows[i].text, this);
        label->setObjectName(QLatin1String(rows[i].label));
        m_arrField[i] = new QLineEdit(this);
        m_arrField[i]->setObjectName(QLatin1String(rows[i].field));
        m_arrField[i]->setEnabled(false);
        m_arrField[i]->setFixedWidth(260);
        grid->addWidget(label, i, 0);
        grid->addWidget(m_arrField[i], i, 1);
    }
    outer->addLayout(grid);

    auto* remarksRow = new QHBoxLayout;
    remarksRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    remarksRow->setContentsMargins(11, 0, 11, 0);
    auto* remarksColumn = new QVBoxLayout;
    remarksColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* remarksLabel = new QLabel(tr("Remarks"), this);
    remarksLabel->setObjectName(QStringLiteral("label_9"));
    remarksLabel->setMinimumWidth(130);
    remarksColumn->addWidget(remarksLabel);
    remarksColumn->addStretch();
    remarksRow->addLayout(remarksColumn);
    m_pRemarks = new QTextEdit(this);
    m_pRemarks->setObjectName(QStringLiteral("confirmDescTextEdit"));
    m_pRemarks->setEnabled(false);
    m_pRemarks->setFixedWidth(260);
    m_pRemarks->setAcceptRichText(false);
    remarksRow->addWidget(m_pRemarks);
    outer->addLayout(remarksRow);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frame"));
    bar->setFixedHeight(50);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    barLayout->setContentsMargins(0, 10, 11, 10);
    barLayout->addStretch();
    auto* close = new CustomComBtn(bar);
    close->setObjectName(QStringLiteral("hCloseBtn"));
    close->setText(tr("Close"));
    barLayout->addWidget(close);
    outer->addWidget(bar);
    setWindowTitle(tr("Alarm Details"));
    QMetaObject::connectSlotsByName(this);

    TxtRc::SetDefaultBtn(close);
    bar->setObjectName(QStringLiteral("TopBorderFrame"));
    auto text = [](const std::string& s) { return QString::fromUtf8(s.c_str()); };
    m_arrField[0]->setText(AlarmRecordForm::GetAlarmTypeName(0, alarm.nAlarmType, -1));
    m_arrField[1]->setText(text(alarm.strSourceName));
    m_arrField[2]->setText(AlarmLogic::AlarmTimeText(alarm));
    m_arrField[4]->setText(AlarmRecordForm::GetAckStatusName(alarm.bAcknowledged != 0));
    m_arrField[5]->setText(text(alarm.strAckUser));
    m_arrField[6]->setText(text(alarm.strAckTime));
    // Remarks are outside text: plain, never rich text.
    m_pRemarks->setPlainText(text(alarm.strRemarks));
    m_arrField[3]->setText(text(alarm.strDeviceTime));
}

void ALarmRecordHistoryDetailInfoDlg::on_hCloseBtn_clicked()
{
    close();
}
