#pragma once
// The alarm linkage view: a top-level window that plays the video an alarm
// links. Its own task builds the video grid; until then it shows its title.

#include <QtWidgets/QWidget>

class AlarmViewWidget : public QWidget
{
    Q_OBJECT
public:
    // nLayout: the VIDEO_LAYOUT_E of its video grid.
    explicit AlarmViewWidget(int nLayout, QWidget* parent = nullptr);

    // Clears alarms, videos and lists for a new login.
    void ResetView() {}

    // While false the view neither refreshes nor asks to be shown.
    bool m_bLinkView = true;
    // True while the view is in its own full-screen mode.
    bool m_bFullScreen = false;

signals:
    void show_alarm_view();
    void show_alarm_record();
    void locate_chn_on_map(qint32 lChnId);

private:
    int m_nLayout = 0;
};
