#pragma once
// Asks the interval, in seconds, of a sequence display of views (5 to 300,
// "20" to start with); the caller reads it only after the dialog was accepted.

#include "framework/dialogex.h"

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;

class MultiSeqEditDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit MultiSeqEditDlg(QWidget* parent);
    ~MultiSeqEditDlg() override;

    // The typed interval clamped to 5..300 (text that is no number reads 5).
    int GetInterval() const;
    static int ClampInterval(const QString& strText);
    CustomEdit* IntervalEdit() const { return oInterval; }

public slots:
    void on_btnOK_clicked() { accept(); }
    void on_btnCancel_clicked() { reject(); }

private:
    CustomEdit* oInterval = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
