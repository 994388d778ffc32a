#pragma once
// The home page ("Control Panel"): the modules the user may open as large
// tiles in the Common area and as buttons in the Basic and Smart lists of the
// right column. The user arranges them by drag and drop; the arrangement is
// kept per login in the data folder's "config.ini" ("Common_btn", "Base_btn").

#include "core/app_types.h"
#include "framework/pageform.h"

#include <QtCore/QList>
#include <QtCore/QSize>

class QSettings;
class DropFrame;
class IconBtn;
class ModuleBtn;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

class CustomForm : public PageForm
{
    Q_OBJECT
public:
    explicit CustomForm(QWidget* parent = nullptr);

    void InitPage() override;
    // Builds the three lists for the logged-in user; does not redraw.
    void LoadUserButtons();
    void SaveUserButtons();
    // The same into the settings' current group (the session's).
    void WriteUserButtons(QSettings& ini) const;
    void RefreshButtons();
    // The main window's state and size; the height is not used.
    void AdjustToWindow(bool bMax, int nWidth, int nHeight);

    static void GetDefaultButtons(QList<int>& listCommon, QList<int>& listBasic);
    static void FillBasicButtons(QList<int>& listCommon, QList<int>& listBasic);
    static bool IsSmartButton(int nId);
    // "a_b_c" -> ids of 1..24 in order, each once and in none of listExcluded.
    static QList<int> ParseButtons(const QString& strValue, const QList<int>& listExcluded = {});
    static QString JoinButtons(const QList<int>& listIds);

    QButtonGroup* CommonGroup() const { return m_pCommonGroup; }
    QButtonGroup* BasicGroup() const { return m_pBasicGroup; }
    QButtonGroup* SmartGroup() const { return m_pSmartGroup; }
    const QList<int>& CommonList() const { return m_listCommon; }
    const QList<int>& BasicList() const { return m_listBasic; }
    const QList<int>& SmartList() const { return m_listSmart; }
    void SetLists(const QList<int>& listCommon, const QList<int>& listBasic, const QList<int>& listSmart);
    int Columns() const { return m_nColumns; }
    QSize TileSize() const { return m_tileSize; }
    bool IsSmartShown() const;
    ModuleBtn* Tile(int nId) const { return (nId >= 0 && nId < PAGE_BTN_COUNT) ? m_arrTile[nId] : nullptr; }
    IconBtn* BasicButton(int nId) const { return (nId >= 0 && nId < PAGE_BTN_COUNT) ? m_arrBasic[nId] : nullptr; }
    IconBtn* SmartButton(int nId) const { return (nId >= 0 && nId < PAGE_BTN_COUNT) ? m_arrSmart[nId] : nullptr; }
    QScrollArea* CommonScrollArea() const { return m_pCommonScroll; }
    QScrollArea* BasicScrollArea() const { return m_pBasicScroll; }
    // Tests: the pointer position (global) a drop is taken at.
    void SetDropCursorForTest(const QPoint& pos)
    {
        m_testCursor = pos;
        m_bTestCursor = true;
    }

signals:
    void sigBasicBtnClicked(int nId);

public slots:
    void OnAddBtnToBaseFrame(PAGE_BTN_E enId);
    void OnAddBtnToNormalFrame(PAGE_BTN_E enId);
    void slotAddBtnToRightFrame(PAGE_BTN_E enId);
    void changeBaseBtnPos(PAGE_BTN_E enId);
    void changeSmartBtnPos(PAGE_BTN_E enId);
    void changeNormalBtnPos(PAGE_BTN_E enId);
    void slotBasicBtnClicked();
    void slotSmartBtnClicked();

private:
    void BuildForm();
    void ChainTabOrder();
    void ShowBasic();
    void ShowSmart();
    QPoint CursorIn(const QWidget* pWidget) const;
    // Index of the first grid / list item under the pointer, or -1.
    int GridItemAtCursor() const;
    int ListItemAtCursor(QVBoxLayout* pLayout, QWidget* pFrame) const;
    static void ChangePos(QList<int>& list, int nId, int nTarget);

    ModuleBtn* m_arrTile[PAGE_BTN_COUNT] = {};
    IconBtn* m_arrBasic[PAGE_BTN_COUNT] = {};
    IconBtn* m_arrSmart[PAGE_BTN_COUNT] = {};
    QButtonGroup* m_pCommonGroup = nullptr;
    QButtonGroup* m_pBasicGroup = nullptr;
    QButtonGroup* m_pSmartGroup = nullptr;
    QSize m_tileSize{244, 186};
    int m_nColumns = 3;
    QList<int> m_listCommon;
    QList<int> m_listBasic;
    QList<int> m_listSmart;

    QLabel* m_pIndentLbl = nullptr;
    QScrollArea* m_pCommonScroll = nullptr;
    DropFrame* m_pCommonFrame = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QSpacerItem* m_pMarginSpacer = nullptr;
    QPushButton* m_pBasicBtn = nullptr;
    QScrollArea* m_pBasicScroll = nullptr;
    DropFrame* m_pBasicFrame = nullptr;
    QVBoxLayout* m_pBasicLayout = nullptr;
    QPushButton* m_pSmartBtn = nullptr;
    DropFrame* m_pSmartFrame = nullptr;
    QVBoxLayout* m_pSmartLayout = nullptr;
    QPoint m_testCursor;
    bool m_bTestCursor = false;
};
