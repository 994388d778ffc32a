#pragma once
// The settings of a device's alarm inputs (name, ID, normally open or
// closed, enabled), one input at a time, inside the linkage editor. Loading
// and saving answer the service's code; the editor says what it means.

#include "beans/Common.h"
#include "beans/Alarm.h"

#include <QtCore/QMetaType>
#include <QtWidgets/QWidget>

#include <list>

Q_DECLARE_METATYPE(std::list<CResourceBean>)

class CustomBaseComboBox;
class CustomEdit;
class QCheckBox;

class AlarmInput : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmInput(QWidget* parent = nullptr);

    // 0 when the form shows the element's first input; the service's code,
    // or 1 when it has no inputs or no settings.
    int LoadConfig(long long lDevId);
    // 0, or the service's code (the form keeps the edits then).
    int SaveConfig(long long lDevId);

    CustomBaseComboBox* InputCombo() const { return m_pInput; }
    CustomBaseComboBox* StatusCombo() const { return m_pStatus; }
    CustomEdit* NameEdit() const { return m_pName; }
    CustomEdit* IdEdit() const { return m_pId; }
    QCheckBox* EnableCheck() const { return m_pEnable; }

signals:
    void showInputNumberSig(std::list<CResourceBean> oList);

public slots:
    void changeBySwitchId();

private:
    void InitStatusItems();
    void CollectInput();
    void ShowCurrent();

    CustomBaseComboBox* m_pInput = nullptr;
    CustomEdit* m_pName = nullptr;
    CustomEdit* m_pId = nullptr;
    CustomBaseComboBox* m_pStatus = nullptr;
    QCheckBox* m_pEnable = nullptr;
    std::list<tagAlarmInputParam> m_listParam;
    tagAlarmInputParam m_current;
};
