#pragma once
// The wall's channel page of the resource side bar: "Play on Screen" and
// "Play on Wall" above the checkable channel tree. The page only reports
// the presses; the operation tab plays the checked channels.

#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class CustomTranPicBtn;
class QLabel;
class QPushButton;
class WallChannelPanel;

class WallChnPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallChnPanel(QWidget* parent = nullptr);

    WallChannelPanel* GetChannelPanel() const { return m_pChannels; }
    CustomTranPicBtn* ToSelButton() const { return m_pBtnToSel; }
    CustomTranPicBtn* ToAllButton() const { return m_pBtnToAll; }

signals:
    void WallToSel();
    void WallToAll();
    void WallGroupManage();
    void open_collect_dialog(CHN_ID lChnId);
    void del_collect_chn(CHN_ID lChnId);
    void hide_chn_col_btn(bool bNeed);

private:
    QPushButton* m_pBtnGroupManage = nullptr;
    QLabel* m_pLabGroupManage = nullptr;
    CustomTranPicBtn* m_pBtnToSel = nullptr;
    CustomTranPicBtn* m_pBtnToAll = nullptr;
    WallChannelPanel* m_pChannels = nullptr;
};
