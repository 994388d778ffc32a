#pragma once
// The channels of one sequence resource (or the resource bound to one pane of
// a view) as a table: check, channel name, stream and preset, and row buttons
// that move a row up, down, to the bottom or the top, or delete it. Moves act
// on the one checked row; an editable sequence list deletes its checked rows,
// a read-only one everything (reported with delete_all). The stream and the
// preset of a row are chosen in the cell's own drop-down; a change that
// concerns a view pane is reported with the pane's key.

#include "beans/View.h"
#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <vector>

class PatrolModelEx;
class TableViewEx;

struct PatrolListItem
{
    CHN_ID lChnId = -1;
    qint64 lKey = 0; // the row's own, for its check mark: a channel may come twice
    QString strName;
    int nStream = 0; // 0 main, 1 sub, 2 third, 255 adapt, -1 none
    bool bPtz = false;
    int nPreset = 0;
};

class PatrolList : public QWidget
{
    Q_OBJECT
public:
    enum Column
    {
        kColCheck = 0,
        kColName,
        kColStream,
        kColPreset,
        kColOperation,
        kColCount
    };

    explicit PatrolList(QWidget* parent = nullptr);
    ~PatrolList() override;

    // "Main", "Sub", "Third" for streams 0, 1, 2; empty for any other id.
    static QString GetStreamText(int nStream);

    // Look 1 is the video wall operation page's.
    void SetEditable(bool bEditable, int nLook);
    void SetWallMode(bool bWallMode) { m_bWallMode = bWallMode; }
    void SetStreamChoice(bool bChoice);
    void HidePresetColumn(bool bHide);
    // The resource of one view pane: a sequence's channels (streams as
    // stored) or the pane's one channel (stream resolved).
    void SetViewRes(void* pPaneKey, const CViewRes& oRes);
    // Rows of the resource's channels, streams as stored.
    void SetPatrolResList(const std::vector<CPatrolRes>& listRes);
    // One more row; a wish of 255 is resolved to a stream the channel has.
    void AddPatrolRes(const CPatrolRes& oRes);
    // False (with a message) at the first row without a stream.
    bool GetPatrolResList(std::vector<CPatrolRes>& listRes);
    void GetItemList(QList<PatrolListItem>& listItem) const;
    int GetCount() const { return m_listItem.size(); }
    bool CheckStreams() { return true; }
    void SetChecked(int nRow, bool bChecked);
    bool IsChecked(int nRow) const;
    TableViewEx* View() const { return m_pView; }
    PatrolModelEx* Model() const { return m_pModel; }
    int Look() const { return m_nLook; }

signals:
    void change_stream(void* pPaneKey, int nStream);
    void change_preset(void* pPaneKey, CHN_ID lChnId, int nPreset);
    void delete_all(void* pPaneKey);

public slots:
    void on_btnDel_clicked();
    void on_btnTop_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnBottom_clicked();
    // Header section 0: every row checked unchecks all, otherwise checks all.
    void checkAll(int nColumn);

private slots:
    void onStreamChanged(int nRow);
    void onPresetChanged(int nRow);

private:
    bool MakeItem(CPatrolRes oRes, bool bResolve, PatrolListItem& oItem);
    // The one checked row, or -1 (with a message).
    int SingleChecked();
    void Refresh(int nScrollTo);
    void ApplyRowTools();

    TableViewEx* m_pView = nullptr;
    PatrolModelEx* m_pModel = nullptr;
    QList<PatrolListItem> m_listItem;
    void* m_pPane = nullptr;
    bool m_bEditable = true;
    bool m_bSequence = true;
    bool m_bWallMode = false;
    bool m_bStreamChoice = true;
    int m_nLook = 0;
    qint64 m_lNextKey = 1;
};
