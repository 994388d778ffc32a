#pragma once
// Many persons at once, one per JPEG photo, added to the libraries chosen
// before: the photos become tiles three a row, each completed into a person
// in the page's member dialog (Next steps through them); OK hands copies of
// the persons and the target libraries to the worker, which adds them on its
// own thread, one library after the other, and reports one summary back.
// The face library and the face access library pages each dress it their
// own way (title, margins, texts of their refusals, their member dialog).

#include "framework/dialogex.h"

#include "beans/Common.h"
#include "beans/Face.h"

#include <QtCore/QByteArray>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QMargins>
#include <QtCore/QObject>
#include <QtCore/QPair>

#include <functional>
#include <list>

class CustomCheck;
class CustomComBtn;
class CustomIconBtn;
class CustomMainBtn;
class PicTableWidget;
class QFrame;
class QThread;

namespace PersonBatch {

// The service call adding persons to one library.
using AddFn = std::function<int(COMMON_ID lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult)>;
int AddToFaceLibrary(COMMON_ID lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult);
int AddToAccessLibrary(COMMON_ID lLibId, std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult);

// Adds the persons to every library in turn. A library that refuses the
// whole request answers with a failed result for each person, so a refusal
// is never read as a batch that added nothing wrong.
std::list<CBatchTaskResult> AddToLibraries(const QList<COMMON_ID>& listLib, std::list<CFaceInfo>& listFace, const AddFn& fnAdd);

} // namespace PersonBatch

// Adds a batch to each library on a thread of its own. Each batch travels as
// its own copy, so a batch queued behind a running one cannot change it.
class PersonBatchAddWorker : public QObject
{
    Q_OBJECT
public:
    using AddFn = PersonBatch::AddFn;

    explicit PersonBatchAddWorker(AddFn fnAdd);
    ~PersonBatchAddWorker() override;

    // GUI thread: queues one batch.
    void Start(const QList<COMMON_ID>& listLib, const std::list<CFaceInfo>& listFace);

signals:
    void sigResult(const std::list<CBatchTaskResult>& listResults);

private:
    void AddBatch(const QList<COMMON_ID>& listLib, std::list<CFaceInfo> listFace);

    AddFn m_fnAdd;
    QThread* m_pThread = nullptr;
};

class PersonBatchAddDlg : public DialogEx
{
    Q_OBJECT
public:
    struct Person
    {
        int nTileId = 0; // the position in the grid, row x 3 + column
        CFaceInfo oFace;
    };

    ~PersonBatchAddDlg() override;

    // How a page dresses the dialog.
    struct Look
    {
        int nWidth = 0;
        int nSpacing = 0;
        QMargins oMargins;
        QMargins oTopMargins;
        QMargins oBottomMargins;
        bool bPlainTable = false;        // no frame, no grid, inset 6 on the left
        bool bFixedButtonHeight = false; // Add and Delete 30 high
        bool bPersonCode = false;        // tiles show the person code, not the ID number
        bool bNameRefusedFiles = false;  // a refused photo's pop-up names its file
        bool bSelectAllOffWhenEmpty = false;
        int nMaxPersons = 0; // 0: no limit
    };

    // Empties the dialog for a batch to these libraries.
    void SetLibraries(const QList<COMMON_ID>& listLib);
    // Takes photo files as the Add button's chooser would.
    void AddPictures(const QStringList& listPath);

    const QList<Person>& Persons() const { return m_listPersons; }
    PicTableWidget* Table() const { return tableWidget; }
    CustomCheck* SelectAll() const { return AllChk; }
    PersonBatchAddWorker* Worker() const { return m_pWorker; }
    int EditPosition() const { return m_nEditPos; }

    static const int kColumns = 3;
    static const qint64 kMinPhoto = 10240;
    static const qint64 kMaxPhoto = 524288;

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
    void slotShowAddResult(const std::list<CBatchTaskResult>& listResults);

protected:
    PersonBatchAddDlg(const Look& oLook, PersonBatchAddWorker::AddFn fnAdd, QWidget* parent);

    QFrame* TopFrame() const { return m_pTop; }
    QFrame* BottomFrame() const { return m_pBottom; }
    CustomMainBtn* OkButton() const { return btnOK; }
    Person& PersonAt(int nPos) { return m_listPersons[nPos]; }

    // The page's member dialog on the person at the edit position: loaded,
    // Next enabled as given; bRun runs it modally (the first of a series),
    // otherwise it is open already (Next).
    virtual void ShowMember(CFaceInfo& oFace, bool bNext, bool bRun) = 0;
    // Everything the service needs of a person is filled in.
    virtual bool IsComplete(const CFaceInfo& oFace) const = 0;
    // No tile checked for Delete.
    virtual void SayNoneChecked() = 0;
    // More photos than the dialog takes at a time.
    virtual void SayTooMany() {}

private:
    void RefreshTable();
    void RemovePerson(int nTileId);
    bool CollectPersons(std::list<CFaceInfo>& listOut) const;
    void Refuse(const QString& strPath, int nCode);
    void Refuse(const QString& strPath, const QString& text);

    const Look m_oLook;
    // Pictures refused so far, so that a choice with refusals ends with
    // what a photo must be.
    int m_nRefused = 0;
    QFrame* m_pTop = nullptr;
    QFrame* m_pBottom = nullptr;
    CustomCheck* AllChk = nullptr;
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    PicTableWidget* tableWidget = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;

    QList<COMMON_ID> m_listLib;
    QList<QPair<QByteArray, QFileInfo>> m_listPending;
    QList<Person> m_listPersons;
    int m_nEditPos = 0;
    PersonBatchAddWorker* m_pWorker = nullptr;
};

Q_DECLARE_METATYPE(std::list<CBatchTaskResult>)
