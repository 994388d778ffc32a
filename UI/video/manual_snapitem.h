#pragma once
// One snapshot of the "Manual Snapshot" dialog: thumbnail, folder and file
// name, a check box, and buttons to save the picture into a folder or copy
// it to the clipboard. A JPEG copy is written beside the snapshot at once so
// that either format can be saved; both are deleted when the dialog closes,
// unless the operator saved one of them in place.

#include <QtWidgets/QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class CustomTranPicBtn;

class ManualSnapItem : public QWidget
{
    Q_OBJECT
public:
    ManualSnapItem(const QString& strPath, QWidget* parent);
    ~ManualSnapItem() override;

    QCheckBox* pCheckBox = nullptr;

    QString GetSnapPath() const { return strSnapPath; }
    QString GetCurrentPath() const { return strCurPath; }
    QString GetJpegPath() const { return strJpegPath; }
    int GetFormat() const { return nFormat; }

signals:
    void Checked_Changed(int nState);

public slots:
    // Copies the picture of the chosen format into the folder; false when
    // the folder is missing or the copy failed. Reports the outcome.
    bool SavePic(QString strFolder);
    void SetPicFormat(int nFormatIn);
    void SetPicMarks(QString strMarks);
    void DeleteOriginalImage();

protected:
    // The frame's sheet is its skin's: a live switch restyles it.
    void changeEvent(QEvent* pEvent) override;

private slots:
    void on_btnsave_clicked();
    void on_btncopy_clicked();
    void CheckedChanged(int nState);

private:
    void BuildForm();
    // The frame's sheet for the current skin and check state.
    void ApplyFrameStyle();
    void WriteJpegCopy();
    void ApplyMarks();

    QString strSnapPath;
    QString strJpegPath;
    QString strCurPath;
    int nFormat = 0;
    QString strMarks;
    // Collected files the operator saved in place: closing keeps them.
    QStringList listKept;

    QFrame* pFrame = nullptr;
    QLabel* pLabelPic = nullptr;
    QLabel* pLabelFolder = nullptr;
    QLabel* pLabelName = nullptr;
};
