#include "recorddownload.h"
#include "shared/downloadspeed.h"
#include "byfileitem.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"
#include "framework/recordkit.h"
#include "framework/customtablewdt.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <set>

namespace {

const char* const kRdSource = "UI/record_download";
const RECORD_SRC_E kRdTimeSrc = static_cast<RECORD_SRC_E>(0); // device time of the channel
const int kRdModeNormal = 0;
const int kRdModeTag = 100;
const int kRdModeLock = 200;
const int kRdModeEvent = 1000;
const int kRdModeVca = 3000;
const int kRdTagSecondsDefault = 30;

QString RdLengthText(long long nSeconds)
{
    std::string text;
    CCommonUtil::SecCountToString2(static_cast<int>(nSeconds), text);
    return QString::fromUtf8(text.c_str());
}

QPushButton* RdPageButton(const char* szName, const QString& strText, QWidget* parent)
{
    auto* btn = new QPushButton(strText, parent);
    btn->setObjectName(QLatin1String(szName));
    btn->setCheckable(true);
    return btn;
}

QFrame* RdPage(QWidget* pContent, QWidget* pTop, QStackedWidget* stack, const char* szPage, const char* szFrame)
{
    auto* page = new QFrame(stack);
    page->setObjectName(QLatin1String(szPage));
    auto* frame = new QFrame(page);
    frame->setObjectName(QLatin1String(szFrame));
    frame->setFrameShape(QFrame::NoFrame);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(0, 0, 0, 0);
    if (pTop) {
        auto* row = new QHBoxLayout;
        row->addWidget(pTop);
        row->addStretch(1);
        inner->addLayout(row);
    }
    inner->addWidget(pContent);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    stack->addWidget(page);
    return page;
}

// The value behind a row's cell, false when the cell holds none.
bool RdValue(CustomTableWdt* table, int nRow, int nCol, long long& value)
{
    auto* item = dynamic_cast<ByFileItem*>(table->item(nRow, nCol));
    if (!item)
        return false;
    value = item->GetValue();
    return true;
}

} // namespace

RecordDownload::RecordDownload(const DownloadRecordMap& mapRecordIn, const CRecordBean& oTimeRecord, const DownloadTagMap& mapTagIn,
                               const DownloadLockMap& mapLockIn, int nMode, QWidget* parent)
    : DialogEx(parent)
{
    BuildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultBtn(btn_DownLoad);
    m_pPageGroup = new QButtonGroup(this);
    m_pPageGroup->setExclusive(true);
    for (QPushButton* btn : {pushButton_File, pushButton_Time, pushButton_Tag, pushButton_Lock})
        m_pPageGroup->addButton(btn);
    label->hide();
    label_diskSpace->hide();

    nRecordMode = nMode;
    mapRecord = mapRecordIn;
    mapTag = mapTagIn;
    mapLock = mapLockIn;
    lPaneChnId = oTimeRecord.lChnId;
    nPaneRecordType = oTimeRecord.nRecordType;
    lPaneStart = oTimeRecord.nBeginTime;
    lPaneEnd = oTimeRecord.nEndTime;
    SetRecordMode();

    for (QPushButton* btn : {pushButton_File, pushButton_Time, pushButton_Tag, pushButton_Lock})
        btn->setObjectName(QStringLiteral("TaskWndBtn"));
    btn_Add->SetIconIds(12, 13, 12);
    btn_Add->setIconSize(QSize(24, 24));
    connect(btn_Add, &QPushButton::clicked, this, &RecordDownload::OnAddTimeRow);
    connect(btn_DownLoad, &QPushButton::clicked, this, &RecordDownload::OnDownBtnClicked);
    connect(btnCancel, &QPushButton::clicked, this, &RecordDownload::on_btnCancel_clicked);
    for (QPushButton* btn : {pushButton_File, pushButton_Time, pushButton_Tag, pushButton_Lock})
        connect(btn, &QPushButton::clicked, this, &RecordDownload::OnChangeType);
    DownloadSpeedChoice(radio_instant, radio_high, radio_low).Load();
}

