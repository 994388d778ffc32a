/*
 * Holds the alarm sources of a plan in m_lstItems and shows them in a table that can be filtered,
 * checked and trimmed. The widget owns the items; the model works on the same list through a
 * pointer, so a change to the list is followed by RefreshAll. Each item carries a key unique
 * within the list, and checks refer to that key instead of the row, which lets rows move without
 * losing their check. Filtering hides rows in the view and leaves the list alone, so GetSources
 * and Keys also answer for hidden rows.
 */
#include "alarmconfigsrclist.h"

#include "alarms/alarmrecordform.h"
#include "alarms/alarmtypecombobox.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <list>

namespace {

// The length is handed over with the bytes, so the conversion does not depend on finding a
// terminator.
QString SrcUtf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

} // namespace

// The alarm type decides how lSourceId is read: as a device id for device alarms, otherwise as a
// channel id. The model asks for this text whenever column 2 is displayed or searched, and each
// call goes to the service again.
QString GetAlarmSourceName(const CAlarmSrcBean& oSrc)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return QString();
    CDeviceBean dev;
    // A source not read is named by its id.
    if (svc->IsDeviceAlarm(static_cast<tagAlarmType>(oSrc.nAlarmType), oSrc.lSourceId) != 0)
        return svc->DevGetElement(oSrc.lSourceId, dev) == SVC_OK ? SrcUtf8(dev.strName) : QString::number(oSrc.lSourceId);
    CChannelBean chn;
    // Unlike a device, a channel that cannot be read gives an empty text, since its device is not
    // known either.
    if (svc->GetChnInfo(oSrc.lSourceId, chn) != 0)
        return QString();
    // A channel that was read still shows when its device cannot be: device 17 with channel Gate
    // becomes "17:Gate".
    const QString device = svc->DevGetElement(chn.lDevId, dev) == SVC_OK ? SrcUtf8(dev.strName) : QString::number(chn.lDevId);
    return device + QLatin1Char(':') + SrcUtf8(chn.strChnName);
}

// ---- AlarmSrcModel

AlarmSrcModel::AlarmSrcModel(QTableView* view, QList<AlarmSrcItem*>* items, QObject* parent)
    : CheckListModel(view, parent), m_pItems(items)
{
    headerList << QStringLiteral("\u221A") << QCoreApplication::translate("AlarmSrcModel", "No.")
               << QCoreApplication::translate("AlarmSrcModel", "Alarm Source")
               << QCoreApplication::translate("AlarmSrcModel", "Alarm Type");
    if (view)
        view->setSelectionMode(QAbstractItemView::SingleSelection);
    // A row move in the view has to reach the shared list too, or rows and items would no longer
    // match.
    connect(this, &ModelEx::changePos, this, &AlarmSrcModel::OnChangePos);
}

int AlarmSrcModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pItems->size();
}

int AlarmSrcModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant AlarmSrcModel::data(const QModelIndex& index, int role) const
{
    // The view can still ask for a row the list has lost before the refresh, so the row is checked
    // against the list itself.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_pItems->size())
        return QVariant();
    const AlarmSrcItem* item = m_pItems->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0: return QString();
        // The number is the row's position and not the key, so it closes up after a delete and
        // follows a move.
        case 1: return QString::number(index.row() + 1);
        case 2: return GetAlarmSourceName(item->oBean);
        case 3: return AlarmRecordForm::GetAlarmTypeName(1, item->oBean.nAlarmType, item->oBean.nSubType);
        default: return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

// Swaps the item pointers; each key travels with its item, so a check stays with its source.
// Positions outside the list are ignored.
void AlarmSrcModel::OnChangePos(int nRowA, int nRowB)
{
    if (nRowA >= 0 && nRowB >= 0 && nRowA < m_pItems->size() && nRowB < m_pItems->size())
        m_pItems->swapItemsAt(nRowA, nRowB);
}

// ---- AlarmConfigSrcList

AlarmConfigSrcList::AlarmConfigSrcList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigSrcList"));
    resize(482, 551);
    setMinimumWidth(482);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(10);
    m_pDel = new QPushButton(this);
    m_pDel->setObjectName(QStringLiteral("btnDel"));
    m_pDel->setFixedSize(24, 24);
    m_pDel->setIconSize(QSize(24, 24));
    tools->addWidget(m_pDel);
    auto* typeLabel = new QLabel(tr("Alarm Type"), this);
    typeLabel->setObjectName(QStringLiteral("label"));
    tools->addWidget(typeLabel);
    m_pTypeCbx = new AlarmTypeComboBox(this);
    m_pTypeCbx->setObjectName(QStringLiteral("oAlarmTypeCbx"));
    m_pTypeCbx->setMinimumWidth(160);
    tools->addWidget(m_pTypeCbx);
    auto* keyLabel = new QLabel(tr("Keywords"), this);
    keyLabel->setObjectName(QStringLiteral("label_2"));
    tools->addWidget(keyLabel);
    m_pKeyEdit = new QLineEdit(this);
    m_pKeyEdit->setObjectName(QStringLiteral("oKeyEdit"));
    m_pKeyEdit->setMinimumWidth(65);
    tools->addWidget(m_pKeyEdit);
    m_pSearch = new QPushButton(this);
    m_pSearch->setObjectName(QStringLiteral("btnSearch"));
    m_pSearch->setFixedSize(24, 24);
    m_pSearch->setIconSize(QSize(24, 24));
    tools->addWidget(m_pSearch);
    layout->addLayout(tools);
    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("oAlarmSrcTable"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_pTable);

    // The model gets the address of m_lstItems and keeps no copy, so this class alone adds and
    // deletes items.
    m_pModel = new AlarmSrcModel(m_pTable, &m_lstItems, this);
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setColumnWidth(0, 20);
    m_pTable->setColumnWidth(1, 100);
    m_pTable->setColumnWidth(2, 200);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTypeCbx->SetShowAll(true);
    // Wires on_btnDel_clicked, on_btnSearch_clicked and on_oKeyEdit_returnPressed by the
    // children's object names. It has to run after the children are named and before the two
    // buttons are renamed below; with the new names no slot would match.
    QMetaObject::connectSlotsByName(this);
    m_pDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    m_pSearch->setObjectName(QStringLiteral("IconToolBtn_Search"));
    connect(m_pModel, &ModelEx::AllCheckedChanged, m_pTable->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(m_pTable, &QAbstractItemView::clicked, this, &AlarmConfigSrcList::OnClickTable);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &AlarmConfigSrcList::onTableViewHeaderClicked);
}

AlarmConfigSrcList::~AlarmConfigSrcList()
{
    qDeleteAll(m_lstItems);
}

// Hiding the Delete button also serves as the read-only mark that SetSources tests, so call this
// before SetSources when the list is meant to be read-only.
void AlarmConfigSrcList::SetEditable(bool bEditable)
{
    m_pTable->setColumnHidden(0, !bEditable);
    m_pDel->setVisible(bEditable);
}

// Replaces the whole list and numbers the keys from 0 again. The beans are copied into new items,
// and pointers to the old items are invalid afterwards.
void AlarmConfigSrcList::SetSources(const QList<CAlarmSrcBean>& listSrc)
{
    qDeleteAll(m_lstItems);
    m_lstItems.clear();
    int key = 0;
    for (const CAlarmSrcBean& s : listSrc)
        m_lstItems.append(new AlarmSrcItem{key++, s});
    m_pModel->RefreshAll();
    // The new items reuse keys 0, 1, 2 and so on, so a check left from the old list would land on
    // an unrelated source.
    m_pModel->ClearChecked();
    // isHidden tells whether the button was hidden explicitly, so this also works while the whole
    // widget is not on screen yet. In read-only mode the first source is picked at once, so that
    // listeners have a current source without a click.
    if (m_pDel->isHidden() && !m_lstItems.isEmpty()) {
        m_pModel->Check(m_lstItems.first()->nKey);
        m_pTable->selectRow(0);
        emit click_alarm_src(m_lstItems.first()->oBean);
    }
}

