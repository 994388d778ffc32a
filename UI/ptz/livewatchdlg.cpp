#include "ptz/livewatchdlg.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

int LiveWatchDlg::s_nMode = 0;
int LiveWatchDlg::s_nIndex = 0;

namespace {

const int kDefaultIdleSeconds = 10;

} // namespace

void WatchCmb::showPopup()
{
    LiveWatchDlg::s_nIndex = currentIndex();
    if (LiveWatchDlg::s_nMode == 1)
        emit showCruiseList();
    else if (LiveWatchDlg::s_nMode == 0)
        emit showPresetList();
    CustomBaseComboBox::showPopup();
}

LiveWatchDlg::LiveWatchDlg(CHN_ID lChnId, QWidget* parent) : DialogEx(parent), m_lChnId(lChnId)
{
    setObjectName(QStringLiteral("LiveWatchDlg"));
    setWindowTitle(tr("Auto Guard"));
    resize(540, 289);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 40, 0, 0);
    outer->addStretch();
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setHorizontalSpacing(40);
    form->setVerticalSpacing(10);
    form->setContentsMargins(44, 0, 44, 0);

    auto* labWatch = new QLabel(tr("Auto Guard"), this);
    labWatch->setObjectName(QStringLiteral("labWatch"));
    auto* onOff = new QHBoxLayout;
    onOff->setObjectName(QStringLiteral("horizontalLayout_2"));
    radButOn = new QRadioButton(tr("Enable"), this);
    radButOn->setObjectName(QStringLiteral("radButOn"));
    radButOn->setMinimumWidth(70);
    radButOff = new QRadioButton(tr("Disable"), this);
    radButOff->setObjectName(QStringLiteral("radButOff"));
    radButOff->setMinimumWidth(70);
    onOff->addWidget(radButOn);
    onOff->addWidget(radButOff);
    onOff->addStretch();
    form->addRow(labWatch, onOff);

    auto* labMode = new QLabel(tr("Mode"), this);
    labMode->setObjectName(QStringLiteral("labMode"));
    cmbMode = new CustomBaseComboBox(this);
    cmbMode->setObjectName(QStringLiteral("cmbMode"));
    cmbMode->setMinimumSize(270, 24);
    form->addRow(labMode, cmbMode);

    labPreset = new QLabel(tr("Preset"), this);
    labPreset->setObjectName(QStringLiteral("labPreset"));
    cmbPreset = new WatchCmb(this);
    cmbPreset->setObjectName(QStringLiteral("cmbPreset"));
    cmbPreset->setMinimumSize(270, 24);
    form->addRow(labPreset, cmbPreset);

    auto* labTime = new QLabel(tr("Idle State(s)"), this);
    labTime->setObjectName(QStringLiteral("labTime"));
    auto* timeRow = new QHBoxLayout;
    timeRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    oTime = new CustomEdit(this);
    oTime->setObjectName(QStringLiteral("oTime"));
    oTime->setMinimumSize(220, 24);
    auto* range = new QLabel(QStringLiteral("[1-3600]"), this);
    range->setObjectName(QStringLiteral("label"));
    timeRow->addWidget(oTime);
    timeRow->addStretch();
    timeRow->addWidget(range);
    timeRow->addStretch();
    form->addRow(labTime, timeRow);
    outer->addLayout(form);
    outer->addStretch();

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("OperPanelFrm"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(10);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    auto* ok = new CustomMainBtn(bottom);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setText(tr("OK"));
    ok->setFixedWidth(110);
    auto* cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    cancel->setFixedWidth(110);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addWidget(bottom);

    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(ok);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(radButOff);
    m_pGroup->addButton(radButOn);
    radButOff->setChecked(true);
    cmbMode->setView(new QListView(cmbMode));
    cmbPreset->setView(new QListView(cmbPreset));
    cmbMode->addItem(tr("Preset"), 0);
    cmbMode->addItem(tr("Patrol"), 1);
    cmbMode->setCurrentIndex(-1);
    oTime->SetRange(3600, 1, nullptr);
    connect(cmbMode, QOverload<int>::of(&QComboBox::activated), this, &LiveWatchDlg::OnGetModeStatus);
    connect(cmbPreset, &WatchCmb::showPresetList, this, &LiveWatchDlg::OnGetPresetList);
    connect(cmbPreset, &WatchCmb::showCruiseList, this, &LiveWatchDlg::OnGetCruiseList);
}

