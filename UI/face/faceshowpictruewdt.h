#pragma once
// One picture tile of the member and batch-add grids: the photo fitted into
// 158 pixels, the name (elided, full in the tool tip) and the No., with an
// optional check box and Edit / Delete buttons. The grid (PicTableWidget)
// finds the tile's id in the property "faceId", its check box as a direct
// child and highlights it through SetSelected.

#include "Beans.h"

#include <QtWidgets/QFrame>

class QCheckBox;
class QLabel;
class QPushButton;

class FaceShowPictrueWdt : public QFrame
{
    Q_OBJECT
public:
    FaceShowPictrueWdt(COMMON_ID lId, bool bCheckBox, bool bButtons, bool bNoLabel, int nIndex, QWidget* parent = nullptr);

    void SetPicture(const QPixmap& pix);
    QCheckBox* CheckBox() const { return m_pCheck; }
    QLabel* NameLabel() const { return m_pName; }
    QLabel* NoLabel() const { return m_pNo; }
    QLabel* PictureLabel() const { return m_pPic; }
    QPushButton* EditButton() const { return m_pEdit; }
    QPushButton* DeleteButton() const { return m_pDel; }

signals:
    void checkStateChanged();
    void sig_editFaceInfo(COMMON_ID lId);
    void sig_delFaceShowPictrue(COMMON_ID lId);

public slots:
    void slot_OnFaceInfoEdit(CFaceInfo& oFace);
    void SetSelected(bool bSelected);

private:
    COMMON_ID m_lId = 0;
    QCheckBox* m_pCheck = nullptr;
    QLabel* m_pPic = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pNo = nullptr;
    QPushButton* m_pEdit = nullptr;
    QPushButton* m_pDel = nullptr;
};
