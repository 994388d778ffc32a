#include "videocamerainfo.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/widgettitle.h"
#include "widgets/custombtn.h"

#include "Beans.h"

#include <QtCore/QTimer>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kRefreshMs = 2000;
const unsigned int kMbpsFrom = 1000999;

QLabel* ValueLabel(QWidget* parent, const char* szName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(szName));
    label->setMinimumSize(100, 22);
    label->setFixedHeight(22);
    return label;
}

} // namespace

VideoCameraInfo::VideoCameraInfo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoCameraInfo"));
    resize(360, 251);
    setMinimumSize(360, 220);
    setWindowTitle(QString());
    auto* box = new QVBoxLayout(this);
    box->setSpacing(0);
    widgetTitle = new WidgetTitle(this);
    widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
    widgetTitle->setFixedHeight(30);
    widgetTitle->HideMaxRestoreBtn();
    box->addWidget(widgetTitle);

    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto* form = new QFormLayout(widget);
    form->setObjectName(QStringLiteral("formLayout"));
    form->setHorizontalSpacing(20);
    const char* names[] = {"label", "label_2", "label_3", "label_5", "label_7"};
    const QString texts[] = {tr("Frame Rate"), tr("Resolution"), tr("Bit Rate"), tr("Video Compression"), tr("Packet Loss Rate")};
    labFrameRate = ValueLabel(widget, "labFrameRate");
    labResolution = ValueLabel(widget, "labResolution");
    labBitRate = ValueLabel(widget, "labBitRate");
    labEncForm = ValueLabel(widget, "labEncForm");
    labPLR = ValueLabel(widget, "labPLR");
    labPLR->setFixedSize(50, 22);
    QLabel* values[] = {labFrameRate, labResolution, labBitRate, labEncForm, labPLR};
    for (int i = 0; i < 5; ++i) {
        auto* name = new QLabel(texts[i], widget);
        name->setObjectName(QLatin1String(names[i]));
        name->setMinimumWidth(120);
        form->addRow(name, values[i]);
    }
    box->addWidget(widget, 1);

    auto* oper = new QFrame(this);
    oper->setObjectName(QStringLiteral("OperPanelFrm"));
    oper->setFixedHeight(50);
    oper->setFrameShape(QFrame::NoFrame);
    auto* row = new QHBoxLayout(oper);
    row->setSpacing(8);
    row->setContentsMargins(9, 8, 5, 8);
    row->addStretch(1);
    btnResetPLR = new CustomMainBtn(oper);
    btnResetPLR->setObjectName(QStringLiteral("btnResetPLR"));
    btnResetPLR->setText(tr("Reset"));
    btnCloseDlg = new CustomComBtn(oper);
    btnCloseDlg->setObjectName(QStringLiteral("btnCloseDlg"));
    btnCloseDlg->setText(tr("Close"));
    row->addWidget(btnResetPLR);
    row->addWidget(btnCloseDlg);
    box->addWidget(oper);

    pTimer = new QTimer(this);
    connect(pTimer, &QTimer::timeout, this, &VideoCameraInfo::OnUpdateTimeout);
    connect(widgetTitle, &WidgetTitle::closeWdtSig, this, &VideoCameraInfo::closeWdtSlot);
    QMetaObject::connectSlotsByName(this);

    widget->setObjectName(QStringLiteral("WidgetBK"));
    setObjectName(QStringLiteral("AlarmWidget"));
    setContentsMargins(1, 1, 1, 1);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

QString VideoCameraInfo::Title() const { return widgetTitle->GetTitle(); }
QString VideoCameraInfo::FrameRate() const { return labFrameRate->text(); }
QString VideoCameraInfo::Resolution() const { return labResolution->text(); }
QString VideoCameraInfo::BitRate() const { return labBitRate->text(); }
QString VideoCameraInfo::Compression() const { return labEncForm->text(); }
QString VideoCameraInfo::LossRate() const { return labPLR->text(); }

