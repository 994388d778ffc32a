#include "vehicle/vehicleplate.h"
#include "core/form_parts.h"

#include "core/svc.h"
#include "widgets/custombasecombobox.h"

#include "Beans.h"

#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

#include <list>

namespace {
const int kDomesticLength = 7;
const int kInternationalLength = 14;
} // namespace

VehiclePlate::VehiclePlate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VehiclePlate"));
    resize(400, 78);
    auto* outer = Boxes::V(this, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    auto* row = Boxes::H(nullptr, 5, Boxes::kStyleMargins, "horizontalLayout_2");
    comb_Type = Named<CustomBaseComboBox>("comb_Type", this);
    comb_Type->setMinimumWidth(60);
    edit_vehicleId = Named<QLineEdit>("edit_vehicleId", this);
    row->addWidget(comb_Type);
    row->addWidget(edit_vehicleId, 1);
    outer->addLayout(row);
    InitProvince(false);
}

VehiclePlate::~VehiclePlate() = default;

void VehiclePlate::InitProvince(bool bShowAll)
{
    comb_Type->setView(new QListView(comb_Type));
    m_bShowAll = bShowAll;
    std::list<std::string> provinces;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleGetPlateProvince(provinces) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    comb_Type->clear();
    if (bShowAll)
        comb_Type->addItem(tr("All"));
    for (const std::string& p : provinces)
        comb_Type->addItem(QString::fromStdString(p));
    edit_vehicleId->clear();
    comb_Type->setCurrentIndex(0);

    CDeviceVerInfo version;
    if (const int versionRc = svc ? svc->GetDevVersion(version) : kSvcMissing)
        ShowSvcError(versionRc);
    m_bInternational = version.nInternational != 0;
    const QValidator* old = edit_vehicleId->validator();
    edit_vehicleId->setValidator(nullptr);
    delete old;
    if (m_bInternational) {
        comb_Type->hide();
        edit_vehicleId->setMaxLength(kInternationalLength);
        edit_vehicleId->setStyleSheet(QString());
    } else {
        comb_Type->show();
        edit_vehicleId->setMaxLength(kDomesticLength);
        const QRegularExpression pattern(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$"), QRegularExpression::CaseInsensitiveOption);
        edit_vehicleId->setValidator(new QRegularExpressionValidator(pattern, edit_vehicleId));
        edit_vehicleId->setStyleSheet(QStringLiteral("text-transform: uppercase"));
    }
}

void VehiclePlate::GetPlateNo(std::string& strPlate) const
{
    if (comb_Type->currentIndex() == -1)
        return;
    if (m_bInternational || (m_bShowAll && comb_Type->currentIndex() == 0)) {
        strPlate = edit_vehicleId->text().toStdString();
        return;
    }
    strPlate = (comb_Type->currentText() + edit_vehicleId->text().toUpper()).toStdString();
}

void VehiclePlate::SetPlateNo(const std::string& strPlate)
{
    const QString plate = QString::fromUtf8(strPlate.c_str());
    if (m_bInternational) {
        edit_vehicleId->setText(plate);
        return;
    }
    // The prefix is one character, as the service lists them.
    const QString prefix = plate.left(1);
    const int index = comb_Type->findText(prefix, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        comb_Type->setCurrentIndex(index);
    edit_vehicleId->setText(plate.mid(1));
}

void VehiclePlate::Clear()
{
    edit_vehicleId->clear();
    comb_Type->setCurrentIndex(0);
}

bool VehiclePlate::IsEmpty() const
{
    return edit_vehicleId->text().isEmpty();
}

void VehiclePlate::SetEditable(bool bEditable)
{
    if (bEditable)
        return;
    comb_Type->setEnabled(false);
    comb_Type->setStyleSheet(QStringLiteral("QComboBox{background-color:#FFFFFF;color:#000000;}"));
    edit_vehicleId->setReadOnly(true);
}
