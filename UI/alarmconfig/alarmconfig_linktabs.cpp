/*
 * Builds the three action tabs and their channel trees. A panel class picks the devices and loads
 * the channels of its tree, AlarmLinkTabBase lays out tree, buttons and table and handles adding,
 * ticking and deleting rows, and the derived tabs convert between rows and action beans. The table
 * itself holds the state: SetActions writes beans into it, the buttons change it, and GetActions
 * reads it back. A row's channel id sits in the Qt::UserRole data of its column 1 item, and a row
 * without that item yields no action.
 */
#include "alarmconfig_linktabs.h"

#include "alarmplan_logic.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include <QtCore/QSet>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kLinkRowHeight = 25;
// Seconds shown in a newly added live view row, and in a stored one whose time is -1.
const int kDefaultPlayTime = 30;
const unsigned int kPresetAbility = 8;

QString LinkUtf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

// Goes by the category field, whereas LinkSwitchPanel::FilterDevice goes by the sub type.
// LinkPresetPanel inherits the filter that calls this, so a change here reaches both the live view
// and the preset tree.
bool LinkVideoDevice(const CDeviceBean& oDev)
{
    const int cls = oDev.nDevCategory;
    return cls == 0 || cls == 4 || cls == 5;
}

// The service's answer, for the panel to report once a rebuild.
int LinkLoadMap(const QSet<DEV_ID>& setDev, int nKind, unsigned int nMask, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    // A missing service becomes the code kSvcMissing, so the panels pass one int to ShowLoadError
    // whether the call failed or could not be made at all. The map is then left as it came.
    CServiceManager* svc = Svc();
    return svc ? svc->DevGetChannelList(setDev, static_cast<tagChannelType>(nKind), nMask, mapChn) : kSvcMissing;
}

int LinkOrgChannels(ORG_ID lOrgId, int nKind, unsigned int nMask, std::list<CChannelBean>& listChn)
{
    // Emptied before the service is looked up, so a missing service leaves an empty list and not
    // the caller's earlier channels.
    listChn.clear();
    CServiceManager* svc = Svc();
    return svc ? svc->OrgGetExtChnList(lOrgId, static_cast<tagChannelType>(nKind), nMask, listChn) : kSvcMissing;
}

} // namespace

// ---- the trees

LinkLivePanel::LinkLivePanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(true, false, false, false);
}

bool LinkLivePanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // A refused device returns before bKeepNode is written, so the caller's value stands; an
    // accepted one sets it to false.
    if (!LinkVideoDevice(oDev))
        return false;
    bKeepNode = false;
    return true;
}

void LinkLivePanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    ShowLoadError(LinkLoadMap(setDev, CHN_TYPE_VIDEO, 1, mapChn));
}

void LinkLivePanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    ShowLoadError(LinkOrgChannels(lOrgId, CHN_TYPE_VIDEO, 1, listChn));
}

// The LinkLivePanel constructor has already run InitTree by now, so it is not called again here.
LinkPresetPanel::LinkPresetPanel(QWidget* parent) : LinkLivePanel(parent)
{
}

// Same channel kind as the live view tree; the mask kPresetAbility in place of 1 is what narrows
// the list. The device filter is inherited unchanged.
void LinkPresetPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    ShowLoadError(LinkLoadMap(setDev, CHN_TYPE_VIDEO, kPresetAbility, mapChn));
}

void LinkPresetPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    ShowLoadError(LinkOrgChannels(lOrgId, CHN_TYPE_VIDEO, kPresetAbility, listChn));
}

LinkSwitchPanel::LinkSwitchPanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(true, false, false, false);
}

bool LinkSwitchPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // Sub types are matched as whole values, not as bits: 12288 is accepted because it is listed
    // itself, while 3 is refused although 1 and 2 are both in the set. The set is built once, on
    // the first call.
    static const QSet<int> kOutputDevices{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 12288, 36868, 36869};
    if (!kOutputDevices.contains(oDev.nDevSubType))
        return false;
    bKeepNode = false;
    return true;
}

void LinkSwitchPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    ShowLoadError(LinkLoadMap(setDev, CHN_TYPE_ALARM_OUT, 0, mapChn));
}

void LinkSwitchPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    ShowLoadError(LinkOrgChannels(lOrgId, CHN_TYPE_ALARM_OUT, 0, listChn));
}

// ---- AlarmLinkTabBase

