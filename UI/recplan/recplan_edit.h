/*
 * Shows one weekly plan as table rows and keeps two template copies beside it, one saved and one
 * being worked on. A page puts a plan in with SetPlan, the user edits it in the table, and GetPlan
 * takes the result out. The table's model reads its rows through a pointer to a list it cannot
 * change. The template dialog holds the same editor, and its slot has the signature of the
 * editor's click_ok signal, so the outcome of a save can travel back through a reference.
 */
#pragma once
// The editor of one weekly recording plan: template selector, "Edit
// Template", Clear, the week table and the Holiday button. On the schedule
// page it edits the camera's plan (mode 0; a chosen template only fills it);
// in the "Template Info" dialog it edits the stored templates (mode 1).

#include "framework/dialogex.h"
#include "framework/modelex.h"

#include "beans/Plan.h"

#include <QtWidgets/QWidget>

#include <utility>

class CustomComBtn;
class CustomEdit;
class CustomIconBtn;
class CustomMainBtn;
class QAction;
class QActionGroup;
class QCheckBox;
class QFrame;
class QPushButton;
class RecPlanTableViewEx;

typedef QList<std::pair<QString, QString>> PlanRows;

// The week table's rows: column 0 the label, column 1 empty (the bars are painted).
class PlanModel : public ModelEx
{
    Q_OBJECT
public:
    PlanModel(QTableView* pView, const PlanRows* pRows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void Reset();

private:
    // Points at a list kept elsewhere, so that list must outlive the model, and views learn of a
    // change to it only when the model signals one.
    const PlanRows* m_pRows;
};

class RecPlanTemplateRename : public DialogEx
{
    Q_OBJECT
public:
    explicit RecPlanTemplateRename(QWidget* parent = nullptr);

    void SetName(const QString& strName);
    QString GetName() const;
    CustomEdit* NameEdit() const { return m_pEdit; }

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    CustomEdit* m_pEdit = nullptr;
};

class RecPlanEdit : public QWidget
{
    Q_OBJECT
public:
    explicit RecPlanEdit(QWidget* parent = nullptr);
    ~RecPlanEdit() override;

    void SetMode(int nMode);
    int Mode() const { return m_nMode; }
    void SetPlan(const CPlanBean& oPlan);
    // Fills the caller's plan. The camera page calls it before it compares, saves or copies,
    // because its own record does not follow the edits made here.
    void GetPlan(CPlanBean& oPlan) const;
    // The camera page calls this before SetPlan, with the flag from the record it has just read.
    void SetHolidayEnabled(bool bEnabled);
    void SetEditEnabled(bool bEnabled);
    void ClearPlan();
    void InitTemplateMenu();
    void LoadTemplate(int nId);
    void RefreshRows();

    void UpdateHolidayButton(bool bExtra = true);
    void AdjustRowHeights();
    void SetResourceNames(const QStringList& listNames);
    void SetPlanEnabled(bool bEnabled);
    bool IsPlanEnabled() const;
    bool CheckPlan();

    // For the pages, the gallery and the tests.
    RecPlanTableViewEx* Table() const { return m_pTable; }
    const CPlanTemplateBean& Working() const { return m_working; }
    const CPlanTemplateBean& Saved() const { return m_saved; }
    int CurrentTemplateId() const { return m_nCurId; }
    // The id is itself the index into m_actions: 0 to 19 are looked up, while -1 or 20 gives null.
    // An id in range also gives null as long as its action has not been set.
    QAction* TemplateAction(int nId) const { return nId >= 0 && nId < kSlots ? m_actions[nId] : nullptr; }
    QPushButton* SelectButton() const;
    QPushButton* HolidayButton() const;
    QPushButton* ClearButton() const;
    QPushButton* RenameButton() const;
    QPushButton* SaveButton() const;
    QPushButton* EditTemplateButton() const;

signals:
    // The listener answers by writing bResult before the emit returns. That needs a direct
    // connection, as a queued one cannot carry a non-const reference.
    void click_ok(bool& bResult);

public slots:
    void on_oAddHolidayBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oClearBtn_clicked();
    void OnDelRow();
    void on_oEditTemp_clicked();
    void on_oSaveBtn_clicked();
    void OnActionTriggered(QAction* pAction);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Sizes m_actions and bounds TemplateAction, so both follow when it changes.
    static const int kSlots = 20;
    void SetTemplateControls(bool bEnabled);
    void DropHolidaysUnlessAllowed();

    CPlanTemplateBean m_saved;
    CPlanTemplateBean m_working;
    int m_nMode = 0;
    PlanRows m_rows;
    QActionGroup* m_pGroup = nullptr;
    QAction* m_actions[kSlots] = {};
    int m_nCurId = 0;
    bool m_bHoliday = true;
    PlanModel* m_pModel = nullptr;

    CustomMainBtn* m_pSelect = nullptr;
    CustomIconBtn* m_pEditTemp = nullptr;
    CustomComBtn* m_pRename = nullptr;
    CustomIconBtn* m_pClear = nullptr;
    RecPlanTableViewEx* m_pTable = nullptr;
    QFrame* m_pBottom = nullptr;
    QPushButton* m_pHoliday = nullptr;
    QCheckBox* m_pStartPlan = nullptr;
    CustomMainBtn* m_pSave = nullptr;
};

// "Template Info": the editor in template mode; saves through the service.
class TemplateDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit TemplateDlg(QWidget* parent = nullptr);

    RecPlanEdit* Editor() const { return m_pEdit; }

public slots:
    void OnClickOk(bool& bResult);

private:
    RecPlanEdit* m_pEdit = nullptr;
};
