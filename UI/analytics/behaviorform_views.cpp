// The behaviour page's result views: picture tiles or table, and the linked picture and playback of a record.
#include "core/notice.h"
#include "analytics/behaviorform.h"
#include "analytics/behaviorform_shared.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorexport.h"
#include "analytics/behaviorshowpicture.h"
#include "core/dialog_folders.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/nofocusdelegate.h"
#include "framework/progressbardialog.h"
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

void BehaviorForm::RefreshPicTable()
{
    if (m_pPaging->GetTotalCount() < 1 || m_records.empty())
        return;
    LayTiles();
    const int n = static_cast<int>(m_records.size());
    if (m_bSelected && m_nSelectedRow >= 0 && m_nSelectedRow < n)
        return;
    m_pViewer->SetPictureData(0, m_records.front().oPic.baData);
    const int r = OnLinkPlayBack(0);
    m_pPlayback->ResetCtrls(r == 0);
    m_pBtnSave->setEnabled(r != 20);
    m_pBtnFull->setEnabled(r != 20);
    m_pViewer->SetPrevNextButtons(r != 20, true);
}

void BehaviorForm::LayTiles()
{
    m_pGrid->clear();
    const int n = static_cast<int>(m_records.size());
    // As many tiles a row as the grid's width holds, so it never scrolls sideways.
    const int perRow = m_pGrid->TilesPerRow();
    m_nTilesPerRow = perRow;
    m_pGrid->setRowCount((n + perRow - 1) / perRow);
    m_pGrid->setColumnCount(qMin(n, perRow));
    for (int i = 0; i < n; ++i) {
        auto* tile = new BehaviorShowPicture(m_pGrid);
        const CBehaviorBean& r = m_records[static_cast<size_t>(i)];
        tile->SetBehaviorInfo(r);
        tile->SetSelected(false);
        m_pGrid->setCellWidget(i / perRow, i % perRow, tile);
        tile->SetPicToolTip(QString::fromStdString(r.strChnName));
    }
    m_pGrid->resizeRowsToContents();
    for (int c = 0; c < m_pGrid->columnCount(); ++c)
        m_pGrid->setColumnWidth(c, BehaviorFormPicTableWidget::kTileWidth);
    const int selected = m_bSelected && m_nSelectedRow >= 0 && m_nSelectedRow < n ? m_nSelectedRow : 0;
    if (auto* tile = qobject_cast<BehaviorShowPicture*>(m_pGrid->cellWidget(selected / perRow, selected % perRow)))
        tile->SetSelected(true);
}

void BehaviorForm::OnGridWidthChanged()
{
    // Only the tiles move: the linked record and its playback stay.
    if (m_pGrid->rowCount() > 0 && !m_records.empty() && m_pGrid->TilesPerRow() != m_nTilesPerRow)
        LayTiles();
}

void BehaviorForm::OnBtnPicClicked()
{
    m_pStack->setCurrentWidget(m_pGrid);
    RefreshPicTable();
}

void BehaviorForm::OnBtnTableClicked()
{
    m_pStack->setCurrentWidget(m_pTable);
    if (m_pPaging->GetTotalCount() <= 0)
        return;
    m_pModel->RefreshAll();
    if (m_bSelected && m_nSelectedRow >= 0)
        m_pTable->selectRow(m_nSelectedRow);
    else
        OnLinkPicture(0);
}

void BehaviorForm::ApplyLinkResult(int r)
{
    if (r == 20) {
        DisableLinked();
        return;
    }
    m_pPlayback->ResetCtrls(r == 0);
    m_pBtnSave->setEnabled(true);
    m_pBtnFull->setEnabled(true);
    m_pViewer->SetPrevNextButtons(true, true);
}

void BehaviorForm::OnLinkPicture(int lRow)
{
    if (m_records.empty())
        return;
    const int row = BehaviorLogic::WrapRow(static_cast<int>(m_records.size()), lRow);
    m_pViewer->SetPictureData(row, m_records[static_cast<size_t>(row)].oPic.baData);
    m_pTable->selectRow(row);
    ApplyLinkResult(OnLinkPlayBack(row));
    m_bSelected = true;
    m_nSelectedRow = row;
}

