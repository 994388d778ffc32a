#pragma once
// "Play To Video Wall": the map's window that sends its cameras to a
// window of a wall that decodes: one channel into the chosen window, or
// several into it or on across the windows numbered after it, with a stream
// choice. The window stays open for further plays until "Close".

#include "framework/waitingdlg.h"

#include "SvcTypes.h"

#include <QtCore/QList>

class CustomBaseComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class WallPane;
class WallScene;

// Shared by the wall pickers: the walls that decode, and one of them shown
// on a canvas with its windows locked and without LED windows.
namespace WallPicker {
CustomBaseComboBox* MakeWallCombo(QWidget* pParent);
// The canvas, expanding, for choosing a window only.
WallScene* MakeCanvas(QWidget* pParent);
// OK and cancel, centred.
QHBoxLayout* MakeButtonRow(QWidget* pParent, const QString& strOk, const QString& strCancel, QPushButton*& pOk,
                           QPushButton*& pCancel);
void FillWalls(CustomBaseComboBox* pCombo);
// False, with the error said, when the wall or its scene cannot be read;
// the canvas then keeps what it showed.
bool ShowWall(WallScene* pCanvas, WALL_ID lWallId);
} // namespace WallPicker

class WallSelect : public WaitTaskWidget
{
    Q_OBJECT
public:
    // nMode: 0 one channel, 1 several channels, else nothing is played.
    explicit WallSelect(int nMode, QWidget* parent = nullptr);
    ~WallSelect() override;

    void SetMode(int nMode);
    void SetChannelList(const QList<CHN_ID>& listChn);

    WallScene* Canvas() const { return oWallArea; }
    CustomBaseComboBox* WallCombo() const { return cbxWall; }
    CustomBaseComboBox* StreamCombo() const { return cbxStream; }
    QRadioButton* ToScreenButton() const { return rdo_toScreen; }
    QRadioButton* ToWallButton() const { return rdo_toWall; }
    WallPane* GetSelPane() const { return m_pSelPane; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSelWall(int nIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadWalls();

    CustomBaseComboBox* cbxWall = nullptr;
    QLabel* lab_Stream = nullptr;
    CustomBaseComboBox* cbxStream = nullptr;
    QLabel* lab_Model = nullptr;
    QRadioButton* rdo_toScreen = nullptr;
    QRadioButton* rdo_toWall = nullptr;
    WallScene* oWallArea = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    WallPane* m_pSelPane = nullptr;
    int m_nMode = 1;
    QList<CHN_ID> m_listChn;
};
