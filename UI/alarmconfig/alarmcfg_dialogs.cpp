/*
 * Builds the two dialogs in which cameras and devices are ticked, one to add linked sources and
 * one to choose copy targets. Both build their trees in the constructor, connect their buttons by
 * object name and refuse OK while nothing is ticked. The add dialog narrows its trees through a
 * static filter function, which finds the ids already in the table through a shared static
 * pointer; that pointer is therefore set before the filtered trees are built and dropped with the
 * dialog. The copy dialog uses no filter and reports from the one tree its mode shows.
 */
#include "alarmcfg_dialogs.h"

#include "alarmcfg_panels.h"
#include "alarmconfig_logic.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// The ok / cancel bar at the foot of both dialogs.
QFrame* DialogButtonBar(QWidget* pDialog, CustomMainBtn*& pOk)
{
    auto* bar = new QFrame(pDialog);
    bar->setObjectName(QStringLiteral("AddSourceTopBorder"));
    bar->setFixedHeight(50);
    auto* row = new QHBoxLayout(bar);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 8, 12, 12);
    row->addStretch();
    pOk = new CustomMainBtn(bar);
    // The names btnOk and btnCancel are what connectSlotsByName matches with on_btnOk_clicked and
    // on_btnCancel_clicked; renaming a button would cut its slot off.
    pOk->setObjectName(QStringLiteral("btnOk"));
    pOk->setText(QCoreApplication::translate("AddAlarmSourceDlg", "OK"));
    auto* cancel = new CustomComBtn(bar);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(QCoreApplication::translate("AddAlarmSourceDlg", "Cancel"));
    row->addWidget(pOk);
    row->addWidget(cancel);
    return bar;
}

void ShowNoneSelected()
{
    ShowNotice(MSG_KIND_ERROR, QCoreApplication::translate("AddAlarmSourceDlg", "Please select at least one record."));
}

// Keeps the first place of an id and drops later repeats.
void AppendIdOnce(QList<long long>& listOut, long long lId)
{
    if (!listOut.contains(lId))
        listOut << lId;
}

} // namespace

// ---- AddAlarmSourceDlg

const QList<long long>* AddAlarmSourceDlg::s_pInTable = nullptr;

AddAlarmSourceDlg::AddAlarmSourceDlg(const QList<long long>& listInTable, QWidget* parent)
    : DialogEx(parent), m_listInTable(listInTable)
{
    setObjectName(QStringLiteral("AddAlarmSourceDlg"));
    resize(356, 487);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Select Camera/Device to Link"));
    SetTitle(windowTitle());
    auto* column = new QVBoxLayout(this);
    column->setSpacing(6);
    column->setContentsMargins(0, 30, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    m_pCameras = new AlarmCfgCameraPanel(m_pTabs);
    m_pCameras->setObjectName(QStringLiteral("oGroupPanel"));
    m_pDevices = new AlarmCfgDevicePanel(m_pTabs);
    m_pDevices->setObjectName(QStringLiteral("oDevicePanel"));
    m_pTabs->addTab(m_pCameras, tr("Camera"));
    m_pTabs->addTab(m_pDevices, tr("Device"));
    m_pTabs->setCurrentIndex(0);
    column->addWidget(m_pTabs, 1);
    column->addWidget(DialogButtonBar(this, m_pOk));
    // Runs after the button bar exists, because it connects the children found at that moment.
    QMetaObject::connectSlotsByName(this);
    TxtRc::SetDefaultBtn(m_pOk);
    m_pCameras->SetBackgroundColor(StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND));
    m_pDevices->SetBackgroundColor(StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND));
    // Trees rebuilt later (device events) filter against this table too.
    s_pInTable = &m_listInTable;
    // The panels' constructors already built plain trees; this second build adds the check boxes
    // and the filter, which reads s_pInTable, so the pointer has to be set above.
    m_pCameras->InitTree(true, false, false, false, &AddAlarmSourceDlg::FilterSource);
    m_pDevices->InitTree(true, false, false, false, &AddAlarmSourceDlg::FilterSource);
}