int BehaviorForm::OnLinkPlayBack(int lRow)
{
    if (m_records.empty())
        return 20;
    const int row = qBound(0, lRow, static_cast<int>(m_records.size()) - 1);
    const CBehaviorBean& r = m_records[static_cast<size_t>(row)];
    // The record's time is the one shown; its clip is the recording at that shown time.
    const QDateTime when = QDateTime::fromString(QString::fromStdString(r.strAlarmTime), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const N_TIME_T t = TxtRc::StampOfShown(r.lChnId, when, RECORD_SRC_DEVICE);
    CServiceManager* svc = Svc();
    std::list<CRecordBean> found;
    tagRecordSrc src;
    tagRecordType type;
    const int nSrc = RECORD_SRC_DEVICE;
    const int nType = RECORD_TYPE_ALL;
    std::memcpy(&src, &nSrc, sizeof src);
    std::memcpy(&type, &nType, sizeof type);
    const int rc = svc ? svc->AvSearchRecord(r.lChnId, src, type, t - 5, t + 5, found) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return 1;
    }
    m_pPlayback->ClosePlay();
    m_pPlayback->SetPaused(false);
    QMap<RECORD_SRC_E, RECORD_LIST> result;
    result.insert(static_cast<RECORD_SRC_E>(RECORD_SRC_DEVICE), RECORD_LIST(found.begin(), found.end()));
    m_pPlayback->SetSearchResult(r.lChnId, 0, when.date(), result);
    m_pPlayback->SetDownloadTimeEditable(false);
    if (found.empty())
        return 1;
    CRecordBean play = CommonVideoPlayWdt::EventRecord(r.lChnId, t, RECORD_SRC_DEVICE, RECORD_TYPE_ALL);
    play.nGroupNo = found.front().nGroupNo;
    m_pPlayback->SetRecord(play);
    return 0;
}

void BehaviorForm::OnCellClicked(int row, int column)
{
    if (m_records.empty())
        return;
    for (int r = 0; r < m_pGrid->rowCount(); ++r)
        for (int c = 0; c < m_pGrid->columnCount(); ++c)
            if (auto* tile = qobject_cast<BehaviorShowPicture*>(m_pGrid->cellWidget(r, c)))
                tile->SetSelected(false);
    const int lRow = row * qMax(1, m_pGrid->columnCount()) + column;
    auto clearLinked = [this] {
        m_pViewer->ClearPicture();
        m_pPlayback->ClosePlay();
        DisableLinked();
    };
    if (lRow < 0 || lRow >= static_cast<int>(m_records.size())) {
        clearLinked();
        m_bSelected = false;
        m_nSelectedRow = -1;
        return;
    }
    if (auto* tile = qobject_cast<BehaviorShowPicture*>(m_pGrid->cellWidget(row, column)))
        tile->SetSelected(true);
    const CBehaviorBean& rec = m_records[static_cast<size_t>(lRow)];
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    const int rc = svc ? svc->DevGetElement(rec.lChnId, dev) : kSvcMissing;
    if (rc != 0) {
        clearLinked();
        ShowSvcError(rc);
        return;
    }
    if (!SvcStatusIsOnline(dev.nStatus)) {
        clearLinked();
        ShowSvcError(1);
        return;
    }
    m_pViewer->SetPictureData(lRow, rec.oPic.baData);
    ApplyLinkResult(OnLinkPlayBack(lRow));
    m_bSelected = true;
    m_nSelectedRow = lRow;
}

void BehaviorForm::OnBtnPicDownloadClicked()
{
    m_pBtnSave->setChecked(false);
    const int row = m_pViewer->GetPictureRow();
    if (row < 0 || row >= static_cast<int>(m_records.size()))
        return;
    CServiceManager* svc = Svc();
    CSnapshotParam snap;
    // The picture goes into the snapshot folder: without it, the user is told why.
    if (ShowSvcFailure(svc ? svc->GetSysConfig(SYS_CFG_SNAPSHOT, &snap) : kSvcMissing))
        return;
    QString folder = snap.strPicPath;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to save the picture."));
        return;
    }
    const CBehaviorBean& r = m_records[static_cast<size_t>(row)];
    // The name comes from the service: cleaned, so the file stays in the folder.
    const QString path = QDir(folder).absoluteFilePath(BehaviorLogic::PictureFileName(r.oPic.strFileName));
    QImage image;
    if (!image.loadFromData(r.oPic.baData, "JPG") || !image.save(path, "JPG")) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to save the picture."));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FILE_READY, tr("Image saved successfully (%1).").arg(path), folder, -1, path));
}
