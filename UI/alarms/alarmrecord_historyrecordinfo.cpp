#include "alarmrecord_historyrecordinfo.h"
#include "alarmlogic.h"

#include "core/notice.h"
#include "core/dialog_folders.h"
#include "alarmhistory_model.h"
#include "alarmrecord_confirmdlg.h"
#include "alarmrecord_historydetailinfodlg.h"
#include "alarmrecord_linkpicture.h"
#include "alarmrecordform.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/commonpagewdt.h"
#include "framework/pageparts.h"
#include "framework/progressbardialog.h"
#include "framework/recordkit.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombtn.h"
#include "framework/savechooser.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// ---- Export thread

AlarmRecordExportThread::AlarmRecordExportThread() = default;

AlarmRecordExportThread::~AlarmRecordExportThread()
{
    // DoExport reads m_cond: join before it goes.
    OnSetExportStop(true);
    wait();
}

void AlarmRecordExportThread::SetQueryCond(const CAlarmQueryCond& oCond)
{
    m_cond = oCond;
}

QStringList AlarmRecordExportThread::HeaderRow()
{
    return {tr("Alarm Time"), tr("Alarm Source"), tr("Alarm Type"), tr("Alarm Level"), tr("Alarm Status"),
            tr("Acknowledged By"), tr("Acknowledged At"), tr("Remarks")};
}

QStringList AlarmRecordExportThread::RecordRow(const CAlarmBean& a)
{
    return {AlarmLogic::AlarmTimeText(a),
            QString::fromUtf8(a.strSourceName.c_str()),
            AlarmRecordForm::GetAlarmTypeName(0, a.nAlarmType, a.nSubType),
            AlarmRecordForm::GetAlarmLevelName(a.nAlarmLevel),
            AlarmRecordForm::GetAckStatusName(a.bAcknowledged != 0),
            QString::fromUtf8(a.strAckUser.c_str()),
            QString::fromUtf8(a.strAckTime.c_str()),
            QString::fromUtf8(a.strRemarks.c_str())};
}

void AlarmRecordExportThread::DoExport()
{
    CServiceManager* svc = Svc();
    if (!svc) {
        emit sig_ShowErrMsg(4);
        return;
    }
    quint32 total = 0;
    if (const int code = svc->AlarmQueryElement(m_cond, total)) {
        emit sig_ShowErrMsg(code);
        return;
    }
    nTotal = total;
    SetCsvUtf8Bom(true);
    if (!OpenCsv())
        return;
    if (!WriteRow(HeaderRow())) {
        CancelCsv();
        return;
    }
    UpdateProgress(0);
    for (quint64 start = 0; start < total; start += kPerQuery) {
        // A stopped export leaves no file: a part of the matches would read
        // as all of them.
        if (IsStop()) {
            CancelCsv();
            return;
        }
        m_cond.nStartIndex = static_cast<int>(start);
        m_cond.nPageSize = kPerQuery;
        std::list<CAlarmBean> page;
        if (const int code = svc->AlarmQueryElement(m_cond, page)) {
            SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("get alarm record fail [startNum:%1][per page:%2]").arg(start).arg(kPerQuery));
            emit sig_ShowErrMsg(code);
            CancelCsv();
            return;
        }
        for (const CAlarmBean& alarm : page) {
            if (!WriteRow(RecordRow(alarm))) {
                CancelCsv();
                return;
            }
        }
        UpdateProgress(double(start + kPerQuery));
    }
    CloseCsv();
}

// ---- Result page

