#pragma once
// What the two face record tabs (alarm records and pass-through records)
// share: the channel panel, the time range with its quick ranges, the mask
// and temperature conditions, the search, the grid of snapshot cards with
// its paging, the detail frame, the busy overlay, the temperature unit
// switch (event 91 of group 22) and the export with its progress dialog.
//
// A search fetches its page on the record kit's worker (under the overlay
// once it takes longer than a moment; the last page's cards stay until the
// new page fills them), without the pictures, which a worker fetches and
// decodes after it; only
// the latest search of a tab is shown, and none once its session ended or
// its results were cleared. queryFinished tells that a page was shown, or
// that the search found nothing or failed. A page change and
// an export use the condition of the last accepted search, never what the
// fields show later. Only one export runs at a time: while its thread runs
// another start is refused with a message.

#include "framework/treepanel.h"

#include "beans/Common.h"
#include "beans/Face.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QDate>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <atomic>
#include <list>

class CChannelBean;

class CommonPageWdt;
class CScopeSelectWgt;
class CustomCheck;
class CustomComBtn;
class CustomIconBtn;
class CustomLinkBtn;
class CustomMainBtn;
class FaceRecordExportThread;
class FaceSnapInfoWdt;
class PicTableWidget;
class ProgressBarDialog;
class RecordExport;
class QBoxLayout;
class QFrame;
class QImage;
class QLabel;
class QPushButton;
class QRadioButton;
class QSplitter;
class QThreadPool;
class QTimer;
class TemperatureEdit;
class CellWidgetPool;
class WaitWidget;

// The channel panel of both record tabs: the channels of the chosen device
// that analyse faces.
class FaceRecordPanel : public TreePanel
{
    Q_OBJECT
public:
    explicit FaceRecordPanel(QWidget* parent = nullptr);
    bool FilterChannel(const CChannelBean& oChn) override;
};

class FaceRecordPageBase : public QWidget
{
    Q_OBJECT
public:
    ~FaceRecordPageBase() override;

    // After every login: conditions reset, no result, paging and detail hidden.
    virtual void InitPage();
    // A search has begun and its page is wanted and not shown yet (the
    // answers of searches dropped meanwhile may still come, unseen:
    // RecordKit::Searching).
    bool IsQuerying() const { return m_bQuerying; }
    void ShowWaiting(bool bQuerying);
    // Whether the busy overlay covers the page now.
    bool WaitingShown() const;
    // How long a search runs before the overlay covers the page (200 ms);
    // tests change it.
    static void SetWaitDelayMs(int nMs);

    // For the tests and the gallery.
    FaceRecordPanel* Panel() const { return oFaceRecordPanel; }
    CScopeSelectWgt* TimeRange() const { return oDateTimeWgt; }
    PicTableWidget* Table() const { return tableWidget; }
    CommonPageWdt* Paging() const { return pagewidget; }
    QFrame* DetailFrame() const { return frameDetail; }
    QPushButton* ShowButton() const { return btnShow; }
    CustomCheck* TemperatureCheck() const { return checkBox_Temperature; }
    TemperatureEdit* LowTemperature() const { return lineEdit_LowTemperature; }
    TemperatureEdit* HighTemperature() const { return lineEdit_HighTemperature; }
    QRadioButton* MaskButton(int nIndex) const; // 0 all, 1 no mask, 2 mask, 3 unknown
    const QList<CFaceRecordLogInfo>& Records() const { return m_listRecord; }
    unsigned int Total() const { return m_nTotal; }
    const CAlarmQueryCond& Condition() const { return m_oCond; }
    FaceSnapInfoWdt* Card(int nIndex) const;
    // True while the cards' pictures of the page shown are still coming.
    bool PicturesPending() const { return m_nPicturesPending > 0; }
    // Cards made ahead and waiting for a search.
    int SpareCards() const;
    FaceRecordExportThread* ExportThread() const;
    ProgressBarDialog* ProgressDialog() const;

    // The export of every record of the last search into this file.
    void StartExport(const QString& strPath);

signals:
    // A search's page was shown (0), or the search found nothing (0) or
    // failed (its code, already shown). For tests and the gallery.
    void queryFinished(int nCode);

public slots:
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void on_exportBtn_clicked();
    void slotCellClicked(int nRow, int nColumn);
    void on_btnShow_clicked();
    void slotClearQueryResults();

protected slots:
    void slotPageChanged(int, int);
    void slotPageComboChange();
    void slotTimeChanged();
    void slotLowTempEditFinished();
    void slotHighTempEditFinished();
    void slotCbxTempClicked();
    void slotAddFaceToLib(CPicFile& oSnaplittlePic);
    void OnReportEvent(const SvcEvent& ev);

protected:
    FaceRecordPageBase(QWidget* parent, const char* szName);
    // Builds the form; the subclass adds its own widgets to the slots the
    // base leaves (first row, condition rows, button bar, detail frame).
    void BuildForm();

    // ---- what a tab is ----
    virtual int RecordKind() const = 0; // tagFaceRecordType
    virtual int Columns() const = 0;    // cards per row where they fit
    virtual void FillCard(FaceSnapInfoWdt* pCard, const CFaceRecordLogInfo& oRecord) = 0;
    virtual int CardKind() const = 0; // kind passed to ShrinkHeight
    // The record kind the tab's cards show now (cards made ahead are filled
    // with a blank one of it).
    virtual int SpareRecordType() const { return 0; }
    // The items between the time range and the ordering item.
    virtual void AppendItems(CAlarmQueryCond& oCond) const = 0;
    // Whether the mask and temperature conditions take part.
    virtual bool ConditionsShown() const { return true; }
    virtual void ShowDetailRecord(CFaceRecordLogInfo& oRecord) = 0;
    virtual void SetDetailTemperatureUnit(bool bCelsius) = 0;
    virtual FaceRecordExportThread* NewExportThread() = 0;
    virtual QString ExportCaption() const = 0;
    virtual QString ExportName() const = 0;
    virtual QString ExportFilter() const = 0;
    virtual QString ExportTitle() const = 0;

