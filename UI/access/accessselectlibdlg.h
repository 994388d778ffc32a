#pragma once
// "Select Library": every face access terminal with its person libraries to
// check. Mode 0 only returns the choice; mode 1 (with Previous) adds the
// persons handed over to every checked library when OK is pressed; when a
// library or a person is refused, or none is checked, it says why (in the
// dialog too, where the user looks) and stays open.

#include "framework/dialogex.h"

#include "beans/Face.h"

#include <QtCore/QList>

class AccessFaceLibList;
class CustomComBtn;
class CustomMainBtn;
class CustomSecBtn;
class QLabel;

class AccessSelectLibDlg : public DialogEx
{
    Q_OBJECT
public:
    AccessSelectLibDlg(COMMON_ID lLibId, int nMode, QWidget* parent = nullptr);
    ~AccessSelectLibDlg() override;

    void AddFaceInfo(const CFaceInfo& oFace);
    void GetCheckedLibIds(QList<COMMON_ID>& listLib) const;
    // Libraries to tick once the tree has loaded, with the given one.
    void SetCheckedLibIds(const QList<COMMON_ID>& listLib);
    // Says in the dialog why OK did nothing; hidden until then.
    QLabel* HintLabel() const { return m_pHint; }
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

    void ShowHint(const QString& strText);

    AccessFaceLibList* m_pTree = nullptr;
    QLabel* m_pHint = nullptr;
    CustomSecBtn* btnPre = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
    int m_nMode = 0;
    bool m_bChecked = false;
    QList<COMMON_ID> m_listToTick;
    QList<CFaceInfo> m_listFace;
};