// Appends the sources not listed yet and leaves existing items, keys and checks as they are. The
// limit on the number of sources is not applied here.
void AlarmConfigSrcList::AddSources(const QList<CAlarmSrcBean>& listSrc)
{
    if (listSrc.isEmpty())
        return;
    for (const CAlarmSrcBean& s : listSrc) {
        // Items appended earlier in this loop are compared too, so a source given twice is added
        // once.
        const bool listed = std::any_of(m_lstItems.cbegin(), m_lstItems.cend(), [&s](const AlarmSrcItem* i) { return i->oBean == s; });
        if (listed)
            continue;
        // The new key is one above the highest in use, because the count could repeat a key after
        // a delete: keys 0, 2, 3 give 4, while the count would give 3 again. An empty list starts
        // at 1.
        int key = 0;
        for (const AlarmSrcItem* i : qAsConst(m_lstItems))
            key = std::max(key, i->nKey);
        m_lstItems.append(new AlarmSrcItem{key + 1, s});
    }
    m_pModel->RefreshAll();
}

void AlarmConfigSrcList::GetSources(QList<CAlarmSrcBean>& listSrc) const
{
    listSrc.clear();
    for (const AlarmSrcItem* i : m_lstItems)
        listSrc.append(i->oBean);
}

QList<int> AlarmConfigSrcList::Keys() const
{
    QList<int> keys;
    for (const AlarmSrcItem* i : m_lstItems)
        keys.append(i->nKey);
    return keys;
}

// Shows the rows that pass both the type filter and the keyword. An empty accepted list stands for
// no restriction by type.
void AlarmConfigSrcList::on_btnSearch_clicked()
{
    bool ok = false;
    const long long value = m_pTypeCbx->currentData().toLongLong(&ok);
    const long long filter = ok ? value : 0;
    QList<long long> accepted;
    // A value below 1206 is compared directly with a source's nAlarmType; from 1206 on it is taken
    // as a group, whose types the service lists.
    if (filter != ALARM_GROUP_ALL && filter < 1206) {
        accepted.append(filter);
    } else if (filter >= 1206) {
        std::list<long long> types;
        CServiceManager* svc = Svc();
        if (const int rc = svc ? svc->GetAlarmType(static_cast<tagAlarmGroupType>(filter), types) : kSvcMissing)
            ShowSvcError(rc);
        accepted = QList<long long>(types.begin(), types.end());
        // Without this entry, a group with no types, or one that could not be read, would leave
        // the list empty and so let every type through.
        if (accepted.isEmpty())
            accepted.append(-1); // a group without types matches nothing
    }
    const QString keyword = m_pKeyEdit->text();
    for (int row = 0; row < m_lstItems.size(); ++row) {
        // Hidden first, so that the continue below leaves a row of another type out.
        m_pTable->setRowHidden(row, true);
        if (!accepted.isEmpty() && !accepted.contains(m_lstItems.at(row)->oBean.nAlarmType))
            continue;
        bool show = keyword.isEmpty();
        // The keyword is looked for in the displayed texts, the row number included: "2" also
        // finds row 12.
        for (int col = 0; col < 4 && !show; ++col)
            show = m_pModel->data(m_pModel->index(row, col), Qt::DisplayRole).toString().contains(keyword, Qt::CaseInsensitive);
        m_pTable->setRowHidden(row, !show);
    }
    // Delete goes by checked keys and does not look at visibility, so checks are dropped here to
    // keep rows that are now hidden from being deleted later.
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
}

void AlarmConfigSrcList::OnClickTable(QModelIndex index)
{
    // The signal passes a reference to the bean inside the list, so a directly connected slot
    // works on the stored source and not on a copy.
    if (index.isValid() && index.row() < m_lstItems.size())
        emit click_alarm_src(m_lstItems[index.row()]->oBean);
}

void AlarmConfigSrcList::on_btnDel_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
        return;
    }
    for (qint64 key : m_pModel->Checked()) {
        // Rows shift with each removal, so the item is searched by key every time; keys are
        // unique, which is why the first match ends the search.
        for (int i = 0; i < m_lstItems.size(); ++i) {
            if (m_lstItems.at(i)->nKey == key) {
                delete m_lstItems.takeAt(i);
                break;
            }
        }
    }
    m_pModel->ClearChecked();
    m_pModel->RefreshAll();
    // The view hides rows by position, and the positions have changed, so the filter is applied
    // afresh.
    on_btnSearch_clicked();
}

void AlarmConfigSrcList::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void AlarmConfigSrcList::on_oKeyEdit_returnPressed()
{
    on_btnSearch_clicked();
}
