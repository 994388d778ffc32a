#pragma once
// The latest-alarm list of the main window's pop-up panel. The alarms task
// fills it with the ten newest alarms; until then it is an empty list.

#include <QtWidgets/QWidget>

class Frame;

class PopAlarmList : public QWidget
{
    Q_OBJECT
public:
    explicit PopAlarmList(QWidget* parent = nullptr);

    // The main window the list's rows open pages in.
    void SetFrame(Frame* pFrame) { m_pFrame = pFrame; }
    void ClearAlarms() {}

signals:
    void showAlarmRecSig();

private:
    Frame* m_pFrame = nullptr;
};
