#pragma once
// Signing a visitor in, or editing one, in two steps: the basic information
// with photos, then the valid time and the permission groups. OK stores the
// person (added when the basic form keeps no id, changed otherwise) and then
// the person's permission.
//
// The sign-out dialog shows one visitor's stored data read-only and signs
// the visitor out (deletes the person) on "Sign Out".

#include "framework/dialogex.h"

#include "beans/Access.h"

class AccessCtrlVisitorBasicInfo;
class AccessCtrlVisitorPermissionInfo;
class QLabel;
class QPushButton;

class AccessCtrlVisitorAppointDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessCtrlVisitorAppointDetail(QWidget* parent = nullptr);
    ~AccessCtrlVisitorAppointDetail() override;

    void SetShowType(int type);
    void SetVisitorInfo(const CAcsPersonInfo& person, const CAcsPersonPermissionInfo& permission);

    AccessCtrlVisitorBasicInfo* BasicForm() const { return wdt_visitorBasicInfo; }
    AccessCtrlVisitorPermissionInfo* PermissionForm() const { return wdt_visitorPermission; }
    QPushButton* NextButton() const { return btn_next; }
    QPushButton* PreviousButton() const { return btn_pre; }
    QPushButton* OkButton() const { return btn_Ok; }
    QPushButton* ResetButton() const { return btn_reset; }
    QPushButton* CancelButton() const { return btn_Cancel; }
    QPushButton* FirstStepButton() const { return btnBaiscInfo; }
    QPushButton* SecondStepButton() const { return btnPer; }

private slots:
    void OnPreBtnClicked();
    void OnNextBtnClicked();
    void OnCancelBtnClicked();
    void OnBtnOkClicked();
    void OnRestData();

private:
    void BuildForm();
    void InitStyle();
    void InitConnect();
    void SetFirstStepStyle();
    void SetSecondStepStyle();
    void SyncVisitorName();
    int AddVisitor();
    int ModifyVisitor();
    int SetPermission(long long lPersonId);

    // A visitor added by an OK whose permission call then failed: the next
    // OK completes this person instead of adding the visitor again.
    long long m_nAddedPersonId = 0;

    QPushButton* btnBaiscInfo = nullptr;
    QPushButton* btnPer = nullptr;
    QLabel* labelBasicInfo = nullptr;
    QLabel* labelPer = nullptr;
    AccessCtrlVisitorBasicInfo* wdt_visitorBasicInfo = nullptr;
    AccessCtrlVisitorPermissionInfo* wdt_visitorPermission = nullptr;
    QPushButton* btn_reset = nullptr;
    QPushButton* btn_pre = nullptr;
    QPushButton* btn_next = nullptr;
    QPushButton* btn_Ok = nullptr;
    QPushButton* btn_Cancel = nullptr;
};

class AccessctrlVisitorBasicInfoDisplay : public DialogEx
{
    Q_OBJECT
public:
    AccessctrlVisitorBasicInfoDisplay(int type, QWidget* parent = nullptr);
    ~AccessctrlVisitorBasicInfoDisplay() override;

    void SetPersonInfo(const CAcsPersonInfo& person);

    AccessCtrlVisitorBasicInfo* BasicForm() const { return wdt_basicInfo; }
    QPushButton* SignOutButton() const { return btnOk; }
    QPushButton* CancelButton() const { return btnCancel; }

private slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

private:
    int m_nType = 0;
    CAcsPersonInfo m_oPerson;
    AccessCtrlVisitorBasicInfo* wdt_basicInfo = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOk = nullptr;
};
