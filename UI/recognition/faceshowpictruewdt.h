#pragma once
// One face as a picture tile: the photo (or the skin's default face), the
// name and a number below it, optionally a check box and Edit / Delete
// buttons, and a mark on the photo of a face in use for monitoring. The
// picture grids (PicTableWidget) reach it through the "faceId" property, its
// check box and SetSelected. It follows a theme switch by itself; the mark
// is painted again then too.

#include "SvcTypes.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtWidgets/QWidget>

class CFaceInfo;

class CustomTranPicBtn;
class QCheckBox;
class QFrame;
class QLabel;

class FaceShowPictrueWdt : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qlonglong faceId READ FaceId)
public:
    FaceShowPictrueWdt(COMMON_ID lFaceId, bool bCheckBox, bool bButtons, bool bPersonCode, int nIndex, QWidget* parent);
    ~FaceShowPictrueWdt() override;
    bool IsSelected() const { return m_bSelected; }

    void SetPicture(QPixmap& oPixmap);
    qlonglong FaceId() const { return m_lFaceId; }
    QCheckBox* CheckBox() const { return m_pCheck; }
    bool IsDefaultPicture() const { return m_bDefaultPic; }
    QLabel* NameLabel() const { return labName; }
    QLabel* NumberLabel() const { return labID; }
    QLabel* PictureLabel() const { return labPic; }
    // The size a picture of that size is fitted to in an area of that size.
    static QSize FitSize(const QSize& szPicture, const QSize& szArea, int nLimit);

signals:
    void checkStateChanged();
    void sig_editFaceInfo(COMMON_ID lFaceId);
    void sig_delFaceShowPictrue(COMMON_ID lFaceId);

public slots:
    void slot_OnFaceInfoEdit(CFaceInfo& oFace);
    void SetSelected(bool bSelected);
    void OnReportEvent(const SvcEvent& ev);
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

protected:
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    void FitPicture(QPixmap& oPixmap) const;
    void ShowPicture(QPixmap oPixmap);
    void SetFrameStyle(int nStyle);

    QFrame* picFrame = nullptr;
    QFrame* frame = nullptr;
    QLabel* labPic = nullptr;
    QLabel* labName = nullptr;
    QLabel* labID = nullptr;
    CustomTranPicBtn* btnEdit = nullptr;
    CustomTranPicBtn* btnDel = nullptr;
    QCheckBox* m_pCheck = nullptr;
    COMMON_ID m_lFaceId = 0;
    int m_nIndex = 0;
    bool m_bPersonCode = false;
    bool m_bSelected = false;
    bool m_bDefaultPic = false;
    bool m_bInUse = false;
};
