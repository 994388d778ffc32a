// The behaviour page's export of the results to a folder, with progress and a stop.
#include "analytics/behaviorform.h"
#include "analytics/behaviorform_shared.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorexport.h"
#include "analytics/behaviorshowpicture.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/nofocusdelegate.h"
#include "framework/progressbardialog.h"
#include "framework/recordkit.h"
#include "framework/waitingdlg.h"
#include "shared/common_videoplay_wdt.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/custombtn.h"

#include "SvcConfigIds.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <cstring>

// Writes the current search result to a CSV file in a fresh folder. The button handler goes on
// only when there is a result and a parent folder was chosen; ExportInto then makes the folder and
// StartExport hands over the search id, alarm type, device state and records. ExportInto needs no
// dialog, so a caller that already has a parent folder can use it directly.
void BehaviorForm::OnExportBtnClicked()
{
    if (!RecordKit::HasSearched(m_pPaging->GetTotalCount() > 0))
        return;
    const QString parent = RecordKit::AskExportFolder(this, tr("Export Behavior Search Alarm Records"));
    if (parent.isEmpty())
        return;
    ExportInto(parent);
}

void BehaviorForm::ExportInto(const QString& strParent)
{
    // A folder of that second already there gets a new name: an export never
    // silently does nothing.
    const QString folder = BehaviorLogic::NewExportFolder(strParent, QDateTime::currentDateTime());
    // An empty name counts as a failure just like a failed mkpath; the message then names the
    // parent, as there is no folder name to show.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to create the folder %1.").arg(folder.isEmpty() ? strParent : folder));
        return;
    }
    StartExport(folder + QLatin1Char('/') + tr("Behavior Records.csv"));
}

void BehaviorForm::StartExport(const QString& strCsv)
{
    // The unchecked cast holds only while m_pExport creates BehaviorExportThread objects.
    // m_records is just the page held now, so the total of the whole result goes along separately.
    const bool started = m_pExport->Start(
        strCsv,
        [this](SuperExportThread& t) {
            static_cast<BehaviorExportThread&>(t).SetExportParam(m_nSearchId, static_cast<int>(m_eAlarmType),
                                                                 m_pPanel->GetCurDevStatus(), m_strDevName, m_records);
        },
        static_cast<quint32>(m_pPaging->GetTotalCount()));
    // exec() blocks here until the dialog closes, so it is entered only when an export is really
    // running.
    if (started)
        m_pExport->Progress()->exec();
}
