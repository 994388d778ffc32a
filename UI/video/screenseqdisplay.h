#pragma once
// Screen sequences of a live play area: the custom sequence steps through
// every custom view the service keeps, the default sequence pages through
// every channel with a default view's layout. Each only decides what comes
// next and announces it; the live window manager plays it.

#include "beans/View.h"

#include <QtCore/QMap>
#include <QtCore/QObject>

#include <list>

class QTimer;

class CustomVideoSeqDisplay : public QObject
{
    Q_OBJECT
public:
    explicit CustomVideoSeqDisplay(QObject* parent = nullptr);
    ~CustomVideoSeqDisplay() override;

    void Start(int nInterval);
    void Stop();
    void Next();
    void Prev();
    void TogglePause();

    // Read by the manager.
    int nInterval = 20;
    int bPaused = 0;
    int bRunning = 0;
    int nIndex = 0;
    QTimer* GetTimer() const { return pTimer; }

signals:
    void customseq_play_view(CViewBean oView);

public slots:
    void OnTimeout();

private:
    // The code of the view list's read; the list is empty when it failed.
    [[nodiscard]] int LoadViews();
    void Step(int nDelta);

    QTimer* pTimer;
    QMap<int, CViewBean> mapViews;
};

class DefaultVideoSeqDisplay : public QObject
{
    Q_OBJECT
public:
    explicit DefaultVideoSeqDisplay(QObject* parent = nullptr);
    ~DefaultVideoSeqDisplay() override;

    void Start(const CViewBean& oView, int nInterval);
    void Stop();
    void Next();
    void Prev();
    void TogglePause();

    int nInterval = 20;
    int bPaused = 0;
    int bRunning = 0;
    int nIndex = 0;
    int nPageSize = 0;
    QTimer* GetTimer() const { return pTimer; }

    // Every channel the sequence pages through, in play order: cameras of
    // IPCs by device name, then of the other devices, then available group
    // members (a channel may appear more than once). pCode, when given,
    // takes the code of a failed device or group list read for the caller
    // to show; without it such a failure is logged. A device whose channels
    // cannot be read (gone meanwhile) is passed over and logged.
    static QList<CHN_ID> LoadChannelList(int* pCode = nullptr);

signals:
    void defalutseq_play_chnlist(CViewBean oView, std::list<CHN_ID> listChn);

public slots:
    void OnTimeout();

private:
    // The code of a failed list read, as LoadChannelList gives it.
    [[nodiscard]] int LoadChannels();
    void PlayPage();
    void Step(bool bForward);

    QTimer* pTimer;
    CViewBean oView;
    QMap<int, CHN_ID> mapChannels;
};
