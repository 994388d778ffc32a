#pragma once
// The photo field of the person and vehicle dialogs: reports a left click,
// lights its frame while hovered, can offer a close button in its top-right
// corner, and offers "Delete" on right click.

#include <QtWidgets/QLabel>

class QAction;
class QPushButton;

class ClickedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickedLabel(QWidget* parent);

    bool m_bClickable = true;
    bool m_bShowClose = false;

    QPushButton* CloseButton() const { return m_pCloseBtn; }
    QAction* DeleteAction() const { return m_pDeleteAction; }

signals:
    void Clicked();
    void sig_Close();
    void sigDeletePic();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAction* m_pDeleteAction = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
};