AlarmLinkTabBase::AlarmLinkTabBase(DevicePanel* pTree, const QStringList& listHeaders, QWidget* parent)
    : QWidget(parent), m_pTree(pTree)
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    auto* row = new QHBoxLayout;
    // The derived constructors create the panel without a parent; from here on this tab owns it
    // and deletes it with its other children.
    m_pTree->setParent(this);
    m_pTree->setObjectName(QStringLiteral("oTree"));
    m_pTree->setMinimumWidth(220);
    row->addWidget(m_pTree);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    m_pAdd = new QPushButton(this);
    m_pAdd->setObjectName(QStringLiteral("btnAdd"));
    m_pAdd->setFixedWidth(40);
    m_pAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    m_pAdd->setIconSize(QSize(60, 24));
    middle->addWidget(m_pAdd);
    middle->addStretch();
    row->addLayout(middle);
    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    m_pDel = new QPushButton(this);
    m_pDel->setObjectName(QStringLiteral("btnDel"));
    right->addWidget(m_pDel, 0, Qt::AlignRight);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("TableViewframe"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new QTableWidget(frame);
    m_pTable->setObjectName(QStringLiteral("oTable"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setMinimumWidth(270);
    m_pTable->setColumnCount(listHeaders.size());
    m_pTable->setHorizontalHeaderLabels(listHeaders);
    m_pTable->setColumnWidth(0, 30);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_pTable->verticalHeader()->setDefaultSectionSize(kLinkRowHeight);
    m_pTable->verticalHeader()->hide();
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    frameLayout->addWidget(m_pTable);
    right->addWidget(frame);
    row->addLayout(right, 1);
    column->addLayout(row);
    // Connects on_btnAdd_clicked and on_btnDel_clicked by matching them against the object names
    // of the child widgets. Both buttons must therefore exist as children and still be called
    // btnAdd and btnDel when this runs.
    QMetaObject::connectSlotsByName(this);
    // Renaming after the connection leaves the connected slots in place, but a lookup by name must
    // use the new names from here on. Moved above connectSlotsByName, these two lines would leave
    // both buttons without a handler.
    m_pAdd->setObjectName(QStringLiteral("btnStep1"));
    m_pDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &AlarmLinkTabBase::checkAll);
}

// Rows without a check box are passed over, and an empty table counts as all checked; checkAll
// rules out the empty case before asking.
bool AlarmLinkTabBase::IsAllChecked() const
{
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        auto* box = qobject_cast<QCheckBox*>(m_pTable->cellWidget(row, 0));
        if (box && !box->isChecked())
            return false;
    }
    return true;
}

void AlarmLinkTabBase::checkAll(int col)
{
    if (col != 0 || m_pTable->rowCount() == 0)
        return;
    // Settled once before the loop, because each setChecked changes what IsAllChecked would
    // answer. With two of three rows ticked this gives true and the third gets ticked too; the
    // next click on the header finds all ticked and clears them.
    const bool check = !IsAllChecked();
    for (int row = 0; row < m_pTable->rowCount(); ++row)
        if (auto* box = qobject_cast<QCheckBox*>(m_pTable->cellWidget(row, 0)))
            box->setChecked(check);
}

// bHas tells a row without a channel item from one whose id reads as 0, since both return 0.
// Callers must test bHas and not the id.
long long AlarmLinkTabBase::RowChannel(int nRow, bool& bHas) const
{
    const QTableWidgetItem* item = m_pTable->item(nRow, 1);
    bHas = item != nullptr;
    if (!item)
        return 0;
    bool ok = false;
    const long long id = item->data(Qt::UserRole).toLongLong(&ok);
    return ok ? id : 0;
}

QList<long long> AlarmLinkTabBase::RowChannels() const
{
    QList<long long> out;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        bool has = false;
        const long long id = RowChannel(row, has);
        if (has)
            out.append(id);
    }
    return out;
}

bool AlarmLinkTabBase::AddChannelCells(int nRow, long long lChnId)
{
    // Set before the channel lookup, so that a row whose channel cannot be read can still be
    // ticked and removed with Delete.
    m_pTable->setCellWidget(nRow, 0, new QCheckBox(m_pTable));
    CChannelBean chn;
    CServiceManager* svc = Svc();
    if (!svc || svc->GetChnInfo(lChnId, chn) != 0)
        return false;
    auto* item = new QTableWidgetItem(LinkUtf8(chn.strChnName));
    // RowChannel reads the id back from this role; the visible name plays no part in saving.
    item->setData(Qt::UserRole, QVariant(qlonglong(lChnId)));
    m_pTable->setItem(nRow, 1, item);
    return true;
}

