#pragma once
// "Alarm Details": every field of one alarm an operator reads, read-only.

#include "framework/dialogex.h"

class CAlarmBean;
class CustomComBtn;
class QLineEdit;
class QTextEdit;

class ALarmRecordHistoryDetailInfoDlg : public DialogEx
{
    Q_OBJECT
public:
    ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& alarm, QWidget* parent = nullptr);

    // The field of a row of the form (0 type .. 6 acknowledged at).
    QLineEdit* Field(int nRow) const { return nRow >= 0 && nRow < 7 ? m_arrField[nRow] : nullptr; }
    QTextEdit* RemarksEdit() const { return m_pRemarks; }

private slots:
    void on_hCloseBtn_clicked();

private:
    QLineEdit* m_arrField[7] = {};
    QTextEdit* m_pRemarks = nullptr;
};
