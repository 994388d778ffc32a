#pragma once
// Asks for a new name of a person library of a face access terminal: 1 to
// 20 characters. The caller makes the service call.

#include "framework/dialogex.h"

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class QLabel;

class AccessFaceLibDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessFaceLibDlg(const QString& strName, QWidget* parent = nullptr);
    ~AccessFaceLibDlg() override;

    // The name as typed (not trimmed).
    QString GetLibName() const;
    CustomEdit* NameEdit() const { return lineEdit; }

public slots:
    void slotBtnOKClicked();
    void slotBtnCancelClicked();

private:
    QLabel* label_2 = nullptr;
    CustomEdit* lineEdit = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
