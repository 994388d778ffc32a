#pragma once
// Containers for groups of panel buttons in a side area. The client uses
// them only as containers: no button or group is ever registered with them.

#include <QtCore/QList>
#include <QtWidgets/QFrame>

class QPushButton;

class PanelCtrlBtnGroup : public QFrame
{
    Q_OBJECT
public:
    explicit PanelCtrlBtnGroup(QWidget* parent = nullptr);

signals:
    void OpenCloseMutexPanel(bool bOpen, PanelCtrlBtnGroup* pGroup);
    void HidePanelGroup();
    void ShowHideMutexPanelPoint(PanelCtrlBtnGroup* pGroup, bool bShow);

private slots:
    void OnClickCtrlButton();
    void OnClickPoint();

private:
    QList<QPushButton*> m_listBtn;
    QPushButton* m_pCollapseBtn = nullptr;
};

class PanelCtrlBtnGroupPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PanelCtrlBtnGroupPanel(QWidget* parent = nullptr);

public slots:
    void OnOpenCloseMutexPanel(bool bOpen, PanelCtrlBtnGroup* pGroup);
    void OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* pGroup, bool bShow);

private:
    QList<PanelCtrlBtnGroup*> m_listGroup;
};
