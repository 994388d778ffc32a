#pragma once
// "Select Video Wall": a video window picks the wall window that takes over
// what it plays. Only walls that decode are offered; their windows are
// shown locked, for choosing only.

#include <QtWidgets/QDialog>

class CustomBaseComboBox;
class QPushButton;
class WallPane;
class WallScene;

class WallSelectDlg : public QDialog
{
    Q_OBJECT
public:
    explicit WallSelectDlg(QWidget* parent = nullptr);
    ~WallSelectDlg() override;

    // The window chosen on OK; it belongs to the dialog's canvas.
    WallPane* GetSelPane() const { return m_pSelPane; }

    WallScene* Canvas() const { return oWallArea; }
    CustomBaseComboBox* WallCombo() const { return cbxWall; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSelWall(int nIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CustomBaseComboBox* cbxWall = nullptr;
    WallScene* oWallArea = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    WallPane* m_pSelPane = nullptr;
};