void AlarmLinkTabBase::ClearRows()
{
    // Drops the cell items but keeps the header labels, which QTableWidget::clear would remove as
    // well.
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
}

int AlarmLinkTabBase::AppendEmptyRow()
{
    const int row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    return row;
}

// Takes the ticked channels, drops those already in the table, and adds as many of the rest as the
// two limits leave room for. A failed or empty selection ends it without a notice.
void AlarmLinkTabBase::on_btnAdd_clicked()
{
    QList<CHN_ID> ticked;
    if (!m_pTree->GetCheckedChnList(ticked, true) || ticked.isEmpty())
        return;
    // Both tests are needed: held covers the table, fresh covers a channel ticked more than once.
    // With 7 in the table and 5, 7, 5 ticked, only a single 5 remains.
    const QList<long long> held = RowChannels();
    QList<long long> fresh;
    for (CHN_ID id : qAsConst(ticked))
        if (!held.contains(id) && !fresh.contains(id))
            fresh.append(id);
    // Counts rows, not channels, so a row whose channel could not be read still takes up a place
    // in the tab.
    const int rows = m_pTable->rowCount();
    const int other = AskOtherCount();
    const AlarmPlanLogic::ActionFit fit = AlarmPlanLogic::FitActions(rows, other, fresh.size());
    if (fit.bTabFull)
        ShowNotice(MSG_KIND_ERROR, tr("Up to %1 triggered actions are allowed.").arg(AlarmPlanLogic::kMaxActionsPerTab));
    if (fit.bPlanFull)
        ShowNotice(MSG_KIND_ERROR, tr("Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are "
                                      "allowed in one alarm plan.")
                                       .arg(AlarmPlanLogic::kMaxActionsPerKind));
    // Adds from the front in ticked order, so channels beyond the limit are the last ones. nAdd
    // must not exceed the size of fresh, as QList::at needs a valid index.
    for (int i = 0; i < fit.nAdd; ++i)
        AppendChannel(fresh.at(i));
}

void AlarmLinkTabBase::on_btnDel_clicked()
{
    // Runs from the bottom because removeRow moves the rows below it up. Going down with rows 1
    // and 2 ticked, removing row 1 would put the other at index 1 while the loop went on to 2 and
    // missed it.
    for (int row = m_pTable->rowCount() - 1; row >= 0; --row) {
        auto* box = qobject_cast<QCheckBox*>(m_pTable->cellWidget(row, 0));
        if (box && box->isChecked())
            m_pTable->removeRow(row);
    }
}

// ---- AlarmConfigLinkLive

AlarmConfigLinkLive::AlarmConfigLinkLive(QWidget* parent)
    : AlarmLinkTabBase(new LinkLivePanel, {QStringLiteral("\u221A"), tr("Channel"), tr("Play Time(s)")}, parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkLive"));
    resize(577, 394);
    m_pTable->setColumnWidth(1, 95);
}

// Expects the row to exist already. When the channel cannot be read, column 2 stays without an
// edit, which is why SetActions and GetActions check the cell widget before using it.
void AlarmConfigLinkLive::AddRow(int row, long long lChnId)
{
    if (!AddChannelCells(row, lChnId))
        return;
    auto* edit = new CustomEdit(m_pTable);
    edit->SetRange(3600, 5, nullptr);
    edit->setText(QString::number(kDefaultPlayTime));
    m_pTable->setCellWidget(row, 2, edit);
}

void AlarmConfigLinkLive::AppendChannel(long long lChnId)
{
    AddRow(AppendEmptyRow(), lChnId);
}

void AlarmConfigLinkLive::SetActions(std::list<CLinkLiveBean>& listAct)
{
    ClearRows();
    for (const CLinkLiveBean& a : listAct) {
        const int row = AppendEmptyRow();
        AddRow(row, a.lChnId);
        // AddRow has already put in the default, so -1 keeps 30 while a stored 45 replaces it.
        // GetActions reads the field, so a -1 comes back as the number shown.
        if (auto* edit = qobject_cast<CustomEdit*>(m_pTable->cellWidget(row, 2)))
            if (a.nPlayTime != -1)
                edit->setText(QString::number(a.nPlayTime));
    }
}

