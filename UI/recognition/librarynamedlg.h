#pragma once
// Asks for the name of a library (face, vehicle or face access person
// library): 1 to 20 characters, refused when empty. The caller makes the
// service call with it.

#include "framework/dialogex.h"

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class QLabel;

class LibraryNameDlg : public DialogEx
{
    Q_OBJECT
public:
    ~LibraryNameDlg() override;

    // The name as typed (not trimmed).
    QString Name() const;
    CustomEdit* NameEdit() const { return lineEdit; }
    QLabel* Caption() const { return label_2; }

public slots:
    void slotBtnOKClicked();
    void slotBtnCancelClicked();

protected:
    LibraryNameDlg(const QString& strTitle, const QString& strCaption, const QString& strName, QWidget* parent);

private:
    QLabel* label_2 = nullptr;
    CustomEdit* lineEdit = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
