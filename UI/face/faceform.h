#pragma once
// The face-recognition page: one tab widget holding the module's five tab
// pages, created once; after every login the tabs the user's permissions
// 20 to 24 allow are shown, each initialised, and the five custom face
// attributes are seeded in the service.

#include "framework/pageform.h"

class QTabWidget;
class FaceConfigForm;
class FaceLibForm;
class FaceLiveForm;
class FaceRecordForm;
class FaceRecordPassing;

// The module's menu ids: the user permission ids of its tabs.
enum MENU_PERMISSION_E
{
    MENU_FACE_LIBRARY = 20,
    MENU_FACE_TASK = 21,
    MENU_FACE_REALTIME = 22,
    MENU_FACE_ALARM_RECORDS = 23,
    MENU_FACE_PASS_RECORDS = 24
};
Q_DECLARE_METATYPE(MENU_PERMISSION_E)

class FaceForm : public PageForm
{
    Q_OBJECT
public:
    explicit FaceForm(QWidget* parent = nullptr);
    ~FaceForm() override;

    void InitPage() override;
    void OnPageClose() override;

    QTabWidget* Tabs() const { return tabWidget; }
    FaceLibForm* LibraryPage() const { return m_pLibForm; }
    FaceConfigForm* TaskPage() const { return m_pConfigForm; }
    FaceLiveForm* LivePage() const { return m_pLiveForm; }
    FaceRecordForm* AlarmRecordsPage() const { return m_pRecordForm; }
    FaceRecordPassing* PassRecordsPage() const { return m_pRecordPassing; }
    // The tab pages in the order of their permissions 20 to 24.
    QWidget* PageOf(MENU_PERMISSION_E ePermission) const;

public slots:
    void slotJumpMenu(MENU_PERMISSION_E eMenu);
    void slotTabChange(int nIndex);

private:
    void SeedCustomProperties();

    QTabWidget* tabWidget = nullptr;
    FaceLibForm* m_pLibForm = nullptr;
    FaceConfigForm* m_pConfigForm = nullptr;
    FaceLiveForm* m_pLiveForm = nullptr;
    FaceRecordForm* m_pRecordForm = nullptr;
    FaceRecordPassing* m_pRecordPassing = nullptr;
};
