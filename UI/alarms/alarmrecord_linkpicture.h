#pragma once
// The pictures the service stored for an alarm: the "Image" tab beside an
// alarm table, three pictures a page with previous / next, each in a panel
// that zooms into its centre, saves a copy into the snapshot folder and opens
// full screen, where all pictures of the alarm can be stepped through.
//
// Pictures are fetched into a temporary folder of this page's own, removed
// with the page; no other page shares or removes it.

#include "SvcTypes.h"

#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTemporaryDir;

class AlarmRecordLinkPictureCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPictureCtrl(QWidget* parent = nullptr);
    // 24 px buttons embedded, 40 px in full screen.
    void SetFullScreenStyle(bool bFull);

    QPushButton* btnZoomin = nullptr;
    QPushButton* btnZoomout = nullptr;
    QPushButton* btnPrev = nullptr;
    QLabel* lblPage = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnFullscreen = nullptr;
};

class AlarmRecordLinkPicturePanel : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPicturePanel(QWidget* parent = nullptr);

    void SetIndex(int nIndex) { m_nPanelIndex = nIndex; }
    void SetPicture(const QStringList& listPicture, int nIndex);
    void ClearPicture();
    // The chosen panel's frame is drawn in the accent colour.
    void SetMarked(bool bMarked);
    bool IsMarked() const;

    // State, for tests.
    bool HasPicture() const { return m_bHasPicture; }
    int CurrentIndex() const { return m_nCurIndex; }
    double Scale() const { return m_dScale; }
    bool IsFullScreen() const { return m_bFullScreen; }
    AlarmRecordLinkPictureCtrl* ToolBar() const { return m_pCtrl; }
    // How many times a picture file was read and decoded.
    int DecodeCount() const { return m_nDecodes; }

signals:
    void mousePressSignal(int nIndex);

public slots:
    void OnZoomInPicture();
    void OnZoomOutPicture();
    void OnSavePicture();
    void OnFullScreen();
    void UpdateToolTips(bool bFull);
    void OnPrev();
    void OnNext();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Reads the current file once; painting only scales what was read.
    void LoadCurrent();
    void ShowPageLabel();
    void PlaceToolBar();

    AlarmRecordLinkPictureCtrl* m_pCtrl = nullptr;
    QFrame* m_pFrame = nullptr;
    QWidget* m_pWidgetPic = nullptr;
    QWidget* m_pWidgetNoPic = nullptr;
    QPushButton* m_pBigPrev = nullptr;
    QPushButton* m_pBigNext = nullptr;
    QStringList m_listPicture;
    int m_nOwnIndex = 0;
    int m_nCurIndex = 0;
    bool m_bHasPicture = false;
    double m_dScale = 1.0;
    bool m_bFullScreen = false;
    int m_nPanelIndex = -1;
    QImage m_image;
    int m_nDecodes = 0;
};

class AlarmRecordLinkPicture : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPicture(QWidget* parent = nullptr);
    ~AlarmRecordLinkPicture() override;

    void UpdatePageButtons();
    bool IsFirstPage() const;
    bool IsLastPage() const;

    // State, for tests.
    const QStringList& Pictures() const { return m_listPicture; }
    int LastShownIndex() const { return m_nLastIndex; }
    AlarmRecordLinkPicturePanel* Panel(int nIndex) const { return nIndex >= 0 && nIndex < 3 ? m_arrPanel[nIndex] : nullptr; }
    QLabel* CountLabel() const { return m_pLblPic; }
    QLabel* PageLabel() const { return m_pLblPage; }
    QPushButton* PrevButton() const { return m_pBtnPrev; }
    QPushButton* NextButton() const { return m_pBtnNext; }
    QString TempFolder() const;

signals:
    void open_link_picture();

public slots:
    void OnOpenPicture(qint64 lSourceId, N_TIME_T lTime, ALARM_TYPE_E eType, int nSubType);
    void ResetCtrl();
    void SetSelWin(int iWinId);
    void PrevPageBtnClickedSlot();
    void NextPageBtnClickedSlot();

private:
    QStringList m_listPicture;
    int m_nLastIndex = 0;
    AlarmRecordLinkPicturePanel* m_arrPanel[3] = {};
    QLabel* m_pLblPic = nullptr;
    QLabel* m_pLblPage = nullptr;
    QPushButton* m_pBtnPrev = nullptr;
    QPushButton* m_pBtnNext = nullptr;
    std::unique_ptr<QTemporaryDir> m_pTempDir;
};

class AlarmRecordLinkAction : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkAction(QWidget* parent = nullptr);

    AlarmRecordLinkPicture* PicturePage() const { return m_pPicture; }

signals:
    void open_picture(qint64 lSourceId, N_TIME_T lTime, ALARM_TYPE_E eType, int nSubType);
    void open_link_action();
    void ResetCtrlSignal();

private:
    QTabWidget* m_pTabs = nullptr;
    AlarmRecordLinkPicture* m_pPicture = nullptr;
};