AlarmRecordHistoryRecordInfo::AlarmRecordHistoryRecordInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordHistoryRecordInfo"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* tools = new QFrame(this);
    tools->setObjectName(QStringLiteral("OptUpPanelBKG"));
    tools->setMinimumHeight(40);
    auto* toolsRow = new QHBoxLayout(tools);
    toolsRow->setContentsMargins(10, 0, 0, 0);
    auto makeBtn = [&](const QString& text, int n, int a, int d) {
        auto* btn = new CustomIconBtn(tools);
        btn->setObjectName(QStringLiteral("btnIcon"));
        btn->setIconSize(QSize(24, 24));
        btn->setText(text);
        btn->SetIconIds(n, a, d);
        toolsRow->addWidget(btn);
        return btn;
    };
    m_pDetailBtn = makeBtn(tr("Details"), 503, 504, 671);
    m_pConfirmBtn = makeBtn(tr("Acknowledge"), 505, 506, 507);
    m_pExportBtn = makeBtn(tr("Export"), 487, 488, 671);
    toolsRow->addStretch();
    column->addWidget(tools);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    m_pView = new AlarmRecordHistoryViewEx(this);
    m_pView->setObjectName(QStringLiteral("hitoryTableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    body->addWidget(m_pView, 1);
    m_pDividerFrame = new QFrame(this);
    m_pDividerFrame->setObjectName(QStringLiteral("frmDivider"));
    m_pDividerFrame->setFixedWidth(10);
    auto* dividerColumn = new QVBoxLayout(m_pDividerFrame);
    dividerColumn->setContentsMargins(0, 0, 0, 0);
    m_pDividerBtn = new QPushButton(m_pDividerFrame);
    m_pDividerBtn->setObjectName(QStringLiteral("btnRightPanelCtrlLight"));
    m_pDividerBtn->setFixedSize(10, 80);
    m_pDividerBtn->setCheckable(true);
    dividerColumn->addWidget(m_pDividerBtn, 0, Qt::AlignVCenter);
    body->addWidget(m_pDividerFrame);
    m_pLinkFrame = new QFrame(this);
    m_pLinkFrame->setObjectName(QStringLiteral("frmLink"));
    m_pLinkFrame->setFixedWidth(350);
    auto* linkColumn = new QVBoxLayout(m_pLinkFrame);
    linkColumn->setContentsMargins(1, 1, 1, 1);
    body->addWidget(m_pLinkFrame);
    column->addLayout(body, 1);

    m_pPageBar = new CommonPageWdt(this);
    m_pPageBar->setObjectName(QStringLiteral("pagewidget"));
    m_pPageBar->setContentsMargins(0, 10, 0, 5);
    column->addWidget(m_pPageBar);

    InitPageSizes();
    InitTable();
    InitConnections();
    m_pDividerFrame->hide();
    m_pLinkFrame->hide();
    m_pView->setColumnHidden(ALarmHistoryModelEx::ColPreview, true);
    m_pPageBar->SetTotalCount(0);
    RecordKit::CoverWhileSearching(this, this);
    // The pictures' side panel stays hidden until a record's pictures are
    // asked for: a turn of its own while the page is made in steps.
    PageParts::Later([this] {
        m_pLinkAction = new AlarmRecordLinkAction(m_pLinkFrame);
        m_pLinkAction->setObjectName(QStringLiteral("oLinkAction"));
        m_pLinkFrame->layout()->addWidget(m_pLinkAction);
        connect(m_pModel, &ALarmHistoryModelEx::open_history_pic, m_pLinkAction, &AlarmRecordLinkAction::open_picture);
        connect(this, &AlarmRecordHistoryRecordInfo::sig_resetpic, m_pLinkAction, &AlarmRecordLinkAction::ResetCtrlSignal);
    });
}

AlarmRecordHistoryRecordInfo::~AlarmRecordHistoryRecordInfo()
{
    delete m_pExport; // stops and joins a running export
    m_pView->setModel(nullptr);
    delete m_pModel;
}

void AlarmRecordHistoryRecordInfo::InitPageSizes()
{
    m_pPageBar->SetPerPageList({20, 30, 50});
}

void AlarmRecordHistoryRecordInfo::InitTable()
{
    m_pModel = new ALarmHistoryModelEx(m_pView, &m_listRecord, nullptr);
    m_pView->setModel(m_pModel);
    m_pDelegate = new AlarmHistoryDelegate(m_pView, &m_listRecord, this);
    m_pView->setItemDelegate(m_pDelegate);
    const int widths[] = {25, 150, 250, 150, 120, 100, 100, 120, 120};
    for (int c = 0; c < 9; ++c)
        m_pView->setColumnWidth(c, widths[c]);
    m_pView->setColumnWidth(ALarmHistoryModelEx::ColPreview, 20);
    m_pView->setColumnHidden(ALarmHistoryModelEx::ColHiddenRemarks, true);
    m_pView->setColumnHidden(ALarmHistoryModelEx::ColPreview, true);
    QHeaderView* header = m_pView->horizontalHeader();
    for (int c : {6, 7, 8, 10})
        header->setSectionResizeMode(c, QHeaderView::Stretch);
    m_pView->verticalHeader()->setDefaultSectionSize(36);
    // Types, sources and times are read whole ("Motion Detection Started").
    connect(m_pModel, &QAbstractItemModel::modelReset, this, [this] {
        FitColumnsToContent(m_pView, {ALarmHistoryModelEx::ColTime, ALarmHistoryModelEx::ColSource, ALarmHistoryModelEx::ColType,
                                      ALarmHistoryModelEx::ColLevel, ALarmHistoryModelEx::ColStatus});
    });
}

void AlarmRecordHistoryRecordInfo::InitConnections()
{
    connect(m_pDetailBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::OnHistoryDetailBtnClick);
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::OnHistoryConfirmBtnClick);
    connect(m_pExportBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::OnExportFileBtnClick);
    connect(m_pModel, &ModelEx::AllCheckedChanged, m_pView->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(m_pView, &QAbstractItemView::doubleClicked, this, &AlarmRecordHistoryRecordInfo::OnDoubleClickRecord);
    connect(m_pView, &QAbstractItemView::entered, this, &AlarmRecordHistoryRecordInfo::mouseEnterHitoryTableView);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmRecordHistoryRecordInfo::onHistoryViewHeaderClicked);
    connect(m_pView, &AlarmRecordHistoryViewEx::getAlarmInfoSignal, this, &AlarmRecordHistoryRecordInfo::OnGetAlarmInfoSlot);
    connect(this, &AlarmRecordHistoryRecordInfo::getAlarmInfoSignal, m_pModel, &ALarmHistoryModelEx::OnGetAlarmInfoSlot);
    connect(m_pView, &AlarmRecordHistoryViewEx::pressAlarmInfo, this, &AlarmRecordHistoryRecordInfo::OnPressAlarmInfoSlot);
    connect(m_pPageBar, &CommonPageWdt::sigPageChange, this, &AlarmRecordHistoryRecordInfo::slotPageChanged);
    connect(m_pPageBar, &CommonPageWdt::sigPerNumberChange, this, &AlarmRecordHistoryRecordInfo::sigPerNumberChange);
    connect(m_pDividerBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::on_btnDivider_clicked);
}