void RecordDownload::BuildForm()
{
    setObjectName(QStringLiteral("RecordDownload"));
    setWindowTitle(tr("Download Recording"));
    resize(925, 598);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("frame_Btn"));
    top->setFrameShape(QFrame::NoFrame);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(10, 0, 0, 0);
    pushButton_File = RdPageButton("pushButton_File", tr("By File"), top);
    pushButton_Time = RdPageButton("pushButton_Time", tr("By Time"), top);
    pushButton_Tag = RdPageButton("pushButton_Tag", tr("By Tag"), top);
    pushButton_Lock = RdPageButton("pushButton_Lock", tr("By Lock"), top);
    for (QPushButton* btn : {pushButton_File, pushButton_Time, pushButton_Tag, pushButton_Lock})
        topRow->addWidget(btn);
    topRow->addStretch(1);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    FileTableWdt = new CustomTableWdt(stackedWidget);
    FileTableWdt->setObjectName(QStringLiteral("FileTableWdt"));
    FileTableWdt->setAccessibleName(tr("Recordings"));
    RdPage(FileTableWdt, nullptr, stackedWidget, "page_File", "frame_File");
    TimeTableWdt = new CustomTableWdt(stackedWidget);
    TimeTableWdt->setObjectName(QStringLiteral("TimeTableWdt"));
    TimeTableWdt->setAccessibleName(tr("Time Ranges"));
    btn_Add = new CustomIconBtn(stackedWidget);
    btn_Add->setObjectName(QStringLiteral("btn_Add"));
    btn_Add->setText(tr("Add"));
    RdPage(TimeTableWdt, btn_Add, stackedWidget, "page_Time", "frame_Time");
    TagTableWdt = new CustomTableWdt(stackedWidget);
    TagTableWdt->setObjectName(QStringLiteral("TagTableWdt"));
    TagTableWdt->setAccessibleName(tr("Tags"));
    RdPage(TagTableWdt, nullptr, stackedWidget, "page_Tag", "frame_Tag");
    LockTableWdt = new CustomTableWdt(stackedWidget);
    LockTableWdt->setObjectName(QStringLiteral("LockTableWdt"));
    LockTableWdt->setAccessibleName(tr("Locked Recordings"));
    RdPage(LockTableWdt, nullptr, stackedWidget, "page_Lock", "frame_Lock");
    for (CustomTableWdt* table : {FileTableWdt, TimeTableWdt, TagTableWdt, LockTableWdt}) {
        table->verticalHeader()->hide();
        // The check column is narrower than a header section's default minimum.
        table->horizontalHeader()->setMinimumSectionSize(25);
    }

    auto* speedRow = new QHBoxLayout;
    speedRow->setContentsMargins(10, 0, 10, 0);
    auto* speedLabel = new QLabel(tr("Download Speed"), this);
    speedLabel->setObjectName(QStringLiteral("label_4"));
    radio_instant = new QRadioButton(tr("Top Speed"), this);
    radio_instant->setObjectName(QStringLiteral("radio_instant"));
    radio_high = new QRadioButton(tr("High Speed"), this);
    radio_high->setObjectName(QStringLiteral("radio_high"));
    radio_low = new QRadioButton(tr("Normal Speed"), this);
    radio_low->setObjectName(QStringLiteral("radio_low"));
    label = new QLabel(tr("Remaining disk space"), this);
    label->setObjectName(QStringLiteral("label"));
    label_diskSpace = new QLabel(this);
    label_diskSpace->setObjectName(QStringLiteral("label_diskSpace"));
    for (QWidget* w : std::initializer_list<QWidget*>{speedLabel, radio_instant, radio_high, radio_low})
        speedRow->addWidget(w);
    speedRow->addStretch(1);
    speedRow->addWidget(label);
    speedRow->addWidget(label_diskSpace);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("frame"));
    bottom->setFrameShape(QFrame::StyledPanel);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(5, 8, 10, 8);
    bottomRow->setSpacing(10);
    bottomRow->addStretch(1);
    btn_DownLoad = new CustomMainBtn(bottom);
    btn_DownLoad->setObjectName(QStringLiteral("btn_DownLoad"));
    btn_DownLoad->setText(tr("Download"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    bottomRow->addWidget(btn_DownLoad);
    bottomRow->addWidget(btnCancel);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 40, 0, 0); // below the dialog's title bar
    layout->addWidget(top);
    layout->addWidget(stackedWidget, 1);
    layout->addLayout(speedRow);
    layout->addWidget(bottom);
    setLayout(layout);
    // Second names for the style sheet, after the form names are used.
    top->setObjectName(QStringLiteral("TopFrame"));
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    btn_DownLoad->setObjectName(QStringLiteral("btnPublic"));
}

