#include "cdevencodecfg.h"

#include "core/svc.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

CDevEncodeCfg::CDevEncodeCfg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("CDevEncodeCfg"));
    setWindowTitle(tr("Configuration"));
    resize(640, 400);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 40, 20, 20);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Camera"), this);
    m_pChannels = new QComboBox(this);
    m_pChannels->setObjectName(QStringLiteral("oChannelBox"));
    m_pChannels->setMinimumWidth(240);
    row->addWidget(label);
    row->addWidget(m_pChannels);
    row->addStretch();
    outer->addLayout(row);
    m_pTabs = new QTabWidget(this);
    m_pStreams = new QTableWidget(0, 5, this);
    m_pStreams->setObjectName(QStringLiteral("oStreamTable"));
    m_pStreams->setHorizontalHeaderLabels({tr("Stream"), tr("Resolution"), tr("Frame Rate"), tr("Bit Rate"), tr("Encoding")});
    m_pStreams->verticalHeader()->hide();
    m_pStreams->horizontalHeader()->setStretchLastSection(true);
    m_pStreams->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pStreams->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTabs->addTab(m_pStreams, tr("Encoding"));
    outer->addWidget(m_pTabs, 1);
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("oMessage"));
    m_pMessage->setTextFormat(Qt::PlainText);
    m_pMessage->hide();
    outer->addWidget(m_pMessage);
    SetMaximizable(false);
    connect(m_pChannels, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDevEncodeCfg::OnChannelChanged);
}

CDevEncodeCfg::~CDevEncodeCfg() = default;

void CDevEncodeCfg::SetDevice(const CDeviceBean& oDev)
{
    m_oDev = oDev;
    m_listChn.clear();
    m_pChannels->clear();
    CServiceManager* svc = Svc();
    if (!svc || svc->DevGetChannelList(oDev.lDevId, CHN_TYPE_VIDEO, 0, m_listChn) != 0 || m_listChn.empty()) {
        m_pMessage->setText(tr("Failed to obtain channel info."));
        m_pMessage->show();
        return;
    }
    const QSignalBlocker block(m_pChannels);
    for (const CChannelBean& chn : m_listChn)
        m_pChannels->addItem(QString::fromUtf8(chn.strChnName.c_str()));
    m_pChannels->setCurrentIndex(0);
    OnChannelChanged(0);
}

void CDevEncodeCfg::OnChannelChanged(int nIndex)
{
    m_pStreams->setRowCount(0);
    if (nIndex < 0 || nIndex >= static_cast<int>(m_listChn.size()))
        return;
    auto it = m_listChn.begin();
    std::advance(it, nIndex);
    const std::list<CVideoStreamDetailInfo>& streams = it->oVideoChn.listStream;
    if (streams.empty()) {
        m_pMessage->setText(tr("Failed to obtain configurations."));
        m_pMessage->show();
        return;
    }
    m_pMessage->hide();
    static const char* const kStreamNames[] = {QT_TR_NOOP("Main Stream"), QT_TR_NOOP("Sub Stream"), QT_TR_NOOP("Third Stream")};
    for (const CVideoStreamDetailInfo& s : streams) {
        const int row = m_pStreams->rowCount();
        m_pStreams->insertRow(row);
        const QString type = s.nStreamType >= 0 && s.nStreamType < 3 ? tr(kStreamNames[s.nStreamType]) : QString::number(s.nStreamType);
        const QStringList cells = {type, QStringLiteral("%1*%2").arg(s.nWidth).arg(s.nHeight), QString::number(s.nFrameRate),
                                   QStringLiteral("%1 Kbps").arg(s.nBitRate), QString::fromUtf8(s.strCodec.c_str())};
        for (int c = 0; c < cells.size(); ++c)
            m_pStreams->setItem(row, c, new QTableWidgetItem(cells.at(c)));
    }
}
