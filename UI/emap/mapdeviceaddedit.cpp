/*
 * Lets the user tick channels of one device in three check trees, then enter the name, colour and
 * picture of the map record that will hold them. The trees filter the loaded channels down to the
 * given device and kinds. Moving to the second step copies the ticked ids into the member lists,
 * and OK works from these lists, not from the trees. The record is changed and stored through
 * MapZoneEdit::SaveZone, and the caller reads it back with Record().
 */
#include "emap/mapdeviceaddedit.h"

#include "emap/mappicmanage.h"
#include "emap/mappointedit.h"
#include "emap/mapzoneedit.h"
#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/treemodel.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/customstep.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

namespace {

// Every bit is set, so the mask given with each kind singles out no channel.
const unsigned kAllChannels = 0xFFFFFFFFu;

QLabel* PanelLabel(const QString& strText, const char* szName, QWidget* parent)
{
    auto* label = new QLabel(strText, parent);
    label->setObjectName(QLatin1String(szName));
    QFont bold = label->font();
    bold.setWeight(75);
    label->setFont(bold);
    label->setMinimumHeight(25);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

// ---- One device's resources

MapCfgVideoPanel::MapCfgVideoPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    // A changed tick is passed on as a changed selection, so a listener of sel_changed hears of
    // both.
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

// Kinds and device are stored before InitTree, because the filters below compare against them. The
// record is reset first, so that a failed read does not leave the previous device in place.
void MapCfgVideoPanel::SetDevice(DEV_ID lDevId, const QList<tagChannelType>& listType)
{
    m_listType = listType;
    m_oDevice = CDeviceBean();
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->DevGetElement(lDevId, m_oDevice));
    InitTree(true, false, false, false);
}

// Pairs each kind of this panel with the full mask. The alarm input panel, for example, asks for
// two pairs, one for alarm inputs and one for alarm points.
void MapCfgVideoPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    QList<QPair<tagChannelType, unsigned int>> kinds;
    for (tagChannelType type : m_listType)
        kinds.append({type, kAllChannels});
    LoadChannelKinds(setDev, kinds, mapChn);
}

// Only the node of the panel's own device passes. The second argument is left as the caller set
// it.
bool MapCfgVideoPanel::FilterDevice(const CDeviceBean& oDev, bool&)
{
    return oDev.lDevId == m_oDevice.lDevId;
}

bool MapCfgVideoPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    // Logical groups hold channels of every device and kind: the wizard
    // offers only the dropped device's resources of this panel's kinds.
    if (SvcDeviceOfChannel(oChn.lChnId) != m_oDevice.lDevId || !m_listType.contains(static_cast<tagChannelType>(oChn.nChnType)))
        return false;
    CDeviceBean dev;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->DevGetElement(SvcDeviceOfChannel(oChn.lChnId), dev));
    // Both ends belong to the range: 36867 and 36871 get the cloud sign, 36872 does not. The sign
    // is only an extra icon and has no say in whether the channel is listed.
    if (dev.nDevSubType >= 36867 && dev.nDevSubType <= 36871)
        listExtraIcon << QStringLiteral(":/piccommon/status/cloud_sign.png");
    return true;
}

void MapCfgVideoPanel::onTreeItemLeftClicked(long lBtnId, QModelIndex& index)
{
    // The base class handles the click first. It takes the index by reference, so the index is
    // checked only afterwards.
    DevicePanel::onTreeItemLeftClicked(lBtnId, index);
    if (!index.isValid())
        return;
    TreeItem* item = m_model->ItemOf(index);
    if (!item) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/map_deviceaddedit", __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // A click on a node that is not a channel sends -1, so a listener can drop the channel it held
    // before.
    emit select_chn(item->bean.nodeType == TREE_NODE_CHANNEL ? TreeModel::IdOf(item->bean.id) : -1);
}

// ---- The wizard

