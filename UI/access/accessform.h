#pragma once
// The face access page: the person libraries, real-time monitoring and the
// pass records as tabs, each shown to the users who hold its permission
// (39, 41, 40).

#include "framework/pageform.h"

class AccessFaceLibForm;
class AccessLiveForm;
class AccessRecordForm;
class QTabWidget;

class AccessForm : public PageForm
{
    Q_OBJECT
public:
    explicit AccessForm(QWidget* parent = nullptr);
    ~AccessForm() override;

    void InitPage() override;
    void OnPageClose() override;

    QTabWidget* Tabs() const { return tabWidget; }
    AccessFaceLibForm* LibraryPage() const { return m_pLib; }
    AccessLiveForm* LivePage() const { return m_pLive; }
    AccessRecordForm* RecordPage() const { return m_pRecord; }

private:
    QTabWidget* tabWidget = nullptr;
    AccessFaceLibForm* m_pLib = nullptr;
    AccessLiveForm* m_pLive = nullptr;
    AccessRecordForm* m_pRecord = nullptr;
};
