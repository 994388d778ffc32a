#include "access/accessctrl_blacklist.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "access/access_common.h"
#include "core/plain_text.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "framework/searchedit.h"
#include "widgets/custombasecombobox.h"
#include "widgets/pop_info.h"
#include "widgets/custombtn.h"
#include "framework/customtablewdt.h"
#include "framework/unreadnote.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kBlackIdNoChars = 20;
}

AccessctrlBlackListInfo::AccessctrlBlackListInfo(QWidget* parent)
    : AccessCtrlListPage(QStringLiteral("AccessctrlBlackListInfo"), {QStringLiteral("\u221A"), tr("ID Type"), tr("ID No."), tr("Operator")},
                         tr("The black list could not be read."), parent)
{
    resize(681, 395);
    connect(m_pAdd, &QPushButton::clicked, this, &AccessctrlBlackListInfo::OnBtnAddBlackList);
    connect(m_pDel, &QPushButton::clicked, this, &AccessctrlBlackListInfo::OnBtnDelBlackList);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AccessctrlBlackListInfo::OnFilterSlot);
}

AccessctrlBlackListInfo::~AccessctrlBlackListInfo()
{
    // Before the base takes the children down: the search field puts its
    // prompt back as it loses the focus, and that must not reach this part.
    ChildSignals::Cut(this);
}

bool AccessctrlBlackListInfo::RefreshBlackList(bool bShowCode)
{
    const int scroll = ScrollValue();
    QList<CAcsBlackListInfo> list;
    CServiceManager* svc = Svc();
    const bool read = m_pUnread->Take(svc ? svc->AcsGetBlackListList(list) : kSvcMissing, bShowCode);
    ClearRows();
    for (const CAcsBlackListInfo& e : list)
        AddBlackListRow(e);
    SetScrollValue(scroll);
    return read;
}

void AccessctrlBlackListInfo::ClearBlackList()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_pSearch->ClearText();
}

void AccessctrlBlackListInfo::AddBlackListRow(const CAcsBlackListInfo& oEntry)
{
    const int row = AppendRow(oEntry.lId);
    auto* type = new QTableWidgetItem(TxtRc::GetIdTypeText(oEntry.nIdType));
    type->setData(Qt::UserRole, oEntry.nIdType);
    type->setTextAlignment(Qt::AlignCenter);
    m_pTable->setItem(row, 1, type);
    auto* number = new QTableWidgetItem(QString::fromStdString(oEntry.strIdNo));
    number->setData(Qt::UserRole, static_cast<qlonglong>(oEntry.lId));
    number->setTextAlignment(Qt::AlignCenter);
    number->setToolTip(PlainText::ToolTip(number->text()));
    m_pTable->setItem(row, 2, number);
    AddOperatorCell(row, 3, SLOT(OnBtnEditBlackPerson()), SLOT(OnBtnDelBlackPerson()));
    ApplyKeyword(row, m_pSearch->GetText());
}

void AccessctrlBlackListInfo::ApplyKeyword(int nRow, const QString& strKeyword)
{
    QTableWidgetItem* type = m_pTable->item(nRow, 1);
    QTableWidgetItem* number = m_pTable->item(nRow, 2);
    if (!type || !number)
        return;
    const bool match = strKeyword.isEmpty() || type->text().contains(strKeyword, Qt::CaseInsensitive)
                       || number->text().contains(strKeyword, Qt::CaseInsensitive);
    m_pTable->setRowHidden(nRow, !match);
}

void AccessctrlBlackListInfo::OnFilterSlot(QString strKeyword)
{
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        ApplyKeyword(r, strKeyword);
    m_pTable->slotAllCheckedChanged(0, false);
}

void AccessctrlBlackListInfo::OnBtnAddBlackList()
{
    AccessctrlBlackListDetail dlg(this);
    dlg.exec();
}