MapDeviceAddEdit::MapDeviceAddEdit(const CEmapPointBean& oZone, DEV_ID lDevId, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapDeviceAddEdit"));
    resize(1167, 660);
    setFixedWidth(1167);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 30, 0, 0);
    column->setSpacing(0);
    stepwidget = new CustomStep(this);
    stepwidget->setObjectName(QStringLiteral("stepwidget"));
    column->addWidget(stepwidget);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* pages = new QHBoxLayout(frame);
    pages->setSpacing(10);
    column->addWidget(frame, 1);

    oDeviceResourcesWdt = new QWidget(frame);
    oDeviceResourcesWdt->setObjectName(QStringLiteral("oDeviceResourcesWdt"));
    oDeviceResourcesWdt->setMinimumWidth(401);
    auto* resColumn = new QVBoxLayout(oDeviceResourcesWdt);
    oDevCheckBox = new CustomCheck(oDeviceResourcesWdt);
    oDevCheckBox->setObjectName(QStringLiteral("oDevCheckBox"));
    oDevCheckBox->setMaximumHeight(30);
    resColumn->addWidget(oDevCheckBox);
    auto* panelRow = new QHBoxLayout;
    panelRow->setSpacing(10);
    resColumn->addLayout(panelRow, 1);
    QList<QFrame*> panelFrames;
    // Builds one column, a caption above a check tree, and notes its frame in panelFrames. The
    // order of the calls below therefore fixes the indexes used further down: 0 video, 1 alarm
    // input, 2 alarm output.
    auto addPanel = [&](const char* szFrame, const QString& strLabel, const char* szLabel, const char* szPanel) {
        auto* box = new QFrame(oDeviceResourcesWdt);
        box->setObjectName(QLatin1String(szFrame));
        box->setFrameShape(QFrame::NoFrame);
        auto* boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(0, 0, 0, 0);
        boxColumn->addWidget(PanelLabel(strLabel, szLabel, box));
        auto* panel = new MapCfgVideoPanel(box);
        panel->setObjectName(QLatin1String(szPanel));
        boxColumn->addWidget(panel, 1);
        panelRow->addWidget(box, 1);
        panelFrames << box;
        return panel;
    };
    oVideoPanel = addPanel("frame_2", tr("Video"), "label_6", "oVideoPanel");
    oAlarmPanel = addPanel("frame_3", tr("Alarm Input"), "label_7", "oAlarmPanel");
    oAlarmOutputPanel = addPanel("oFrameAlarmOutput", tr("Alarm Output"), "oLblAlarmOutput", "oAlarmOutputPanel");
    pages->addWidget(oDeviceResourcesWdt, 1);

    oAttributeWdt = new QWidget(frame);
    oAttributeWdt->setObjectName(QStringLiteral("oAttributeWdt"));
    oAttributeWdt->setMinimumWidth(401);
    auto* attrColumn = new QVBoxLayout(oAttributeWdt);
    auto* attrRow = new QHBoxLayout;
    attrRow->setSpacing(16);
    auto* nameLabel = new QLabel(tr("Map Name"), oAttributeWdt);
    nameLabel->setObjectName(QStringLiteral("label"));
    mapNameEdit = new CustomEdit(oAttributeWdt);
    mapNameEdit->setObjectName(QStringLiteral("mapNameEdit"));
    mapNameEdit->setMaximumWidth(300);
    auto* colorLabel = new QLabel(tr("Icon Color"), oAttributeWdt);
    colorLabel->setObjectName(QStringLiteral("label_2"));
    cbxColor = new CustomBaseComboBox(oAttributeWdt);
    cbxColor->setObjectName(QStringLiteral("cbxColor"));
    cbxColor->setMinimumWidth(150);
    attrRow->addWidget(nameLabel);
    attrRow->addWidget(mapNameEdit, 1);
    attrRow->addSpacing(34);
    attrRow->addWidget(colorLabel);
    attrRow->addWidget(cbxColor);
    attrRow->addStretch();
    attrColumn->addLayout(attrRow);
    oPicList = new MapPicManage(oAttributeWdt);
    oPicList->setObjectName(QStringLiteral("oPicList"));
    oPicList->setMinimumHeight(410);
    attrColumn->addWidget(oPicList, 1);
    pages->addWidget(oAttributeWdt, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("bottomFrm"));
    bottom->setFrameShape(QFrame::StyledPanel);
    bottom->setFrameShadow(QFrame::Raised);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 8, 15, 8);
    bottomRow->setSpacing(8);
    bottomRow->addStretch();
    nextBtn = new CustomMainBtn(bottom);
    nextBtn->setObjectName(QStringLiteral("nextBtn"));
    nextBtn->setText(tr("Next"));
    preBtn = new CustomSecBtn(bottom);
    preBtn->setObjectName(QStringLiteral("preBtn"));
    preBtn->setText(tr("Previous"));
    okBtn = new CustomMainBtn(bottom);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setText(tr("OK"));
    cancleBtn = new CustomComBtn(bottom);
    cancleBtn->setObjectName(QStringLiteral("cancleBtn"));
    cancleBtn->setText(tr("Cancel"));
    for (QPushButton* btn : {nextBtn, preBtn, okBtn, cancleBtn})
        bottomRow->addWidget(btn);
    column->addWidget(bottom);

    stepwidget->SetStepCount(2);
    stepwidget->SetCurrentStep(0);
    mapNameEdit->SetInputRule(1, 64, 1);
    // Ticked and locked: the device's own hot spot is part of the result whatever is checked in
    // the trees.
    oDevCheckBox->SetChecked(true);
    oDevCheckBox->SetEnabled(false);
    oDevCheckBox->SetText(tr("Device Hot Spot"));
    setWindowTitle(tr("Add Map Resource"));
    SetTitle(tr("Add Map Resource"));
    cbxColor->setView(new QListView(cbxColor));
    // Freezes the height as well; until here only the width was fixed.
    setFixedSize(size());
    const QString background = StyleSheet::GetInstance()->GetStyle(STYLE_MAP_PANEL_BACKGROUND);
    for (MapCfgVideoPanel* panel : {oVideoPanel, oAlarmPanel, oAlarmOutputPanel})
        panel->SetBackgroundColor(background);
    // The frames and the bottom bar get their final object names here. Style rules and findChild
    // must use these, as the names given at creation no longer match.
    panelFrames.at(0)->setObjectName(QStringLiteral("MapVideoFrame"));
    panelFrames.at(1)->setObjectName(QStringLiteral("MapAlarmFrame"));
    panelFrames.at(2)->setObjectName(QStringLiteral("MapAlarmOutFrame"));
    bottom->setObjectName(QStringLiteral("BottomFrame"));

    // Each panel loads its tree at once, so the service is asked for the device three times while
    // the wizard is built.
    oVideoPanel->SetDevice(lDevId, {CHN_TYPE_VIDEO});
    oAlarmPanel->SetDevice(lDevId, {CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_POINT});
    oAlarmOutputPanel->SetDevice(lDevId, {CHN_TYPE_ALARM_OUT});
    // The wizard opens on the first step, with the second page and its buttons hidden, the same
    // picture slotpreBtnclicked restores.
    oAttributeWdt->hide();
    okBtn->hide();
    preBtn->hide();
    oPicList->InitPicList(oZone.lLinkId);
    // The colours must be in the combo box before findData looks for one. A colour that is not
    // among them gives -1, which leaves the box without a selection.
    MapPointEdit::FillColorCombo(cbxColor);
    cbxColor->setCurrentIndex(cbxColor->findData(oZone.nColor));
    m_oZone = oZone;
    // An id of -1 marks a record that is not stored yet. The flag chooses the button text here and
    // is handed to SaveZone later.
    m_bAdd = oZone.lId == -1;
    okBtn->setText(m_bAdd ? tr("Add") : tr("OK"));

    connect(okBtn, &QPushButton::clicked, this, &MapDeviceAddEdit::slotOkBtnclicked);
    connect(cancleBtn, &QPushButton::clicked, this, &MapDeviceAddEdit::slotCancleBtnclicked);
    connect(nextBtn, &QPushButton::clicked, this, &MapDeviceAddEdit::slotnextBtnclicked);
    connect(preBtn, &QPushButton::clicked, this, &MapDeviceAddEdit::slotpreBtnclicked);
    connect(stepwidget, &CustomStep::sigBtnClicked, this, &MapDeviceAddEdit::slotStepClicked);
}

