#pragma once
// Asks for the name of a face library (or, with the vehicle flag, of a
// vehicle library): 1 to 20 characters. The caller makes the service call.

#include "framework/dialogex.h"

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class QLabel;

class FaceLibDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceLibDlg(bool bVehicle, const QString& strName, QWidget* parent = nullptr);
    ~FaceLibDlg() override;

    void GetName(QString& strName) const;
    CustomEdit* NameEdit() const { return lineEdit; }
    QLabel* Caption() const { return label_2; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QLabel* label_2 = nullptr;
    CustomEdit* lineEdit = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
