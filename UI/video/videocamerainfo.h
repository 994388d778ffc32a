#pragma once
// Live figures of the stream playing in one video window: frame rate,
// resolution, bit rate, compression and packet loss, refreshed every 2 s
// while the panel is visible.

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class QLabel;
class QTimer;
class WidgetTitle;
class CustomMainBtn;
class CustomComBtn;

class VideoCameraInfo : public QWidget
{
    Q_OBJECT
public:
    explicit VideoCameraInfo(QWidget* parent = nullptr);

    void RefreshInfo(CHN_ID lChnId, N_HWND hWnd, int nIndex, int nPlayState);
    static int GetResolutionText(N_HWND hWnd, QString& strText);
    static int GetBitRateText(N_HWND hWnd, QString& strText);
    static QString GetEncodeName(int nType);
    static QString BitRateText(unsigned int nBitsPerSecond);

    // The value labels, for the owner's tests.
    QString Title() const;
    QString FrameRate() const;
    QString Resolution() const;
    QString BitRate() const;
    QString Compression() const;
    QString LossRate() const;

signals:
    void wdtClosed();

private slots:
    void on_btnResetPLR_clicked();
    void on_btnCloseDlg_clicked();
    void OnUpdateTimeout();
    void closeWdtSlot();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    WidgetTitle* widgetTitle;
    QLabel* labFrameRate;
    QLabel* labResolution;
    QLabel* labBitRate;
    QLabel* labEncForm;
    QLabel* labPLR;
    CustomMainBtn* btnResetPLR;
    CustomComBtn* btnCloseDlg;
    QTimer* pTimer;
    CHN_ID lChnId = -1;
    N_HWND hWnd = nullptr;
    int nIndex = 0;
    int nPlayState = 0;
};
