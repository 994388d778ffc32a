#pragma once
// The size of a wall: rows and columns within what its controller shows,
// and for small-pitch LED walls the pixel size of the screens and of the
// last column and row. Changes nothing itself: the owner reads the values.

#include "framework/dialogex.h"

class CADUCapability;
class CVideoWallInfo;


class CustomCheck;
class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class QPushButton;

class WallInfo : public DialogEx
{
    Q_OBJECT
public:
    WallInfo(const CVideoWallInfo& oWall, const CADUCapability& oCap, QWidget* parent = nullptr);
    ~WallInfo() override;

    // Rows, columns, the small-pitch flag and the four sizes; an empty or 0
    // last size takes the standard one.
    void GetWallInfo(CVideoWallInfo& oWall) const;

    CustomEdit* RowEdit() const { return m_pRow; }
    CustomEdit* ColumnEdit() const { return m_pCol; }
    CustomEdit* LedWidthEdit() const { return m_pLedWidth; }
    CustomEdit* LedHeightEdit() const { return m_pLedHeight; }
    CustomEdit* SpecWidthEdit() const { return m_pSpecWidth; }
    CustomEdit* SpecHeightEdit() const { return m_pSpecHeight; }
    CustomCheck* LedCheck() const { return m_pLed; }

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnLedCheckToggled(bool bOn);
    void OnRowChanged(const QString& strText);
    void OnColChanged(const QString& strText);

private:
    CustomEdit* m_pRow = nullptr;
    CustomEdit* m_pCol = nullptr;
    CustomCheck* m_pLed = nullptr;
    CustomEdit* m_pLedWidth = nullptr;
    CustomEdit* m_pLedHeight = nullptr;
    CustomEdit* m_pSpecWidth = nullptr;
    CustomEdit* m_pSpecHeight = nullptr;
    QPushButton* m_pLedWidthMark = nullptr;
    QPushButton* m_pLedHeightMark = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
    int m_nOutWidth = 0;
    int m_nOutHeight = 0;
};
