#pragma once
// The first step of the alarm plan wizard: name, time template, alarm
// sound and its text, enable flag and remarks. The sound text holds
// expressions such as ${Device} that move as one unit: they come from the
// Expression menu (or the stored plan), never from typing.


#include <QtCore/QMap>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

class CAlarmPlanInfo;

class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class CustomMenu;
class MulitLineEdit;
class QAction;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class QTextEdit;

class SoundTextEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SoundTextEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class AlarmConfigLinkInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkInfo(QWidget* parent = nullptr);

    void SetInfo(CAlarmPlanInfo& oInfo);
    void GetInfo(CAlarmPlanInfo& oInfo);
    // False, with the message, for an empty name.
    bool CheckInput();
    // True when the service refuses the name (its text is shown).
    bool CheckAlarmNameExit(long long lPlanId);
    int GetTemplateIndex() const;
    void ClearTemplate();

    // The expression names by index, in the current language.
    QStringList ExpressionNames() const { return m_mapExpr.values(); }

    CustomEdit* NameEdit() const { return m_pName; }
    CustomBaseComboBox* TemplateBox() const { return m_pTemplate; }
    QTextEdit* TemplateDesc() const { return m_pTempDesc; }
    SoundTextEdit* SoundEdit() const { return m_pSoundText; }
    CustomMenu* ExpressionMenu() const { return m_pMenu; }
    QRadioButton* SoundOnButton() const { return m_pSoundOn; }
    CustomCheck* EnableCheck() const { return m_pEnable; }

public slots:
    void OnActiveTemplate();
    void OnSoundTextChanged();
    void OnTriggered(QAction* pAction);

private:
    void LoadTemplates();
    void RefreshExpressionMenu();
    void ConvertExpressions(bool bToStored, QString& strText);

    QMap<int, QString> m_mapExpr;
    CustomEdit* m_pName = nullptr;
    CustomBaseComboBox* m_pTemplate = nullptr;
    QTextEdit* m_pTempDesc = nullptr;
    QRadioButton* m_pSoundOn = nullptr;
    QRadioButton* m_pSoundOff = nullptr;
    QButtonGroup* m_pSoundGroup = nullptr;
    SoundTextEdit* m_pSoundText = nullptr;
    QPushButton* m_pExpression = nullptr;
    CustomMenu* m_pMenu = nullptr;
    CustomCheck* m_pEnable = nullptr;
    MulitLineEdit* m_pRemark = nullptr;
};
