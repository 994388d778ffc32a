#pragma once
// Settings page "Alarm" (record 200): alarm sound on or off, a .wav per
// alarm kind (copied into the folder of the kind's sound) with a test play,
// the repeat count, and the recording shown before and after an alarm.

#include "beans/Config.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class CustomCheck;
class CustomEdit;
class QButtonGroup;
class QLineEdit;
class QRadioButton;
class SoundOutput;

class SysConfigAlarm : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAlarm(QWidget* parent);
    ~SysConfigAlarm() override;
    void LoadConfig();
    int SaveConfig();
    // Before OK and Apply: a number of seconds changed to one out of
    // 0..86400 (or to nothing) is refused with a note naming its field and
    // the range, and the field gets the focus; nothing is turned into a bound.
    bool CheckInput();
    static const int kMaxSeconds = 86400;
    void RestoreDefault();
    // Browse's shared part: the chosen file's place in the folder (copied
    // there), empty when cancelled or not copied.
    QString SelectWavFile(const QString& strFolder);
    // The copy of a chosen .wav in the sound folder: the file itself when it
    // is already there; never an unrelated file of the same name, which gets
    // a new name instead. Empty when it cannot be copied.
    static QString CopyIntoFolder(const QString& strChosen, const QString& strFolder);
    // What Browse does with the file chosen for a kind's field.
    void TakeWavFile(QLineEdit* pField, const QString& strChosen);
    // For tests: the file chooser's answer.
    static void SetChooserForTest(std::function<QString()> fnChoose);

    CustomCheck* EnableSound = nullptr;
    CustomEdit* oAlarmUpT = nullptr;
    CustomEdit* oAlarmDnT = nullptr;
    CustomEdit* audioFileName = nullptr;
    QLineEdit* audioMotionDecFileName = nullptr;
    QLineEdit* audioMaskDecFileName = nullptr;
    QLineEdit* audioAlarmInputFileName = nullptr;
    QLineEdit* audioDeviceOffFileName = nullptr;
    QLineEdit* audioOtherAlarmFileName = nullptr;
    QButtonGroup* m_pRepeatGroup = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;

private slots:
    void on_MotionDecbtnTest_clicked();
    void on_MaskDecbtnTest_clicked();
    void on_AlarmInputbtnTest_clicked();
    void on_DeviceOffbtnTest_clicked();
    void on_OtherAlarmbtnTest_clicked();
    void on_btnGetMotionDecWav_clicked();
    void on_btnGetMaskDecWav_clicked();
    void on_btnGetAlarmInputWav_clicked();
    void on_btnGetDeviceOffWav_clicked();
    void on_btnGetOtherAlarmWav_clicked();

private:
    void Browse(QLineEdit* pField);
    void Test(QLineEdit* pField);
    CAlarmParam m_stored;
    // The last read's code: the page saves nothing while it is not 0.
    int m_nReadRc = 0;
    std::unique_ptr<SoundOutput> m_pTestSound;
};