int LiveWatchDlg::LoadGuard()
{
    cmbPreset->clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return kSvcMissing;
    std::list<CResourceBean> scratch;
    if (svc->PtzGetPresetList(m_lChnId, scratch) != 0 && svc->PtzGetPresetCruiseCap(m_lChnId) != 0) {
        ShowNotice(MSG_KIND_ERROR, tr("The device does not support auto guard."));
        return 4;
    }
    CWatchBean watch;
    const int rc = svc->PtzGetGuard(m_lChnId, watch);
    if (rc == SVC_ERR_NOT_SUPPORTED) {
        ShowNotice(MSG_KIND_ERROR, tr("The device does not support auto guard."));
        return 4;
    }
    if (rc != 0) {
        radButOff->setChecked(true);
        oTime->setText(QString::number(kDefaultIdleSeconds));
        cmbMode->setCurrentIndex(cmbMode->findData(0));
        labPreset->setText(tr("Preset"));
        cmbPreset->setCurrentIndex(-1);
        return 0;
    }
    (watch.nEnable ? radButOn : radButOff)->setChecked(true);
    oTime->setText(QString::number(watch.nIdleTime == 0 ? kDefaultIdleSeconds : watch.nIdleTime));
    const bool patrol = watch.nType == 1 || watch.nType == 2;
    if (!patrol && watch.nType != 0)
        return 0;
    if (patrol)
        OnGetCruiseList();
    else
        OnGetPresetList();
    cmbMode->setCurrentIndex(cmbMode->findData(patrol ? 1 : 0));
    if (watch.nTargetId != 0) {
        s_nMode = patrol ? 1 : 0;
        labPreset->setText(patrol ? tr("Patrol") : tr("Preset"));
        m_nFoundIndex = cmbPreset->findData(watch.nTargetId);
        cmbPreset->setCurrentIndex(m_nFoundIndex);
        s_nIndex = m_nFoundIndex;
    } else {
        OnGetModeStatus();
    }
    return 0;
}

void LiveWatchDlg::OnGetModeStatus(int)
{
    s_nMode = cmbMode->currentIndex() < 0 ? 0 : cmbMode->currentData().toInt();
    if (s_nMode == 1) {
        labPreset->setText(tr("Patrol"));
        OnGetCruiseList();
    } else if (s_nMode == 0) {
        labPreset->setText(tr("Preset"));
        OnGetPresetList();
    } else {
        return;
    }
    SelectFirstTarget();
}

void LiveWatchDlg::SelectFirstTarget()
{
    if (cmbPreset->count() == 0) {
        cmbPreset->setCurrentIndex(-1);
        return;
    }
    cmbPreset->setCurrentIndex(0);
    s_nIndex = 0;
}

void LiveWatchDlg::OnGetPresetList()
{
    cmbPreset->clear();
    m_listPreset.clear();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->PtzGetPresetList(m_lChnId, m_listPreset) : kSvcMissing;
    if (rc == SVC_ERR_NOT_SUPPORTED)
        ShowNotice(MSG_KIND_ERROR, tr("The device does not support preset."));
    else if (rc != 0)
        ShowSvcError(rc);
    for (const CResourceBean& p : m_listPreset)
        cmbPreset->addItem(QStringLiteral("%1[%2]").arg(p.lId).arg(QString::fromStdString(p.strName)), static_cast<int>(p.lId));
    cmbPreset->setCurrentIndex(s_nIndex < cmbPreset->count() ? s_nIndex : -1);
}

void LiveWatchDlg::OnGetCruiseList()
{
    cmbPreset->clear();
    m_listCruise.clear();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->PtzGetCruiseList(m_lChnId, m_listCruise) : kSvcMissing;
    if (rc == SVC_ERR_NOT_SUPPORTED)
        ShowNotice(MSG_KIND_ERROR, tr("The device does not support patrol."));
    else if (rc != 0)
        ShowSvcError(rc);
    for (const CCruiseBean& c : m_listCruise) {
        const QString name = c.nCruiseId == 0 ? tr("Recorded Patrol") : QString::fromStdString(c.strName);
        cmbPreset->addItem(QStringLiteral("%1[%2]").arg(c.nCruiseId).arg(name), c.nCruiseId);
    }
    cmbPreset->setCurrentIndex(s_nIndex < cmbPreset->count() ? s_nIndex : -1);
}

void LiveWatchDlg::on_btnOk_clicked()
{
    CWatchBean watch;
    watch.nEnable = radButOn->isChecked() ? 1 : 0;
    s_nMode = cmbMode->currentIndex() < 0 ? 0 : cmbMode->currentData().toInt();
    // Switching the guard off needs neither a target nor a time: a dome
    // without presets can have its guard switched off.
    if (watch.nEnable) {
        if (cmbPreset->currentIndex() < 0 && s_nMode == 0) {
            ShowNotice(MSG_KIND_ERROR, tr("Please set preset(s) first."));
            return;
        }
        if (cmbPreset->currentIndex() < 0 && s_nMode == 1) {
            ShowNotice(MSG_KIND_ERROR, tr("Please set preset patrol or recorded patrol first."));
            return;
        }
        if (oTime->text().isEmpty()) {
            ShowNotice(MSG_KIND_ERROR, tr("Please enter the idle state time."));
            return;
        }
    }
    const int id = cmbPreset->currentIndex() < 0 ? 0 : cmbPreset->currentData().toInt();
    m_nTargetId = id;
    if (s_nMode == 0) {
        watch.nType = 0;
        watch.nTargetId = id;
    } else if (s_nMode == 1 && id == 0) {
        watch.nType = 2;
        watch.nTargetId = 0;
    } else {
        watch.nType = 1;
        watch.nTargetId = id;
    }
    watch.nIdleTime = oTime->text().toInt();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->PtzSetGuard(m_lChnId, watch) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    accept();
}

void LiveWatchDlg::on_btnCancel_clicked()
{
    reject();
}
