#pragma once
// Settings page "Recording" (record 3): local recording folder, format,
// space and file size, what happens when the space is full, and the
// download folder and format. A new local folder is measured, the space is
// checked against the recordings already there, and the recording engine
// is given the settings after every load and write.

#include "beans/Config.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <string>

class CustomBaseComboBox;
class CustomEdit;
class QLabel;
class QRadioButton;

class SysConfigRec : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigRec(QWidget* parent);
    ~SysConfigRec() override;
    void LoadConfig();
    // 0 written or unchanged, the service's code, or 1 when a check or the
    // user stopped the save (after saying why).
    int SaveConfig();
    void RestoreDefault();
    int CheckRecordSpace(CRecordParam oRecord);
    // Before OK and Apply: a recording space or file size changed to a
    // number out of its range (or to nothing) is refused with a note naming
    // the range, and its field gets the focus; nothing is changed into a bound.
    bool CheckInput();
    void UpdateDiskSpace(const std::string& strFolder);
    // What Browse does with a chosen folder.
    void TakeLocalFolder(const QString& strChosen);
    void TakeDownloadFolder(const QString& strChosen);

    // The local folder a chosen one becomes: inside a folder named Record.
    static QString RecordFolderOf(const QString& strChosen, const QString& strCurrent);

    // The page's checks, which the values of an imported configuration go
    // through as well.
    static const unsigned kMinSpaceGB = 2;
    static const unsigned kMaxSpaceGB = 1000;
    static const unsigned kMinFileMB = 100;
    static const unsigned kMaxFileMB = 4000;
    // The recordings already in the record's local folder, one file for
    // each window recording now and one more, and a reserve, against its
    // recording space: the page's note when they do not fit, else empty.
    static QString RecordSpaceShortage(const CRecordParam& oRecord);
    // The disk's say on the record's recording space: empty when it holds
    // (or the free space cannot be read, which judges nothing), else the
    // page's note; *pBeyondFree tells the free space was the reason.
    static QString DiskFault(const CRecordParam& oRecord, bool* pBeyondFree = nullptr);
    // The values of an imported record that the page refuses, each put
    // back to the stored one (values the import leaves as they are stand
    // unjudged); one line per refused value, naming it.
    static QStringList RefuseImported(CRecordParam& oImported, const CRecordParam& oStored);

    CustomBaseComboBox* oLocalFmt = nullptr;
    CustomBaseComboBox* oDownFmt = nullptr;
    CustomEdit* oLocalPath = nullptr;
    CustomEdit* oDownPath = nullptr;
    CustomEdit* oStorageSpace = nullptr;
    CustomEdit* oFileSize = nullptr;
    QRadioButton* rbtnFullCover = nullptr;
    QRadioButton* rbtnFullStop = nullptr;
    QLabel* labelTotal = nullptr;
    QLabel* labelAvailable = nullptr;

private slots:
    void on_btnLocalBrowse_clicked();
    void on_btnDownBrowse_clicked();

private:
    void BuildForm();
    // The folders the record sets anew take files (the recordings' Record
    // folder made first); false, and the user told, when one does not.
    bool TakeNewFolders(const CRecordParam& oRecord) const;
    CRecordParam m_stored;
    // The last read's code: the page saves nothing while it is not 0.
    int m_nReadRc = 0;
};
