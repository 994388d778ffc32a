#pragma once
// A plate number input: the province prefixes the service lists, then the
// rest of the plate. In the international edition the prefixes are hidden
// and the plate is free text of up to 14 characters. Plates travel as UTF-8.

#include <QtWidgets/QWidget>

#include <string>

class CustomBaseComboBox;
class QLineEdit;

class VehiclePlate : public QWidget
{
    Q_OBJECT
public:
    explicit VehiclePlate(QWidget* parent = nullptr);
    ~VehiclePlate() override;

    // Reloads the prefixes (with a leading "All" when bShowAll) and the
    // edition, and empties the input.
    void InitProvince(bool bShowAll);
    // Writes the composed plate; with no prefix item at all the string is
    // left as the caller passed it.
    void GetPlateNo(std::string& strPlate) const;
    void SetPlateNo(const std::string& strPlate);
    void Clear();
    // True when nothing is typed; the prefix does not count.
    bool IsEmpty() const;
    // false locks the input for good; true changes nothing.
    void SetEditable(bool bEditable);

    CustomBaseComboBox* ProvinceCombo() const { return comb_Type; }
    QLineEdit* PlateEdit() const { return edit_vehicleId; }
    bool IsInternational() const { return m_bInternational; }

private:
    CustomBaseComboBox* comb_Type = nullptr;
    QLineEdit* edit_vehicleId = nullptr;
    bool m_bShowAll = false;
    bool m_bInternational = false;
};