void AlarmRecordHistoryRecordInfo::HideLinkPanel()
{
    m_pDividerFrame->hide();
    m_pLinkFrame->hide();
    m_pView->setColumnHidden(ALarmHistoryModelEx::ColPreview, true);
}

void AlarmRecordHistoryRecordInfo::StartQuery(CAlarmQueryCond& oCond)
{
    m_pPageBar->SetCurPage(1);
    m_nTotal = 0;
    m_pModel->ClearChecked();
    m_listRecord.clear();
    m_pModel->RefreshAll();
    m_cond.Clear();
    emit sig_resetpic();
    oCond.nStartIndex = 0;
    oCond.nPageSize = m_pPageBar->GetPerPageNum();
    m_cond = oCond;
    QueryTotal(m_cond);
}

void AlarmRecordHistoryRecordInfo::ClearRecords()
{
    // A search still under way would bring back what is cleared here.
    RecordKit::DropSearches(this);
    m_nTotal = 0;
    m_pModel->ClearChecked();
    m_listRecord.clear();
    m_pModel->RefreshAll();
    m_cond.Clear();
    emit sig_resetpic();
}

void AlarmRecordHistoryRecordInfo::ClearPaging()
{
    m_pPageBar->SetCurPage(1);
    m_pPageBar->SetTotalCount(0);
    m_pPageBar->ResetPaging();
}

// A search's answer from the record kit's worker: the count (when it was
// asked) and the page.
struct AlarmPageAnswer
{
    bool bCounted = false;
    int nCountCode = 0;
    unsigned int nTotal = 0;
    int nPageCode = 0;
    std::list<CAlarmBean> listPage;
};

void AlarmRecordHistoryRecordInfo::QueryTotal(CAlarmQueryCond& oCond)
{
    const int perPage = m_pPageBar->GetPerPageNum();
    const int wanted = m_pPageBar->GetCurPage();
    RecordKit::Search(
        this,
        [cond = oCond, perPage, wanted]() mutable {
            AlarmPageAnswer a;
            a.bCounted = true;
            CServiceManager* svc = Svc();
            a.nCountCode = svc ? svc->AlarmQueryElement(cond, a.nTotal) : kSvcMissing;
            if (a.nCountCode != 0)
                return a;
            // The page the bar keeps once it has the new count.
            const int page = qBound(1, wanted, RecordKit::PageCount(a.nTotal, perPage));
            cond.nPageSize = perPage;
            cond.nStartIndex = RecordKit::PageStart(page, perPage);
            a.nPageCode = svc->AlarmQueryElement(cond, a.listPage);
            return a;
        },
        [this](const AlarmPageAnswer& a) { ShowAnswer(a); });
}

