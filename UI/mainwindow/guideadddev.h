#pragma once
// The add-device guide shown after login when no encoder exists. Its own task
// builds the steps; until then it only says what it is for.

#include <QtWidgets/QDialog>

#include <atomic>

class GuideAddDev : public QDialog
{
    Q_OBJECT
public:
    explicit GuideAddDev(QWidget* parent = nullptr);

    // Arms the guide to report the next channel added, to be played live.
    void SetWaitPlayLive(bool bWait) { m_bWaitPlayLive = bWait; }
    bool IsWaitPlayLive() const { return m_bWaitPlayLive.load(); }

signals:
    void sigGuideGotoPlayLive(qint64 lChnId);

private:
    std::atomic<bool> m_bWaitPlayLive{false};
};
