/*
 * Hosts a PlayBackForm as the dialog's whole content and passes channel checks and close requests
 * on to it.
 */
#include "emap/mapplaybackdlg.h"

#include "playback/playbackform.h"

#include <QtWidgets/QVBoxLayout>

MapPlaybackDlg::MapPlaybackDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapPlaybackDlg"));
    resize(1031, 608);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacerItem(new QSpacerItem(40, 30, QSizePolicy::Expanding, QSizePolicy::Fixed));
    setWindowTitle(tr("Playback"));
    SetTitle(tr("Playback"));
    m_pPage = new PlayBackForm(kPlayArea, this);
    // Index 1 puts the page below the 30-pixel spacer, which holds index 0.
    column->insertWidget(1, m_pPage);
    connect(m_pPage, &PageForm::sig_full_screen, this, &MapPlaybackDlg::OnVideoFullScreen);
}

MapPlaybackDlg::~MapPlaybackDlg()
{
    delete m_pPage;
}

void MapPlaybackDlg::SetCheckedChnList(const QList<CHN_ID>& listChn)
{
    m_pPage->SetCheckedChnList(listChn);
}

void MapPlaybackDlg::ClosePage()
{
    m_pPage->OnPageClose();
}

void MapPlaybackDlg::OnCloseWindow()
{
    m_pPage->OnPageClose();
    DialogEx::OnCloseWindow();
}

void MapPlaybackDlg::OnVideoFullScreen(TAB_PAGE_E, bool bFullScreen)
{
    // The page going full screen hides this dialog, and leaving full screen shows it again.
    setVisible(!bFullScreen);
}

void MapPlaybackDlg::paintEvent(QPaintEvent* event)
{
    // Calling QWidget directly bypasses any painting of DialogEx.
    QWidget::paintEvent(event);
}