void AlarmConfigLinkLive::GetActions(std::list<CLinkLiveBean>& listAct)
{
    listAct.clear();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        bool has = false;
        const long long id = RowChannel(row, has);
        if (!has)
            continue;
        CLinkLiveBean a;
        a.lChnId = id;
        // Text that is not a number, an empty field included, gives 0 here.
        if (auto* edit = qobject_cast<CustomEdit*>(m_pTable->cellWidget(row, 2)))
            a.nPlayTime = edit->text().toInt();
        listAct.push_back(a);
    }
}

// The signal carries a reference to the local count, and the host's slot writes its answer there.
// This works only with a direct connection, which finishes before emit returns; with nobody
// connected the count stays 0.
int AlarmConfigLinkLive::AskOtherCount()
{
    qint32 count = 0;
    emit link_live_changed(count);
    return count;
}

// ---- AlarmConfigLinkPreset

AlarmConfigLinkPreset::AlarmConfigLinkPreset(QWidget* parent)
    : AlarmLinkTabBase(new LinkPresetPanel, {QStringLiteral("\u221A"), tr("Channel"), tr("Preset")}, parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkPreset"));
    resize(556, 300);
    m_pTable->setColumnWidth(1, 95);
}

// Gives the box a single entry whose data is the preset number: 3 shows "3" with data 3, while 0
// shows a blank with data 0. GetActions reads the data, so the blank comes back as 0, no preset
// chosen.
void AlarmConfigLinkPreset::AddRow(int row, long long lChnId, int nPresetNo)
{
    if (!AddChannelCells(row, lChnId))
        return;
    auto* box = new PresetComboBox(lChnId, m_pTable);
    if (nPresetNo != 0)
        box->addItem(QString::number(nPresetNo), nPresetNo);
    else
        box->addItem(QStringLiteral(" "), 0);
    box->setCurrentIndex(0);
    m_pTable->setCellWidget(row, 2, box);
}

void AlarmConfigLinkPreset::AppendChannel(long long lChnId)
{
    AddRow(AppendEmptyRow(), lChnId, 0);
}

void AlarmConfigLinkPreset::SetActions(std::list<CLinkPresetBean>& listAct)
{
    ClearRows();
    for (const CLinkPresetBean& a : listAct)
        AddRow(AppendEmptyRow(), a.lChnId, a.nPresetNo);
}

void AlarmConfigLinkPreset::GetActions(std::list<CLinkPresetBean>& listAct)
{
    listAct.clear();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        bool has = false;
        const long long id = RowChannel(row, has);
        if (!has)
            continue;
        CLinkPresetBean a;
        a.lChnId = id;
        auto* box = qobject_cast<QComboBox*>(m_pTable->cellWidget(row, 2));
        // A missing box or one with no current entry also gives 0, the same as the blank entry.
        a.nPresetNo = box && box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
        listAct.push_back(a);
    }
}

int AlarmConfigLinkPreset::AskOtherCount()
{
    qint32 count = 0;
    emit link_preset_changed(count);
    return count;
}

// ---- AlarmConfigLinkSwitch

AlarmConfigLinkSwitch::AlarmConfigLinkSwitch(QWidget* parent)
    : AlarmLinkTabBase(new LinkSwitchPanel, {QStringLiteral("\u221A"), tr("Alarm Output")}, parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkSwitch"));
    resize(556, 300);
    m_pTable->setColumnWidth(1, 200);
}

// There is no third column to fill, so the result of AddChannelCells is not needed; a row with an
// unreadable channel just keeps its check box.
void AlarmConfigLinkSwitch::AddRow(int row, long long lChnId)
{
    AddChannelCells(row, lChnId);
}

void AlarmConfigLinkSwitch::AppendChannel(long long lChnId)
{
    AddRow(AppendEmptyRow(), lChnId);
}

void AlarmConfigLinkSwitch::SetActions(std::list<CLinkSwitchBean>& listAct)
{
    ClearRows();
    for (const CLinkSwitchBean& a : listAct)
        AddRow(AppendEmptyRow(), a.lChnId);
}

// The bean gets nothing but the channel id, as this tab has no further setting per row.
void AlarmConfigLinkSwitch::GetActions(std::list<CLinkSwitchBean>& listAct)
{
    listAct.clear();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        bool has = false;
        const long long id = RowChannel(row, has);
        if (!has)
            continue;
        CLinkSwitchBean a;
        a.lChnId = id;
        listAct.push_back(a);
    }
}

int AlarmConfigLinkSwitch::AskOtherCount()
{
    qint32 count = 0;
    emit link_switch_changed(count);
    return count;
}
