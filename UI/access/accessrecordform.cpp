#include "access/accessrecordform.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "core/epidemic.h"

#include "access/access_common.h"
#include "access/accessaddface.h"
#include "access/accessfacelist.h"
#include "access/accessrecorddetail.h"
#include "access/exportsnaprecordthread.h"
#include "core/session_tag.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/cellwidgetpool.h"
#include "framework/commonpagewdt.h"
#include "framework/glyphwarmup.h"
#include "framework/progressbardialog.h"
#include "framework/recordkit.h"
#include "framework/sessionwork.h"
#include "framework/waitingdlg.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"
#include "widgets/picture_enlarge.h"
#include "framework/picturereader.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"
#include "SvcTypes.h"

#include <QtCore/QEvent>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtCore/QPointer>
#include <QtCore/QHash>
#include <QtCore/QVector>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kRecPageSize = 12;
const int kRecRowHeight = 120;
const int kRecMaxText = 20;
const QSize kRecPictureSize(100, 118);
// The picture inside the view's frame.
const QSize kRecPictureShown(98, 116);
const int kSnapshotColumn = 8;
const int kPhotoColumn = 9;
const int kButtonsColumn = 10;

using RecordKit::AddItem;

// The pool's tags of the table's cell widgets.
enum PassCellKind
{
    kPictureCell = 1,
    kButtonsCell = 2,
};

// A picture cell, filled again for every page: the picture decoded at the
// cell's size, the placeholder, or while the picture is decoded an empty
// frame of its size. Each state is what a cell made for it shows.
class PassPictureCell : public QFrame
{
public:
    PassPictureCell()
    {
        setFrameShape(QFrame::NoFrame);
        auto* row = Boxes::H(this, Boxes::kStyleSpacing, QMargins(20, 0, 0, 0));
        row->setAlignment(Qt::AlignLeft);
        m_pPic = new PictureEnlarge(this);
        m_pPic->m_bFullScreen = false;
        row->addWidget(m_pPic);
    }

    void ShowPending()
    {
        ToPictureMode();
        m_pPic->SetPixmaps(QPixmap(), QPixmap());
    }
    void ShowPicture(const QImage& image)
    {
        if (image.isNull()) {
            ShowPlaceholder();
            return;
        }
        ToPictureMode();
        m_pPic->SetPixmaps(QPixmap::fromImage(image), QPixmap());
    }
    void ShowPlaceholder()
    {
        if (m_nMode == kPlaceholder)
            return;
        m_pPic->setMinimumSize(0, 0);
        m_pPic->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_pPic->SetDefaultPicture(1);
        m_nMode = kPlaceholder;
    }

private:
    enum Mode
    {
        kNew,
        kPicture,
        kPlaceholder,
    };
    void ToPictureMode()
    {
        if (m_nMode == kPicture)
            return;
        if (m_nMode == kPlaceholder) {
            m_pPic->Label()->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL));
            m_pPic->Label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        m_pPic->setFixedSize(kRecPictureSize);
        m_nMode = kPicture;
    }

    PictureEnlarge* m_pPic = nullptr;
    Mode m_nMode = kNew;
};

// A row's buttons: "Add To Lib" where the face is no library person's
// with a photo, then "details". A cell filled again keeps its "Add To Lib"
// aside, out of the cell, while its row offers none.
class PassButtonsCell : public QWidget
{
public:
    explicit PassButtonsCell(AccessRecordForm* pForm) : m_pForm(pForm)
    {
        m_pRow = Boxes::H(this, Boxes::kStyleSpacing, QMargins(20, 0, 10, 0));
        m_pRow->setAlignment(Qt::AlignLeft);
        auto* details = Named<CustomTranPicBtn>("btnDetails", this);
        details->SetIconIds(503, 504, 671);
        details->setToolTip(AccessRecordForm::tr("details"));
        connect(details, &QPushButton::clicked, this, [this] { m_pForm->RowButton(m_nRow, 1); });
        m_pRow->addWidget(details);
    }
    ~PassButtonsCell() override
    {
        if (m_pAdd && m_pAdd->parent() != this)
            delete m_pAdd;
    }

    void Fill(int nRow, bool bOffersAdd)
    {
        m_nRow = nRow;
        const bool offered = m_pAdd && m_pAdd->parent() == this;
        if (bOffersAdd == offered)
            return;
        if (!bOffersAdd) {
            m_pRow->removeWidget(m_pAdd);
            m_pAdd->setParent(nullptr);
            return;
        }
        if (!m_pAdd) {
            m_pAdd = Named<CustomTranPicBtn>("btnAddToLib", nullptr);
            m_pAdd->SetIconIds(12, 13, 671);
            m_pAdd->setToolTip(AccessRecordForm::tr("Add To Lib"));
            connect(m_pAdd, &QPushButton::clicked, this, [this] { m_pForm->RowButton(m_nRow, 0); });
        }
        m_pAdd->setParent(this);
        m_pRow->insertWidget(0, m_pAdd);
        m_pAdd->show();
    }

private:
    AccessRecordForm* m_pForm = nullptr;
    QHBoxLayout* m_pRow = nullptr;
    QPointer<CustomTranPicBtn> m_pAdd;
    int m_nRow = -1;
};

