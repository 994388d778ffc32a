#include "recordcut.h"
#include "downloadspeed.h"
#include "video/video_pagedialogs.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "framework/recordkit.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"

#include "SvcResult.h"
#include "SvcConfigIds.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const RECORD_SRC_E kCutTimeSrc = static_cast<RECORD_SRC_E>(0); // device time of the channel

QLabel* CutLabel(const char* szName, const QString& strText, QWidget* parent)
{
    auto* label = new QLabel(strText, parent);
    label->setObjectName(QLatin1String(szName));
    return label;
}

CustomDateTimeEdit* CutTimeEdit(const char* szName, QWidget* parent)
{
    auto* edit = new CustomDateTimeEdit(parent);
    edit->setObjectName(QLatin1String(szName));
    edit->setDisplayFormat(QStringLiteral("yyyy/M/d HH:mm:ss"));
    edit->setCalendarPopup(true);
    edit->setMinimumWidth(200);
    return edit;
}

} // namespace

RecordCut::RecordCut(CHN_ID lChn, N_TIME_T lBegin, N_TIME_T lEnd, int nSrcIn, int nTypeIn, QWidget* parent)
    : DialogEx(parent), lChnId(lChn), nSrc(nSrcIn), nType(nTypeIn)
{
    setObjectName(QStringLiteral("RecordCut"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Clip"));
    resize(351, 249);

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    form->setContentsMargins(15, 0, 15, 0);
    oCameraName = new CustomEdit(this);
    oCameraName->setObjectName(QStringLiteral("oCameraName"));
    oCameraName->setReadOnly(true);
    oCameraName->setEnabled(false);
    oCameraName->setMinimumWidth(200);
    oStartTime = CutTimeEdit("oStartTime", this);
    oEndTime = CutTimeEdit("oEndTime", this);
    auto* speeds = new QHBoxLayout;
    speeds->setSpacing(5);
    oInstant = new QRadioButton(tr("Top"), this);
    oInstant->setObjectName(QStringLiteral("oInstant"));
    oHigh = new QRadioButton(tr("High"), this);
    oHigh->setObjectName(QStringLiteral("oHigh"));
    oLow = new QRadioButton(tr("Normal"), this);
    oLow->setObjectName(QStringLiteral("oLow"));
    speeds->addWidget(oInstant);
    speeds->addWidget(oHigh);
    speeds->addWidget(oLow);
    speeds->addStretch(1);
    form->addRow(CutLabel("label", tr("Video Channel"), this), oCameraName);
    form->addRow(CutLabel("label_2", tr("Start Time"), this), oStartTime);
    form->addRow(CutLabel("label_3", tr("End Time"), this), oEndTime);
    form->addRow(CutLabel("label_4", tr("Download Speed"), this), speeds);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* buttons = new QHBoxLayout(frame);
    buttons->addStretch(1);
    btnDownloadCut = new CustomMainBtn(frame);
    btnDownloadCut->setObjectName(QStringLiteral("btnDownloadCut"));
    btnDownloadCut->setText(tr("OK"));
    btnCancel = new CustomComBtn(frame);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnDownloadCut);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 40, 0, 0); // below the dialog's title bar
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(frame);
    setLayout(layout);

    CChannelBean chn;
    CServiceManager* svc = Svc();
    if (svc && svc->GetChnInfo(lChnId, chn) == 0)
        oCameraName->setText(QString::fromUtf8(chn.strChnName.c_str()));
    oStartTime->setDateTime(TxtRc::ShownTime(lChnId, lBegin, kCutTimeSrc));
    oEndTime->setDateTime(TxtRc::ShownTime(lChnId, lEnd, kCutTimeSrc));
    for (CustomDateTimeEdit* edit : {oStartTime, oEndTime}) {
        edit->SetDefaultRange(true);
        edit->SetCalendarMode(2);
    }
    TxtRc::SetDefaultBtn(btnDownloadCut);
    connect(btnDownloadCut, &QPushButton::clicked, this, &RecordCut::onBtnOkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &RecordCut::onBtnCancelClicked);
    DownloadSpeedChoice(oInstant, oHigh, oLow).Load();
    frame->setObjectName(QStringLiteral("BottomFrame"));
}

void RecordCut::SetTimeEditable(bool bEditable)
{
    oStartTime->setEnabled(bEditable);
    oEndTime->setEnabled(bEditable);
}

void RecordCut::onBtnOkClicked()
{
    const int speed = DownloadSpeedChoice(oInstant, oHigh, oLow).Chosen();
    const N_TIME_T begin = TxtRc::StampOfShown(lChnId, oStartTime->dateTime(), kCutTimeSrc);
    const N_TIME_T end = TxtRc::StampOfShown(lChnId, oEndTime->dateTime(), kCutTimeSrc);
    if (!RecordKit::TimeRange::CheckInstants(begin, end, MSG_KIND_INFO))
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AvRecordStartDownload(lChnId, static_cast<tagRecordSrc>(nSrc), static_cast<tagRecordType>(nType), begin,
                                                    end, static_cast<tagDownloadSpeed>(speed))
                       : kSvcMissing;
    if (rc != 0) {
        // Nothing was started: the dialog stays open with the reason.
        ShowSvcError(rc);
        return;
    }
    DownloadSpeedChoice::Remember(speed);
    accept();
}

void RecordCut::onBtnCancelClicked() { reject(); }

// A video window's clip of its recording ends in this dialog.
[[maybe_unused]] static const bool g_cutRecordingForVideo = [] {
    VideoPageDialogs::Instance().fnCutRecording = [](CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, int nSource,
                                                     int nType, QWidget* pParent) {
        RecordCut oDlg(lChnId, lBegin, lEnd, nSource, nType, pParent);
        oDlg.exec();
    };
    return true;
}();
