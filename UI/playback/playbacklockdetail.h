#pragma once
// One recording lock: channel, start, end and remarks. A new lock (no lock
// id yet) is edited here and must last 10 s to 24 h; a stored lock is shown
// read-only with a single Close. Times are shown in this machine's time and
// kept in the channel's device time.

#include "framework/dialogex.h"

#include "beans/Av.h"

class CustomComBtn;
class CustomDateTime;
class CustomMainBtn;
class MulitLineEdit;
class QLineEdit;

class PlaybackLockDetail : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kMinSeconds = 10;
    static constexpr int kMaxSeconds = 86400;
    static constexpr int kMaxRemarks = 20;

    explicit PlaybackLockDetail(QWidget* parent = nullptr);

    void SetLockInfo(const CPlaybackLockInfo& oInfo);
    // Read after the dialog was accepted.
    CPlaybackLockInfo oLockInfo;

    QLineEdit* ChannelEdit() const { return lineEditChannel; }
    CustomDateTime* BeginEdit() const { return oBeginDateTime; }
    CustomDateTime* EndEdit() const { return oEndDateTime; }
    MulitLineEdit* RemarksEdit() const { return oTextDescribe; }
    CustomMainBtn* OkButton() const { return btnOK; }
    CustomComBtn* CancelButton() const { return btnCancel; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QLineEdit* lineEditChannel = nullptr;
    CustomDateTime* oBeginDateTime = nullptr;
    CustomDateTime* oEndDateTime = nullptr;
    MulitLineEdit* oTextDescribe = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
