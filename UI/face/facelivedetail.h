#pragma once
// "View Details" of the real-time face tab: the scene picture with the face
// box drawn red beside the record's card in its details form, an "Add To
// Face Lib" button for snapshots and strangers, and Previous / Next, which
// ask the tab to show the neighbouring card's record in the same dialog.

#include "framework/dialogex.h"

#include "beans/Common.h"
#include "beans/Face.h"

class CustomBtn;
class CustomListWidgetItem;
class FaceSnapInfoWdt;
class PictureEnlarge;
class QLabel;

class FaceLiveDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceLiveDetail(QWidget* parent = nullptr);
    ~FaceLiveDetail() override;

    void SetCurrentItem(CustomListWidgetItem* pItem);
    // Shows a record of a list (row counted from the top, of nCount cards;
    // -1 both without a list).
    void SetRecord(const CFaceRecordLogInfo& oRecord, int nRow, int nCount);
    void ShowRecord(const CFaceRecordLogInfo& oRecord, int nRow, int nCount) { SetRecord(oRecord, nRow, nCount); }

    CustomBtn* PreviousButton() const { return btnPre; }
    CustomBtn* NextButton() const { return btnNext; }
    CustomBtn* AddButton() const { return btnAddToLib; }
    QLabel* Heading() const { return label_littleInfo; }
    PictureEnlarge* Picture() const { return widget; }
    FaceSnapInfoWdt* Card() const { return faceCardWdt; }
    // The face box as drawn into the full-size scene (for checks).
    QRect SceneBox() const { return m_rcSceneBox; }

signals:
    void show_pre(COMMON_ID lAlarmId, int lEventType, bool bIsSnapped, CustomListWidgetItem* pItem);
    void show_next(COMMON_ID lAlarmId, int lEventType, bool bIsSnapped, CustomListWidgetItem* pItem);
    void snap_changed(DEV_ID lDevId);

public slots:
    void slotRefreshBtnStatus(QList<CFaceRecordLogInfo>* pList);

private slots:
    void on_btnCancel_clicked();
    void on_btnPre_clicked();
    void on_btnNext_clicked();
    void slotAddFaceToLib();

private:
    void LoadRecord(const CFaceRecordLogInfo& oRecord);

    COMMON_ID m_lAlarmId = 0;
    int m_lEventType = 0;
    bool m_bIsSnapped = false;
    CustomListWidgetItem* m_pItem = nullptr;
    CFaceRecordLogInfo m_oShown;
    CPicFile m_oSnapPic;
    QRect m_rcSceneBox;

    PictureEnlarge* widget = nullptr;
    QLabel* label_littleInfo = nullptr;
    FaceSnapInfoWdt* faceCardWdt = nullptr;
    CustomBtn* btnAddToLib = nullptr;
    CustomBtn* btnPre = nullptr;
    CustomBtn* btnNext = nullptr;
    CustomBtn* btnCancel = nullptr;
};