QDateTime RecDayStart(const QDate& d)
{
    return QDateTime(d, QTime(0, 0, 0));
}

QDateTime RecDayEnd(const QDate& d)
{
    return QDateTime(d, QTime(23, 59, 59));
}

} // namespace

AccessRecordForm::AccessRecordForm(QWidget* parent) : QWidget(parent)
{
    m_pExport = new RecordExport(this, [this] {
        auto* thread = new ExportSnapRecordThread;
        connect(thread, &ExportSnapRecordThread::sigHideProgressDlgExport, this, &AccessRecordForm::slotHideProgressDlgExport,
                Qt::QueuedConnection);
        return thread;
    });
    // Shown once the thread has opened its file.
    m_pExport->SetProgress(tr("Export Access Passing Records"), true);
    m_pExport->SetShowAtStart(false);
    BuildForm();
    frameRightB->SetPerPageList({kRecPageSize});
    frameRightB->SetPerPageVisible(false);
    oNameEdit->SetInputRule(1, kRecMaxText, 1);
    oICCardtEdit->SetInputRule(1, kRecMaxText, 1);
    slotTempTypeChanged(Centigrade());
    oTempStartEdit->clear();
    oTempEndEdit->clear();

    m_pStatusGroup = new QButtonGroup(this);
    for (QRadioButton* b : {radioBtn_All, radioBtn_Mask, radioBtn_NoMask, radioBtn_Unknown})
        m_pStatusGroup->addButton(b);
    radioBtn_All->setChecked(true);
    m_pResultGroup = new QButtonGroup(this);
    m_pResultGroup->addButton(radioBtn_Success);
    m_pResultGroup->addButton(radioBtn_Failure);
    radioBtn_Success->setChecked(true);
    for (CustomLinkBtn* b : {btnToday, btnLast7Days, btnLast1Month})
        b->setCheckable(true);

    m_pDetail = new AccessRecordDetail(this);
    // Previous and Next step through the page on show.
    m_pDetail->InitForm(true);
    m_pExportMenu = new QMenu(this);
    QAction* text = m_pExportMenu->addAction(tr("Export Text "));
    QAction* images = m_pExportMenu->addAction(tr("Export Text and Image"));
    exportBtn->setMenu(m_pExportMenu);

    ResetView();
    slotCbxTempChecked();
    slotCbxNameChecked();
    slotCbxICCardChecked();
    slotCbxResultChecked();
    exportBtn->SetIconIds(487, 488, 671);

    connect(btnToday, &QPushButton::clicked, this, &AccessRecordForm::slotBtnTodayClicked);
    connect(btnLast7Days, &QPushButton::clicked, this, &AccessRecordForm::slotBtnLast7DaysClicked);
    connect(btnLast1Month, &QPushButton::clicked, this, &AccessRecordForm::slotBtnLast1MonthClicked);
    connect(cbxChkResult, qOverload<>(&CustomCheck::clicked), this, &AccessRecordForm::slotCbxResultChecked);
    connect(cbxTemperature, qOverload<>(&CustomCheck::clicked), this, &AccessRecordForm::slotCbxTempChecked);
    connect(cbxName, qOverload<>(&CustomCheck::clicked), this, &AccessRecordForm::slotCbxNameChecked);
    connect(cbxICCard, qOverload<>(&CustomCheck::clicked), this, &AccessRecordForm::slotCbxICCardChecked);
    connect(frameRightB, &CommonPageWdt::sigPageChange, this, &AccessRecordForm::slotPageChanged);
    connect(radioBtn_Success, &QRadioButton::clicked, this, &AccessRecordForm::slotHideQueryCond);
    connect(radioBtn_Failure, &QRadioButton::clicked, this, &AccessRecordForm::slotHideQueryCond);
    connect(oDateTimeWgt, &CScopeSelectWgt::timeChanged, this, &AccessRecordForm::slotTimeChanged);
    connect(m_pDetail, &AccessRecordDetail::sigShowRecordDetail, this, &AccessRecordForm::slotRecordDetailShow);
    connect(text, &QAction::triggered, this, &AccessRecordForm::slotExportText);
    connect(images, &QAction::triggered, this, &AccessRecordForm::slotExportTextAndImage);
    connect(m_pExportMenu, &QMenu::aboutToHide, exportBtn, &CustomIconBtn::slotHideMenu);
    connect(m_pExportMenu, &QMenu::aboutToShow, exportBtn, &CustomIconBtn::slotShowMenu);

    m_pWait = new WaitWidget(false);
    m_pWait->SetHost(this);
    m_pWait->hide();
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE, EVENT_GROUP_TEMPERATURE}, &AccessRecordForm::slotReportEvent);
}

AccessRecordForm::~AccessRecordForm()
{
    // Picture work reads this page's round: it ends before the page does.
    ++m_nPictureRound;
    m_pPicturePool->clear();
    m_pPicturePool->waitForDone();
    // A running export is stopped and joined before its thread object goes;
    // what it queued here goes with this page.
    delete m_pExport;
    m_pExport = nullptr;
    delete m_pWait;
}

