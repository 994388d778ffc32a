#include "emap/mapalarmdlg.h"

#include "alarms/alarmrecordform.h"
#include "core/svc.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QTextEdit>

MapAlarmDlg::MapAlarmDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MapAlarmDlg"));
    resize(315, 212);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(3);
    grid->setContentsMargins(4, 4, 4, 4);
    alarmTxt = new QTextEdit(this);
    alarmTxt->setObjectName(QStringLiteral("alarmTxt"));
    alarmTxt->setReadOnly(true);
    // Alarm and source names are text, never markup.
    alarmTxt->setAcceptRichText(false);
    alarmTxt->document()->setMaximumBlockCount(kMaxLines);
    grid->addWidget(alarmTxt, 0, 0);
    setObjectName(QStringLiteral("MapAlarmInfoDlg"));
    pRefreshTimer = new QTimer(this);
    connect(pRefreshTimer, &QTimer::timeout, this, &MapAlarmDlg::setAlarmTxt);
}

MapAlarmDlg::~MapAlarmDlg() = default;

void MapAlarmDlg::ShowPointAlarms(COMMON_ID lId)
{
    alarmTxt->clear();
    lElementId = lId;
    pRefreshTimer->start(kRefreshMs);
}

void MapAlarmDlg::ResumeRefresh()
{
    if (!pRefreshTimer->isActive())
        pRefreshTimer->start(kRefreshMs);
}

bool MapAlarmDlg::Refreshing() const
{
    return pRefreshTimer->isActive();
}

void MapAlarmDlg::setAlarmTxt()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    std::list<long long> ids;
    svc->EmapGetRelatedAlarm(lElementId, ids);
    QStringList lines;
    for (long long id : ids) {
        CAlarmBean alarm;
        if (svc->AlarmGetElement(id, alarm) != SVC_OK)
            continue;
        lines << QStringLiteral("%1  %2").arg(QString::fromUtf8(alarm.strAlarmTime.c_str()),
                                              AlarmRecordForm::GetAlarmTypeName(0, alarm.nAlarmType, alarm.nSubType));
    }
    alarmTxt->clear();
    // Sub-type names may be the users' own: inserted as plain text.
    QTextCursor cursor(alarmTxt->document());
    for (int i = lines.size() - 1, n = 0; i >= 0 && n < kMaxLines; --i, ++n) {
        if (n > 0)
            cursor.insertBlock();
        cursor.insertText(lines.at(i));
    }
}

void MapAlarmDlg::closeEvent(QCloseEvent* event)
{
    if (pRefreshTimer->isActive())
        pRefreshTimer->stop();
    QDialog::closeEvent(event);
}
