#pragma once
// The day editor laid over the week table under the selected row: the row's
// eight periods as typed editors, a resource choice under each (unused by
// the pages), "Copy To:" and the delete button of holiday dates. Typed
// changes reach the table only once they pass the order and overlap checks.

#include <QtWidgets/QWidget>

class CTimeSectionBean;
class CustomBaseComboBox;
class QLabel;
class QPushButton;
class TimeSection;

class RecPlanTimeSection : public QWidget
{
    Q_OBJECT
public:
    explicit RecPlanTimeSection(QWidget* parent = nullptr);

    void SetSections(const CTimeSectionBean (&sections)[8]);
    void GetSections(CTimeSectionBean (&sections)[8]) const;
    QString GetResourceText(int k) const;
    void SetResourceItems(const QStringList& listItems);
    void SetResourceVisible(bool bVisible);
    void SetCopyToItems(const QStringList& listItems);
    void AddCopyToItem(const QString& strItem);
    void SetCopyToEnabled(bool bEnabled);
    void SetDeleteVisible(bool bVisible);

    TimeSection* Section(int k) const { return m_sections[k]; }
    CustomBaseComboBox* CopyToCombo() const { return m_pCopyTo; }
    QPushButton* DeleteButton() const { return m_pDelete; }

signals:
    void del_row();
    void copy_to(int);
    void sel_resource(int);
    void edit_timesection();

private slots:
    void on_oDeleteBtn_clicked();
    void on_comboBox_activated(int index);
    void OnTimeEdited();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TimeSection* m_sections[8] = {};
    CustomBaseComboBox* m_resources[8] = {};
    QLabel* m_pLabel = nullptr;
    CustomBaseComboBox* m_pCopyTo = nullptr;
    QPushButton* m_pDelete = nullptr;
};