CustomTableWdt* RecordDownload::Table(int nPage) const
{
    switch (nPage) {
    case PAGE_FILE: return FileTableWdt;
    case PAGE_TIME: return TimeTableWdt;
    case PAGE_TAG: return TagTableWdt;
    default: return LockTableWdt;
    }
}

QPushButton* RecordDownload::PageButton(int nPage) const
{
    switch (nPage) {
    case PAGE_FILE: return pushButton_File;
    case PAGE_TIME: return pushButton_Time;
    case PAGE_TAG: return pushButton_Tag;
    default: return pushButton_Lock;
    }
}

QString RecordDownload::GetChannelName(CHN_ID lChnId)
{
    CChannelBean chn;
    CServiceManager* svc = Svc();
    if (!svc || svc->GetChnInfo(lChnId, chn) != 0)
        return QString();
    return QString::fromUtf8(chn.strChnName.c_str());
}

void RecordDownload::AddRowCheck(CustomTableWdt* pTable, int nRow)
{
    auto* box = new QCheckBox;
    pTable->SetCellWidget(nRow, 0, box, false);
    connect(box, &QCheckBox::stateChanged, pTable, [pTable](int state) { pTable->slotAllCheckedChanged(state); });
}

void RecordDownload::SetRowChecked(int nPage, int nRow, bool bChecked)
{
    CustomTableWdt* table = Table(nPage);
    QWidget* cell = table->GetCellWidget(nRow, 0);
    if (auto* box = qobject_cast<QCheckBox*>(cell))
        box->setChecked(bChecked);
}

void RecordDownload::SetRecordMode()
{
    FileTableWdt->setColumnCount(7);
    FileTableWdt->SetCheckAllEnabled(true);
    FileTableWdt->SetHeaderLabels({QStringLiteral("√"), tr("Video Channel"), tr("Start Time"), tr("End Time"), tr("Total Length"),
                                   tr("Recording Type"), tr("Source")});
    const QList<int> fileWidths{25, 180, 140, 140, 120, 115, 100};
    for (int i = 0; i < fileWidths.size(); ++i)
        FileTableWdt->setColumnWidth(i, fileWidths.at(i));
    auto show = [&](int nPage, std::initializer_list<QPushButton*> hidden) {
        for (QPushButton* btn : hidden)
            btn->hide();
        stackedWidget->setCurrentIndex(nPage);
        PageButton(nPage)->setChecked(true);
    };
    switch (nRecordMode) {
    case kRdModeNormal:
        LoadFileRows();
        TimeTableWdt->setColumnCount(4);
        TimeTableWdt->SetCheckAllEnabled(true);
        TimeTableWdt->SetHeaderLabels({QStringLiteral("√"), tr("Start Time"), tr("End Time"), tr("Operation")});
        for (int i = 0; i < 3; ++i)
            TimeTableWdt->setColumnWidth(i, i == 0 ? 25 : 200);
        TimeTableWdt->verticalHeader()->setDefaultSectionSize(36);
        // A window without a channel has no range of its own to offer.
        if (lPaneChnId > 0)
            OnAddTimeRow();
        show(PAGE_FILE, {pushButton_Tag, pushButton_Lock});
        break;
    case kRdModeTag:
        TagTableWdt->setColumnCount(6);
        TagTableWdt->SetCheckAllEnabled(true);
        TagTableWdt->SetHeaderLabels({QStringLiteral("√"), tr("Channel Name"), tr("Tag Name"), tr("Tag Time"), tr("Start Before(s)"),
                                      tr("Stop After(s)")});
        for (int i = 0; i < 5; ++i)
            TagTableWdt->setColumnWidth(i, QList<int>{25, 180, 180, 150, 150}.at(i));
        LoadTagRows();
        show(PAGE_TAG, {pushButton_File, pushButton_Time, pushButton_Lock});
        break;
    case kRdModeLock:
        LockTableWdt->setColumnCount(6);
        LockTableWdt->SetCheckAllEnabled(true);
        LockTableWdt->SetHeaderLabels({QStringLiteral("√"), tr("Channel Name"), tr("Start Time"), tr("End Time"), tr("Total Length"),
                                       tr("Remarks")});
        for (int i = 0; i < 6; ++i)
            LockTableWdt->setColumnWidth(i, QList<int>{25, 180, 140, 140, 150, 100}.at(i));
        LoadLockRows();
        show(PAGE_LOCK, {pushButton_File, pushButton_Time, pushButton_Tag});
        break;
    case kRdModeEvent:
    case kRdModeVca:
        LoadFileRows();
        show(PAGE_FILE, {pushButton_Time, pushButton_Tag, pushButton_Lock});
        break;
    default:
        stackedWidget->setCurrentIndex(PAGE_FILE);
        break;
    }
}

