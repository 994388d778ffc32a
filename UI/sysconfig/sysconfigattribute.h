#pragma once
// Settings page "Attribute Display" (record 204): which details the face
// cards show for matched faces, unmatched faces and face snapshots.

#include "beans/Config.h"

#include <QtWidgets/QWidget>

#include <vector>

class QPushButton;

class SysConfigAttribute : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAttribute(QWidget* parent);
    ~SysConfigAttribute() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefault();
    // The fifteen buttons, in the record's order.
    const std::vector<QPushButton*>& Buttons() const { return m_buttons; }

private:
    CAttributeParam m_stored;
    // The last read's code: the page saves nothing while it is not 0.
    int m_nReadRc = 0;
    std::vector<QPushButton*> m_buttons;
};
