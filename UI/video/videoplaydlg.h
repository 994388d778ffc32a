#pragma once
// A borderless dialog holding exactly one video window that fills it: the
// video part of the pop-up preview frame of alarm records and maps.

#include "beans/Av.h"

#include <QtWidgets/QDialog>

class VideoPlay;

class VideoPlayDlg : public QDialog
{
    Q_OBJECT
public:
    explicit VideoPlayDlg(bool bLive, QWidget* parent = nullptr);
    ~VideoPlayDlg() override;

    void PlayLive(CHN_ID lChnId);
    void PlayRecord(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, const RECORD_LIST& listRecord);
    void StopPlay();
    VideoPlay* GetPlay() const { return pPlay; }

signals:
    void closePlayView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VideoPlay* pPlay;
};
