#pragma once
// "Select Stream": asks which stream of the cameras to use before several
// channels are played or placed at once. The caller reads the stream after
// the dialog was accepted.

#include "framework/dialogex.h"

class CustomBaseComboBox;
class CustomComBtn;
class CustomMainBtn;

class PlaySelectStream : public DialogEx
{
    Q_OBJECT
public:
    explicit PlaySelectStream(QWidget* parent);
    ~PlaySelectStream() override;

    // 0 main, 1 sub, 2 third stream.
    int GetStreamType() const;
    CustomBaseComboBox* StreamCombo() const { return cbxStream; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomBaseComboBox* cbxStream = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