void AlarmRecordHistoryRecordInfo::QueryPage()
{
    const int perPage = m_pPageBar->GetPerPageNum();
    m_cond.nPageSize = perPage;
    m_cond.nStartIndex = perPage * (m_pPageBar->GetCurPage() - 1);
    const CAlarmQueryCond cond = m_cond;
    RecordKit::Search(
        this,
        [cond] {
            AlarmPageAnswer a;
            CServiceManager* svc = Svc();
            a.nPageCode = svc ? svc->AlarmQueryElement(cond, a.listPage) : kSvcMissing;
            return a;
        },
        [this](const AlarmPageAnswer& a) { ShowAnswer(a); });
}

void AlarmRecordHistoryRecordInfo::ShowAnswer(const AlarmPageAnswer& oAnswer)
{
    if (oAnswer.bCounted) {
        if (oAnswer.nCountCode != 0) {
            ShowSvcError(oAnswer.nCountCode);
            return;
        }
        m_nTotal = oAnswer.nTotal;
        m_pPageBar->SetTotalCount(static_cast<int>(qMin<unsigned int>(oAnswer.nTotal, INT_MAX)));
        const int perPage = m_pPageBar->GetPerPageNum();
        m_cond.nPageSize = perPage;
        m_cond.nStartIndex = perPage * (m_pPageBar->GetCurPage() - 1);
    }
    if (oAnswer.nPageCode != 0) {
        ShowSvcError(oAnswer.nPageCode);
        return;
    }
    if (oAnswer.listPage.empty())
        ShowNotice(MSG_KIND_INFO, tr("No matches found."));
    m_listRecord.clear();
    m_pModel->ClearChecked();
    for (const CAlarmBean& alarm : oAnswer.listPage)
        m_listRecord.append(alarm);
    m_pModel->RefreshAll();
    m_nCurRow = 0;
}

void AlarmRecordHistoryRecordInfo::slotPageChanged(int nStart, int nPerPage)
{
    Q_UNUSED(nStart);
    Q_UNUSED(nPerPage);
    // Without a search there is nothing to page through: the stored
    // condition is empty and would fetch every record.
    if (m_nTotal == 0)
        return;
    QueryPage();
}

void AlarmRecordHistoryRecordInfo::ShowDetails(const CAlarmBean& alarm)
{
    ALarmRecordHistoryDetailInfoDlg dlg(alarm, this);
    dlg.exec();
}

void AlarmRecordHistoryRecordInfo::OnHistoryDetailBtnClick()
{
    const CAlarmBean* found = nullptr;
    if (!m_pModel->Checked().isEmpty()) {
        const qint64 id = m_pModel->Checked().first();
        for (const CAlarmBean& alarm : m_listRecord)
            if (alarm.lAlarmId == id) {
                found = &alarm;
                break;
            }
    }
    if (!found) {
        ShowNotice(MSG_KIND_INFO, tr("Please select one record."));
        return;
    }
    const CAlarmBean copy = *found;
    ShowDetails(copy);
    m_pModel->ClearChecked();
}

void AlarmRecordHistoryRecordInfo::OnDoubleClickRecord(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_listRecord.size())
        return;
    const CAlarmBean copy = m_listRecord.at(index.row());
    m_pModel->SetChecked({copy.lAlarmId});
    m_pModel->RefreshAll();
    ShowDetails(copy);
    m_pModel->ClearChecked();
}

void AlarmRecordHistoryRecordInfo::OnHistoryConfirmBtnClick()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one record."));
        return;
    }
    std::list<long long> ids;
    for (const CAlarmBean& alarm : m_listRecord)
        if (alarm.bAcknowledged == 0 && m_pModel->IsChecked(alarm.lAlarmId))
            ids.push_back(alarm.lAlarmId);
    if (ids.empty()) {
        ShowNotice(MSG_KIND_INFO, tr("The selected alarm record(s) have been acknowledged."));
        m_pModel->ClearChecked();
        return;
    }
    AlarmRecordConfirmDlg dlg;
    dlg.SetAlarmIds(ids);
    if (dlg.exec() == QDialog::Accepted)
        QueryTotal(m_cond);
}

