#pragma once
// "Add" of the face access library page: many persons at once, one per JPEG
// picture, completed in the person dialog and added to the libraries chosen
// before.

#include "recognition/personbatchadddlg.h"

class AccessLibMemberDlg;

class AccessFaceBatchAddDlg : public PersonBatchAddDlg
{
    Q_OBJECT
public:
    explicit AccessFaceBatchAddDlg(QWidget* parent = nullptr);
    ~AccessFaceBatchAddDlg() override;

    AccessLibMemberDlg* PersonDialog() const { return m_pMemberDlg; }

protected:
    void ShowMember(CFaceInfo& oFace, bool bNext, bool bRun) override;
    bool IsComplete(const CFaceInfo& oFace) const override;
    void SayNoneChecked() override;

private:
    AccessLibMemberDlg* m_pMemberDlg = nullptr;
};
