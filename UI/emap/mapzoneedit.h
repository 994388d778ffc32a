#pragma once
// "Add Map": the name, picture and (for a sub map) icon colour of a map,
// stored as a new map or a change of one.

#include "framework/dialogex.h"

#include "beans/Map.h"

class CustomBaseComboBox;
class CustomEdit;
class MapPicManage;
class QPushButton;

class MapZoneEdit : public DialogEx
{
    Q_OBJECT
public:
    MapZoneEdit(const CEmapPointBean& oZone, QWidget* parent);
    ~MapZoneEdit() override;

    const CEmapPointBean& Record() const { return m_oZone; }
    CustomEdit* NameEdit() const { return mapNameEdit; }
    CustomBaseComboBox* ColorCombo() const { return cbxColor; }
    MapPicManage* PicList() const { return oPicList; }
    QPushButton* OkButton() const { return okBtn; }

    // Checks the name and picture of a map as both map dialogs take them, then
    // adds or changes the record; false (with the reason shown) leaves it as it was.
    // The picture failure's text differs between the two dialogs.
    static bool SaveZone(CEmapPointBean& zone, bool bAdd, CustomEdit* nameEdit, CustomBaseComboBox* color,
                         MapPicManage* pics, bool bPathInFailure);

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    bool m_bAdd = false;
    CEmapPointBean m_oZone;
    CustomEdit* mapNameEdit = nullptr;
    CustomBaseComboBox* cbxColor = nullptr;
    MapPicManage* oPicList = nullptr;
    QPushButton* okBtn = nullptr;
    QPushButton* cancleBtn = nullptr;
};
