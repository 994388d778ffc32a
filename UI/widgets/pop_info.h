#pragma once
// The one notification window: outcomes reported on the GUI thread queue up
// and are shown one at a time, each for 3000 ms, at the bottom-right corner
// of the main window's screen. Messages that were shown or dismissed (face
// alerts excepted) go on to the history through already_show_msg.

#include "beans/Common.h"
#include "beans/Face.h"
#include "core/message_kinds.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <list>

class CustomComBtn;
class CustomHeightLabel;
class CustomLinkBtn;
class CustomMainBtn;
class FaceSnapInfoWdt;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QTimer;

// One message. Build it on the GUI thread: the text is measured and cut to
// 720 pixels here, once.
class PopMsg
{
public:
    // A file-ready note has path and file set; a task note the task type
    // (1 recording downloads, 2 configuration tasks); a face snapshot the
    // face record and no text.
    PopMsg(int type = MSG_KIND_INFO, const QString& text = QString(), const QString& path = QString(), int taskType = -1,
           const QString& file = QString(), const CFaceRecordLogInfo& face = CFaceRecordLogInfo());

    int nType;
    QString strText;
    QString strTime;
    QString strPath;
    int nTaskType;
    QString strFile;
    CFaceRecordLogInfo faceInfo;
};
Q_DECLARE_METATYPE(PopMsg)

class PopInfo : public QDialog
{
    Q_OBJECT
public:
    static PopInfo* GetInstance();
    static void DestroyInstance();

    void ShowMsg(const PopMsg& msg);
    // Reports a batch operation: the summary as an error when an item
    // failed, else "Operation succeeded." when bShowSuccess.
    void ShowBatchResult(const std::list<CBatchTaskResult>& listResult, bool bShowSuccess);

    // Where the window goes: bottom-right of the main window's available
    // area, or of the screen to its right when the pointer is there.
    static QPoint CalcPos(const QRect& rcArea, int nPointerX, int nScreenWidth, const QSize& szWindow);
    // The display time of one message (3000 ms); tests shorten it.
    void SetIntervalForTest(int nMs);

    // Set by the main window once it has placed itself; until then every
    // message is dropped.
    QWidget* pMainFrame = nullptr;
    int nScreenWidth = 0;

signals:
    void already_show_msg(PopMsg& msg);
    void show_history();
    void show_task(int nTaskType);

private slots:
    void OnTimeout();
    void on_btnHistory_clicked();
    void on_btnNext_clicked();
    void on_btnClose_clicked();
    void on_btnOpen_clicked();

private:
    PopInfo();
    ~PopInfo() override;

    QList<PopMsg> m_listMsg;
    QTimer* m_pTimer = nullptr;
    QString m_strOpenPath;
    int m_nOpenTaskType = -1;
    QString m_strOpenFile;

    QFrame* m_pBody = nullptr;
    QGridLayout* m_pBodyGrid = nullptr;
    QFrame* m_pNormalFrame = nullptr;
    QFrame* m_pStatusFrame = nullptr;
    QPushButton* m_pIcon = nullptr;
    QLabel* m_pTime = nullptr;
    CustomHeightLabel* m_pText = nullptr;
    CustomLinkBtn* m_pBtnOpen = nullptr;
    CustomMainBtn* m_pBtnHistory = nullptr;
    CustomComBtn* m_pBtnNext = nullptr;
    FaceSnapInfoWdt* m_pFace = nullptr;
};