void RecordDownload::LoadFileRows()
{
    for (auto chn = mapRecord.constBegin(); chn != mapRecord.constEnd(); ++chn) {
        const QString name = GetChannelName(chn.key());
        for (auto src = chn.value().constBegin(); src != chn.value().constEnd(); ++src) {
            for (const CRecordBean& r : src.value()) {
                const int row = FileTableWdt->rowCount();
                FileTableWdt->insertRow(row);
                AddRowCheck(FileTableWdt, row);
                FileTableWdt->setItem(row, 1, new ByFileItem(name, chn.key()));
                FileTableWdt->setItem(row, 2, new ByFileItem(TxtRc::GetDevTimeString(chn.key(), r.nBeginTime), r.nBeginTime));
                FileTableWdt->setItem(row, 3, new ByFileItem(TxtRc::GetDevTimeString(chn.key(), r.nEndTime), r.nEndTime));
                FileTableWdt->setItem(row, 4, new ByFileItem(RdLengthText(r.nEndTime - r.nBeginTime), r.nEndTime - r.nBeginTime));
                FileTableWdt->setItem(row, 5, new ByFileItem(TxtRc::GetRecordTypeKindText(r.nRecordType), r.nRecordType));
                FileTableWdt->setItem(row, 6, new ByFileItem(TxtRc::GetRecordSourceText(r.nRecordSrc), r.nRecordSrc));
            }
        }
    }
}

void RecordDownload::LoadTagRows()
{
    for (const auto& chn : mapTag) {
        const QString name = GetChannelName(chn.first);
        for (const CPlaybackTagInfo& tag : chn.second) {
            const int row = TagTableWdt->rowCount();
            TagTableWdt->insertRow(row);
            AddRowCheck(TagTableWdt, row);
            TagTableWdt->setItem(row, 1, new ByFileItem(name, chn.first));
            TagTableWdt->setItem(row, 2, new ByFileItem(QString::fromUtf8(tag.strTagName.c_str()), tag.nTagTime));
            TagTableWdt->setItem(row, 3, new ByFileItem(TxtRc::GetDevTimeString(chn.first, tag.nTagTime), tag.nTagTime));
            for (int col : {4, 5}) {
                auto* edit = new CustomEdit(TagTableWdt);
                edit->SetRange(600, 5, nullptr);
                edit->setText(QString::number(kRdTagSecondsDefault));
                edit->setAccessibleName(col == 4 ? tr("Start Before(s)") : tr("Stop After(s)"));
                TagTableWdt->setCellWidget(row, col, edit);
            }
        }
    }
}

