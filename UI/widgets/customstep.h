#pragma once
// The step indicator at the head of a wizard: numbered steps, the current
// one highlighted, passed ones showing a success picture; a click on a
// step's number reports its index.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class CustomStepBtn : public QWidget
{
    Q_OBJECT
public:
    explicit CustomStepBtn(QWidget* parent);
    ~CustomStepBtn() override;

    void SetIndex(int nIndex);
    // 0 upcoming, 1 hovered, 2 current, 3 passed.
    void SetState(int nState);
    void SetCurrent(bool bCurrent);
    void SetPassed(bool bPassed);
    void SetLineVisible(bool bVisible);

signals:
    void sigBtnClicked(int nIndex);

private slots:
    void slotBtnClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QGridLayout* gridLayout = nullptr;
        QPushButton* pushButton = nullptr;
        QFrame* line = nullptr;
        QLabel* label = nullptr;
    };
    Form* ui = nullptr;
    bool m_bPassed = false;
    bool m_bCurrent = false;
    int m_nIndex = 0;
};

class CustomStep : public QWidget
{
    Q_OBJECT
public:
    explicit CustomStep(QWidget* parent);
    ~CustomStep() override;

    void SetStepCount(int nCount);
    void SetCurrentStep(int nIndex);

signals:
    void sigBtnClicked(int nIndex);

private slots:
    void slotBtnClicked(int nIndex);

private:
    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QFrame* frame = nullptr;
        QVBoxLayout* verticalLayout_2 = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
    };
    Form* ui = nullptr;
    QList<CustomStepBtn*> m_listSteps;
    int m_nStepCount = 0;
};
