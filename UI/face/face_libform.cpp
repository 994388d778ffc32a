#include "face/face_libform.h"
#include "core/notice.h"
#include "core/form_parts.h"
#include "core/service_events.h"
#include "face/face_common.h"
#include "face/face_liblist.h"
#include "face/facebatchadddlg.h"
#include "face/facecustomproperty.h"
#include "face/facelibmemebermodel.h"
#include "face/faceliblistdlg.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/pictablewidget.h"

#include "SvcEvents.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <list>

namespace {

const char* const kSource = "UI/face_libform";
const COMMON_ID kAllFacesLib = 1;

} // namespace

FaceLibForm::FaceLibForm(QWidget* parent) : WaitTaskWidget(parent, true, false)
{
    BuildForm();
    vecTemplateCol = {0, 1, 3, 4, 5, 6, 7, 8, 11};

    oLibList->SetMode(false, false, true, true, false);
    oLibList->SetOpenOnLibrary(true);
    connect(oLibList, &FaceLibList::query_lib, this, &FaceLibForm::OnQueryLib);
    connect(oLibList, &FaceLibList::sig_del_member_list, this, &FaceLibForm::slotDelMemberList);
    connect(oLibList, &FaceLibList::sig_del_lib, this, &FaceLibForm::slot_OnDelLib);
    connect(oLibList, &FaceLibList::sigRefreshNotesStatus, this, &FaceLibForm::slotRefreshNotesStatus);
    connect(oTitle, &QPushButton::toggled, this, &FaceLibForm::OnoTitleclicked);
    connect(btnOpen, &QPushButton::clicked, this, &FaceLibForm::slotBtnOpenClicked);
    connect(btnRemove, &QPushButton::clicked, this, &FaceLibForm::on_btnRemove_clicked);
    connect(btnImport, &QPushButton::clicked, this, &FaceLibForm::on_btnImport_clicked);
    connect(btnBatchExport, &QPushButton::clicked, this, &FaceLibForm::on_btnBatchExport_clicked);
    connect(btnDownload, &QPushButton::clicked, this, &FaceLibForm::on_btnDownload_clicked);
    connect(this, &FaceLibForm::sig_show_event, oLibList, &FaceLibList::slotRefreshNodeShow);
    connect(btnQuery, &QPushButton::clicked, this, &FaceLibForm::on_btnQuery_clicked);
    connect(btnReset, &QPushButton::clicked, this, &FaceLibForm::on_btnReset_clicked);
    connect(btnBatchAdd, &QPushButton::clicked, this, &FaceLibForm::on_btnBatchAdd_clicked);
    pBatchAddDlg = new FaceBatchAdddlg(nullptr);
    connect(pBatchAddDlg, &FaceBatchAdddlg::sig_BatchWipeIn, this, &FaceLibForm::slot_OnWipeFaceLib);
    bResetChecks = true;

    label_Text->hide();
    label_Note->hide();
    btnOpen->hide();
    btnWipeIn->hide();
    btnRemove->hide();
    // Nothing acts on libraries the tree could not read.
    oLibList->Unread()->Guard({btnBatchAdd, btnDel, btnWipeIn, btnRemove, btnImport, btnBatchExport});
    radioUnidentified->hide();
    frame_Attribute->hide(); // the attribute list stays refreshed inside it, out of sight
    tableView->setColumnHidden(FaceLibMemeberModel::kColStatus, true);
    ServiceEvents::Connect(this, {EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK}, &FaceLibForm::OnReportEvent);
}

FaceLibForm::~FaceLibForm()
{
    // The model reads listFace, which goes before the widgets do.
    tableView->setModel(nullptr);
    delete pModel;
    delete pBatchAddDlg;
}

