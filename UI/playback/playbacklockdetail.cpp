#include "playbacklockdetail.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "framework/recordkit.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {
const char* const kLockTimeFormat = "yyyy/M/d H:mm:ss";
} // namespace

PlaybackLockDetail::PlaybackLockDetail(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("PlaybackLockDetail"));
    resize(384, 268);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(9, 40, 9, 9);

    auto* centre = new QHBoxLayout;
    centre->setObjectName(QStringLiteral("horizontalLayout_2"));
    centre->addStretch();
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    auto addRow = [&](const char* szName, const QString& strText, QWidget* pField) {
        auto* label = new QLabel(strText, this);
        label->setObjectName(QLatin1String(szName));
        form->addRow(label, pField);
    };
    lineEditChannel = new QLineEdit(this);
    lineEditChannel->setObjectName(QStringLiteral("lineEditChannel"));
    lineEditChannel->setReadOnly(true);
    lineEditChannel->setMinimumWidth(200);
    addRow("labelChannelName", tr("Video Channel"), lineEditChannel);
    oBeginDateTime = new CustomDateTime(this);
    oBeginDateTime->setObjectName(QStringLiteral("oBeginDateTime"));
    oBeginDateTime->setDisplayFormat(QLatin1String(kLockTimeFormat));
    addRow("labelStartTime", tr("Start Time"), oBeginDateTime);
    oEndDateTime = new CustomDateTime(this);
    oEndDateTime->setObjectName(QStringLiteral("oEndDateTime"));
    oEndDateTime->setDisplayFormat(QLatin1String(kLockTimeFormat));
    addRow("labelEndTime", tr("End Time"), oEndDateTime);
    oTextDescribe = new MulitLineEdit(this);
    oTextDescribe->setObjectName(QStringLiteral("oTextDescribe"));
    oTextDescribe->setFixedHeight(60);
    addRow("labelDescribe", tr("Remarks"), oTextDescribe);
    centre->addLayout(form);
    centre->addStretch();
    outer->addLayout(centre);
    outer->addStretch();

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frame"));
    bar->setFrameShape(QFrame::NoFrame);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setObjectName(QStringLiteral("horizontalLayout"));
    barLayout->addStretch();
    btnOK = new CustomMainBtn(bar);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(bar);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    barLayout->addWidget(btnOK);
    barLayout->addWidget(btnCancel);
    outer->addWidget(bar);
    setWindowTitle(tr("Details"));
    SetTitle(tr("Details"));
    QMetaObject::connectSlotsByName(this);

    btnOK->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    oTextDescribe->SetLengthRange(kMaxRemarks, 0);
    TxtRc::SetDefaultBtn(btnOK);
}

void PlaybackLockDetail::SetLockInfo(const CPlaybackLockInfo& oInfo)
{
    oLockInfo = oInfo;
    oBeginDateTime->setDateTime(TxtRc::ShownTime(oInfo.lChnId, oInfo.nBeginTime, RECORD_SRC_NONE));
    oEndDateTime->setDateTime(TxtRc::ShownTime(oInfo.lChnId, oInfo.nEndTime, RECORD_SRC_NONE));
    CChannelBean chn;
    CServiceManager* svc = Svc();
    lineEditChannel->setText(svc && svc->GetChnInfo(oInfo.lChnId, chn) == 0 ? QString::fromStdString(chn.strChnName) : QString());
    oTextDescribe->setPlainText(QString::fromStdString(oInfo.strRemarks));
    if (!oInfo.strLockId.empty()) {
        // A stored lock: looked at, not changed.
        oBeginDateTime->setReadOnly(true);
        oEndDateTime->setReadOnly(true);
        oTextDescribe->setReadOnly(true);
        btnOK->hide();
        btnCancel->setText(tr("Close"));
    }
}

void PlaybackLockDetail::on_btnOK_clicked()
{
    oLockInfo.nBeginTime = TxtRc::StampOfShown(oLockInfo.lChnId, oBeginDateTime->dateTime(), RECORD_SRC_NONE);
    oLockInfo.nEndTime = TxtRc::StampOfShown(oLockInfo.lChnId, oEndDateTime->dateTime(), RECORD_SRC_NONE);
    oLockInfo.strRemarks = oTextDescribe->toPlainText().toUtf8().toStdString();
    const qint64 d = static_cast<qint64>(oLockInfo.nEndTime) - oLockInfo.nBeginTime;
    QString refusal;
    if (d <= 0)
        refusal = RecordKit::TimeRange::OrderText();
    else if (d > kMaxSeconds)
        refusal = tr("A maximum of 24 hours is allowed.");
    else if (d < kMinSeconds)
        refusal = tr("The minimum recording length is 10 seconds.");
    if (!refusal.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, refusal);
        return;
    }
    accept();
}

void PlaybackLockDetail::on_btnCancel_clicked()
{
    reject();
}
