/*
 * Builds the window that lists one device's alarm outputs and opens it for the video pages. The
 * constructor lays out an area for the content and a button bar, asks the service for the output
 * channels, then fills the area with either the output table or a notice. A failed request is
 * reported and the window still opens. A static initializer at the end registers an opener with
 * the video pages, which call it with a device id and a parent widget.
 */
#include "alarmoutctrldlg.h"
#include "video/video_pagedialogs.h"

#include "batchprocesswdt.h"

#include "core/svc.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

AlarmOutCtrlDlg::AlarmOutCtrlDlg(long long lId, QWidget* parent) : DialogEx(parent), lDevId(lId)
{
    setObjectName(QStringLiteral("AlarmOutCtrlDlg"));
    resize(725, 500);
    setWindowTitle(tr("Alarm Output Control"));
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // Room for the dialog's own title bar.
    column->addItem(new QSpacerItem(20, 30, QSizePolicy::Expanding, QSizePolicy::Fixed));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    auto* frameColumn = new QVBoxLayout(frame);
    frameColumn->setObjectName(QStringLiteral("verticalLayout"));
    frameColumn->setSpacing(0);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(frame);
    tabs->setObjectName(QStringLiteral("oBatchProcessWdt"));
    frameColumn->addWidget(tabs);
    // The stretch of 1 gives this frame the height left by the 30 px strip above and the 50 px bar
    // below: 420 px at the initial height of 500.
    column->addWidget(frame, 1);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("TopBorderFrame"));
    bottom->setFrameShape(QFrame::StyledPanel);
    bottom->setFrameShadow(QFrame::Raised);
    bottom->setFixedHeight(50);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 8, 23, 12);
    buttons->addStretch();
    auto* close = new CustomComBtn(bottom);
    close->setObjectName(QStringLiteral("oCancelBtn"));
    close->setText(tr("Close"));
    buttons->addWidget(close);
    column->addWidget(bottom);

    std::list<CChannelBean> outputs;
    CServiceManager* svc = Svc();
    // With no service manager the request is skipped and kSvcMissing takes the place of its
    // result, so both failures are reported by the same branch.
    const int rc = svc ? svc->DevGetChannelList(lDevId, CHN_TYPE_ALARM_OUT, 1, outputs) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    connect(close, &QPushButton::clicked, this, &AlarmOutCtrlDlg::slotCancelBtnClicked);
    QList<CChannelBean> list(outputs.begin(), outputs.end());
    // A failed request that filled in nothing also ends here. pTable then stays null, so a user of
    // Table() has to test it.
    if (list.isEmpty()) {
        // A video window opens the dialog without asking first.
        auto* none = new QLabel(tr("The device has no alarm output."), frame);
        none->setObjectName(QStringLiteral("TipText"));
        none->setAlignment(Qt::AlignCenter);
        none->setTextFormat(Qt::PlainText);
        tabs->addTab(none, QString());
    } else {
        pTable = new BatchProcessWdt(&list, frame);
        pTable->Model()->SetShowDevice(true);
        tabs->addTab(pTable, QString());
    }
    // The tab widget is a plain container here: it holds one page with an empty title, so its bar
    // would show a blank tab.
    tabs->tabBar()->hide();
}

AlarmOutCtrlDlg::~AlarmOutCtrlDlg() = default;

void AlarmOutCtrlDlg::slotCancelBtnClicked()
{
    reject();
}

// A video window's alarm output button opens this dialog for its device.
[[maybe_unused]] static const bool g_alarmOutputsForVideo = [] {
    VideoPageDialogs::Instance().fnAlarmOutputs = [](long long lDevId, QWidget* pParent) {
        // The dialog lives on the stack and exec() returns once it is closed, so the opener blocks
        // its caller and leaves nothing to free.
        AlarmOutCtrlDlg oDlg(lDevId, pParent);
        oDlg.exec();
    };
    return true;
}();