void FaceLibForm::BuildForm()
{
    setObjectName(QStringLiteral("FaceLibForm"));
    resize(1157, 620);
    auto* page = Boxes::H(this, 0, QMargins(0, 0, 0, 0), "horizontalLayout_10");

    auto* left = Named<QFrame>("BehPanelBackgroud", this);
    left->setFixedWidth(250);
    auto* leftLayout = Boxes::V(left, 0, QMargins(10, 0, 10, 0));
    auto* libTitle = Named<QPushButton>("PanelCtrl", tr("Face Library"), left);
    oLibList = Named<FaceLibList>("oLibList", left);
    const TitledFrame attr = MakeTitledFrame(left, "frame_Attribute", "oTitle", tr("Custom Attribute"));
    frame_Attribute = attr.pFrame;
    oTitle = attr.pHeader;
    oTitle->setCheckable(true);
    oTitle->setChecked(true);
    oProperty = Named<FaceCustomProperty>("oProperty", frame_Attribute);
    oProperty->setMinimumHeight(170);
    attr.pColumn->addWidget(oProperty);
    leftLayout->addWidget(libTitle);
    leftLayout->addWidget(oLibList, 1);
    leftLayout->addWidget(frame_Attribute);
    page->addWidget(left);

    auto* right = Boxes::V(nullptr, 0);
    auto* search = Named<QFrame>("BehTopRightFrameLine", this);
    search->setFrameShape(QFrame::NoFrame);
    auto* rows = Boxes::V(search, 10, QMargins(10, 17, 0, 15), "verticalLayout_2");
    auto* row1 = new QHBoxLayout;
    liNameEdit = Named<QLineEdit>("liNameEdit", search);
    liNameEdit->setMinimumWidth(170);
    liIDEdit = Named<QLineEdit>("liIDEdit", search);
    liIDEdit->setMinimumWidth(170);
    row1->addWidget(Named<QLabel>("label", tr("Name"), search));
    row1->addWidget(liNameEdit);
    row1->addSpacing(45);
    row1->addWidget(Named<QLabel>("label_2", tr("ID No."), search));
    row1->addWidget(liIDEdit);
    row1->addSpacing(45);
    auto* gender = Boxes::H(nullptr, 10, Boxes::kStyleMargins, "horizontalLayout_8");
    gender->addWidget(Named<QLabel>("label_3", tr("Gender"), search));
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setExclusive(true);
    auto radio = [&](QRadioButton*& p, const char* szName, const QString& strText) {
        p = Named<QRadioButton>(szName, strText, search);
        buttonGroup->addButton(p);
        gender->addWidget(p);
    };
    radio(rabtnunlimit, "rabtnunlimit", tr("All"));
    radio(rabtnmale, "rabtnmale", tr("Male"));
    radio(rabtnfemale, "rabtnfemale", tr("Female"));
    radio(radioUnidentified, "radioUnidentified", tr("Unidentified"));
    rabtnunlimit->setChecked(true);
    row1->addLayout(gender);
    row1->addStretch();
    rows->addLayout(row1);
    auto* row2 = Boxes::H(nullptr, Boxes::kStyleSpacing, QMargins(0, 0, 29, 0), "horizontalLayout_9");
    label_Note = Named<QLabel>("label_Note", tr("Note:"), search);
    label_Text = Named<QLabel>("label_Text", QString(), search);
    label_Text->setMinimumWidth(30);
    btnOpen = Named<CustomMainBtn>("btnOpen", search);
    btnOpen->setText(tr("On"));
    btnQuery = Named<CustomMainBtn>("btnQuery", search);
    btnQuery->setText(tr(" Search"));
    btnReset = Named<CustomComBtn>("btnReset", search);
    btnReset->setText(tr("Reset"));
    row2->addWidget(label_Note);
    row2->addWidget(label_Text);
    row2->addWidget(btnOpen);
    row2->addStretch();
    row2->addWidget(btnQuery);
    row2->addWidget(btnReset);
    rows->addLayout(row2);
    right->addWidget(search);

    framecontrol = Named<QFrame>("FaceExportFrame", this);
    auto* bar = Boxes::H(framecontrol, 6, QMargins(10, 4, 10, 4));
    AllChk = Named<CustomCheck>("AllChk", framecontrol);
    AllChk->SetText(tr("Select All"));
    AllChk->hide();
    bar->addWidget(AllChk);
    frame = Named<QFrame>("frame", framecontrol);
    auto* buttons = Boxes::H(frame, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0), "horizontalLayout_5");
    auto button = [&](CustomIconBtn*& p, const char* szName, const QString& strText, int nIcon, int nWidth) {
        p = MakeToolbarButton(frame, szName, strText, nIcon, nIcon < 0 ? -1 : nIcon + 1, nIcon < 0 ? -1 : nIcon + 2);
        p->setMinimumWidth(nWidth);
        p->setMaximumHeight(30);
        buttons->addWidget(p);
    };
    button(btnBatchAdd, "btnBatchAdd", tr("Batch Add"), 12, 80);
    button(btnDel, "btnDel", tr("Delete"), 18, 80);
    button(btnWipeIn, "btnWipeIn", tr("Assign"), -1, 80);
    btnWipeIn->SetIconFiles(QStringLiteral(":/pic/button/divide_normal.png"), QStringLiteral(":/pic/button/divide_active.png"), QString());
    button(btnRemove, "btnRemove", tr("Remove"), -1, 80);
    btnRemove->SetIconFiles(QStringLiteral(":/pic/button/cancel_normal.png"), QStringLiteral(":/pic/button/cancel_active.png"), QString());
    button(btnImport, "btnImport", tr("Import"), 29, 100);
    button(btnBatchExport, "btnBatchExport", tr("Export"), 487, 80);
    button(btnDownload, "btnDownload", tr("Generate Template"), 32, 100);
    bar->addWidget(frame);
    bar->addStretch();
    btnPic = Named<QPushButton>("BehImageBtn", framecontrol);
    btnPic->setFixedSize(30, 30);
    btnPic->setCheckable(true);
    btnPic->setToolTip(tr("Image"));
    btnTable = Named<QPushButton>("BehTableBtn", framecontrol);
    btnTable->setFixedSize(30, 30);
    btnTable->setCheckable(true);
    btnTable->setChecked(true);
    btnTable->setToolTip(tr("List"));
    bar->addWidget(btnPic);
    bar->addWidget(btnTable);
    right->addWidget(framecontrol);

    auto* views = Named<QFrame>("frame_2", this);
    auto* viewLayout = Boxes::H(views, 0, QMargins(0, 0, 0, 0), "horizontalLayout_7");
    tableView = Named<TableViewEx>("tableView", views);
    viewLayout->addWidget(tableView);
    right->addWidget(views, 1);
    widgetpage = Named<CommonPageWdt>("widgetpage", this);
    widgetpage->SetPerPageList({16, 24, 32});
    widgetpage->hide();
    right->addWidget(widgetpage);
    SetupMemberViews(viewLayout);
    page->addLayout(right, 1);
}

