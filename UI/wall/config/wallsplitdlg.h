#pragma once
// "Splice Screens": a read-only grid of one wall with the blocks of its
// current scene, where screens are selected and spliced or split. OK writes
// the screens and blocks back as the scene's windows (mode 1) or only hands
// them to the caller (mode 2).

#include "framework/dialogex.h"

#include "beans/Wall.h"

#include <list>

class CustomComBtn;
class CustomMainBtn;
class WallLayout;
class WallWnd;

class WallSplitDlg : public DialogEx
{
    Q_OBJECT
public:
    WallSplitDlg(const CVideoWallScene& oScene, int nMode, QWidget* parent = nullptr);
    ~WallSplitDlg() override;

    std::list<CVideoWallSceneWndInfo> GetSpliceWnds() const;

    WallWnd* Grid() const { return m_pWallWnd; }
    WallLayout* Strip() const { return m_pStrip; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSelWndChanged();
    void OnSplice();
    void OnUnsplice();

private:
    CVideoWallInfo m_oWall;
    int m_nMode = 1;
    WallWnd* m_pWallWnd = nullptr;
    WallLayout* m_pStrip = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
