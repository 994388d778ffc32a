/*
 * Polls the service on a timer for the alarms of one element and rewrites the text at each tick.
 * The timer runs from ShowPointAlarms or ResumeRefresh until a close event; hiding alone does not
 * stop it. Button and Esc share one path, which also tells the view that the user closed the
 * dialog.
 */
#include "emap/mapalarmdlg.h"

#include "alarms/alarmlogic.h"
#include "alarms/alarmrecordform.h"
#include "core/svc.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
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
    // Above the text, so that no line runs under it.
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("TitleClose"));
    btnClose->setToolTip(tr("Close"));
    btnClose->setFocusPolicy(Qt::NoFocus);
    connect(btnClose, &QPushButton::clicked, this, &MapAlarmDlg::OnCloseClicked);
    grid->addWidget(btnClose, 0, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(alarmTxt, 1, 0);
    setObjectName(QStringLiteral("MapAlarmInfoDlg"));
    pRefreshTimer = new QTimer(this);
    connect(pRefreshTimer, &QTimer::timeout, this, &MapAlarmDlg::setAlarmTxt);
}

MapAlarmDlg::~MapAlarmDlg() = default;

void MapAlarmDlg::ShowPointAlarms(COMMON_ID lId)
{
    // The first tick comes only after kRefreshMs, so the former element's lines are removed at
    // once.
    alarmTxt->clear();
    lElementId = lId;
    pRefreshTimer->start(kRefreshMs);
}

void MapAlarmDlg::ResumeRefresh()
{
    // A running timer is left alone, since starting it again would put off the next tick.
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
    ShowSvcFailure(svc->EmapGetRelatedAlarm(lElementId, ids));
    QStringList lines;
    for (long long id : ids) {
        CAlarmBean alarm;
        // An alarm that cannot be read is skipped without a message; the others are still listed.
        if (svc->AlarmGetElement(id, alarm) != SVC_OK)
            continue;
        lines << QStringLiteral("%1  %2").arg(AlarmLogic::AlarmTimeText(alarm),
                                              AlarmRecordForm::GetAlarmTypeName(0, alarm.nAlarmType, alarm.nSubType));
    }
    alarmTxt->clear();
    // Sub-type names may be the users' own: inserted as plain text.
    QTextCursor cursor(alarmTxt->document());
    // Walks the list from its end, so the last id comes first. With 13 lines i runs from 12 down
    // to 3, and the first three are left out.
    for (int i = lines.size() - 1, n = 0; i >= 0 && n < kMaxLines; --i, ++n) {
        if (n > 0)
            cursor.insertBlock();
        cursor.insertText(lines.at(i));
    }
}

void MapAlarmDlg::OnCloseClicked()
{
    // Closed, not just hidden: the refresh stops and the view forgets it,
    // so it does not come back with the map page.
    close();
    emit closedByUser();
}

void MapAlarmDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Esc with reject(), and closedByUser would not be emitted.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OnCloseClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MapAlarmDlg::closeEvent(QCloseEvent* event)
{
    // A close() by the view also passes here, so the refresh ends without the signal.
    if (pRefreshTimer->isActive())
        pRefreshTimer->stop();
    QDialog::closeEvent(event);
}