QPushButton* FaceLibForm::OpenButton() const
{
    return btnOpen;
}

void FaceLibForm::OnReportEvent(const SvcEvent& ev)
{
    switch (ev.Type()) {
    case SVC_EVENT_FACE_TASKS_CHANGED:
        if (!bRefreshSuspended)
            SelectLibrary(lCurLibId);
        break;
    case SVC_EVENT_FACE_MEMBERS_CHANGED:
        if (!bRefreshSuspended && ev.Param1() == lCurLibId)
            SelectLibrary(lCurLibId);
        break;
    case SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED: {
        const std::list<COMMON_ID>* ids = ev.Ids();
        if (ids && !ids->empty() && !bRefreshSuspended) {
            if (lCurLibId == kAllFacesLib)
                SelectLibrary(kAllFacesLib);
            else if (std::find(ids->begin(), ids->end(), lCurLibId) != ids->end())
                SelectLibrary(lCurLibId);
        }
        break;
    }
    default:
        break;
    }
}

void FaceLibForm::InitPage()
{
    lCurLibId = -1;
    listFace.clear();
    nTotal = 0;
    AllChk->SetChecked(false);
    RefreshView();
    oLibList->Reset();
    oProperty->Refresh();
    // Shown already (a new login over an open page): no show event follows.
    if (oLibList->isVisible())
        oLibList->OpenOnLibrary();
}

