#pragma once
// "Batch Add" of the face library page: photos chosen from disk become new
// members, completed in the member dialog, at most 16 at a time.

#include "recognition/personbatchadddlg.h"

class FaceLibMemberDlg;

class FaceBatchAdddlg : public PersonBatchAddDlg
{
    Q_OBJECT
public:
    explicit FaceBatchAdddlg(QWidget* parent = nullptr);
    // A dialog for one library (no page opens it so).
    FaceBatchAdddlg(const COMMON_ID& lLibId, QWidget* parent);
    ~FaceBatchAdddlg() override;

    FaceLibMemberDlg* MemberDialog() const { return m_pMemberDlg; }

    static const int kMaxFaces = 16;

signals:
    void sig_BatchWipeIn(QList<COMMON_ID>& listFace, QList<COMMON_ID>& listLib);

protected:
    void ShowMember(CFaceInfo& oFace, bool bNext, bool bRun) override;
    bool IsComplete(const CFaceInfo& oFace) const override;
    void SayNoneChecked() override;
    void SayTooMany() override;

private:
    FaceLibMemberDlg* m_pMemberDlg = nullptr;
};