void AlarmRecordHistoryRecordInfo::onHistoryViewHeaderClicked(int nColumn)
{
    if (nColumn == ALarmHistoryModelEx::ColCheck)
        m_pModel->ToggleAllChecked();
}

void AlarmRecordHistoryRecordInfo::mouseEnterHitoryTableView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmRecordHistoryRecordInfo::OnPressAlarmInfoSlot(int nRow)
{
    m_nCurRow = nRow;
}

void AlarmRecordHistoryRecordInfo::OnGetAlarmInfoSlot(int nRow)
{
    m_nCurRow = nRow;
    emit getAlarmInfoSignal(nRow);
}

void AlarmRecordHistoryRecordInfo::on_btnDivider_clicked()
{
    if (m_pLinkFrame->isVisible()) {
        m_pLinkFrame->hide();
        m_pDividerBtn->setChecked(true);
    } else {
        m_pLinkFrame->show();
        m_pDividerBtn->setChecked(false);
    }
}

// ---- Export

void AlarmRecordHistoryRecordInfo::OnExportFileBtnClick()
{
    if (m_nTotal == 0) {
        ShowNotice(MSG_KIND_INFO, tr("Please search first."));
        return;
    }
    const QString path = SaveChooser::Ask(this, tr("Export Alarm"), DialogFolders::kExport, tr("Alarm File"), QStringLiteral("Alarm(*.csv)"));
    if (path.isEmpty())
        return;
    StartExport(path);
}

void AlarmRecordHistoryRecordInfo::StartExport(const QString& strPath)
{
    if (!m_pExport) {
        m_pExport = new AlarmRecordExportThread;
        connect(m_pExport, &SuperExportThread::sig_exprotfinished, this, &AlarmRecordHistoryRecordInfo::OnExprotFinished,
                Qt::QueuedConnection);
        connect(m_pExport, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), this,
                qOverload<int>(&AlarmRecordHistoryRecordInfo::slot_ShowErrMsg), Qt::QueuedConnection);
        connect(m_pExport, qOverload<int, QString>(&SuperExportThread::sig_ShowErrMsg), this,
                qOverload<int, QString>(&AlarmRecordHistoryRecordInfo::slot_ShowErrMsg), Qt::QueuedConnection);
    }
    if (m_pExport->isRunning())
        return;
    m_pExport->SetQueryCond(m_cond);
    m_pExport->strFile = strPath;
    m_pExport->nTotal = 0xFFFFFFFFu;
    if (!m_pProgress) {
        m_pProgress = new ProgressBarDialog(parentWidget() ? parentWidget() : this, 100);
        connect(m_pExport, &SuperExportThread::sig_progress, m_pProgress, &ProgressBarDialog::OnChangeProgressByCurrentPos,
                Qt::QueuedConnection);
        connect(m_pProgress, &ProgressBarDialog::sig_stop, this, &AlarmRecordHistoryRecordInfo::OnStopExport, Qt::DirectConnection);
    }
    m_pProgress->setWindowTitle(m_bServerMode ? tr("Export Server History Alarms") : tr("Export Device History Alarms"));
    m_pProgress->InitProgress(100, true);
    m_pProgress->show();
    m_pProgress->setModal(true);
    m_pExport->start();
}

void AlarmRecordHistoryRecordInfo::OnStopExport()
{
    if (m_pExport)
        m_pExport->OnSetExportStop(true);
}

void AlarmRecordHistoryRecordInfo::OnExprotFinished(QString strFile, QString strPath, QString strConvertPath, int nResult)
{
    if (m_pProgress)
        m_pProgress->hide();
    if (nResult == SuperExportThread::ExportSucceeded) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FILE_READY, tr("Export finished.") + QLatin1Char('\n') + strFile, strPath, -1, strConvertPath));
    } else if (nResult == SuperExportThread::ExportStopped) {
        ShowNotice(MSG_KIND_INFO, tr("Export stopped. No file was written."));
    } else {
        ShowNotice(MSG_KIND_ERROR, tr("Export failed. No file was written."));
    }
}

void AlarmRecordHistoryRecordInfo::slot_ShowErrMsg(int nCode)
{
    ShowSvcError(nCode);
}

void AlarmRecordHistoryRecordInfo::slot_ShowErrMsg(int lRet, QString strMsg)
{
    ShowNotice(static_cast<MessageKind>(lRet), strMsg);
}