MapDeviceAddEdit::~MapDeviceAddEdit() = default;

// Fills the three lists afresh from the trees; what they held before is dropped. It reads the
// present ticks, so on the second step it can be called without changing what OK will use.
void MapDeviceAddEdit::GetCheckedChannels(QList<CHN_ID>& listVideo, QList<CHN_ID>& listAlarmIn, QList<CHN_ID>& listAlarmOut)
{
    listVideo.clear();
    listAlarmIn.clear();
    listAlarmOut.clear();
    const QList<QPair<MapCfgVideoPanel*, QList<CHN_ID>*>> panels{
        {oVideoPanel, &listVideo}, {oAlarmPanel, &listAlarmIn}, {oAlarmOutputPanel, &listAlarmOut}};
    for (const auto& p : panels) {
        QList<CHN_ID> checked;
        p.first->GetCheckedChnList(checked, false);
        // An id reported more than once is kept once, at its first place: 5, 7, 5 becomes 5, 7.
        for (CHN_ID id : checked)
            if (!p.second->contains(id))
                p.second->append(id);
    }
}

void MapDeviceAddEdit::slotnextBtnclicked()
{
    stepwidget->SetCurrentStep(1);
    // The ticks are taken over here and nowhere else. After going back and changing them the user
    // has to pass this slot again before OK shows, so the lists cannot lag behind the trees.
    GetCheckedChannels(m_listVideo, m_listAlarmIn, m_listAlarmOut);
    const bool any = !m_listVideo.isEmpty() || !m_listAlarmIn.isEmpty() || !m_listAlarmOut.isEmpty();
    oDeviceResourcesWdt->hide();
    oAttributeWdt->show();
    // With nothing checked there is no map to describe: the picture list is hidden and name and
    // colour are locked. OK is still shown, because the device alone is a valid result.
    oPicList->setVisible(any);
    mapNameEdit->setEnabled(any);
    cbxColor->setEnabled(any);
    okBtn->show();
    preBtn->show();
    nextBtn->hide();
}

