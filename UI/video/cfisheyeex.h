#pragma once
// The fisheye window of a play area: the operator picks the camera's mount
// and then one of the display modes the mount offers. The window keeps and
// shows the choice and reports each change; its owner applies it to the
// pane's video (the service dewarps) and refills the window from the pane.

#include "SvcTypes.h"

#include <QtCore/QPoint>
#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;
class QWidget;

class CFisheyeEx : public QDialog
{
    Q_OBJECT
public:
    explicit CFisheyeEx(QWidget* parent = nullptr);
    ~CFisheyeEx() override;

    // Stores both and restyles; emits nothing and does not check that the
    // mode belongs to the mount.
    void SetFixPtzMode(int nFixMode, int nPtzMode);
    void SetWndInfo(int nIndex, const QString& strName);

    FISHEYE_FIX_MODE_E GetFixMode() const { return enFixMode; }
    FISHEYE_PTZ_MODE_E GetPtzMode() const { return enPtzMode; }
    QString GetTitle() const;
    // Whether a mount or mode button shows its active picture.
    static bool IsActive(const QPushButton* pBtn);

    // Set while the operator wants the window for the selected pane.
    bool bWanted = false;
    // The pane served, -1 before the first SetWndInfo.
    int nWndIndex = -1;

signals:
    void fisheye_fixptzmode(int nWndIndex, FISHEYE_FIX_MODE_E enFix, FISHEYE_PTZ_MODE_E enPtz, bool bFisheye);

private slots:
    void on_btnClose_clicked();
    void on_btnCeil_clicked();
    void on_btnWall_clicked();
    void on_btnTable_clicked();
    void on_btnOriginal_clicked();
    void on_btn180_clicked();
    void on_btn360_1PTZ_clicked();
    void on_btn360_6PTZ_clicked();
    void on_btnFish_3PTZ_clicked();
    void on_btnFish_LEFT_4PTZ_clicked();
    void on_btnFish_8PTZ_clicked();
    void on_btnPanorama_clicked();
    void on_btnPr_3PTZ_clicked();
    void on_btnPr_4PTZ_clicked();
    void on_btnPr_8PTZ_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void BuildForm();
    void ChooseMount(int nMount);
    void ChooseMode(int nMode);
    void UpdateFixModeButtons(int nMount);
    void UpdatePtzModeButtons(int nMode);
    void ShowPtzModeButtons(int nMount);
    QPushButton* ModeButton(int nMode) const;

    QString strName = QStringLiteral(" ");
    FISHEYE_FIX_MODE_E enFixMode = static_cast<FISHEYE_FIX_MODE_E>(0);
    FISHEYE_PTZ_MODE_E enPtzMode = static_cast<FISHEYE_PTZ_MODE_E>(0);
    int nStyledMode = 0;
    QPushButton* arrModeBtn[11] = {};
    QPushButton* arrMountBtn[3] = {};
    QPoint ptPress;

    QWidget* pHead = nullptr;
    QLabel* pName = nullptr;
    QPushButton* pClose = nullptr;
};
