#include "face/face_recordform.h"
#include "core/form_parts.h"

#include "face/face_picshow.h"
#include "face/face_recordexport.h"
#include "face/face_recordlogic.h"
#include "SvcQueryKeys.h"
#include "face/facerecorddetail.h"

#include "core/epidemic.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/facesnapinfowdt.h"
#include "widgets/sliderdisplay.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QSpinBox>

namespace {

const int kDefaultMatchThreshold = 80;

} // namespace

FaceRecordForm::FaceRecordForm(QWidget* parent) : FaceRecordPageBase(parent, "FaceRecordForm")
{
    resize(1570, 737);
    BuildForm();

    // Monitoring type before the time range.
    auto* labelType = Named<QLabel>("labelType", tr("Monitoring Type"), frame_right);
    comboxAlarmType = Named<CustomBaseComboBox>("comboxAlarmType", frame_right);
    comboxAlarmType->setMinimumWidth(160);
    comboxAlarmType->setView(new QListView(comboxAlarmType));
    comboxAlarmType->addItem(tr("Match Alarm"), 0);
    comboxAlarmType->addItem(tr("Not Match Alarm"), 1);
    m_pFirstRow->insertWidget(0, labelType);
    m_pFirstRow->insertWidget(1, comboxAlarmType);

    // Name, ID number and match threshold above the mask row.
    m_pNameRow = Named<QFrame>("FaceNameRow", m_pConditionFrame);
    auto* nameBox = Boxes::H(m_pNameRow, 10, QMargins(0, 10, 0, 0));
    auto* labelName = Named<QLabel>("label_name", tr("Name"), m_pNameRow);
    oNameEdit = Named<QLineEdit>("oNameEdit", m_pNameRow);
    oNameEdit->setMinimumWidth(160);
    auto* labelId = Named<QLabel>("label_id", tr("ID No."), m_pNameRow);
    oIdEdit = Named<CustomEdit>("oIdEdit", m_pNameRow);
    oIdEdit->setFixedWidth(160);
    auto* labelMatch = Named<QLabel>("label_match", tr("Match"), m_pNameRow);
    SliderMatch = Named<SliderDisplay>("SliderMatch", m_pNameRow, true);
    SliderMatch->setOrientation(Qt::Horizontal);
    SliderMatch->setMinimumWidth(100);
    SliderMatch->setRange(0, 100);
    spinBox_Match = Named<QSpinBox>("spinBox_Match", m_pNameRow);
    spinBox_Match->setMinimumWidth(60);
    spinBox_Match->setRange(0, 100);
    for (QWidget* w : std::initializer_list<QWidget*>{labelName, oNameEdit, labelId, oIdEdit, labelMatch, SliderMatch, spinBox_Match})
        nameBox->addWidget(w);
    nameBox->addStretch(1);
    m_pConditionBox->insertWidget(0, m_pNameRow);

    btnMoreOption = Named<CustomSecBtn>("FaceMoreCondition", frame_right);
    btnMoreOption->setCheckable(true);
    m_pButtonBar->addWidget(btnMoreOption);

    m_pCompare = new FacePicShow(frameDetail);
    m_pDetailBox->addWidget(m_pCompare);
    oDetailForm = Named<FaceRecordDetail>("oDetailForm", frameDetail);
    m_pDetailBox->addWidget(oDetailForm, 1);

    connect(comboxAlarmType, qOverload<int>(&QComboBox::currentIndexChanged), this, &FaceRecordForm::OnHideOption);
    connect(btnMoreOption, &QPushButton::clicked, this, &FaceRecordForm::OnOptionChanged);
    connect(SliderMatch, &QSlider::valueChanged, spinBox_Match, &QSpinBox::setValue);
    connect(spinBox_Match, qOverload<int>(&QSpinBox::valueChanged), SliderMatch, &QSlider::setValue);
    connect(spinBox_Match, &QSpinBox::editingFinished, this, [this] { SliderMatch->setValue(spinBox_Match->value()); });

    ResetConditions();
    oFaceRecordPanel->Refresh();
}

QPushButton* FaceRecordForm::MoreButton() const
{
    return btnMoreOption;
}

QString FaceRecordForm::GetMaskText(int nMaskState)
{
    switch (nMaskState) {
    case 1: return tr("No mask");
    case 2: return tr("Mask");
    default: return tr("Unknown");
    }
}

QString FaceRecordForm::TemperatureText(float fCelsius, bool bCelsius)
{
    if (fCelsius == 0.0f)
        return tr("Unknown");
    return Epidemic::TemperatureText(fCelsius, bCelsius);
}

