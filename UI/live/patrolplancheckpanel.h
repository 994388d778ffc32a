#pragma once
// The resources a sequence plan can hold, as a flat check tree under a
// keyword box: the saved views for a view sequence plan, the scenes of one
// wall for a scene sequence plan. The plan dialog takes the checked ones.

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class SearchEdit;
class TreeModel;
class TreeViewEx;

// A checked resource: ordered and compared by id.
struct PlanResItem
{
    qint64 nId = -1;
    QString strName;
    bool operator==(const PlanResItem& o) const { return nId == o.nId; }
    bool operator<(const PlanResItem& o) const { return nId < o.nId; }
};

class PatrolPlanCheckPanel : public QWidget
{
    Q_OBJECT
public:
    // nPlanKind: 0 scenes of a wall, 1 saved views.
    explicit PatrolPlanCheckPanel(QWidget* parent, int nPlanKind = 0);
    ~PatrolPlanCheckPanel() override;

    void SetWallId(WALL_ID lWallId);
    void SetPlanKind(int nPlanKind) { m_nPlanKind = nPlanKind; }
    void RefreshTree();
    // Appends the checked resources, by ascending id.
    void GetCheckedRes(QList<PlanResItem>& listRes) const;
    void ClearChecked();

    TreeModel* GetModel() const { return m_pModel; }

signals:
    void check_changed();

private slots:
    void on_Filter(QString str);

private:
    void AddNode(qint64 nId, const QString& strName, const QString& strPicture);

    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    QString m_strFilter;
    WALL_ID m_lWallId = -1;
    int m_nPlanKind = 0;
};
