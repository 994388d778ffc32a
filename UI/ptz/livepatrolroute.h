#pragma once
// The patrol route editor: a numbered, named list of presets with dwell
// times, tried on the dome (preview) and stored through the service. A live
// window of the channel plays beside the table. The PTZ panel that opens it
// answers its signals by direct connection (presets, patrol start, stop and
// delete, list reloads) and deletes it after closeDlg().

#include "beans/Common.h"
#include "beans/Ptz.h"
#include "SvcTypes.h"

#include "widgets/custombasecombobox.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtWidgets/QDialog>

#include <list>

class CustomEdit;
class CustomTableWdt;
class QCheckBox;
class QLabel;
class QPushButton;
class VideoCameraInfo;
class VideoPlay;
class WidgetTitle;

// A row's preset list: re-read before it opens.
class PresetCmbInTabWgt : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit PresetCmbInTabWgt(QWidget* parent = nullptr) : CustomBaseComboBox(parent) {}
    void showPopup() override
    {
        emit showPresetList();
        CustomBaseComboBox::showPopup();
    }
signals:
    void showPresetList();
};

// One point of the route. The table owns the widgets once they are placed;
// the editor owns the record and deletes it with its row.
class TableRowData : public QObject
{
    Q_OBJECT
public:
    explicit TableRowData(CHN_ID lChnId);
    ~TableRowData() override;

    // Refills the combo, keeping the entry of the same text selected.
    bool SetPresetList(const std::list<CResourceBean>& listPreset);
    // The preset id of the selection; 0 when none.
    int PresetId() const;
    void SelectPreset(int nPresetId);

    QCheckBox* pCheck;
    PresetCmbInTabWgt* pPreset;
    CustomEdit* pDwell;
    QWidget* pOperation;
    CHN_ID lChnId;
    bool bPlaced = false;

public slots:
    void getPresetList();
};

class LivePatrolRoute : public QDialog
{
    Q_OBJECT
public:
    explicit LivePatrolRoute(QWidget* parent = nullptr);
    ~LivePatrolRoute() override;

    void InitData();
    void StartVideo();

    // Written by the opener before InitData.
    CHN_ID m_lChannelId = -1;
    QString m_strRouteText;
    int m_nEditMode = 0;

    bool IsPreviewing() const { return m_nPreviewing != 0; }
    int RowCount() const { return m_nRowCount; }
    // The route as the rows give it; false (and said) when a row has no preset.
    bool BuildTrackList();
    const std::list<CTrackBean>& TrackList() const { return m_listTrack; }

signals:
    void closeDlg();
    void newPreset(QWidget* pParent);
    void prePresetId(int nPresetId, bool bSelected);
    void lStartCruiseId(int nCruiseId);
    void lStopCruiseId(int nCruiseId, bool bAdded);
    void lDelCruiseId(int nCruiseId);
    void getPatrolList();
    void sendCruiseInfo(int nCruiseId);

public slots:
    void on_btnAddRoute_clicked();
    void on_btnDelRoute_clicked();
    void on_btnDelRow_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnTop_clicked();
    void on_btnBottom_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnNewPreset_clicked();
    void OnBtnOpreation();
    void on_btnPrev_clicked();
    N_BOOL OnPreview(std::list<CTrackBean> oTrackList);
    N_BOOL OnStopPreview();
    void OnMaxDialog();
    void OnStopPreview(int lPreviewId);
    void OnSysCfg();
    void OnViewCameraInfo(int nId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void InsertRow(int nRow, TableRowData* pRow);
    void SwapRows(int a, int b);
    void FillTable(const CCruiseBean& oCruise);
    void RemoveRow(int nRow);
    void ClearRows();
    int ClickedRow() const;
    void SetEditingEnabled(bool bEnabled);
    int PointLimit() const;
    // The checks shared by preview and save: status, number, route list.
    bool CheckCanWrite(bool bReadStatus);
    bool NameAllowed(const QString& strName) const;
    // Ends a preview: the dome gets its route back, or loses the added one.
    bool EndPreview(int nAddedId);
    // 5040 from a modification: the route is gone, the panel reloads.
    bool ClosedBecauseGone(int nCode);

    WidgetTitle* widgetTitle = nullptr;
    QLabel* oNumLbl = nullptr;
    CustomEdit* oNumber = nullptr;
    QLabel* oNameLbl = nullptr;
    CustomEdit* oName = nullptr;
    QPushButton* btnAddRoute = nullptr;
    QPushButton* btnDelRoute = nullptr;
    CustomTableWdt* tableWidget = nullptr;
    QPushButton* btnNewPreset = nullptr;
    QWidget* splitter = nullptr;
    QLabel* label_tip = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    VideoPlay* m_pVideo = nullptr;
    int m_nRowCount = 0;
    QList<TableRowData*> m_listRows;
    std::list<CResourceBean> m_listPreset;
    std::list<CCruiseBean> m_listCruise;
    std::list<CTrackBean> m_listTrack;
    QString m_strInitName;
    int m_nInitNumber = -1;
    int m_nPreviewNumber = 0;
    int m_nPreviewing = 0;
    CCruiseBean m_oLoadedRoute;
    bool m_bRouteLoaded = false;
    int m_nMaximized = 0;
    VideoCameraInfo* m_pCameraInfo = nullptr;
};