void AccessctrlBlackListInfo::OnBtnEditBlackPerson()
{
    long long id = 0;
    if (!SenderKey(sender(), id))
        return;
    const int row = AccessUi::RowOfCellButton(m_pTable, sender());
    QTableWidgetItem* type = m_pTable->item(row, 1);
    QTableWidgetItem* number = m_pTable->item(row, 2);
    if (!type || !number)
        return;
    CAcsBlackListInfo entry;
    entry.lId = id;
    entry.nIdType = type->data(Qt::UserRole).toInt();
    entry.strIdNo = number->text().toStdString();
    AccessctrlBlackListDetail dlg(this);
    dlg.SetBlackListInfo(entry);
    dlg.exec();
}

void AccessctrlBlackListInfo::OnBtnDelBlackList()
{
    QList<long long> ids;
    if (!CheckedKeys(ids) || !ConfirmDelete())
        return;
    DeleteEntries(ids);
    m_pTable->slotAllCheckedChanged(0, false);
}

void AccessctrlBlackListInfo::OnBtnDelBlackPerson()
{
    // Asked first; the row is looked up after the answer.
    QObject* button = sender();
    long long id = 0;
    if (!ConfirmDelete() || !SenderKey(button, id))
        return;
    DeleteEntries({id});
}

void AccessctrlBlackListInfo::DeleteEntries(const QList<long long>& listId)
{
    std::list<CBatchTaskResult> batch = Batch(listId);
    CServiceManager* svc = Svc();
    const int code = svc ? svc->AcsDeletePersonBlackList(batch) : kSvcMissing;
    if (code != 0)
        ShowSvcError(code);
    else
        PopInfo::GetInstance()->ShowBatchResult(batch, false);
}

// ---- AccessctrlBlackListDetail

AccessctrlBlackListDetail::AccessctrlBlackListDetail(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessctrlBlackListDetail"));
    resize(329, 208);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* column = Boxes::V(this, 20, QMargins(0, 50, 0, 0), "verticalLayout");
    auto* form = Named<QFormLayout>("formLayout");
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(10);
    form->setContentsMargins(20, 0, 20, 0);
    m_pType = Named<CbxIdType>("comboBox", this);
    m_pNo = Named<QLineEdit>("lineEditCardNo", this);
    // The service keeps at most this many characters of a document number.
    m_pNo->setMaxLength(kBlackIdNoChars);
    form->addRow(new QLabel(tr("ID Type"), this), m_pType);
    form->addRow(new QLabel(tr("ID No."), this), m_pNo);
    column->addLayout(form);
    column->addStretch();
    CustomMainBtn* ok = nullptr;
    CustomComBtn* cancel = nullptr;
    QFrame* bar = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), ok, cancel);
    bar->setObjectName(QStringLiteral("frame"));
    bar->setFixedHeight(60);
    column->addWidget(bar);
    TxtRc::SetDefaultBtn(ok);
    SetMaximizable(false);
    setWindowTitle(tr("Blacklist"));
    connect(ok, &QPushButton::clicked, this, &AccessctrlBlackListDetail::OnBtnOkClicked);
    connect(cancel, &QPushButton::clicked, this, &AccessctrlBlackListDetail::OnBtnCancelClicked);
}

void AccessctrlBlackListDetail::SetBlackListInfo(const CAcsBlackListInfo& oEntry)
{
    m_lEntryId = oEntry.lId;
    m_pType->setCurrentIndex(m_pType->findData(oEntry.nIdType));
    m_pNo->setText(QString::fromStdString(oEntry.strIdNo));
}

void AccessctrlBlackListDetail::OnBtnOkClicked()
{
    if (m_pNo->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the ID number."));
        return;
    }
    CAcsBlackListInfo entry;
    entry.nIdType = m_pType->GetIdType();
    entry.strIdNo = m_pNo->text().toStdString();
    CServiceManager* svc = Svc();
    int code = kSvcMissing;
    if (svc && m_lEntryId != 0) {
        entry.lId = m_lEntryId;
        code = svc->AcsModifyPersonBlackList(entry);
    } else if (svc) {
        code = svc->AcsAddPersonBlackList(entry);
    }
    if (code != 0) {
        ShowSvcError(code);
        return;
    }
    accept();
}

void AccessctrlBlackListDetail::OnBtnCancelClicked()
{
    reject();
}
