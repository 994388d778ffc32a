#pragma once
// Small frameless "Progress" dialog: a bar and a Cancel button. It closes
// itself when the bar is full and asks its owner to stop (sig_stop) when the
// user cancels or closes it before that.

#include "framework/dialogex.h"

#include "SvcTypes.h"

class CustomComBtn;
class CustomProgressBar;
class QLabel;

class ProgressBarDialog : public DialogEx
{
    Q_OBJECT
public:
    // The parent is required: the dialog centres itself over it.
    ProgressBarDialog(QWidget* parent, int nMaximum);
    ~ProgressBarDialog() override;

    void InitProgress(int nMaximum, bool bShowCancel);
    void HideCancelBtn();
    void SetTaskInfo(const QString& strName, COMMON_ID lTaskId);
    COMMON_ID GetTaskId() const { return m_lTaskId; }

public slots:
    void OnChangeProgress(int iProgress);
    void OnChangeProgressByCurrentPos(int lCurrentPos);
    void OnChangeProgressByCurrentPosV1(int lCurrentPos);
    void on_btnStopSearch_clicked();

signals:
    void sig_stop();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Fill();

    CustomProgressBar* m_pBar = nullptr;
    CustomComBtn* m_pCancel = nullptr;
    QLabel* m_pLabelTitle = nullptr;
    COMMON_ID m_lTaskId = 0;
};
