#pragma once
// Dialog that holds one video window and keeps it filling the dialog. The
// video window itself comes with the video window core; until then the
// dialog holds an empty pane in its place.

#include <QtWidgets/QDialog>

class VideoPlayDlg : public QDialog
{
    Q_OBJECT
public:
    // bFlag is handed to the video window unchanged.
    VideoPlayDlg(bool bFlag, QWidget* parent = nullptr);
    ~VideoPlayDlg() override;

    // Stops the contained video window.
    void StopPlay();
    // The pane where the video window goes.
    QWidget* GetVideoWidget() const { return m_pVideo; }

signals:
    // The video window asks its holder to close the view.
    void closePlayView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_pVideo = nullptr;
    bool m_bFlag = false;
};
