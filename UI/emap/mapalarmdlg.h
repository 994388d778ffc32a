#pragma once
// The open alarms of one map element, newest first, at most ten lines of
// time and type; re-read every 500 ms while the dialog is open (also while
// it is merely hidden with its map), stopped when it is closed.

#include "SvcTypes.h"

#include <QtWidgets/QDialog>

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
    bool Refreshing() const;
    COMMON_ID ElementId() const { return lElementId; }

private slots:
    void setAlarmTxt();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTextEdit* alarmTxt = nullptr;
    QTimer* pRefreshTimer = nullptr;
    COMMON_ID lElementId = -1;
};