void AccessRecordForm::BuildForm()
{
    setObjectName(QStringLiteral("AccessRecordForm"));
    auto* outer = Boxes::V(this, 0, QMargins(0, 0, 0, 0));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(10, 0, 0, 0);
    grid->setRowMinimumHeight(0, 40);
    grid->setRowMinimumHeight(1, 40);
    auto labelled = [this](const QString& strText, QWidget* pField) {
        auto* row = Boxes::H(nullptr, 10);
        row->addWidget(new QLabel(strText, this));
        row->addWidget(pField, 1);
        return row;
    };
    oDevBox = Named<AccessDevComboBox>("oDevBox", this);
    grid->addLayout(labelled(tr("Access Control Device"), oDevBox), 0, 0);
    auto* timeRow = Boxes::H(nullptr, 10);
    timeRow->addWidget(new QLabel(tr("Time"), this));
    oDateTimeWgt = Named<CScopeSelectWgt>("oDateTimeWgt", this);
    oDateTimeWgt->setMaximumWidth(287);
    timeRow->addWidget(oDateTimeWgt);
    auto* quick = Named<QWidget>("widget", this);
    auto* quickRow = Boxes::H(quick, 20, QMargins(0, 0, 0, 0));
    btnToday = new CustomLinkBtn(quick);
    btnToday->setText(tr("Today"));
    btnLast7Days = new CustomLinkBtn(quick);
    btnLast7Days->setText(tr("Last 7 days"));
    btnLast1Month = new CustomLinkBtn(quick);
    btnLast1Month->setText(tr("Last 30 days"));
    for (CustomLinkBtn* b : {btnToday, btnLast7Days, btnLast1Month}) {
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
        quickRow->addWidget(b);
    }
    timeRow->addWidget(quick);
    timeRow->addStretch();
    grid->addLayout(timeRow, 0, 1, 1, 2);

    auto* status = Boxes::H(nullptr, 10);
    status->addWidget(new QLabel(tr("Status"), this));
    radioBtn_All = new QRadioButton(tr("All"), this);
    radioBtn_Mask = new QRadioButton(tr("Mask"), this);
    radioBtn_NoMask = new QRadioButton(tr("No Mask"), this);
    radioBtn_Unknown = new QRadioButton(tr("Unknown"), this);
    for (QRadioButton* b : {radioBtn_All, radioBtn_Mask, radioBtn_NoMask, radioBtn_Unknown})
        status->addWidget(b);
    status->addStretch();
    grid->addLayout(status, 1, 0);

    // Room for the whole check box texts beside the search buttons at the
    // main window's smallest width.
    auto* filters = Boxes::H(nullptr, 16);
    auto* temp = Boxes::H(nullptr, 6);
    cbxTemperature = Named<CustomCheck>("cbxTemperature", this);
    oTempStartEdit = new TemperatureEdit(this);
    oTempEndEdit = new TemperatureEdit(this);
    for (TemperatureEdit* e : {oTempStartEdit, oTempEndEdit}) {
        e->setFixedSize(90, 25);
        // Fixed, or the row spreads the range over any width it is given.
        e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    auto* tilde = new QLabel(QStringLiteral("~"), this);
    tilde->setAlignment(Qt::AlignCenter);
    temp->addWidget(cbxTemperature);
    temp->addWidget(oTempStartEdit);
    temp->addWidget(tilde);
    temp->addWidget(oTempEndEdit);
    filters->addLayout(temp);
    auto* result = Boxes::H(nullptr, 10);
    cbxChkResult = Named<CustomCheck>("cbxChkResult", this);
    cbxChkResult->SetText(tr("Authentication Result"));
    radioBtn_Success = new QRadioButton(tr("Succeeded"), this);
    radioBtn_Failure = new QRadioButton(tr("Failed"), this);
    result->addWidget(cbxChkResult);
    result->addWidget(radioBtn_Success);
    result->addWidget(radioBtn_Failure);
    filters->addLayout(result);
    filters->addStretch();
    grid->addLayout(filters, 1, 1);

    auto* buttons = Boxes::H(nullptr, Boxes::kStyleSpacing, QMargins(0, 0, 10, 0));
    buttons->addStretch();
    auto* query = Named<CustomMainBtn>("queryBtn", this);
    query->setText(tr("Search"));
    auto* reset = Named<CustomComBtn>("resetBtn", this);
    reset->setText(tr("Reset"));
    buttons->addWidget(query);
    buttons->addWidget(reset);
    grid->addLayout(buttons, 1, 2);

    auto textFilter = [this](const QString& strName, const QString& strText, CustomCheck*& pCheck, CustomEdit*& pEdit) {
        auto* frame = new QFrame(this);
        frame->setObjectName(strName);
        auto* row = Boxes::H(frame, 10, QMargins(0, 0, 0, 0));
        pCheck = new CustomCheck(frame);
        pCheck->SetText(strText);
        pEdit = new CustomEdit(frame);
        pEdit->setFixedSize(160, 25);
        row->addWidget(pCheck);
        row->addWidget(pEdit);
        row->addStretch();
        return frame;
    };
    frame_Name = textFilter(QStringLiteral("frame_Name"), tr("Name"), cbxName, oNameEdit);
    frame_ICCard = textFilter(QStringLiteral("frame_ICCard"), tr("IC Card No."), cbxICCard, oICCardtEdit);
    cbxName->setObjectName(QStringLiteral("cbxName"));
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    cbxICCard->setObjectName(QStringLiteral("cbxICCard"));
    oICCardtEdit->setObjectName(QStringLiteral("oICCardtEdit"));
    grid->addWidget(frame_Name, 2, 0);
    grid->addWidget(frame_ICCard, 2, 1);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid, 1);

    auto* bar = Named<QFrame>("framePanelAccessRec", this);
    auto* barRow = Boxes::H(bar, 10, QMargins(10, 1, 10, 1));
    exportBtn = Named<CustomIconBtn>("exportBtn", bar);
    exportBtn->setText(tr("Export"));
    exportBtn->setIconSize(QSize(24, 24));
    exportBtn->setMinimumWidth(90);
    barRow->addWidget(exportBtn);
    barRow->addStretch();
    outer->addWidget(bar, 1);

    tableWidget = Named<CustomTableWdt>("tableWidget", this);
    tableWidget->setColumnCount(11);
    SetHeaders();
    const int widths[] = {150, 100, 120, 120, 120, 100, 120, 180, 150, 150, 150};
    for (int c = 0; c < 11; ++c)
        tableWidget->setColumnWidth(c, widths[c]);
    tableWidget->verticalHeader()->setDefaultSectionSize(kRecRowHeight);
    tableWidget->verticalHeader()->hide();
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every search fills the last one's picture and button cells again.
    m_pCells = new CellWidgetPool(tableWidget, tableWidget->itemDelegate());
    // Joined with the page: its work posts to the page.
    m_pPicturePool = new QThreadPool(this);
    m_pPicturePool->setMaxThreadCount(2);
    outer->addWidget(tableWidget, 10);
    frameRightB = Named<CommonPageWdt>("frameRightB", this);
    frameRightB->setMinimumHeight(20);
    outer->addWidget(frameRightB);

    connect(query, &QPushButton::clicked, this, &AccessRecordForm::slotBtnQueryClicked);
    connect(reset, &QPushButton::clicked, this, &AccessRecordForm::slotBtnResetClicked);
    connect(exportBtn, &QPushButton::clicked, this, &AccessRecordForm::slotBtnExportClicked);
}

