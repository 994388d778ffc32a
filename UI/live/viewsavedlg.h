#pragma once
// "Save View": overwrite the view on screen or save a new one under a new
// name. The dialog stores nothing; the caller reads the choice.

#include "framework/dialogex.h"

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class QButtonGroup;
class QRadioButton;

class ViewSaveDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit ViewSaveDlg(QWidget* parent = nullptr);
    ~ViewSaveDlg() override;

    // An id below 1: nothing to overwrite, only a new name is offered.
    void SetCurrentView(long long lId, const QString& strName);
    // True with the typed name for Save As; false (name untouched) for Save.
    bool GetNewName(QString& strName) const;

    QRadioButton* SaveButton() const { return btnSave; }
    QRadioButton* SaveAsButton() const { return btnSaveAs; }
    CustomEdit* NameEdit() const { return oViewName; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QRadioButton* btnSave = nullptr;
    QRadioButton* btnSaveAs = nullptr;
    CustomEdit* oViewName = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
    QButtonGroup* m_pGroup = nullptr;
};
