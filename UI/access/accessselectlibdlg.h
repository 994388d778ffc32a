#pragma once
// "Select Library": every face access terminal with its person libraries to
// check. Mode 0 only returns the choice; mode 1 (with Previous) adds the
// persons handed over to every checked library when OK is pressed; when a
// library or a person is refused it says why and stays open.

#include "framework/dialogex.h"

#include "beans/Face.h"

#include <QtCore/QList>

class AccessFaceLibList;
class CustomComBtn;
class CustomMainBtn;
class CustomSecBtn;

class AccessSelectLibDlg : public DialogEx
{
    Q_OBJECT
public:
    AccessSelectLibDlg(COMMON_ID lLibId, int nMode, QWidget* parent = nullptr);
    ~AccessSelectLibDlg() override;

    void AddFaceInfo(const CFaceInfo& oFace);
    void GetCheckedLibIds(QList<COMMON_ID>& listLib) const;
    AccessFaceLibList* LibraryTree() const { return m_pTree; }
    CustomMainBtn* OkButton() const { return btnOK; }

signals:
    void sigBtnPreClicked(CFaceInfo& oFace);

public slots:
    void slotBtnOKClicked();
    void slotBtnPreClicked();
    void slotTreeRefresh();

private:
    // Adds the persons to each library; false, with the reason shown, when
    // a library refused the call or a person.
    bool AddToLibraries(const QList<COMMON_ID>& listLib);
    QString PersonFault(const CBatchTaskResult& oResult, COMMON_ID lLibId) const;

    AccessFaceLibList* m_pTree = nullptr;
    CustomSecBtn* btnPre = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
    COMMON_ID m_lLibId = -1;
    int m_nMode = 0;
    bool m_bChecked = false;
    QList<CFaceInfo> m_listFace;
};
