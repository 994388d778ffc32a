#include "videoptz.h"

#include "core/syslog.h"

#include "Beans.h"
#include "ServiceManager.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

VideoPtz::VideoPtz(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoPtz"));
    resize(240, 260);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 1);
    auto* title = new QHBoxLayout();
    pTitle = new QLabel(this);
    pTitle->setTextFormat(Qt::PlainText); // a channel name
    pTitle->setObjectName(QStringLiteral("labPtzTitle"));
    btnPtzMode = new QPushButton(this);
    btnPtzMode->setObjectName(QStringLiteral("btnPtzMode"));
    btnPtzMode->setToolTip(tr("Dock"));
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnPtzClose"));
    title->addWidget(pTitle, 1);
    title->addWidget(btnPtzMode);
    title->addWidget(btnClose);
    box->addLayout(title);
    box->addStretch(1);
    connect(btnClose, &QPushButton::clicked, this, &VideoPtz::OnClose);
    connect(btnPtzMode, &QPushButton::clicked, this, &VideoPtz::OnModeClicked);
}

QString VideoPtz::GetTitle() const
{
    return pTitle->text();
}

void VideoPtz::SetInfo(const QString& strTitle, CHN_ID lChn, int nIndex, N_HWND hPlayWnd)
{
    if (lChn < 0) {
        SYS_LOG(3, QStringLiteral("Invalid Chn [%1]").arg(lChn));
        return;
    }
    nWndIndex = nIndex;
    lChnId = lChn;
    hWnd = hPlayWnd;
    CChannelBean chn;
    CServiceManager* svc = CServiceManager::GetInstance();
    const bool ptz = svc && svc->GetChnInfo(lChn, chn) == 0 && (chn.nAbility & 0x08);
    if (!ptz) {
        hide();
        return;
    }
    pTitle->setText(QStringLiteral("%1 - %2").arg(strTitle, QString::fromStdString(chn.strChnName)));
}

void VideoPtz::ShowPtzModeButton(bool bShow)
{
    btnPtzMode->setVisible(bShow);
}

void VideoPtz::OnClose()
{
    bWanted = false;
    hide();
    emit ptzClosed();
}

void VideoPtz::OnModeClicked()
{
    // The floating panel hands over to the page's docked one.
    emit sigPtzSuspended(false);
}

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit sizeChanged();
}
