#pragma once
// The Recording Schedule page: the camera tree on the left; on the right the
// selected camera's recording plan ("Enable", the plan editor, Save) and
// "Copy To", which hands the plan to the service as a background batch for
// other cameras of the same device. The batch's per-camera results are
// summed up here once all are in.

#include "framework/logicdevicepanel.h"
#include "framework/pageform.h"

#include "beans/Plan.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>

class CustomCheck;
class CustomMainBtn;
class CustomSecBtn;
class UnreadNote;
class QPushButton;
class RecPlanEdit;

class RecPlanChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit RecPlanChnPanel(QWidget* parent = nullptr);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

// What a background-task event of a schedule copy says, copied off the
// service's thread.
struct RecPlanCopyNotice
{
    int nKind = 0; // 2 started, 3 one camera's result
    int nBatch = 0;
    QList<qint64> listCameras;
    qint64 lCamera = 0;
    int nResult = 0;
};
Q_DECLARE_METATYPE(RecPlanCopyNotice)

class RecPlanForm : public PageForm
{
    Q_OBJECT
public:
    explicit RecPlanForm(QWidget* parent = nullptr);
    ~RecPlanForm() override;

    void InitPage() override;
    void OnSessionEnding(bool bSessionOpen) override;

    void LoadCamera(long long lChnId);
    void AskSaveChanges();
    // The camera's stored plan, shown without asking about the one before.
    void ShowCamera(long long lChnId);
    void SetControlsEnabled(bool bEnabled);

    long long CurrentCamera() const { return m_lCurChn; }
    RecPlanEdit* Editor() const { return m_pPlan; }
    RecPlanChnPanel* Tree() const { return m_pTree; }
    CustomCheck* EnableCheck() const { return m_pEnable; }
    QPushButton* SaveButton() const;
    QPushButton* CopyButton() const;
    QPushButton* StorageButton() const { return m_pStorage; }
    UnreadNote* Unread() const { return m_pUnread; }
    const CLocalRecordPlanBean& SavedRecord() const { return m_saved; }

private slots:
    void on_localStorageBtn_clicked();
    void on_openCheckBox_clicked();
    void on_oLocalSaveBtn_clicked();
    void on_oLocalCopyBtn_clicked();
    void OnSelChanged();
    void onEventReport(const SvcEvent& ev);
    void OnCopyNotice(RecPlanCopyNotice notice);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PullPlan();
    bool IsChanged();

    // A copy the page started: matched to its batch by the camera list the
    // service announces, then counted until every camera answered.
    struct CopyWatch
    {
        int nBatch = 0;
        QList<qint64> listCameras;
        int nSucceeded = 0;
        int nFailed = 0;
    };

    CLocalRecordPlanBean m_saved;
    CLocalRecordPlanBean m_working;
    long long m_lCurChn = -1;
    long long m_lCurDev = -1;
    QList<CopyWatch> m_copies;

    RecPlanChnPanel* m_pTree = nullptr;
    CustomCheck* m_pEnable = nullptr;
    QPushButton* m_pStorage = nullptr;
    RecPlanEdit* m_pPlan = nullptr;
    CustomMainBtn* m_pSave = nullptr;
    CustomSecBtn* m_pCopy = nullptr;
    UnreadNote* m_pUnread = nullptr;
};
