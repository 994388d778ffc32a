#pragma once
// "Custom": the rows and columns to split the wall into. Each field takes
// 1 to its maximum; the caller reads the numbers after exec() returned 1
// and checks their product against the window maximum itself.

#include "framework/dialogex.h"

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;

class CustomWall : public DialogEx
{
    Q_OBJECT
public:
    CustomWall(int nRows, int nColumns, int nMaxRows, int nMaxColumns, QWidget* parent = nullptr);
    ~CustomWall() override;

    // Text that is not a number reads as 0.
    void GetRowColumn(int& nRows, int& nColumns) const;

    CustomEdit* RowEdit() const { return m_pRow; }
    CustomEdit* ColumnEdit() const { return m_pCol; }

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* m_pRow = nullptr;
    CustomEdit* m_pCol = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
