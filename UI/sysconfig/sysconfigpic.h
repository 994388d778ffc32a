#pragma once
// Settings page "Snapshot" (record 2): automatic or manual snapshots, the
// continuous snapshot interval and count, the format and the folder.

#include "beans/Config.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class CustomBaseComboBox;
class CustomEdit;
class QButtonGroup;
class QRadioButton;

class SysConfigPic : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigPic(QWidget* parent);
    ~SysConfigPic() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefault();
    // The folder a user chose with Browse (refused when too long).
    void TakeFolder(const QString& strFolder);
    // The folder of an imported record when the page refuses it (put back
    // to the stored one): one line naming it, else none.
    static QStringList RefuseImported(CSnapshotParam& oImported, const CSnapshotParam& oStored);

    QRadioButton* rbtnModeAuto = nullptr;
    QRadioButton* rbtnModeManual = nullptr;
    QRadioButton* rbtnFormatJPEG = nullptr;
    QRadioButton* rbtnFormatBMP = nullptr;
    CustomBaseComboBox* SnapInterval = nullptr;
    CustomBaseComboBox* SnapNumber = nullptr;
    CustomEdit* oImgPath = nullptr;

private slots:
    void on_btnImgBrowse_clicked();

private:
    CSnapshotParam m_stored;
    // The last read's code: the page saves nothing while it is not 0.
    int m_nReadRc = 0;
    QButtonGroup* m_pModeGroup = nullptr;
    QButtonGroup* m_pFormatGroup = nullptr;
};
