#pragma once
// "Playback" of hot spot channels: a whole playback page on its own play
// area (11), checked on the channels it is given; closing the dialog stops
// the page's playback first.

#include "framework/dialogex.h"
#include "core/app_types.h"

#include "SvcTypes.h"

#include <QtCore/QList>

class PlayBackForm;

class MapPlaybackDlg : public DialogEx
{
    Q_OBJECT
public:
    static const int kPlayArea = 11;

    explicit MapPlaybackDlg(QWidget* parent);
    ~MapPlaybackDlg() override;

    void SetCheckedChnList(const QList<CHN_ID>& listChn);
    // Stops the page's work and resets it.
    void ClosePage();
    PlayBackForm* Page() const { return m_pPage; }

public slots:
    void OnCloseWindow() override;

private slots:
    void OnVideoFullScreen(TAB_PAGE_E nFormId, bool bFullScreen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlayBackForm* m_pPage = nullptr;
};
