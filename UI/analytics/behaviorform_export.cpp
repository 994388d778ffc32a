// The behaviour page's export of the results to a folder, with progress and a stop.
#include "analytics/behaviorform.h"
#include "analytics/behaviorform_shared.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorexport.h"
#include "analytics/behaviorshowpicture.h"
#include "core/dialog_folders.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/nofocusdelegate.h"
#include "framework/progressbardialog.h"
#include "framework/waitingdlg.h"
#include "playback/common_videoplay_wdt.h"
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
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <cstring>

void BehaviorForm::OnExportBtnClicked()
{
    if (m_pPaging->GetTotalCount() <= 0) {
        ShowBehaviorNote(1, tr("Please search first."));
        return;
    }
    const QString parent = QFileDialog::getExistingDirectory(this, tr("Export Behavior Search Alarm Records"),
                                                             DialogFolders::StartFolder(DialogFolders::kExport),
                                                             QFileDialog::ShowDirsOnly);
    if (parent.isEmpty())
        return;
    DialogFolders::Remember(DialogFolders::kExport, parent, true);
    ExportInto(parent);
}

void BehaviorForm::ExportInto(const QString& strParent)
{
    // A folder of that second already there gets a new name: an export never
    // silently does nothing.
    const QString folder = BehaviorLogic::NewExportFolder(strParent, QDateTime::currentDateTime());
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        ShowBehaviorNote(0, tr("Failed to create the folder %1.").arg(folder.isEmpty() ? strParent : folder));
        return;
    }
    StartExport(folder + QLatin1Char('/') + tr("Behavior Records.csv"));
}

void BehaviorForm::StartExport(const QString& strCsv)
{
    if (!m_pExport) {
        m_pExport = new BehaviorExportThread;
        connect(m_pExport, &SuperExportThread::sig_exprotfinished, this, &BehaviorForm::OnExprotFinished, Qt::QueuedConnection);
        connect(m_pExport, QOverload<int>::of(&SuperExportThread::sig_ShowErrMsg), this,
                QOverload<int>::of(&BehaviorForm::slot_ShowErrMsg), Qt::QueuedConnection);
        connect(m_pExport, QOverload<int, QString>::of(&SuperExportThread::sig_ShowErrMsg), this,
                QOverload<int, QString>::of(&BehaviorForm::slot_ShowErrMsg), Qt::QueuedConnection);
        connect(m_pExport, &BehaviorExportThread::sig_pageOnly, this, [](int nWritten) {
            ShowBehaviorNote(1, tr("The device is offline: only the %1 records of the page shown were exported.").arg(nWritten));
        }, Qt::QueuedConnection);
    }
    m_pExport->strFile = strCsv;
    m_pExport->nTotal = static_cast<quint32>(m_pPaging->GetTotalCount());
    m_pExport->SetExportParam(m_nSearchId, static_cast<int>(m_eAlarmType), m_pPanel->GetCurDevStatus(), m_strDevName, m_records);
    if (!m_pExportDlg) {
        m_pExportDlg = new ProgressBarDialog(this, 100);
        m_pExportDlg->setWindowTitle(tr("Export Behavior Records"));
        connect(m_pExport, &SuperExportThread::sig_progress, m_pExportDlg, &ProgressBarDialog::OnChangeProgressByCurrentPos);
        connect(m_pExportDlg, &ProgressBarDialog::sig_stop, this, &BehaviorForm::OnStopExport, Qt::DirectConnection);
    }
    m_pExportDlg->InitProgress(100, true);
    m_pExportDlg->setModal(true);
    m_pExport->start();
    m_pExportDlg->exec();
}

void BehaviorForm::OnExprotFinished(QString strPathFile, QString ofilePath, QString strCovertPath, int nResult)
{
    if (m_pExportDlg)
        m_pExportDlg->hide();
    SuperExportThread::AnnounceFinished(strPathFile, ofilePath, strCovertPath, nResult);
}

void BehaviorForm::OnStopExport()
{
    if (m_pExport)
        m_pExport->OnSetExportStop(true);
}