void RecordDownload::LoadLockRows()
{
    for (const auto& chn : mapLock) {
        const QString name = GetChannelName(chn.first);
        for (const CPlaybackLockInfo& lock : chn.second) {
            const int row = LockTableWdt->rowCount();
            LockTableWdt->insertRow(row);
            AddRowCheck(LockTableWdt, row);
            LockTableWdt->setItem(row, 1, new ByFileItem(name, chn.first));
            LockTableWdt->setItem(row, 2, new ByFileItem(TxtRc::GetDevTimeString(chn.first, lock.nBeginTime), lock.nBeginTime));
            LockTableWdt->setItem(row, 3, new ByFileItem(TxtRc::GetDevTimeString(chn.first, lock.nEndTime), lock.nEndTime));
            LockTableWdt->setItem(row, 4,
                                  new ByFileItem(RdLengthText(lock.nEndTime - lock.nBeginTime), lock.nEndTime - lock.nBeginTime));
            // The source the lock keeps, so its download reads the recordings it locked.
            LockTableWdt->setItem(row, 5, new ByFileItem(QString::fromUtf8(lock.strRemarks.c_str()), lock.nRecordSrc));
        }
    }
}

void RecordDownload::on_btnCancel_clicked() { reject(); }

void RecordDownload::OnQueryClicked() {}

void RecordDownload::OnAddTimeRow()
{
    TimeTableWdt->slotAllCheckedChanged(0, true);
    const int row = TimeTableWdt->rowCount();
    TimeTableWdt->insertRow(row);
    AddRowCheck(TimeTableWdt, row);
    int col = 1;
    for (N_TIME_T t : {lPaneStart, lPaneEnd}) {
        auto* edit = new CustomDateTimeEdit(nullptr);
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->SetCalendarMode(2);
        edit->setCalendarPopup(true);
        edit->setDateTime(QDateTime::fromSecsSinceEpoch(t));
        edit->setAccessibleName(col == 1 ? tr("Start Time") : tr("End Time"));
        TimeTableWdt->SetCellWidget(row, col++, edit, true);
    }
    auto* holder = new QWidget;
    auto* holderRow = new QHBoxLayout(holder);
    holderRow->setContentsMargins(20, 0, 0, 0);
    auto* del = new CustomTranPicBtn(holder);
    del->SetIconIds(18, 19, 20);
    del->setToolTip(tr("Delete"));
    holderRow->addWidget(del, 0, Qt::AlignLeft);
    TimeTableWdt->setCellWidget(row, 3, holder);
    connect(del, &QPushButton::clicked, this, &RecordDownload::OnBtnTimeloadItemDel);
}

void RecordDownload::OnBtnTimeloadItemDel()
{
    auto* btn = qobject_cast<QWidget*>(sender());
    if (!btn || !btn->parentWidget())
        return;
    const QModelIndex index = TimeTableWdt->indexAt(btn->parentWidget()->pos());
    if (!index.isValid())
        return;
    TimeTableWdt->removeRow(index.row());
    TimeTableWdt->slotAllCheckedChanged(0, false);
}

void RecordDownload::OnChangeType()
{
    if (pushButton_File->isChecked())
        stackedWidget->setCurrentIndex(PAGE_FILE);
    else if (pushButton_Time->isChecked())
        stackedWidget->setCurrentIndex(PAGE_TIME);
    else if (pushButton_Tag->isChecked())
        stackedWidget->setCurrentIndex(PAGE_TAG);
    else
        stackedWidget->setCurrentIndex(PAGE_LOCK);
}

bool RecordDownload::Start(long long lChnId, int nSrc, int nType, long long nBegin, long long nEnd, int nSpeed, int* pFailed)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AvRecordStartDownload(lChnId, static_cast<tagRecordSrc>(nSrc), static_cast<tagRecordType>(nType),
                                                    static_cast<int>(nBegin), static_cast<int>(nEnd),
                                                    static_cast<tagDownloadSpeed>(nSpeed))
                       : kSvcMissing;
    if (rc != 0 && *pFailed == 0)
        *pFailed = rc;
    return rc == 0;
}

int RecordDownload::DownloadByFile(int nSpeed, int* pFailed)
{
    int started = 0;
    for (int row = 0; row < FileTableWdt->rowCount(); ++row) {
        if (!FileTableWdt->IsRowChecked(row))
            continue;
        long long chn = 0, begin = 0, end = 0, type = 0, src = 0;
        if (!RdValue(FileTableWdt, row, 1, chn) || !RdValue(FileTableWdt, row, 2, begin) || !RdValue(FileTableWdt, row, 3, end)
            || !RdValue(FileTableWdt, row, 5, type) || !RdValue(FileTableWdt, row, 6, src)) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kRdSource, __LINE__, QStringLiteral("pItem is null"));
            break;
        }
        started += Start(chn, static_cast<int>(src), static_cast<int>(type), begin, end, nSpeed, pFailed) ? 1 : 0;
    }
    return started;
}

