#pragma once
// The real-time tab of people counting: check cameras, press "Count", and
// the tab shows the people entered, left and still inside since midnight
// over those cameras, refreshed every 30 s with a chart of the last seven
// refreshes, beside live video of the same tree (play area 7).

#include "analytics/passengerchart.h"
#include "core/app_types.h"
#include "live/livevideochnpanel.h"

#include <QtCore/QSet>
#include <QtWidgets/QWidget>

class LiveVideoManager;
class PlayCtrlLayout;
class QLabel;
class QPushButton;
class QTimer;

// The tab's channel tree: counting cameras of video devices, checkable,
// marking the counted cameras and those playing in the tab's video area.
class PassengerRealChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit PassengerRealChnPanel(QWidget* parent = nullptr);
    ~PassengerRealChnPanel() override;

    void SetCountingChannels(const QList<CHN_ID>& listChn);
    const QList<CHN_ID>& CountingChannels() const { return m_listCounting; }
    // The registry of the tab's play area (windows report into it).
    static const PlayWndMap* GetPlayWndMap();

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    bool GetChannelButtons(const CChannelBean& oChn, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
    bool GetDeviceButtons(const CDeviceBean& oDev, QList<TreeButton>& listBtn, QStringList& listHoverPic) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;

private:
    QList<CHN_ID> m_listCounting;
};

// The bar under the video area: layout, close all, full screen.
class PassengerRealPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerRealPlayCtrl(QWidget* parent = nullptr);
    ~PassengerRealPlayCtrl() override;

    PlayCtrlLayout* LayoutPicker() const { return m_pLayout; }
    void SetFullScreen(bool bFull);

signals:
    void sig_closeall();
    void sig_fullscreen();

public slots:
    void OnBtnLayoutClicked();

private:
    QPushButton* m_pBtnLayout = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QPushButton* m_pBtnFull = nullptr;
    PlayCtrlLayout* m_pLayout = nullptr;
};

class PassengerReal : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerReal(QWidget* parent = nullptr);
    ~PassengerReal() override;

    void InitPage();
    void ResetPage();

    PassengerRealChnPanel* ChannelPanel() const { return m_pPanel; }
    CustomPlotReal* Chart() const { return m_pChart; }
    LiveVideoManager* VideoArea() const { return m_pVideo; }
    QString RemainText() const;
    QString EnterText() const;
    QString LeftText() const;
    QString AxisText(int nWhich) const; // 0 x begin, 1 x end, 2 y zero, 3 y max
    bool IsCounting() const;
    bool IsSearching() const;
    bool IsFullScreen() const { return m_bFullScreen; }
    // Back from full screen, when it is (the main window shown again, the session's end).
    void EndFullScreen();
    const CTrafficStatisticsCond& Condition() const { return m_oCond; }

signals:
    void real_full_screen(TAB_PAGE_E ePage, bool bFull);

public slots:
    void on_btnCount_clicked();
    void OnSearchPassengerReal();
    void OnGetSearchProgress();
    void OnStopSearchData();
    void OnSearchTimeout();
    void OnFullScreen();
    void OnFullScreenTimeout();
    void OnUpdateXYlabels(QString strBegin, QString strEnd, quint32 nMin, quint32 nMax);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void EndSearch();
    void ShowNumbers(const QString& strRemain, const QString& strEnter, const QString& strLeft);

    QWidget* m_pLeft = nullptr;
    PassengerRealChnPanel* m_pPanel = nullptr;
    QPushButton* m_pBtnCount = nullptr;
    LiveVideoManager* m_pVideo = nullptr;
    PassengerRealPlayCtrl* m_pPlayCtrl = nullptr;
    QLabel* m_pRemain = nullptr;
    QLabel* m_pEnter = nullptr;
    QLabel* m_pLeftCount = nullptr;
    QLabel* m_pYMax = nullptr;
    QLabel* m_pYZero = nullptr;
    QLabel* m_pXBegin = nullptr;
    QLabel* m_pXEnd = nullptr;
    CustomPlotReal* m_pChart = nullptr;
    QSet<CHN_ID> m_setCounting;
    QTimer* m_pSearchTimer = nullptr;
    QTimer* m_pProgressTimer = nullptr;
    bool m_bFullScreen = false;
    QRect m_rcFullScreen;
    CTrafficStatisticsCond m_oCond;
    long long m_lSearchId = 0;
};
