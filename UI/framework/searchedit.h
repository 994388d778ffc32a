#pragma once
// The keyword box above trees and lists: a search picture, a line edit that
// shows a grey prompt while nothing is typed, and a reset button. It reports
// every change of the keyword, an empty one while the prompt shows, so the
// prompt never acts as a filter.

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

class QFrame;
class QLabel;
class QPushButton;

class SearchEditBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchEditBox(QWidget* pParent = nullptr);

    void ShowPlaceholder();
    bool IsPrompt() const { return m_prompt; }

signals:
    void fouceType(bool bFocused);

protected:
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    bool m_prompt = true;
};

class SearchEdit : public QWidget
{
    Q_OBJECT
public:
    explicit SearchEdit(QWidget* pParent = nullptr);

    QString GetText() const;
    void ClearText();
    void SetInGroup(bool bInGroup);
    void RefreshStyle();

    SearchEditBox* LineEdit() const { return m_lineEdit; }

signals:
    void input_changed(QString str);

private slots:
    void on_btnReset_clicked();
    void onEditChanged(QString str);
    void slotSetProperty(bool bFocused);

private:
    void SetFrameState(const char* szState);

    QFrame* m_frame = nullptr;
    QLabel* m_label = nullptr;
    SearchEditBox* m_lineEdit = nullptr;
    QPushButton* m_btnReset = nullptr;
    bool m_inGroup = false;
};