QRadioButton* AccessRecordForm::StatusButton(int nIndex) const
{
    const QList<QRadioButton*> all = {radioBtn_All, radioBtn_Mask, radioBtn_NoMask, radioBtn_Unknown};
    return all.value(nIndex);
}

bool AccessRecordForm::Centigrade() const
{
    CPreventionParam p;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->GetSysConfig(SYS_CFG_PREVENTION, &p) : kSvcMissing)
        ShowSvcError(rc);
    return p.nTempUnit == 1;
}

void AccessRecordForm::SetHeaders()
{
    QList<int> columns;
    GetPassRecordColumns(true, columns);
    QStringList labels;
    const bool centigrade = Centigrade();
    for (int c : columns)
        labels << GetPassRecordColumnName(c, centigrade);
    labels << tr("Operation");
    tableWidget->SetHeaderLabels(labels);
}

void AccessRecordForm::ResetView()
{
    const QDate today = ShownToday();
    oDateTimeWgt->SetTimeRange(RecDayStart(today), RecDayEnd(today));
    cbxTemperature->SetChecked(false);
    oTempStartEdit->clear();
    oTempEndEdit->clear();
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    frameRightB->ResetPaging();
    // No total without its rows, and nothing of the last user's search to
    // export: the next one starts as at a first login.
    frameRightB->SetTotalCount(0);
    m_nTotal = 0;
    m_listRecord.clear();
}

void AccessRecordForm::slotReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_DEVICE_STATUS)
        oDevBox->RefreshDevices();
    else if (ev.Type() == SVC_EVENT_TEMPERATURE_UNIT)
        slotTempTypeChanged(ev.Param2() != 0);
}

void AccessRecordForm::QuickRange(int nDaysBack, CustomLinkBtn* pChosen)
{
    // On the click, by the mouse or by keys: the range (whose change
    // unchecks all three) first, then the chosen one checked.
    const QDate today = ShownToday();
    oDateTimeWgt->SetTimeRange(RecDayStart(today.addDays(-nDaysBack)), RecDayEnd(today));
    slotTimeChanged();
    pChosen->setChecked(true);
}

void AccessRecordForm::slotTimeChanged()
{
    for (CustomLinkBtn* b : {btnToday, btnLast7Days, btnLast1Month})
        b->setChecked(false);
}

void AccessRecordForm::slotBtnTodayClicked()
{
    QuickRange(0, btnToday);
}

void AccessRecordForm::slotBtnLast7DaysClicked()
{
    QuickRange(6, btnLast7Days);
}

