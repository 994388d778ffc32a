#pragma once
// The "Manual Snapshot" dialog: the snapshots that the video windows take
// once it is shown arrive as tiles, three to a row. The operator saves the
// chosen ones as JPEG or BMP into a folder, or saves or copies single tiles;
// closing deletes every collected file that was not saved in place.

#include "framework/dialogex.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

class ManualSnapItem;
class MulitLineEdit;
class QCheckBox;
class QFrame;
class QRadioButton;
class QTableWidget;

class ManualSnap : public DialogEx
{
    Q_OBJECT
public:
    // nFormat: 1 JPEG, 0 BMP; any other value checks neither.
    ManualSnap(int nFormat, QWidget* parent);
    ~ManualSnap() override;

    const QList<ManualSnapItem*>& GetItems() const { return listItems; }
    QTableWidget* GetTable() const { return pTable; }
    QCheckBox* GetSelectAll() const { return pSelectAll; }
    QRadioButton* GetJpegButton() const { return pJpeg; }
    QRadioButton* GetBmpButton() const { return pBmp; }
    // Saves the checked tiles into the folder, in tile order.
    void SaveSelectedTo(const QString& strFolder);

signals:
    void start_Snap();

public slots:
    void OnGetSnapItem(QString& strName);
    void OnSetSelectAll(int nState);
    void on_btnsaveselected_clicked();
    void OnSetItemFormat(bool bChecked);
    void SetItemMarks();
    void CheckSelectAll(int nState);
    void DeletePicture();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    // Nothing checked: says so and answers false.
    bool AnyChecked();

    QList<ManualSnapItem*> listItems;
    int nRow = 0;
    int nColumn = 0;
    QString strCollectFolder;
    QStringList listSavedFolders;
    bool bStarted = false;

    QTableWidget* pTable = nullptr;
    QCheckBox* pSelectAll = nullptr;
    QRadioButton* pJpeg = nullptr;
    QRadioButton* pBmp = nullptr;
    QFrame* pFrameDown = nullptr;
    MulitLineEdit* pMarks = nullptr;
};
