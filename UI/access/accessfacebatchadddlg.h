#pragma once
// "Add": many persons at once, one per JPEG picture (10240 to 524288
// bytes), added to the libraries chosen before. The user completes each
// person in the person dialog; OK hands the batch to a worker thread and
// closes, and the worker's results come back as one notification.

#include "framework/dialogex.h"

#include "Beans.h"

#include <QtCore/QByteArray>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <list>

class AccessLibMemberDlg;
class CustomCheck;
class CustomComBtn;
class CustomIconBtn;
class CustomMainBtn;
class PicTableWidget;
class QThread;

// Adds a batch to each library on a thread of its own. Each batch is its
// own copy, so a second batch queued behind a running one cannot change it.
class AccessFaceBatchAddThread : public QObject
{
    Q_OBJECT
public:
    explicit AccessFaceBatchAddThread(QObject* parent = nullptr);
    ~AccessFaceBatchAddThread() override;

    // GUI thread: queues one batch.
    void Start(const QList<qint64>& listLib, const std::list<CFaceInfo>& listFace);

    // Worker thread.
    void FaceBatchAdd(const QList<qint64>& listLib, std::list<CFaceInfo> listFace);

signals:
    void sigFaceAddResult(std::list<CBatchTaskResult>* pResults);

private:
    QThread* m_pThread = nullptr;
};

class AccessFaceBatchAddDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessFaceBatchAddDlg(QWidget* parent = nullptr);
    ~AccessFaceBatchAddDlg() override;

    void SetLibraries(const QList<qint64>& listLib);
    // Takes picture files as the Add button's chooser would.
    void AddPictures(const QStringList& listPath);

    struct Person
    {
        int nTileId = 0;
        CFaceInfo oFace;
    };
    const QList<Person>& Persons() const { return m_listPersons; }
    QList<Person>& PersonsForEdit() { return m_listPersons; }
    PicTableWidget* Table() const { return tableWidget; }
    AccessLibMemberDlg* PersonDialog() const { return m_pMemberDlg; }
    AccessFaceBatchAddThread* Worker() const { return m_pWorker; }

public slots:
    void slotAllChkChanged();
    void slotBtnAddClicked();
    void slotBtnDelClicked();
    void slotBtnOKClicked();
    void slotBtnCancelClicked();
    void slotPicCheckStateChanged();
    void slotDelFaceShowPictrue(COMMON_ID lTileId);
    void slotEditFaceInfo(COMMON_ID lTileId);
    void slotFaceInfoEdit(CFaceInfo& oFace);
    void slotEditNext();
    void slotShowAddResult(std::list<CBatchTaskResult>* pResults);

private:
    void RefreshTable();
    void RemovePerson(int nTileId);
    bool CollectPersons(std::list<CFaceInfo>& listOut);

    CustomCheck* AllChk = nullptr;
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    PicTableWidget* tableWidget = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;

    QList<qint64> m_listLib;
    QList<QPair<QByteArray, QFileInfo>> m_listPending;
    QList<Person> m_listPersons;
    int m_nEditPos = 0;
    AccessLibMemberDlg* m_pMemberDlg = nullptr;
    AccessFaceBatchAddThread* m_pWorker = nullptr;
};

Q_DECLARE_METATYPE(std::list<CBatchTaskResult>*)
