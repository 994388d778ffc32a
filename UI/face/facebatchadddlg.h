#pragma once
// "Batch Add": photos chosen from disk become new members. Each photo is a
// tile; Edit completes it into a person with the member dialog (Next steps
// through the photos); OK hands copies of the faces and the target libraries
// to the worker, which adds them on its own thread, one library after the
// other, and reports one summary back. Each batch travels with its own
// copies, so the GUI thread never touches a list the worker reads.

#include "framework/dialogex.h"

#include "Beans.h"

#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <list>

class CustomCheck;
class CustomComBtn;
class CustomIconBtn;
class CustomMainBtn;
class FaceLibMemberDlg;
class PicTableWidget;
class QThread;

struct BatchPicFile
{
    QByteArray baData;
    QFileInfo oInfo;
};

struct BatchFaceItem
{
    int nId = 0;
    CFaceInfo oFace;
};

// One batch: the target libraries and the faces, owned by the request.
struct FaceBatchRequest
{
    QList<COMMON_ID> listLib;
    std::list<CFaceInfo> listFace;
};
Q_DECLARE_METATYPE(FaceBatchRequest)

class FaceBatchAddThread : public QObject
{
    Q_OBJECT
public:
    explicit FaceBatchAddThread(QObject* parent = nullptr);
    ~FaceBatchAddThread() override;

    void Start(QList<COMMON_ID>& listLib, std::list<CFaceInfo>& listFace);

signals:
    void face_add_start(FaceBatchRequest oRequest);
    void face_add_result(std::list<CBatchTaskResult>* pResults);

public slots:
    void OnFaceBatchAdd(FaceBatchRequest oRequest);

private:
    QThread* m_pThread = nullptr;
};

class FaceBatchAdddlg : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceBatchAdddlg(QWidget* parent = nullptr);
    FaceBatchAdddlg(const COMMON_ID& lLibId, QWidget* parent);
    ~FaceBatchAdddlg() override;

    void SetTargetLibs(QList<COMMON_ID>& listLib);
    void SetFaceLib(const COMMON_ID& lLibId);
    // The chosen files as Add takes them (the file dialog's answer).
    void AddFiles(const QStringList& listPath);

    int FaceCount() const { return m_listFace.size(); }
    const CFaceInfo& FaceAt(int nIndex) const { return m_listFace.at(nIndex)->oFace; }
    PicTableWidget* Grid() const { return tableWidget; }
    CustomCheck* SelectAll() const { return AllChk; }
    FaceLibMemberDlg* MemberDialog() const { return m_pMemberDlg; }
    FaceBatchAddThread* Worker() const { return m_pWorker; }

    // At most this many photos while the single library is in use.
    static const int kMaxFaces = 16;

signals:
    void sig_BatchWipeIn(QList<COMMON_ID>& listFace, QList<COMMON_ID>& listLib);

public slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnAllChkChanged();
    void OnPicCheckStateChanged();
    void slot_OndelFaceShowPictrue(COMMON_ID lId);
    void slot_OnEditFaceInfo(COMMON_ID lId);
    void slot_OnFaceInfoEdit(CFaceInfo& oFace);
    void slot_OnEditNext();
    void slot_OnSelFace(COMMON_ID lId);
    void OnShowAddResult(std::list<CBatchTaskResult>* pResults);

private:
    void Build(bool bSingle);
    void Clear();
    void RefreshPictures();
    void RemoveFace(int nId);
    bool CollectFaces(std::list<CFaceInfo>& listFace) const;
    void ShowMemberDialog();

    CustomCheck* AllChk = nullptr;
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    PicTableWidget* tableWidget = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;

    FaceLibMemberDlg* m_pMemberDlg = nullptr;
    QList<BatchPicFile*> m_listPending;
    QList<BatchFaceItem*> m_listFace;
    COMMON_ID m_lSingleLib = -1;
    int m_nCurIndex = 0;
    QList<COMMON_ID> m_listTargetLib;
    FaceBatchAddThread* m_pWorker = nullptr;
};
