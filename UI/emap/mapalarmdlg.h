#pragma once
// The open alarms of one map element, newest first, at most ten lines of
// time and type; re-read every 500 ms while the dialog is open (also while
// it is merely hidden with its map), stopped when it is closed.
// The window has no frame: its own close button (and Esc) close it.

#include "SvcTypes.h"

#include <QtWidgets/QDialog>

class QPushButton;
class QTextEdit;
class QTimer;

class MapAlarmDlg : public QDialog
{
    Q_OBJECT
public:
    static const int kMaxLines = 10;
    static const int kRefreshMs = 500;

    explicit MapAlarmDlg(QWidget* parent);
    ~MapAlarmDlg() override;

    // Clears the text and starts showing this element's alarms.
    void ShowPointAlarms(COMMON_ID lElementId);
    // Starts the refresh unless it runs.
    void ResumeRefresh();

    QTextEdit* Text() const { return alarmTxt; }
    QPushButton* CloseButton() const { return btnClose; }
    bool Refreshing() const;
    COMMON_ID ElementId() const { return lElementId; }

signals:
    // The user closed the dialog (its button or Esc), not the view.
    void closedByUser();

private slots:
    void setAlarmTxt();
    void OnCloseClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* btnClose = nullptr;
    QTextEdit* alarmTxt = nullptr;
    QTimer* pRefreshTimer = nullptr;
    COMMON_ID lElementId = -1;
};
