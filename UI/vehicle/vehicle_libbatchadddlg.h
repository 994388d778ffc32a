#pragma once
// "Vehicle Info": adds vehicles one after another to a library (Next saves
// and empties plate and photo for the next one, Ok saves and closes), or
// edits one vehicle with its plate locked. A save that fails keeps the
// dialog open with what was entered.

#include "framework/dialogex.h"

#include "beans/Common.h"

class CVehicleInfo;

class ClickedLabel;
class CustomBaseComboBox;
class CustomComBtn;
class CustomMainBtn;
class MapPicAdd;
class QLabel;
class VehiclePlate;

class VehicleLibBatchAddDlg : public DialogEx
{
    Q_OBJECT
public:
    // nMode 0 edits oRecord; any other value adds to lLibId.
    VehicleLibBatchAddDlg(const CVehicleInfo& oRecord, int nMode, COMMON_ID lLibId, QWidget* parent = nullptr);
    ~VehicleLibBatchAddDlg() override;

    // Takes a photo file: false (and a note) when it is not a picture or is
    // larger than 2 MiB; the shown photo then stays.
    bool LoadPhoto(const QString& strPath);
    // One save as Next and Ok make it; false leaves everything as it was.
    bool Save();

    VehiclePlate* Plate() const { return widplateid; }
    CustomBaseComboBox* PlateTypeCombo() const { return comb_PlateType; }
    CustomBaseComboBox* PlateColorCombo() const { return comb_PlateColor; }
    CustomBaseComboBox* VehicleColorCombo() const { return comb_VehColor; }
    const CPicFile& Photo() const { return m_oPhoto; }
    ClickedLabel* PhotoLabel() const { return labelPic; }
    MapPicAdd* PhotoTile() const { return widget; }

private slots:
    void on_btnNext_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_picBrower_clicked();
    void OnClearPic();

private:
    void ShowPhoto();

    VehiclePlate* widplateid = nullptr;
    CustomBaseComboBox* comb_PlateType = nullptr;
    CustomBaseComboBox* comb_PlateColor = nullptr;
    CustomBaseComboBox* comb_VehType = nullptr;
    CustomBaseComboBox* comb_VehColor = nullptr;
    ClickedLabel* labelPic = nullptr;
    MapPicAdd* widget = nullptr;
    QLabel* tipText = nullptr;
    CustomComBtn* btnNext = nullptr;
    CustomMainBtn* btnOk = nullptr;
    CustomComBtn* btnCancel = nullptr;

    CPicFile m_oPhoto;
    int m_nMode = 1;
    COMMON_ID m_lVehicleId = -1;
    COMMON_ID m_lLibId = -1;
};
