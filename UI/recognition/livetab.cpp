#include "recognition/livetab.h"

#include "video/video_manager.h"
#include "widgets/videoctrlpanelbtn.h"

#include <QtWidgets/QHBoxLayout>

namespace LiveTab {

QFrame* WindowBar(QWidget* parent, std::initializer_list<std::pair<const char*, VideoCtrlPanelBtn**>> listButtons)
{
    auto* frame = Named<QFrame>("frameLayout", parent);
    frame->setFixedHeight(40);
    auto* bar = Boxes::H(frame, 6, QMargins(0, 0, 0, 0));
    for (const auto& button : listButtons) {
        if (!button.first) {
            bar->addStretch();
            continue;
        }
        auto* b = Named<VideoCtrlPanelBtn>(button.first, frame);
        b->setFixedSize(40, 40);
        bar->addWidget(b);
        *button.second = b;
    }
    return frame;
}

void ConnectWindowButtons(VideoManager* pWindows, const WindowButtons& oButtons)
{
    const std::pair<QPushButton*, VIDEO_LAYOUT_E> layouts[] = {{oButtons.pOne, static_cast<VIDEO_LAYOUT_E>(0)},
                                                               {oButtons.pThree, static_cast<VIDEO_LAYOUT_E>(2)},
                                                               {oButtons.pFour, static_cast<VIDEO_LAYOUT_E>(3)}};
    for (const auto& layout : layouts) {
        if (layout.first)
            QObject::connect(layout.first, &QPushButton::clicked, pWindows,
                             [pWindows, eLayout = layout.second] { pWindows->SetPaneLayout(eLayout); });
    }
    if (oButtons.pCloseAll)
        QObject::connect(oButtons.pCloseAll, &QPushButton::clicked, pWindows, &VideoManager::OnCloseAllInThread);
    if (oButtons.pSnapAll)
        QObject::connect(oButtons.pSnapAll, &QPushButton::clicked, pWindows, &VideoManager::OnClickSnapAll);
}

} // namespace LiveTab