void FaceLibForm::SetEditable(bool bEditable)
{
    this->bEditable = bEditable;
    if (!bEditable) {
        frame_Attribute->hide();
        frame->hide();
        tableView->setColumnHidden(FaceLibMemeberModel::kColOperation, true);
    }
}

void FaceLibForm::UpdateAssignButtons()
{
    if (lCurLibId == kAllFacesLib) {
        btnWipeIn->show();
        btnBatchAdd->show();
        btnRemove->hide();
    } else {
        btnWipeIn->hide();
        btnRemove->show();
    }
}

QString FaceLibForm::GetGenderText(int nGender)
{
    switch (nGender) {
    case 1: return tr("Male");
    case 2: return tr("Female");
    default: return tr("Unidentified");
    }
}

QString FaceLibForm::GetIdTypeText(int nIdType)
{
    switch (nIdType) {
    case 0: return tr("ID Card");
    case 1: return tr("IC Card");
    case 2: return tr("Passport");
    case 3: return tr("Driver's License");
    case 99: return tr("Other");
    default:
        SYS_LOG_AT(LOG_LEVEL_INVALID, kSource, __LINE__, QStringLiteral("Invalid ID type [%1]").arg(nIdType));
        return tr("None");
    }
}

bool FaceLibForm::CanLeaveSelection()
{
    if (bEditable)
        return true;
    QList<CFaceInfo> checked;
    GetCheckedFaces(checked);
    if (checked.isEmpty())
        return true;
    return MyMessagBox::ShowMessage(MSGBOX_OK_CANCEL, tr("The selected face(s) are not added to the monitoring list. Do you want to cancel the "
                                                         "selection and continue the current operation?"))
           == 1;
}

void FaceLibForm::SelectLibrary(COMMON_ID lLibId)
{
    if (!CanLeaveSelection())
        return;
    ++m_nSelects;
    if (bResetPage)
        widgetpage->SetFirstPage();
    else
        bResetPage = true;
    if (lLibId != lCurLibId) {
        bResetChecks = true;
        lCurLibId = lLibId;
    }
    nTotal = 0;
    // Assign and Remove act on the library shown, so they come with one.
    btnWipeIn->setVisible(lLibId != -1);
    btnRemove->setVisible(lLibId != -1 && lLibId != kAllFacesLib);
    if (lLibId == -1) {
        listFace.clear();
        RefreshView();
    } else {
        RefreshMembers();
    }
}

void FaceLibForm::OnQueryLib(COMMON_ID lLibId)
{
    SelectLibrary(lLibId);
}

void FaceLibForm::slot_OnDelLib(COMMON_ID lLibId)
{
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceDeleteLib(lLibId, 0) : kSvcMissing;
    if (rc != SVC_OK)
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(rc));
}

void FaceLibForm::slotRefreshNotesStatus()
{
    const bool hint = oLibList->NeedEnableFaceDetection();
    btnOpen->setVisible(hint);
    label_Text->setVisible(hint);
    label_Note->setVisible(hint);
    for (QWidget* w : {static_cast<QWidget*>(btnBatchAdd), static_cast<QWidget*>(btnDel), static_cast<QWidget*>(btnImport),
                       static_cast<QWidget*>(btnBatchExport)})
        w->setEnabled(!hint);
    label_Text->setText(hint ? tr("You need to enable face detection for face library operations.") : QString());
}

void FaceLibForm::slotBtnOpenClicked()
{
    oLibList->EnableFaceDetection();
}

void FaceLibForm::OnoTitleclicked(bool bChecked)
{
    oProperty->setVisible(bChecked);
}