QString FaceRecordForm::GetTemperatureText(float fCelsius)
{
    return TemperatureText(fCelsius, Epidemic::IsCelsius(Epidemic::Read()));
}

bool FaceRecordForm::MatchChosen() const
{
    return comboxAlarmType->currentIndex() <= 0;
}

int FaceRecordForm::Columns() const
{
    return MatchChosen() ? 5 : 7;
}

int FaceRecordForm::CardKind() const
{
    return MatchChosen() ? 2 : 3;
}

void FaceRecordForm::FillCard(FaceSnapInfoWdt* pCard, const CFaceRecordLogInfo& oRecord)
{
    pCard->SetPaneType(MatchChosen() ? 1 : 2);
    pCard->SetRecord(oRecord, CardKind());
}

void FaceRecordForm::ResetConditions()
{
    comboxAlarmType->blockSignals(true);
    comboxAlarmType->setCurrentIndex(0);
    comboxAlarmType->blockSignals(false);
    ShowMoreOptions(false);
    btnMoreOption->show();
    oNameEdit->clear();
    oIdEdit->clear();
    SliderMatch->setValue(kDefaultMatchThreshold);
    spinBox_Match->setValue(kDefaultMatchThreshold);
    ResetConditionsCommon();
}

void FaceRecordForm::ShowMoreOptions(bool bShow)
{
    m_bOptionsShown = bShow;
    btnMoreOption->setChecked(bShow);
    btnMoreOption->setText(bShow ? tr("Hide") : tr("Show"));
    m_pConditionFrame->setVisible(bShow);
    if (!bShow)
        return;
    const bool celsius = ConfiguredCelsius();
    // Bounds typed in the other unit follow the configured one.
    const double low = lineEdit_LowTemperature->text().toDouble();
    const double high = lineEdit_HighTemperature->text().toDouble();
    if (celsius && low > FaceRecordLogic::kMaxCelsius) {
        lineEdit_LowTemperature->setText(FaceRecordLogic::ConvertBound(lineEdit_LowTemperature->text(), true));
        lineEdit_HighTemperature->setText(FaceRecordLogic::ConvertBound(lineEdit_HighTemperature->text(), true));
    } else if (!celsius && high < FaceRecordLogic::kMinFahrenheit) {
        lineEdit_LowTemperature->setText(FaceRecordLogic::ConvertBound(lineEdit_LowTemperature->text(), false));
        lineEdit_HighTemperature->setText(FaceRecordLogic::ConvertBound(lineEdit_HighTemperature->text(), false));
    }
    label_Centigrade->setVisible(celsius);
    label_Fahrenheit->setVisible(!celsius);
}

void FaceRecordForm::OnOptionChanged()
{
    if (!MatchChosen()) {
        ShowMoreOptions(false);
        btnMoreOption->hide();
        btnMoreOption->setText(tr("Hide"));
        return;
    }
    btnMoreOption->show();
    ShowMoreOptions(!m_bOptionsShown);
}

void FaceRecordForm::OnHideOption()
{
    ClearResults();
    if (!MatchChosen()) {
        ShowMoreOptions(false);
        btnMoreOption->hide();
    } else {
        btnMoreOption->show();
    }
}

void FaceRecordForm::AppendItems(CAlarmQueryCond& oCond) const
{
    oCond.listItem.push_back(CAlarmQueryCondItem(QueryKey::kMonitorType, QueryOp::kEqual, MatchChosen() ? "1" : "2"));
    if (!m_bOptionsShown)
        return;
    if (!oNameEdit->text().isEmpty())
        oCond.listItem.push_back(CAlarmQueryCondItem(QueryKey::kMemberName, QueryOp::kContains, oNameEdit->text().toStdString()));
    oCond.listItem.push_back(CAlarmQueryCondItem(QueryKey::kSimilarity, QueryOp::kAtLeast, spinBox_Match->text().toStdString()));
    if (!oIdEdit->text().isEmpty())
        oCond.listItem.push_back(CAlarmQueryCondItem(QueryKey::kIdNo, QueryOp::kContains, oIdEdit->text().toStdString()));
    AppendMaskAndTemperature(oCond);
}

void FaceRecordForm::ShowDetailRecord(CFaceRecordLogInfo& oRecord)
{
    oRecord.nRecordType = MatchChosen() ? 0 : 1;
    m_pCompare->SetRecord(oRecord);
    oDetailForm->SetRecord(oRecord);
}

void FaceRecordForm::SetDetailTemperatureUnit(bool bCelsius)
{
    oDetailForm->SetTemperatureUnit(bCelsius);
}

FaceRecordExportThread* FaceRecordForm::NewExportThread()
{
    return new ExportBRecordThread;
}