void AccessRecordForm::slotBtnLast1MonthClicked()
{
    QuickRange(29, btnLast1Month);
}

void AccessRecordForm::slotCbxTempChecked()
{
    oTempStartEdit->setEnabled(cbxTemperature->IsChecked());
    oTempEndEdit->setEnabled(cbxTemperature->IsChecked());
}

void AccessRecordForm::slotCbxResultChecked()
{
    radioBtn_Success->setEnabled(cbxChkResult->IsChecked());
    radioBtn_Failure->setEnabled(cbxChkResult->IsChecked());
    slotHideQueryCond();
}

void AccessRecordForm::slotCbxNameChecked()
{
    oNameEdit->setEnabled(cbxName->IsChecked());
}

void AccessRecordForm::slotCbxICCardChecked()
{
    oICCardtEdit->setEnabled(cbxICCard->IsChecked());
}

void AccessRecordForm::slotHideQueryCond()
{
    const bool show = cbxChkResult->IsChecked() && radioBtn_Success->isChecked();
    frame_Name->setVisible(show);
    frame_ICCard->setVisible(show);
}

void AccessRecordForm::slotTempTypeChanged(bool bCentigrade)
{
    // Values are converted only when the unit changes, and an empty edit
    // stays empty: "-17.8" made from nothing is refused by the Celsius
    // input, and every key typed over it with it.
    const bool switched = m_nEditUnit != -1 && m_nEditUnit != (bCentigrade ? 1 : 0);
    m_nEditUnit = bCentigrade ? 1 : 0;
    for (TemperatureEdit* e : {oTempStartEdit, oTempEndEdit}) {
        e->SetTemperatureUnit(!bCentigrade);
        if (switched && !e->text().isEmpty())
            e->setText(Epidemic::ConvertedText(e->text().toFloat(), bCentigrade));
    }
    cbxTemperature->SetText(tr("Temperature") + (bCentigrade ? QStringLiteral("(\u2103)") : QStringLiteral("(\u2109)")));
    SetHeaders();
    for (int r = 0; r < tableWidget->rowCount() && r < m_listRecord.size(); ++r)
        if (auto* item = dynamic_cast<TableWidgetItemEx*>(tableWidget->item(r, 6)))
            item->SetText(PassTemperatureText(m_listRecord.at(r).fTemperature, bCentigrade));
}

QDate AccessRecordForm::ShownToday() const
{
    const long long dev = oDevBox ? oDevBox->CurrentDeviceId() : 0;
    return RecordKit::Clock::Of(dev > 0 ? QList<qint64>{dev} : QList<qint64>{}).Today();
}

bool AccessRecordForm::CheckQueryCond()
{
    const long long dev = oDevBox->CurrentDeviceId();
    m_lDevId = dev > 0 ? dev : -1;
    if (m_lDevId == -1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please choose an access controller."));
        return false;
    }
    if (!RecordKit::TimeRange::Of(oDateTimeWgt).Check())
        return false;
    if (cbxTemperature->IsChecked()) {
        if (oTempStartEdit->text().isEmpty() || oTempEndEdit->text().isEmpty()) {
            ShowNotice(MSG_KIND_ERROR, tr("Please set the temperature range."));
            return false;
        }
        if (oTempStartEdit->text().toFloat() * 100.0f >= oTempEndEdit->text().toFloat() * 100.0f) {
            ShowNotice(MSG_KIND_ERROR, tr("The temperature range is invalid."));
            return false;
        }
    }
    if (cbxChkResult->IsChecked() && radioBtn_Success->isChecked()) {
        if (cbxName->IsChecked() && oNameEdit->text().isEmpty()) {
            ShowNotice(MSG_KIND_ERROR, tr("Please enter the name."));
            return false;
        }
        if (cbxICCard->IsChecked() && oICCardtEdit->text().isEmpty()) {
            ShowNotice(MSG_KIND_ERROR, tr("Please enter the IC card number."));
            return false;
        }
    }
    return true;
}

void AccessRecordForm::slotBtnQueryClicked()
{
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    frameRightB->ResetPaging();
    SearchRecords();
}

void AccessRecordForm::SetBusy(bool bBusy)
{
    m_bBusy = bBusy;
    if (bBusy) {
        m_pWait->setGeometry(0, 0, width(), height());
        m_pWait->show();
        m_pWait->raise();
    } else {
        m_pWait->hide();
    }
}

