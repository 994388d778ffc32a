#pragma once
// One alarm output as a row of a menu: its state picture (blinking while
// the output is triggered), "Alarm Output n" and one button offering what
// can be done: "Trigger" a cleared output, "Clear" a triggered one.

#include "beans/Device.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
class QTimer;

class AlarmOutActionWdt : public QWidget
{
    Q_OBJECT
public:
    static const int kBlinkMs = 500;

    // oOutput: the output's record with its state (oAlarmOutStatus).
    AlarmOutActionWdt(const CChannelBean& oOutput, QWidget* parent);
    ~AlarmOutActionWdt() override;

    int GetState() const { return oOutput.oAlarmOutStatus.nOutState; }
    QPushButton* OperationButton() const { return m_pButton; }
    QLabel* Caption() const { return m_pName; }
    QLabel* StateIcon() const { return m_pIcon; }
    bool IsBlinking() const;
    bool ShowsActivePicture() const { return m_bActiveShown; }

private slots:
    void slotOutOperationBtn();
    void slotShowHideDot();

private:
    void ShowPicture(bool bActive);
    void ApplyState();

    CChannelBean oOutput;
    QPixmap pixActive;
    QPixmap pixIdle;
    QTimer* pBlinkTimer = nullptr;
    bool bBlinkPhase = false;
    bool m_bActiveShown = false;
    QLabel* m_pIcon = nullptr;
    QLabel* m_pName = nullptr;
    QPushButton* m_pButton = nullptr;
};