// Only visibility changes, so the name, colour and picture already entered are still there on the
// next visit to the second step. OK is hidden because it would act on the lists of the last Next.
void MapDeviceAddEdit::slotpreBtnclicked()
{
    stepwidget->SetCurrentStep(0);
    oDeviceResourcesWdt->show();
    nextBtn->show();
    oAttributeWdt->hide();
    preBtn->hide();
    okBtn->hide();
}

void MapDeviceAddEdit::slotStepClicked(int nIndex)
{
    // Steps count from 0. The step buttons run the same slots as Previous and Next, so jumping by
    // the step bar also collects the ticks.
    if (nIndex == 0)
        slotpreBtnclicked();
    else if (nIndex == 1)
        slotnextBtnclicked();
}

void MapDeviceAddEdit::slotOkBtnclicked()
{
    // No channels: the dialog is accepted without SaveZone, and Record() still returns the record
    // as it was passed in.
    if (m_listVideo.isEmpty() && m_listAlarmIn.isEmpty() && m_listAlarmOut.isEmpty()) {
        accept();
        return;
    }
    // When SaveZone returns false the wizard stays open with its entries, so the user can correct
    // them and press OK again.
    if (MapZoneEdit::SaveZone(m_oZone, m_bAdd, mapNameEdit, cbxColor, oPicList, false))
        accept();
}

void MapDeviceAddEdit::slotCancleBtnclicked()
{
    reject();
}