    // Conditions back to their first state (time today, mask all,
    // temperature off with the unit's default bounds).
    virtual void ResetConditions();
    void ResetConditionsCommon();
    void Query();
    bool CheckQueryCond();
    void BuildQueryCond();
    void QueryPage();
    void QueryPageWithWait();
    // What the worker fetched for a page.
    struct PageAnswer
    {
        int nCode = 0;
        unsigned int nTotal = 0;
        std::list<CFaceRecordLogInfo> listPage;
    };
    void ShowPage(const PageAnswer& oAnswer);
    void FillTable();
    // The page's cards into rows of as many as fit whole, up to Columns().
    void PlaceCards(const QList<FaceSnapInfoWdt*>& cards);
    // The cards standing in the table in order, when they are a page of
    // cards of that kind and nothing else; empty otherwise.
    QList<FaceSnapInfoWdt*> PlacedCards(int nKind) const;
    // Cards filled where they stand given the sizes of their cells.
    void FitPlacedCards(const QList<FaceSnapInfoWdt*>& cards);
    int FittingColumns(int nCardWidth) const;
    // The cards laid out again when another number of them fits a row.
    void RefitColumns();
    // The pictures of the page's cards, drawn by the service and decoded at
    // the cards' sizes on a worker, each card's as it comes; a new page or
    // search drops what is still coming for the last one.
    // The cards of a first page made and polished a few a turn once the
    // page shows, so that the first search only fills them.
    void MakeSpareCards();
    FaceSnapInfoWdt* NewCard();
    void LoadCardPictures();
    void StopCardPictures();
    void OnCardPictures(quint64 nRound, int nIndex, const CFaceRecordLogInfo& oRecord, const QImage& oFace, const QImage& oPhoto);
    void ClearResults();
    void SetBusy(bool bBusy);
    void SetQuickRange(int nRange);
    // Today as the records are read: on the checked cameras' clock, or the
    // one every face camera shares.
    QDate ShownToday() const;
    void SetTempEditUnit(bool bCelsius);
    void ConvertTempRange(bool bCelsius);
    void SetCardsTemperatureUnit(bool bCelsius);
    void AppendMaskAndTemperature(CAlarmQueryCond& oCond) const;
    static bool ConfiguredCelsius();

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    // The form.
    QSplitter* splitter = nullptr;
    QFrame* frame_left = nullptr;
    QPushButton* titelButton = nullptr;
    FaceRecordPanel* oFaceRecordPanel = nullptr;
    QFrame* frame_right = nullptr;
    QBoxLayout* m_pFirstRow = nullptr;     // the subclass may insert at 0
    QBoxLayout* m_pConditionBox = nullptr; // holds the mask / temperature row
    QFrame* m_pConditionFrame = nullptr;
    QBoxLayout* m_pButtonBar = nullptr;
    QLabel* label_6 = nullptr;
    CScopeSelectWgt* oDateTimeWgt = nullptr;
    CustomLinkBtn* btnToday = nullptr;
    CustomLinkBtn* btnLast7Days = nullptr;
    CustomLinkBtn* btnLast1Month = nullptr;
    QFrame* m_pMaskRow = nullptr;
    QLabel* label_Mask = nullptr;
    QRadioButton* radioButton_MaskAll = nullptr;
    QRadioButton* radioButton_MaskNo = nullptr;
    QRadioButton* radioButton_MaskYes = nullptr;
    QRadioButton* radioButton_MaskUnknown = nullptr;
    CustomCheck* checkBox_Temperature = nullptr;
    TemperatureEdit* lineEdit_LowTemperature = nullptr;
    TemperatureEdit* lineEdit_HighTemperature = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_Centigrade = nullptr;
    QLabel* label_Fahrenheit = nullptr;
    CustomMainBtn* queryBtn = nullptr;
    CustomComBtn* resetBtn = nullptr;
    CustomIconBtn* exportBtn = nullptr;
    PicTableWidget* tableWidget = nullptr;
    CommonPageWdt* pagewidget = nullptr;
    QFrame* frame_hide = nullptr;
    QPushButton* btnShow = nullptr;
    QFrame* frameDetail = nullptr;
    QBoxLayout* m_pDetailBox = nullptr;

    unsigned int m_nTotal = 0;
    QList<CFaceRecordLogInfo> m_listRecord;
    bool m_bDetailWanted = true;
    CAlarmQueryCond m_oCond;
    RecordExport* m_pExport = nullptr;
    WaitWidget* m_pWait = nullptr;
    // The cards of the page before, filled again by the next.
    CellWidgetPool* m_pCards = nullptr;
    // A search's page is awaited; the overlay covers the page once it
    // has taken longer than a moment (m_pWaitDelay).
    bool m_bQuerying = false;
    QTimer* m_pWaitDelay = nullptr;
    // One worker for the pictures, joined before the page goes.
    QThreadPool* m_pPicturePool = nullptr;
    std::atomic<quint64> m_nPictureRound{0};
    int m_nPicturesPending = 0;
    bool m_bSparesStarted = false;
    int m_nColumns = 0;
    int m_nSelRow = -1;
    int m_nSelColumn = -1;
};