QString VideoCameraInfo::BitRateText(unsigned int nBits)
{
    if (nBits > kMbpsFrom)
        return QString::number(static_cast<float>(nBits) / 1000.0f / 1000.0f, 'f', 2) + QStringLiteral("Mbps");
    return QStringLiteral("%1kbps").arg(nBits / 1000);
}

int VideoCameraInfo::GetBitRateText(N_HWND h, QString& strText)
{
    CServiceManager* svc = Svc();
    CStreamStatBean stat;
    const int code = svc ? svc->AvVideoGetStatistics(h, stat) : kSvcMissing;
    if (code == 0)
        strText = BitRateText(stat.nBitRate);
    return code;
}

int VideoCameraInfo::GetResolutionText(N_HWND h, QString& strText)
{
    CServiceManager* svc = Svc();
    int width = 0;
    int height = 0;
    const int code = svc ? svc->AvVideoGetPictureSize(h, width, height) : kSvcMissing;
    if (code == 0)
        strText = QStringLiteral("%1x%2").arg(width).arg(height);
    return code;
}

QString VideoCameraInfo::GetEncodeName(int nType)
{
    switch (nType) {
    case 0:
        return QStringLiteral("MJPEG");
    case 1:
        return QStringLiteral("H.264");
    case 2:
        return QStringLiteral("H.265");
    default:
        return QString();
    }
}

void VideoCameraInfo::RefreshInfo(CHN_ID lChn, N_HWND h, int nWndIndex, int nState)
{
    if (isHidden())
        return;
    lChnId = lChn;
    hWnd = h;
    nIndex = nWndIndex;
    nPlayState = nState;
    QString title = tr("Window %1").arg(nIndex + 1);
    const QString none = QStringLiteral("--");
    QString fps = none, resolution = none, bitRate = none, codec = none, loss = none;
    CServiceManager* svc = Svc();
    CChannelBean chn;
    if (nPlayState != 0 && svc && svc->GetChnInfo(lChnId, chn) == 0) {
        title = QString::fromStdString(chn.strChnName);
        CStreamStatBean stat;
        if (svc->AvVideoGetStatistics(hWnd, stat) == 0) {
            fps = QStringLiteral("%1fps").arg(stat.nFrameRate);
            bitRate = BitRateText(stat.nBitRate);
            loss = stat.nLostPacketRate >= 0 ? QString::number(stat.nLostPacketRate / 100.0, 'f', 2) + QLatin1Char('%') : none;
            int type = 3;
            SvcCodeNotShown(svc->AvVideoGetEncodeType(hWnd, type), SvcWhy::Replaced);
            codec = GetEncodeName(type);
            GetResolutionText(hWnd, resolution);
        }
    }
    widgetTitle->SetTitle(title);
    labFrameRate->setText(fps);
    labResolution->setText(resolution);
    labBitRate->setText(bitRate);
    labEncForm->setText(codec);
    labPLR->setText(loss);
    pTimer->start(kRefreshMs);
}

void VideoCameraInfo::OnUpdateTimeout()
{
    pTimer->stop();
    RefreshInfo(lChnId, hWnd, nIndex, nPlayState);
}

void VideoCameraInfo::on_btnResetPLR_clicked()
{
    CServiceManager* svc = Svc();
    if (svc && svc->AvVideoResetLostPacketRate(hWnd) == 0)
        labPLR->setText(QStringLiteral("0.00%"));
}

void VideoCameraInfo::on_btnCloseDlg_clicked()
{
    close();
}

void VideoCameraInfo::closeWdtSlot()
{
    close();
}

void VideoCameraInfo::closeEvent(QCloseEvent* event)
{
    emit wdtClosed();
    QWidget::closeEvent(event);
}

void VideoCameraInfo::showEvent(QShowEvent* event)
{
    activateWindow();
    TxtRc::SetDefaultBtn(btnCloseDlg);
    QWidget::showEvent(event);
}
