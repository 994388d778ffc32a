#pragma once
// The visitor's photo strip: up to six JPEG photos of at most 512 KB added
// through an "Add Picture" tile, removed by a close button shown on hover,
// and one of them the major photo (the first added, or the one
// double-clicked). The strip keeps the files' bytes, not the scaled
// pictures, and hands them out as CPicFile records.

#include "beans/Common.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QVariant>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

class MapPicAdd;
class QFrame;
class QHBoxLayout;
class QPushButton;

// One photo of the strip, with its close button.
class CloseBtnLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CloseBtnLabel(QWidget* parent = nullptr);
    ~CloseBtnLabel() override;

    void SetPicture(const QByteArray& bytes) { m_picture = bytes; }
    QByteArray Picture() const { return m_picture.toByteArray(); }
    void SetClosable(bool bClosable) { m_bClosable = bClosable; }
    void SetDoubleClickable(bool bOn) { m_bDoubleClick = bOn; }
    bool IsClosable() const { return m_bClosable; }
    bool IsDoubleClickable() const { return m_bDoubleClick; }
    QPushButton* CloseButton() const { return m_pClose; }

signals:
    void sig_close(CloseBtnLabel* pWdt);
    void sig_doubleclicked(CloseBtnLabel* pWdt);

public slots:
    void OnBtnCloseClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPushButton* m_pClose = nullptr;
    QVariant m_picture;
    bool m_bClosable = true;
    bool m_bDoubleClick = true;
};

class ImageAddWdt : public QWidget
{
    Q_OBJECT
public:
    static const int kMaxPhotos = 6;
    static const qint64 kMaxFileBytes = 524288;

    explicit ImageAddWdt(QWidget* parent = nullptr);
    ~ImageAddWdt() override;

    // One new photo before the add tile, or null when the bytes are no picture.
    CloseBtnLabel* AddPicture(const QByteArray& bytes);
    void ShowPictures(const QList<CPicFile>& pictures, int majorIndex);
    // The photos in strip order; majorIndex only changes when a photo is major.
    void GetPictures(QList<CPicFile>& pictures, int& majorIndex);
    void ClearPictures();
    void SetReadOnly();

    // What the add tile does with the files the operator chose.
    void AddFiles(const QStringList& listFiles);

    int PhotoCount() const;
    CloseBtnLabel* Photo(int nPos) const;
    CloseBtnLabel* MajorPhoto() const { return m_pMajor; }
    MapPicAdd* AddTile() const { return m_pAddTile; }

signals:
    void sig_remove_majorpic();
    void sig_setmajorpic(QByteArray bytes);

public slots:
    void OnAddImageClicked();
    void OnRemovePic(CloseBtnLabel* pWdt);
    void OnDoubleClickPic(CloseBtnLabel* pWdt);

private:
    void CreateAddTile(int index);
    void SelectMajorPic(int nPos);
    void SetMajor(CloseBtnLabel* pWdt);

    QFrame* frameAddPic = nullptr;
    QHBoxLayout* AddPicLayout = nullptr;
    MapPicAdd* m_pAddTile = nullptr;
    CloseBtnLabel* m_pMajor = nullptr;
    bool m_bReadOnly = false;
};