int RecordDownload::DownloadByTime(int nSpeed, int* pFailed, bool* pStop)
{
    int started = 0;
    for (int row = 0; row < TimeTableWdt->rowCount(); ++row) {
        if (!TimeTableWdt->IsRowChecked(row))
            continue;
        auto* from = qobject_cast<CustomDateTimeEdit*>(TimeTableWdt->GetCellWidget(row, 1));
        auto* to = qobject_cast<CustomDateTimeEdit*>(TimeTableWdt->GetCellWidget(row, 2));
        if (!from || !to) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kRdSource, __LINE__, QStringLiteral("pDateTime is null"));
            break;
        }
        const N_TIME_T begin = TxtRc::StampOfShown(lPaneChnId, from->dateTime(), kRdTimeSrc);
        const N_TIME_T end = TxtRc::StampOfShown(lPaneChnId, to->dateTime(), kRdTimeSrc);
        if (!RecordKit::TimeRange::CheckInstants(begin, end, MSG_KIND_INFO)) {
            *pStop = true;
            break;
        }
        started += Start(lPaneChnId, RECORD_SRC_DEVICE, nPaneRecordType, begin, end, nSpeed, pFailed) ? 1 : 0;
    }
    return started;
}

int RecordDownload::DownloadByTag(int nSpeed, int* pFailed)
{
    int started = 0;
    for (int row = 0; row < TagTableWdt->rowCount(); ++row) {
        if (!TagTableWdt->IsRowChecked(row))
            continue;
        long long chn = 0, time = 0;
        if (!RdValue(TagTableWdt, row, 1, chn) || !RdValue(TagTableWdt, row, 3, time))
            break;
        auto* before = qobject_cast<QLineEdit*>(TagTableWdt->cellWidget(row, 4));
        auto* after = qobject_cast<QLineEdit*>(TagTableWdt->cellWidget(row, 5));
        const long long secsBefore = before ? before->text().toLongLong() : 0;
        const long long secsAfter = after ? after->text().toLongLong() : 0;
        started += Start(chn, RECORD_SRC_CENTER, RECORD_TYPE_ALL, time - secsBefore, time + secsAfter, nSpeed, pFailed) ? 1 : 0;
    }
    return started;
}

int RecordDownload::DownloadByLock(int nSpeed, int* pFailed)
{
    int started = 0;
    for (int row = 0; row < LockTableWdt->rowCount(); ++row) {
        if (!LockTableWdt->IsRowChecked(row))
            continue;
        long long chn = 0, begin = 0, end = 0, src = 0;
        if (!RdValue(LockTableWdt, row, 1, chn) || !RdValue(LockTableWdt, row, 2, begin) || !RdValue(LockTableWdt, row, 3, end)
            || !RdValue(LockTableWdt, row, 5, src))
            break;
        const int lockSrc = src == RECORD_SRC_DEVICE || src == RECORD_SRC_BACKUP ? static_cast<int>(src) : RECORD_SRC_CENTER;
        started += Start(chn, lockSrc, RECORD_TYPE_ALL, begin, end, nSpeed, pFailed) ? 1 : 0;
    }
    return started;
}

void RecordDownload::OnDownBtnClicked()
{
    const int speed = DownloadSpeedChoice(radio_instant, radio_high, radio_low).Chosen();
    int failed = 0;
    bool stopped = false;
    int started = 0;
    if (pushButton_File->isChecked())
        started = DownloadByFile(speed, &failed);
    else if (pushButton_Time->isChecked())
        started = DownloadByTime(speed, &failed, &stopped);
    else if (pushButton_Tag->isChecked())
        started = DownloadByTag(speed, &failed);
    else
        started = DownloadByLock(speed, &failed);
    // A refused download is said, also when others started.
    if (failed != 0)
        ShowSvcError(failed);
    if (started > 0) {
        DownloadSpeedChoice::Remember(speed);
        accept();
    } else if (!stopped && failed == 0) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
    }
}