void AccessRecordForm::SearchRecords()
{
    if (!CheckQueryCond())
        return;
    SetBusy(true);
    CAlarmQueryCond cond;
    // The terminal's passes, on its clock.
    RecordKit::TimeRange::Of(oDateTimeWgt).AddTo(cond, RecordKit::Clock::Of({m_lDevId}));
    RecordKit::AddSearchMoment(cond);
    if (!radioBtn_All->isChecked())
        AddItem(cond, QueryKey::kMask, QueryOp::kEqual, radioBtn_NoMask->isChecked() ? QStringLiteral("1") : radioBtn_Mask->isChecked() ? QStringLiteral("2")
                                                                                                                                        : QStringLiteral("0"));
    if (cbxChkResult->IsChecked()) {
        if (radioBtn_Success->isChecked()) {
            if (cbxName->IsChecked())
                AddItem(cond, QueryKey::kMemberName, QueryOp::kEqual, oNameEdit->text());
            if (cbxICCard->IsChecked())
                AddItem(cond, QueryKey::kCard, QueryOp::kEqual, oICCardtEdit->text());
            AddItem(cond, QueryKey::kResult, QueryOp::kEqual, QStringLiteral("1"));
        } else {
            AddItem(cond, QueryKey::kResult, QueryOp::kEqual, QStringLiteral("2"));
        }
    }
    if (cbxTemperature->IsChecked()) {
        float low = oTempStartEdit->text().toFloat();
        float high = oTempEndEdit->text().toFloat() + 0.09f;
        if (!Centigrade()) {
            auto toCelsius = [](float f) { return static_cast<double>(static_cast<long long>(Epidemic::ToCelsius(f) * 100.0f)) / 100.0; };
            AddItem(cond, QueryKey::kTemperature, QueryOp::kAtLeast, QString("%1").arg(toCelsius(low)));
            AddItem(cond, QueryKey::kTemperature, QueryOp::kAtMost, QString("%1").arg(toCelsius(high)));
        } else {
            AddItem(cond, QueryKey::kTemperature, QueryOp::kAtLeast, QString("%1").arg(static_cast<double>(low)));
            AddItem(cond, QueryKey::kTemperature, QueryOp::kAtMost, QString("%1").arg(static_cast<double>(high)));
        }
    }
    RecordKit::AddNewestFirst(cond);
    cond.nPageSize = kRecPageSize;
    cond.nStartIndex = RecordKit::PageStart(frameRightB->GetCurPage(), kRecPageSize);
    m_oCond = cond;
    m_listRecord.clear();

    CServiceManager* svc = Svc();
    unsigned int total = 0;
    const int code = svc ? svc->QueryAccessRcdInfo(m_lDevId, m_oCond, total) : kSvcMissing;
    if (code != 0) {
        SetBusy(false);
        ShowSvcError(code);
        return;
    }
    m_nTotal = total;
    if (total == 0) {
        SetBusy(false);
        ShowNotice(MSG_KIND_INFO, tr("No matches found."));
        return;
    }
    QueryRecords();
}

void AccessRecordForm::slotPageChanged(int, int)
{
    QueryRecords();
}

void AccessRecordForm::QueryRecords()
{
    if (!m_bBusy)
        SetBusy(true);
    m_oCond.nPageSize = kRecPageSize;
    m_oCond.nStartIndex = RecordKit::PageStart(frameRightB->GetCurPage(), kRecPageSize);
    QList<CFaceRecordLogInfo> page;
    CServiceManager* svc = Svc();
    // Strangers' faces, which the service draws, come after the page.
    const int code = svc ? svc->GetAccessRcdInfoList(m_lDevId, m_oCond, page, false) : kSvcMissing;
    if (code != 0) {
        SetBusy(false);
        ShowSvcError(code);
        return;
    }
    m_listRecord = page;
    frameRightB->SetTotalCount(static_cast<int>(m_nTotal));
    FillTable();
    SetBusy(false);
}

void AccessRecordForm::FillTable()
{
    // The last page's pictures still coming are for cells filled anew.
    ++m_nPictureRound;
    m_nPicturesPending = 0;
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    const int rows = std::min(static_cast<int>(m_listRecord.size()), kRecPageSize);
    // The device's name once for the page, not once per row.
    CDeviceBean dev;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->DevGetElement(m_lDevId, dev) : kSvcMissing)
        ShowSvcError(rc);
    const QString device = QString::fromStdString(dev.strName);
    const bool centigrade = Centigrade();
    tableWidget->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        tableWidget->setRowHeight(row, kRecRowHeight);
        AddRecordTexts(row, m_listRecord.at(row), device, centigrade);
    }
    for (int row = 0; row < rows; ++row)
        AddRecordCells(row, m_listRecord.at(row));
    LoadPictures(rows);
}

void AccessRecordForm::AddRecordTexts(int nRow, const CFaceRecordLogInfo& oRecord, const QString& strDevice, bool bCentigrade)
{
    const QStringList texts = PassRecordTexts(oRecord, strDevice, bCentigrade);
    for (int c = 0; c < texts.size(); ++c)
        tableWidget->setItem(nRow, c, new TableWidgetItemEx(texts.at(c)));
}

void AccessRecordForm::AddRecordCells(int nRow, const CFaceRecordLogInfo& oRecord)
{
    for (const int column : {kSnapshotColumn, kPhotoColumn}) {
        auto* cell = static_cast<PassPictureCell*>(m_pCells->Take(kPictureCell));
        if (!cell) {
            cell = new PassPictureCell;
            m_pCells->Adopt(cell, kPictureCell);
        }
        // Every pass has a face (a stranger's comes after the page); a
        // library photo that is not there is the placeholder at once.
        if (column == kPhotoColumn && oRecord.oFaceInfo.oPic.baData.isEmpty())
            cell->ShowPlaceholder();
        else
            cell->ShowPending();
        tableWidget->SetCellWidget(nRow, column, cell, false);
    }
    auto* buttons = static_cast<PassButtonsCell*>(m_pCells->Take(kButtonsCell));
    if (!buttons) {
        buttons = new PassButtonsCell(this);
        m_pCells->Adopt(buttons, kButtonsCell);
    }
    // A photo that turns out no picture offers "Add To Lib" once decoded.
    buttons->Fill(nRow, oRecord.nVerifyResult != 1 || oRecord.oFaceInfo.oPic.baData.isEmpty());
    tableWidget->SetCellWidget(nRow, kButtonsColumn, buttons, false);
}

