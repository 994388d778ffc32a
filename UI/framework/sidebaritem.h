#pragma once
// One entry of the resource side bar: a picture with a text to its right,
// styled through the "state" property of its frame ("normal", "enter",
// "leave", "checked"). While the entry is not the bar's current one, hover
// and press change the state; the bar marks the current entry.

#include <QtWidgets/QWidget>

class QFrame;
class QLabel;

class SidebarItem : public QWidget
{
    Q_OBJECT
public:
    explicit SidebarItem(QWidget* parent = nullptr);
    ~SidebarItem() override;

    void SetItem(const QString& strText, const QString& strPicture);
    void ShowText(bool bShow);
    void SetNormal();
    void SetChecked();

    bool IsChecked() const { return m_bChecked; }
    QString State() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetState(const char* szState);

    QFrame* m_pFrame = nullptr;
    QLabel* m_pItemBtn = nullptr;
    QLabel* m_pItemLbl = nullptr;
    bool m_bChecked = false;
};
