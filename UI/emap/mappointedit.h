#pragma once
// "Hot Spot Info": renames a hot spot and changes its icon colour, showing
// the channel it is linked to. Also the one table of the seven icon colour
// codes every map dialog offers and every marker is painted with.

#include "framework/dialogex.h"

#include "beans/Map.h"

#include <QtGui/QColor>

class CustomBaseComboBox;
class CustomEdit;
class QLineEdit;
class QPushButton;

class MapPointEdit : public DialogEx
{
    Q_OBJECT
public:
    static const int kColorCount = 7;

    MapPointEdit(const CEmapPointBean& oPoint, QWidget* parent);
    ~MapPointEdit() override;

    // The translated name of an icon colour code (code 0's outside 0..6).
    static QString GetColorName(int nCode);
    // Normal border and fill, selected border and fill of a colour code.
    static void GetItemColors(int nCode, QColor& normalBorder, QColor& normalFill, QColor& selBorder, QColor& selFill);
    // Lists the seven codes with their names, the code as item data.
    static void FillColorCombo(CustomBaseComboBox* pCombo);

    const CEmapPointBean& Record() const { return m_oPoint; }
    QLineEdit* ChannelEdit() const { return oChnEdit; }
    CustomEdit* NameEdit() const { return oNameEdit; }
    CustomBaseComboBox* ColorCombo() const { return cbxColor; }
    QPushButton* OkButton() const { return btnOK; }
    QPushButton* CancelButton() const { return btnCancel; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CEmapPointBean m_oPoint;
    QLineEdit* oChnEdit = nullptr;
    CustomEdit* oNameEdit = nullptr;
    CustomBaseComboBox* cbxColor = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
