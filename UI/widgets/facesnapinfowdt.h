#pragma once
// The face snapshot card: the captured face with its time, channel, mask
// and temperature, and for a record that matched a library the library
// photo with the person, a "Lib" badge and the similarity. The real-time
// face lists (mode 0), the record pages (modes 1 to 3), the details dialog
// and the notification pop-up (mode 4) fill it. Which lines show follows
// the attribute display settings (record 204); colours and units follow
// the epidemic settings (record 203).

#include "SvcTypes.h"
#include "Observer.h"

#include <QtWidgets/QWidget>

class SvcEvent;
class CFaceRecordLogInfo;
class CPicFile;

class CustomLabel;
class QFrame;
class QHBoxLayout;
class QLayout;
class QImage;
class QLabel;
class QPushButton;

class FaceSnapInfoWdt : public QWidget
{
    Q_OBJECT
public:
    explicit FaceSnapInfoWdt(QWidget* parent = nullptr, int nUnused = 0);
    ~FaceSnapInfoWdt() override;

    // Where the card is shown (table of pane types); 10 is the notification
    // pop-up, whose look follows the skin of the theme record.
    void SetPaneType(int nPaneType);
    void SetRecord(const CFaceRecordLogInfo& oRecord, int nMode);
    void SetDetailRecord(const CFaceRecordLogInfo& oRecord);
    // Invokable: the picture table marks the card it holds by name.
    Q_INVOKABLE void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    void SetTemperatureUnit(bool bCelsius);
    // A record page fills its cards from records without picture bytes and
    // hands the pictures over when they come, decoded at these sizes (an
    // empty size: that side shows no picture of the record).
    QSize SnapPictureSize() const;
    QSize MatchPictureSize() const;
    // Any thread: the picture read straight at the size, null when the
    // bytes are no picture.
    static QImage DecodePicture(const QByteArray& baData, const QSize& size);
    // The face (with the bytes the add-to-library action takes) and the
    // person's photo; a null image keeps what the side shows.
    void SetPictures(const CPicFile& oFacePic, const QImage& oFace, const QImage& oPhoto);
    int GetHiddenRowCount() const { return m_nHiddenRows; }
    int GetHiddenLineCount() const { return m_nHiddenRows; }
    void ShrinkByHiddenRows(int nLines, int nMode);
    // A record page's card: each fill takes the height of the lines it
    // hides off the card (ShrinkByHiddenRows) in the same step.
    void SetShrinkHiddenRows(bool bShrink) { m_bShrinkHidden = bShrink; }

    void OnServiceEvent(const SvcEvent& ev);

    // While one lives, the cards filled on the GUI thread read the attribute
    // display and epidemic settings once, not once a card: a page of cards
    // is filled in one go.
    class FillBatch
    {
    public:
        FillBatch();
        ~FillBatch();
        FillBatch(const FillBatch&) = delete;
        FillBatch& operator=(const FillBatch&) = delete;
    };

    // For tests and the pages that read what the card shows.
    QLabel* TemperatureLabel() const { return m_pTemperature; }
    QLabel* MaskLabel() const { return m_pMask; }
    QLabel* CelsiusLabel() const { return m_pUnitC; }
    QLabel* FahrenheitLabel() const { return m_pUnitF; }
    QLabel* SimilarityBadge() const { return m_pSimilarityLabel; }
    CustomLabel* SnapLabel() const { return m_pSnapLabel; }
    QLabel* Line(int nSlot) const; // 0 L1, 1 L2, 2 R1, 3 R2, 4 the enlarged match's time
    QFrame* RightSide() const { return m_pFrameRight; }

signals:
    void sigBtnAddFaceToLibClick(CPicFile& oPic);
    // Queued to the card: it carries nothing, so a card that lives as long
    // as the process (the pop-up's) leaves nothing behind at exit.
    void theme_switched();

private slots:
    void OnThemeSwitched();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    enum Slot
    {
        L1,
        L2,
        R1,
        R2,
        // The enlarged match card's time, across both columns under them.
        TimeAcross
    };
    static constexpr int kSlots = 5;
    void FillRecord(const CFaceRecordLogInfo& oRecord, int nMode);
    void FillDetailRecord(const CFaceRecordLogInfo& oRecord);
    void FillSnapSide(const CFaceRecordLogInfo& oRecord, int nMode, bool bNotMatchBadge);
    void FillMatchSide(const CFaceRecordLogInfo& oRecord, int nMode);
    void FillMaskTemperature(const CFaceRecordLogInfo& oRecord, int nMode);
    void ApplyAttributes(const CFaceRecordLogInfo& oRecord, int nMode, int nForm);
    void FillFixedLines(const CFaceRecordLogInfo& oRecord);
    void SetLine(Slot eSlot, const QString& strText, const char* szIcon, bool bIcon = true);
    void HideLine(Slot eSlot);
    void FitText(QLabel* pLabel, const QString& strText);
    QPixmap Scaled(const QByteArray& baData, const QString& strFallback, const QSize& size) const;
    // The sides' pictures as shown: the placeholder for a null one, badges drawn on.
    QPixmap SnapPicture(QPixmap pix) const;
    QPixmap MatchPicture(QPixmap pix) const;
    QString Placeholder() const;
    void ApplyFrameStyle();
    void ResetLayout();

    // The sizes a fill gives the card and its three frames are set at its
    // end, each once: set one after another, every step resized and laid
    // the card out again. Outside a fill they are set at once.
    enum SizedPart
    {
        PartCard,
        PartPicFrame,
        PartLeft,
        PartRight,
        kSizedParts
    };
    struct PlannedSize
    {
        int nWidth = -1; // -1: as it is
        int nHeight = -1;
    };
    QWidget* SizedWidget(SizedPart ePart) const;
    QList<QLayout*> FillLayouts() const;
    void BeginSizes();
    void EndSizes();
    void PlanFixed(SizedPart ePart, const QSize& size);
    void PlanFixedHeight(SizedPart ePart, int nHeight);
    int PlannedHeight(SizedPart ePart) const;
    void PlanShrink(int nLines, int nMode);

    QFrame* m_pPicFrame = nullptr;
    QHBoxLayout* m_pRow = nullptr;
    QFrame* m_pFrameLeft = nullptr;
    QFrame* m_pFrameRight = nullptr;
    CustomLabel* m_pSnapLabel = nullptr;
    QLabel* m_pPicLabel = nullptr;
    QLabel* m_pBlank = nullptr;
    QFrame* m_pFrameMask = nullptr;
    QFrame* m_pFrameTemp = nullptr;
    QLabel* m_pMask = nullptr;
    QLabel* m_pTemperature = nullptr;
    QLabel* m_pUnitC = nullptr;
    QLabel* m_pUnitF = nullptr;
    QLabel* m_pIcons[kSlots] = {}; // pictures before the lines, nothing to press
    QLabel* m_pLines[kSlots] = {};
    QLabel* m_pSimilarityLabel = nullptr;
    QPoint m_ptSimilarity;
    QString m_strPlaceholderPic;
    QString m_strPane = QStringLiteral("card"); // the lines' look for the pane type
    int m_nHiddenRows = 0;
    bool m_bSelected = false;
    int m_nPaneType = 9;
    bool m_bNotMatchBadge = false; // the snapshot side wears "Not Match"
    bool m_bMatchPhoto = false;    // the comparison side shows the person's photo
    int m_nMatchKind = 0;          // the record kind the comparison side was filled for
    bool m_bShrinkHidden = false;
    int m_nSizing = 0;
    PlannedSize m_arrPlanned[kSizedParts];
};
