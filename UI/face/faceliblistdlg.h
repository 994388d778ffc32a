#pragma once
// "Select Face Library": the step before an import or a batch add. The
// libraries are checked in the device trees; the checks the user made are
// put back each time the tree is rebuilt (shown, a library event).

#include "framework/dialogex.h"

#include "SvcTypes.h"

#include <QtCore/QList>

class CustomComBtn;
class CustomMainBtn;
class FaceLibList;

class FaceLibListDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceLibListDlg(COMMON_ID lLibId, QWidget* parent = nullptr);
    ~FaceLibListDlg() override;

    void GetCheckedLibs(QList<COMMON_ID>& listLib) const;
    void SetStyleMode(int nMode);
    FaceLibList* Tree() const { return oLibList; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnTreeRefreshed();
    void OnCheckChanged();

private:
    FaceLibList* oLibList = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
    QList<COMMON_ID> m_listRemembered;
};
