#pragma once
// Map pictures: the grid of picture tiles ending in an "Add Picture" tile,
// used as the picture chooser of the map dialogs, and the "Picture
// Management" dialog that deletes pictures. Picture ids are kept whole
// (64-bit): the service's ids lie above 2^32.

#include "framework/dialogex.h"

#include <QtCore/QStringList>
#include <QtWidgets/QListWidgetItem>
#include <QtWidgets/QWidget>

#include <functional>

class CustomIconBtn;
class CustomComBtn;
class QFrame;
class QLabel;
class QListWidget;
class UnreadNote;

// A row of the picture list: the picture's id, -1 for the add tile.
class PicListItem : public QListWidgetItem
{
public:
    explicit PicListItem(qint64 lPicId) : QListWidgetItem(nullptr, QListWidgetItem::Type), lPicId(lPicId) {}
    qint64 lPicId;
};

class MapPicItemWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MapPicItemWdt(QWidget* parent);

    void SetPicInfo(const QString& strPath, const QString& strName);
    // The size a picture is shown at in its 168 x 105 box.
    static QSize CalcShowSize(const QSize& picture);

    QLabel* IconLabel() const { return m_pIcon; }
    QLabel* TextLabel() const { return m_pText; }

private:
    QLabel* m_pIcon = nullptr;
    QLabel* m_pText = nullptr;
};

// The add tile; other pages reuse it as a photo-adding tile.
class MapPicAdd : public QWidget
{
    Q_OBJECT
public:
    explicit MapPicAdd(QWidget* parent);

    void SetText(const QString& strText);
    void SetFrameObjectName(const QString& strName);
    QLabel* Caption() const { return m_pLabel; }

signals:
    void pressAddPic();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFrame* m_pFrame = nullptr;
    QLabel* m_pLabel = nullptr;
};

class MapPicManage : public QWidget
{
    Q_OBJECT
public:
    static const qint64 kMaxPictureBytes = 20971520;
    static const int kMaxNameLength = 64;

    explicit MapPicManage(QWidget* parent);

    void InitPicList(qint64 lSelectId);
    qint64 GetCurPicId() const;
    void GetSelectedPicIds(QList<qint64>& listId) const;
    void SetMultiSelect();
    void RemovePicItem(qint64 lPicId);
    // Adds the chosen picture files in order (what the add tile does after
    // its file dialog).
    void AddPictures(const QStringList& listPath);
    // The display name of a picture file: its base name before the last dot.
    static QString PictureName(const QString& strPath);

    QListWidget* List() const { return m_pList; }
    // Says, above the tiles, that the pictures could not be read; the add
    // tile stays, as a new picture needs none of them.
    UnreadNote* Unread() const { return m_pUnread; }

public slots:
    void onItemClicked(QListWidgetItem* pItem);

private:
    static QString GetLitPicPath(const QString& strFile, const QStringList& listLit);
    void Relayout();

    QListWidget* m_pList = nullptr;
    UnreadNote* m_pUnread = nullptr;
    QStringList m_listLit;
};

class MapPicDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit MapPicDlg(QWidget* parent);

    MapPicManage* PicList() const { return m_pPicList; }
    CustomIconBtn* DeleteButton() const { return m_pBtnDel; }

private slots:
    void on_btnDel_clicked();
    void on_okBtn_clicked();

private:
    MapPicManage* m_pPicList = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    CustomComBtn* m_pBtnOk = nullptr;
};