void FaceLibForm::slotDelMemberList()
{
    listFace.clear();
    RefreshView();
}

void FaceLibForm::OnRefreshLater(bool bSuspend, bool bRefresh)
{
    bRefreshSuspended = bSuspend;
    if (bRefresh && !bSuspend)
        SelectLibrary(lCurLibId);
}

bool FaceLibForm::RefusedInUse(const QString& strRefusal)
{
    CServiceManager* svc = Svc();
    if (svc && !svc->isFaceLibMonitor(lCurLibId))
        return false;
    MyMessagBox::ShowMessage(MSGBOX_OK, strRefusal);
    return true;
}

void FaceLibForm::on_btnRemove_clicked()
{
    if (RefusedInUse(tr("This face library is in use for monitoring and you cannot remove face(s) from it.")))
        return;
    QList<COMMON_ID> checked;
    GetCheckedIds(checked);
    if (checked.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Do you want to remove face(s) from the library?")) != 1)
        return;
    std::list<long long> faces(checked.begin(), checked.end());
    std::list<CBatchTaskResult> results;
    for (long long id : faces)
        results.emplace_back(id, 0);
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceWipeFaceCancel(faces, lCurLibId, results) : kSvcMissing;
    if (rc != SVC_OK)
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(rc));
    else
        PopInfo::GetInstance()->ShowBatchResult(results, false);
}

void FaceLibForm::slot_OnWipeFaceLib(QList<COMMON_ID>& listFace, QList<COMMON_ID>& listLib)
{
    if (listFace.isEmpty()) {
        GetCheckedIds(listFace);
    } else if (listLib.isEmpty()) {
        if (lCurLibId == kAllFacesLib)
            return;
        if (lCurLibId != -1)
            listLib.append(lCurLibId);
    }
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const QList<COMMON_ID> targets = listLib;
    for (COMMON_ID lib : targets) {
        CFaceLibInfo info;
        // A library in use by monitoring keeps its faces; one not read
        // cannot be told apart, so nothing is removed.
        const int rc = svc->FaceGetLibInfo(lib, info);
        if (rc != SVC_OK) {
            ShowSvcError(rc);
            return;
        }
        if (info.bMonitor)
            listLib.removeAll(lib);
    }
    std::list<long long> faces(listFace.begin(), listFace.end());
    for (COMMON_ID lib : listLib) {
        std::list<CBatchTaskResult> results;
        for (long long id : faces)
            results.emplace_back(id, 0);
        if (svc->FaceWipeFaceInfo(faces, lib, results) != SVC_OK)
            PopInfo::GetInstance()->ShowBatchResult(results, false);
    }
}

void FaceLibForm::showEvent(QShowEvent* pEvent)
{
    WaitTaskWidget::showEvent(pEvent);
    emit sig_show_event();
}

bool FaceLibForm::ChooseTargetLibraries(QList<COMMON_ID>& listLib)
{
    if (RefusedInUse(tr("This face library is in use for monitoring and cannot be edited.")))
        return false;
    FaceLibListDlg libDlg(lCurLibId);
    libDlg.SetStyleMode(0);
    if (libDlg.exec() != QDialog::Accepted)
        return false;
    libDlg.GetCheckedLibs(listLib);
    return true;
}

void FaceLibForm::on_btnBatchAdd_clicked()
{
    QList<COMMON_ID> libs;
    if (!ChooseTargetLibraries(libs))
        return;
    pBatchAddDlg->SetLibraries(libs);
    pBatchAddDlg->exec();
}

void FaceLibForm::SetSearch(const QString& strName, const QString& strIdNo, int nGender)
{
    liNameEdit->setText(strName);
    liIDEdit->setText(strIdNo);
    (nGender == 1 ? rabtnmale : nGender == 2 ? rabtnfemale
                            : nGender == 0   ? radioUnidentified
                                             : rabtnunlimit)
        ->setChecked(true);
}