AddAlarmSourceDlg::~AddAlarmSourceDlg()
{
    // Cleared only if it still points to this dialog's list, so that a dialog opened later keeps
    // its own.
    if (s_pInTable == &m_listInTable)
        s_pInTable = nullptr;
}

bool AddAlarmSourceDlg::FilterSource(const CDeviceBean& oDev)
{
    // Stands in when no dialog has set a table, so nothing counts as already linked.
    static const QList<long long> none;
    return AlarmCfgLogic::SourceOffered(oDev.lDevId, oDev, s_pInTable ? *s_pInTable : none);
}

QList<long long> AddAlarmSourceDlg::GetSelectedList() const
{
    // With cameras 5 and 7 and devices 7 and 9 ticked, the result is 5, 7, 9.
    QList<long long> out;
    QList<CHN_ID> cameras;
    m_pCameras->GetCheckedChnList(cameras, false);
    QList<DEV_ID> devices;
    m_pDevices->GetCheckedDevList(devices, false);
    for (long long id : qAsConst(cameras))
        AppendIdOnce(out, id);
    for (long long id : qAsConst(devices))
        AppendIdOnce(out, id);
    return out;
}

void AddAlarmSourceDlg::on_btnOk_clicked()
{
    // With nothing ticked the dialog stays open after the message, so an accepted dialog had at
    // least one id.
    if (GetSelectedList().isEmpty()) {
        ShowNoneSelected();
        return;
    }
    accept();
}

void AddAlarmSourceDlg::on_btnCancel_clicked()
{
    reject();
}

// ---- CopyAlarmCfgDlg

CopyAlarmCfgDlg::CopyAlarmCfgDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("CopyAlarmCfgDlg"));
    resize(305, 495);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Copy To"));
    SetTitle(windowTitle());
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(11, 41, 11, 11);
    m_pDevices = new AlarmCfgDevicePanel(this);
    m_pDevices->setObjectName(QStringLiteral("oDevicePanel"));
    m_pCameras = new AlarmCfgCameraPanel(this);
    m_pCameras->setObjectName(QStringLiteral("oGroupPanel"));
    // Both trees sit in the same column; SetMode shows one of them.
    column->addWidget(m_pDevices, 1);
    column->addWidget(m_pCameras, 1);
    column->addWidget(DialogButtonBar(this, m_pOk));
    QMetaObject::connectSlotsByName(this);
    TxtRc::SetDefaultBtn(m_pOk);
    // The targets are ticked: copying to every element of a tree at once
    // would overwrite configurations nobody chose.
    m_pCameras->InitTree(true, false, false, false, nullptr);
    m_pDevices->InitTree(true, false, false, false, nullptr);
    // Camera mode is the start state until the caller switches.
    SetMode(false);
}

CopyAlarmCfgDlg::~CopyAlarmCfgDlg() = default;

void CopyAlarmCfgDlg::SetMode(bool bDeviceMode)
{
    // Switching hides a tree but keeps its ticks; GetTargetIds leaves them out because it asks the
    // tree of the current mode alone.
    m_bDeviceMode = bDeviceMode;
    m_pDevices->setVisible(bDeviceMode);
    m_pCameras->setVisible(!bDeviceMode);
}

void CopyAlarmCfgDlg::GetTargetIds(QList<long long>& listOut) const
{
    // The caller's list is emptied first, so ids from an earlier call do not mix with the new
    // ones.
    listOut.clear();
    if (m_bDeviceMode) {
        QList<DEV_ID> devices;
        m_pDevices->GetCheckedDevList(devices, false);
        for (long long id : qAsConst(devices))
            AppendIdOnce(listOut, id);
    } else {
        QList<CHN_ID> cameras;
        m_pCameras->GetCheckedChnList(cameras, false);
        for (long long id : qAsConst(cameras))
            AppendIdOnce(listOut, id);
    }
}

void CopyAlarmCfgDlg::on_btnOk_clicked()
{
    QList<long long> targets;
    GetTargetIds(targets);
    if (targets.isEmpty()) {
        ShowNoneSelected();
        return;
    }
    accept();
}

void CopyAlarmCfgDlg::on_btnCancel_clicked()
{
    reject();
}