void AccessRecordForm::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    if (m_bSparesStarted)
        return;
    m_bSparesStarted = true;
    QTimer::singleShot(0, this, &AccessRecordForm::MakeSpareCells);
}

int AccessRecordForm::SpareCells() const
{
    return m_pCells->Kept();
}

void AccessRecordForm::MakeSpareCells()
{
    // A search made meanwhile makes what it still needs itself.
    const int wanted = 3 * kRecPageSize;
    if (!m_listRecord.isEmpty() || m_pCells->Kept() >= wanted)
        return;
    for (int i = 0; i < 2; ++i) {
        auto* cell = new PassPictureCell;
        cell->ShowPending();
        cell->ensurePolished();
        m_pCells->Keep(cell, kPictureCell);
    }
    auto* buttons = new PassButtonsCell(this);
    // Made with its "Add To Lib", then kept aside until a stranger's row.
    buttons->Fill(-1, true);
    buttons->ensurePolished();
    buttons->Fill(-1, false);
    m_pCells->Keep(buttons, kButtonsCell);
    if (m_pCells->Kept() < wanted) {
        QTimer::singleShot(0, this, &AccessRecordForm::MakeSpareCells);
        return;
    }
    // Names and times the first page paints in its cells.
    GlyphWarmup::Warm({tableWidget->font(), tableWidget->horizontalHeader()->font()});
}

void AccessRecordForm::LoadPictures(int nRows)
{
    // Each stored picture is decoded once however many cells show it (a
    // registered person's pass shows the photo twice); a stranger's face
    // the service draws is asked for after the page, on the pool too.
    QHash<QByteArray, QVector<QPair<int, int>>> stored;
    QList<CFaceRecordLogInfo> drawn;
    QVector<int> drawnRows;
    for (int row = 0; row < nRows && row < m_listRecord.size(); ++row) {
        const CFaceRecordLogInfo& r = m_listRecord.at(row);
        if (!r.oFacePic.baData.isEmpty()) {
            stored[r.oFacePic.baData].append({row, kSnapshotColumn});
        } else {
            drawn << r;
            drawnRows << row;
        }
        if (!r.oFaceInfo.oPic.baData.isEmpty())
            stored[r.oFaceInfo.oPic.baData].append({row, kPhotoColumn});
    }
    const quint64 round = m_nPictureRound;
    m_nPicturesPending = stored.size() + drawn.size();
    // face: the bytes of a stranger's face asked for, kept with its record.
    auto deliver = [this, round](QVector<QPair<int, int>> cells, QImage image, int nCode, QByteArray face = QByteArray()) {
        QMetaObject::invokeMethod(
            this,
            [this, round, cells = std::move(cells), image = std::move(image), nCode, face = std::move(face)] {
                if (round != m_nPictureRound)
                    return;
                --m_nPicturesPending;
                if (nCode != 0)
                    ShowSvcError(nCode);
                for (const auto& cell : cells) {
                    if (!face.isEmpty() && cell.first < m_listRecord.size() && m_listRecord.at(cell.first).oFacePic.baData.isEmpty())
                        m_listRecord[cell.first].oFacePic.baData = face;
                    ShowPicture(cell.first, cell.second, image);
                }
            },
            Qt::QueuedConnection);
    };
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        m_pPicturePool->start([this, round, deliver, data = it.key(), cells = it.value()] {
            deliver(cells, m_nPictureRound == round ? PictureReader::Sized(data, kRecPictureShown) : QImage(), 0);
        });
    if (drawn.isEmpty())
        return;
    const SessionTag tag;
    m_pPicturePool->start([this, round, deliver, tag, dev = m_lDevId, drawn, drawnRows]() mutable {
        if (m_nPictureRound != round)
            return;
        // The session's work: once it has ended the service answers nothing more.
        SessionWork::Claim claim(tag.Id());
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->GetAccessRcdPictures(dev, drawn) : kSvcMissing;
        for (int i = 0; i < drawn.size(); ++i) {
            const QByteArray face = rc == 0 ? drawn.at(i).oFacePic.baData : QByteArray();
            deliver({{drawnRows.at(i), kSnapshotColumn}}, PictureReader::Sized(face, kRecPictureShown), i == 0 && tag.Live() ? rc : 0, face);
        }
    });
}

