#pragma once
// The right-hand column of the playback page: sections headed by exclusive
// buttons, Recordings (the record-file list), Tags (the tag list with its
// rename and delete buttons, the play-time settings and a keyword box) and
// Locked Recordings (the lock list) and Pictures (the picture list). The
// page's playback type decides which sections show. A tag's play request
// becomes a playback request for the page; rename and delete go to the page,
// which asks the service and then lets the tag list apply the result.

#include "beans/Av.h"
#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class CustomEdit;
class PlaybackFileView;
class PlaybackLockFile;
class PlaybackPictureView;
class PlaybackTagView;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class SearchLineEdit;

class PlaybackRightPanel : public QWidget
{
    Q_OBJECT
public:
    // Seconds of play around a tag: "Start Before(s)" and "Stop After(s)".
    static constexpr int kTagSecondsMin = 5;
    static constexpr int kTagSecondsMax = 600;

    explicit PlaybackRightPanel(QWidget* parent = nullptr);
    ~PlaybackRightPanel() override;

    void SetPlaybackType(int nType);
    void SetTagBtnChecked(bool bChecked);
    void SetLockBtnChecked(bool bChecked);
    void SetPlaySrc(int nSrc);

    PlaybackFileView* oPlayback_FileView = nullptr;
    PlaybackTagView* tag_listView = nullptr;
    PlaybackLockFile* oPlaybackLockFile = nullptr;
    PlaybackPictureView* oPlayback_PicView = nullptr;

    QPushButton* RecordFileButton() const { return btnRecordFile; }
    QPushButton* TagListButton() const { return btnTagList; }
    QPushButton* TagModifyButton() const { return btn_tagModify; }
    QPushButton* TagDeleteButton() const { return btn_tagDel; }
    QFrame* FileSection() const { return frameFileView; }
    QFrame* TagSection() const { return frameTagView; }
    QFrame* LockSection() const { return frameLockView; }
    QPushButton* LockListButton() const { return btnLockFile; }
    QFrame* PictureSection() const { return framePicView; }
    QPushButton* PictureButton() const { return btnRecordPic; }
    CustomEdit* AdvanceEdit() const { return lineEdit_Advance; }
    CustomEdit* DelayEdit() const { return lineEdit_Delay; }
    SearchLineEdit* KeywordEdit() const { return lineSearchEdit; }

signals:
    void play_tagtime(N_TIME_T tiPlayTime, int lAdvanceTime);
    void modify_del_tag(CPlaybackTagInfo& oTag, bool bDel);
    // The record lives for the duration of the call.
    void sigPlayRecordByTime(CRecordBean* pRecord);
    void sigPlayRecordByFile(CRecordBean* pRecord);
    // The lock lives for the duration of the call.
    void show_lock(CPlaybackLockInfo* pLock);
    void unlock_record(CPlaybackLockInfo* pLock);

public slots:
    void OnBtnRecFileClicked(bool bChecked);
    void OnBtnRecTagClicked(bool bChecked);
    void OnBtnRecLockClicked(bool bChecked);
    void OnBtnTagModify();
    void OnBtnTagDel();
    void OnPlayRecordTag(N_TIME_T nTime);
    void OnPlayRecordTag(CPlaybackTagInfo* pTag);
    void OnClearSearch();

protected:
    // Runs the rename dialog (tests answer it instead).
    virtual int ExecTagDialog(class PlaybackCustomTag& dialog);

private:
    void ShowStopAfter(bool bShow);

    QButtonGroup* m_pHeaders = nullptr;
    QFrame* frameFileView = nullptr;
    QFrame* frameTagView = nullptr;
    QPushButton* btnRecordFile = nullptr;
    QPushButton* btnTagList = nullptr;
    QFrame* frameLockView = nullptr;
    QPushButton* btnLockFile = nullptr;
    QFrame* framePicView = nullptr;
    QPushButton* btnRecordPic = nullptr;
    QFrame* frame_tag = nullptr;
    QFrame* frameTagPlay = nullptr;
    QPushButton* btn_tagModify = nullptr;
    QPushButton* btn_tagDel = nullptr;
    QLabel* label_delay = nullptr;
    QLabel* labelSpace = nullptr;
    CustomEdit* lineEdit_Advance = nullptr;
    CustomEdit* lineEdit_Delay = nullptr;
    SearchLineEdit* lineSearchEdit = nullptr;
};
