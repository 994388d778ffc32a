#pragma once
// The make filter of the vehicle record searches: "All" and a "Select"
// button that names the chosen make. "Select" opens "Select a Vehicle
// Make", a searchable list of the makes the service knows, each with a
// drawn badge; the dialog is made on the first click and kept.

#include "framework/dialogex.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class CustomComBtn;
class CustomMainBtn;
class QPushButton;
class SearchEdit;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class VehicleCarLogoDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleCarLogoDlg(QWidget* parent = nullptr);
    ~VehicleCarLogoDlg() override;

    TreeModel* Model() const { return m_pBrandModel; }
    TreeViewEx* Tree() const { return oVehiclebrandTree; }
    SearchEdit* Search() const { return oSearchEdit; }

    // The badge drawn for a make (a file the list shows), made once per id.
    static QString LogoPicture(const QString& strId, const QString& strName);

signals:
    void sig_brand(QString strId);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_Filter(QString strKeyword);

private:
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* oVehiclebrandTree = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
    TreeModel* m_pBrandModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
};

class VehicleCarLogo : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleCarLogo(QWidget* parent = nullptr);
    ~VehicleCarLogo() override;

    // The chosen make's id; empty: every make.
    void GetBrand(QString& strBrand) const;
    void Clear();

    QPushButton* AllButton() const { return Unlimitedbtn; }
    QPushButton* SelectButton() const { return Choicebtn; }
    VehicleCarLogoDlg* Dialog() const { return m_pLogoDlg; }

public slots:
    void on_Unlimitedbtn_clicked();
    void on_Choicebtn_clicked();
    void OnSetBrand(QString strBrand);

private:
    void UpdateBrandText();

    QPushButton* Unlimitedbtn = nullptr;
    QPushButton* Choicebtn = nullptr;
    QString m_strBrand;
    QPointer<VehicleCarLogoDlg> m_pLogoDlg;
};