void AccessRecordForm::ShowPicture(int nRow, int nColumn, const QImage& oImage)
{
    if (nRow >= m_listRecord.size())
        return;
    if (auto* cell = dynamic_cast<PassPictureCell*>(tableWidget->cellWidget(nRow, nColumn)))
        cell->ShowPicture(oImage);
    if (nColumn == kPhotoColumn && oImage.isNull())
        if (auto* buttons = dynamic_cast<PassButtonsCell*>(tableWidget->cellWidget(nRow, kButtonsColumn)))
            buttons->Fill(nRow, true);
}

bool AccessRecordForm::HasPictures(int nRow)
{
    CFaceRecordLogInfo& rec = m_listRecord[nRow];
    if (!rec.oFacePic.baData.isEmpty())
        return true;
    // The stranger's face is still coming: the details and the library want it now.
    QList<CFaceRecordLogInfo> one{rec};
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GetAccessRcdPictures(m_lDevId, one) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    rec.oFacePic.baData = one.first().oFacePic.baData;
    return true;
}

void AccessRecordForm::RowButton(int nRow, int nButton)
{
    if (nRow < 0 || nRow >= m_listRecord.size())
        return;
    if (!HasPictures(nRow))
        return;
    CFaceRecordLogInfo& rec = m_listRecord[nRow];
    if (nButton == 1) {
        CFaceRecordLogInfo copy = rec;
        m_pDetail->SetRecordInfo(copy, 1);
        m_pDetail->setModal(true);
        m_pDetail->show();
        return;
    }
    CFaceInfo person = rec.oFaceInfo;
    person.oPic = rec.oFacePic;
    AccessUi::AddFaceToLib(person, this);
}

void AccessRecordForm::slotRecordDetailShow(bool bShowPreNext, COMMON_ID lRecordId, int lEventType)
{
    if (!(lEventType & 8) || m_listRecord.isEmpty())
        return;
    const int n = m_listRecord.size();
    int i = -1;
    for (int k = 0; k < n && i < 0; ++k)
        if (m_listRecord.at(k).lRecordId == lRecordId)
            i = k;
    if (i < 0)
        return;
    const int next = (n + i + 2 * (bShowPreNext ? 1 : 0) - 1) % n;
    if (!tableWidget->item(next, 0))
        return;
    tableWidget->setCurrentCell(next, 0);
    if (!HasPictures(next))
        return;
    CFaceRecordLogInfo copy = m_listRecord.at(next);
    m_pDetail->SetRecordInfo(copy, 1);
}

void AccessRecordForm::slotBtnResetClicked()
{
    ResetQueryCond();
}

void AccessRecordForm::ResetQueryCond()
{
    const QDate today = ShownToday();
    oDateTimeWgt->SetTimeRange(RecDayStart(today), RecDayEnd(today));
    slotTimeChanged();
    cbxTemperature->SetChecked(false);
    radioBtn_All->setChecked(true);
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    cbxName->SetChecked(false);
    oNameEdit->clear();
    cbxICCard->SetChecked(false);
    oICCardtEdit->clear();
    cbxChkResult->SetChecked(false);
    radioBtn_Success->setChecked(true);
    frameRightB->ResetPaging();
    m_listRecord.clear();
    const bool centigrade = Centigrade();
    oTempStartEdit->setText(centigrade ? QStringLiteral("35.5") : QStringLiteral("95.9"));
    oTempEndEdit->setText(centigrade ? QStringLiteral("39.5") : QStringLiteral("103.1"));
    slotCbxTempChecked();
    slotCbxNameChecked();
    slotCbxICCardChecked();
    slotCbxResultChecked();
}

// ---- export

void AccessRecordForm::slotExportText()
{
    m_bExportPictures = false;
    slotBtnExportClicked();
}

void AccessRecordForm::slotExportTextAndImage()
{
    m_bExportPictures = true;
    slotBtnExportClicked();
}

void AccessRecordForm::slotBtnExportClicked()
{
    if (!RecordKit::HasSearched(!m_listRecord.isEmpty()))
        return;
    const QString path = RecordKit::AskExportFile(this, tr("Export Pass Records"), tr("Pass Records"), tr("Pass Records(*.csv)"));
    if (path.isEmpty())
        return;
    StartExport(path, m_bExportPictures);
}

void AccessRecordForm::StartExport(const QString& strPath, bool bPictures)
{
    m_pExport->Start(strPath, [this, bPictures](SuperExportThread& t) {
        auto& thread = static_cast<ExportSnapRecordThread&>(t);
        thread.SetDeviceId(m_lDevId);
        thread.SetQueryCond(m_oCond);
        thread.SetExportPicture(bPictures);
    });
}

ExportSnapRecordThread* AccessRecordForm::ExportThread() const
{
    return m_pExport ? static_cast<ExportSnapRecordThread*>(m_pExport->Thread()) : nullptr;
}

void AccessRecordForm::slotHideProgressDlgExport(bool bHide, QString strText, int nCode)
{
    ProgressBarDialog* progress = m_pExport->Progress();
    if (!progress)
        return;
    if (!bHide) {
        progress->exec();
        return;
    }
    if (strText.isEmpty())
        ShowSvcError(nCode);
    else
        ShowNotice(MSG_KIND_ERROR, strText);
    progress->hide();
}
