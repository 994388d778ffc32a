#pragma once
// "Realtime Monitoring" of the mixed-detection page: the tree of structured
// cameras, up to two live windows, each subscribed for structured analysis
// while it plays, a table of record cards (persons and non-motor vehicles
// in row 0, motor vehicles in row 1, newest left, 10 of each) and a list of
// the newest 10 faces. A card or face opens the details dialog, which steps
// through the records of the same kind.
//
// Records arrive as event 104, each with its own copy of the payload
// (core/service_events.h); the slot on the GUI thread alone touches lists
// and widgets.
//
// While the pointer is on the card table or the face list, records for it
// wait and come in when the pointer leaves, the list is hidden or the
// pointer rests: a click opens the record that was under it.

#include "analytics/mixdetection_records.h"

#include "beans/Struct.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtWidgets/QWidget>

#include <list>

class LiveVideoManager;
class MixDetectLiveFormSnapDetail;
class MixDetectionLivPanel;
class PointerHold;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;

class MixDetectionLiveForm : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionLiveForm(QWidget* parent = nullptr);
    ~MixDetectionLiveForm() override;

    void ResetPage();
    void ClosePage();

    const QList<CStructVehicleInfo>& VehicleList() const { return m_listVehicle; }
    const QList<MixDetectionRecord>& PersonList() const { return m_listPerson; }
    const QList<MixDetectionRecord>& FaceList() const { return m_listFace; }
    QTableWidget* CardTable() const { return tableWidget; }
    QListWidget* FaceCards() const { return listWidget; }
    MixDetectLiveFormSnapDetail* DetailDialog() const { return m_pDetail; }
    LiveVideoManager* VideoArea() const { return oVideoPlay; }
    MixDetectionLivPanel* ChannelTree() const { return oGroup; }

signals:
    void play_group(std::list<CHN_ID>& listChn);

public slots:
    void on_btnHideDown_clicked();
    void OnPlayGroup(std::list<CHN_ID>& listChn);
    void OnReportEvent(const SvcEvent& ev);
    void OnInfoWidDoubleClick(int nRow, int nColumn);
    void onFaceInfoClicked(QListWidgetItem* pItem);
    void OnFaceSnapPre(MIXDETECTION_TYPE_E eType);
    void OnFaceSnapNext(MIXDETECTION_TYPE_E eType);
    void RefreshFaceSnapDlg(int nRow);
    void RefreshNonMotorVehicleSnapDlg(int nRow, int nColumn);
    void RefreshMotorVehicleSnapDlg(int nRow, int nColumn);
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void BuildForm();
    void RefreshRow(int nRow);
    void AddFaceItem(const CStructFaceInfo& oFace);
    void ClearFaceItems();
    void PlaceDetail(int nWidth, int nHeight);
    void Step(MIXDETECTION_TYPE_E eType, int nDelta);
    void TakeCards(const QList<MixDetectionRecord>& listRecords, const QList<CStructVehicleInfo>& listVehicles);
    void TakeFaces(const QList<CStructFaceInfo>& listFaces);
    void ReleaseCards();
    void ReleaseFaces();

    QList<CStructVehicleInfo> m_listVehicle;
    QList<MixDetectionRecord> m_listPerson;
    QList<MixDetectionRecord> m_listFace;
    int m_nFaceRow = 0;
    int m_nPersonColumn = 0;
    int m_nVehicleColumn = 0;
    MixDetectLiveFormSnapDetail* m_pDetail = nullptr;
    PointerHold* m_pCardHold = nullptr;
    PointerHold* m_pFaceHold = nullptr;
    // Waiting while their list is held, oldest first; the faces per event.
    QList<MixDetectionRecord> m_waitingPerson;
    QList<CStructVehicleInfo> m_waitingVehicle;
    QList<QList<CStructFaceInfo>> m_waitingFaces;

    QFrame* frameleft = nullptr;
    QPushButton* btnChannel = nullptr;
    MixDetectionLivPanel* oGroup = nullptr;
    QPushButton* btnHideDown = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QFrame* frameLayout = nullptr;
    QPushButton* btnCloseAll = nullptr;
    QPushButton* btnSnap = nullptr;
    QFrame* frameRecord = nullptr;
    QFrame* frameRecordTitle = nullptr;
    QLabel* labRecord = nullptr;
    QTableWidget* tableWidget = nullptr;
    QLabel* labFace = nullptr;
    QListWidget* listWidget = nullptr;
};
