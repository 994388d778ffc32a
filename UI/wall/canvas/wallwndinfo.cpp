/*
 * Shows the decoding details of one pane in rows of title and value labels. The constructor builds
 * the labels through AddValue, which files each one under a field name, and everything later
 * writes to them through Value with that same name. ShowDecodeInfo fills the labels from a bean;
 * OnRefresh and OnCurIndexChanged fetch a new bean from the service, clear the labels and fill
 * them again. The window and pane beans given at construction stay unchanged and supply the ids
 * for those requests.
 */
#include "wall/canvas/wallwndinfo.h"
#include "wall/wall_svc.h"

#include "core/svc.h"
#include "core/txt_rc.h"

#include "CommonUtil.h"
#include "SvcResult.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kInfoRowHeight = 24;

QLabel* InfoTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("LabWndInfoTitle"));
    label->setMinimumHeight(kInfoRowHeight);
    return label;
}

} // namespace

// Keeps its own copies of the three beans, so the caller's objects need not outlive the dialog.
WallWndInfo::WallWndInfo(WALL_ID lWallId, const CVideoWallSceneSubWndInfo& oSubWnd, const CVideoWallWndDeCodeInfo& oDecodeInfo,
                         const CVideoWallSceneWndBean& oWnd, QWidget* parent)
    : DialogEx(parent), m_lWallId(lWallId), m_oWnd(oWnd), m_oSubWnd(oSubWnd), m_oDecodeInfo(oDecodeInfo)
{
    setObjectName(QStringLiteral("WallWndInfo"));
    resize(600, 482);
    setWindowTitle(tr("Window Info"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 30, 0, 0);
    main->setSpacing(0);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("BottomFrame"));
    auto* topForm = new QFormLayout(top);
    topForm->setContentsMargins(30, 10, 30, 10);
    topForm->addRow(InfoTitle(tr("Window ID"), top), AddValue("lWindowID", top));
    auto* split = new QWidget(top);
    auto* splitRow = new QHBoxLayout(split);
    splitRow->setContentsMargins(0, 0, 0, 0);
    m_pCombo = new QComboBox(split);
    m_pCombo->setObjectName(QStringLiteral("combPublic"));
    m_pCombo->setView(new QListView(m_pCombo));
    splitRow->addWidget(m_pCombo);
    splitRow->addWidget(AddValue("lScreenID", split));
    splitRow->addStretch();
    topForm->addRow(InfoTitle(tr("Split ID"), top), split);
    topForm->addRow(InfoTitle(tr("Task ID"), top), AddValue("lTaskID", top));
    topForm->addRow(InfoTitle(tr("Stream Status"), top), AddValue("lStreamStatus", top));
    main->addWidget(top);

    auto grid = [this, main](const QList<QPair<QString, const char*>>& cells) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("BottomFrame"));
        auto* layout = new QGridLayout(frame);
        layout->setContentsMargins(30, 10, 30, 10);
        for (int i = 0; i < cells.size(); ++i) {
            // Two fields share a row, each taking a title column and a value column. Field 3 lands
            // in row 1 with its title in column 2 and its value in column 3.
            const int row = i / 2, col = (i % 2) * 2;
            layout->addWidget(InfoTitle(cells[i].first, frame), row, col);
            layout->addWidget(AddValue(cells[i].second, frame), row, col + 1);
        }
        main->addWidget(frame);
    };
    // clang-format off
    grid({{tr("Stream Source"), "lStreamSource"}, {tr("Transmission Protocol"), "lTransmissionPro"},
          {tr("Source Port"), "lSourcePort"}, {tr("Destination Port"), "lDestinationPort"},
          {tr("Encoding Device"), "lEnCodeDevice"}, {tr("Decoding Device"), "lDeCodeDevice"},
          {tr("Encoding Channel"), "lEnCodeChannel"}});
    grid({{tr("Audio"), "lAudio"}, {tr("Resolution"), "lResolution"}, {tr("Video"), "lVideo"}, {tr("Frame Rate"), "lFrameRate"},
          {tr("Stream"), "lStreamType"}, {tr("Camera Packet Loss Rate"), "lPacketLossRate"}});
    // clang-format on

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 10, 15, 10);
    buttons->addStretch();
    auto* refresh = new QPushButton(tr("Refresh"), bottom);
    refresh->setObjectName(QStringLiteral("btnRefresh"));
    buttons->addWidget(refresh);
    main->addStretch();
    main->addWidget(bottom);
    TxtRc::SetDefaultBtn(refresh);
    SetMaximizable(false);

    // The entries are numbered from 1 while their indexes start at 0, and the index is what goes
    // to the service as the pane id. At least one entry is made even if the layout reports no
    // panes.
    const int panes = CCommonUtil::GetWndCountByViewLayout(m_oWnd.nLayout);
    for (int i = 1; i <= qMax(1, panes); ++i)
        m_pCombo->addItem(QString::number(i));
    // The combo box and the plain pane number share one row, and just one of them is shown,
    // depending on whether a patrol is bound to the window.
    const bool patrol = m_oWnd.lPatrolBindId > 0;
    m_pCombo->setVisible(patrol);
    m_pCombo->setCurrentIndex(0);
    Value("lScreenID")->setVisible(!patrol);
    connect(refresh, &QPushButton::clicked, this, &WallWndInfo::OnRefresh);
    // Connected only after the combo box is filled, because adding the first entry changes the
    // current index and would already start a request.
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &WallWndInfo::OnCurIndexChanged);
    ShowDecodeInfo(m_oDecodeInfo);
}

WallWndInfo::~WallWndInfo() = default;

// All value labels share one object name, so they are told apart by the "field" property and the
// map key. Names must be unique, as a second label under the same name would take the first one's
// place in the map. The map does not own the labels; their parent does.
QLabel* WallWndInfo::AddValue(const char* szName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("LabWndInfo"));
    label->setProperty("field", QLatin1String(szName));
    // Device and channel names come from outside.
    label->setTextFormat(Qt::PlainText);
    label->setMinimumHeight(kInfoRowHeight);
    m_mapValue.insert(QLatin1String(szName), label);
    return label;
}

QString WallWndInfo::StreamStatusText(int nStatus)
{
    // An unknown status gives an empty text, which leaves the status label blank.
    switch (nStatus) {
    case 0: return tr("No Stream");
    case 1: return tr("Established");
    case 2: return tr("Establishing");
    case 3: return tr("Reestablishing");
    case 4: return tr("Failed");
    case 5: return tr("Insufficient decoding capacity");
    default: return QString();
    }
}

void WallWndInfo::ClearInfo()
{
    for (QLabel* label : qAsConst(m_mapValue))
        label->clear();
}

// In most number fields -1 means "not reported", and such a field keeps the text it had. That is
// why the callers that show a newly fetched bean run ClearInfo first.
void WallWndInfo::ShowDecodeInfo(const CVideoWallWndDeCodeInfo& oInfo)
{
    // Ids missing from the report fall back to those of the window and pane the dialog was opened
    // for.
    Value("lWindowID")->setText(QString::number(oInfo.nWndId == -1 ? m_oWnd.nWndId : oInfo.nWndId));
    Value("lScreenID")->setText(QString::number(oInfo.nSubWndId == -1 ? m_oSubWnd.nSubWndId : oInfo.nSubWndId));
    // Decided by the pane bean from construction, not by the new report. With play type 0 only the
    // ids and "No Stream" are written.
    if (m_oSubWnd.nPlayType == 0) {
        Value("lStreamStatus")->setText(StreamStatusText(0));
        return;
    }
    auto text = [](const std::string& s) { return QString::fromUtf8(s.c_str()); };
    Value("lEnCodeDevice")->setText(text(oInfo.strEncodeDevice));
    Value("lStreamSource")->setText(text(oInfo.strStreamSource));
    Value("lEnCodeChannel")->setText(text(oInfo.strEncodeChannel));
    Value("lDeCodeDevice")->setText(text(oInfo.strDecodeDevice));
    Value("lAudio")->setText(text(oInfo.strAudioFormat));
    Value("lVideo")->setText(text(oInfo.strVideoFormat));
    Value("lStreamType")->setText(text(oInfo.strStreamType));
    Value("lTransmissionPro")->setText(text(oInfo.strTransProtocol));
    Value("lDestinationPort")->setText(QString::number(oInfo.nDestPort));
    // Shown as eight hex digits padded with zeros, so 4660 becomes 0x00001234. The cast to
    // unsigned keeps a minus sign out of the text.
    if (oInfo.nTaskId != -1)
        Value("lTaskID")->setText(QStringLiteral("0x") + QStringLiteral("%1").arg(static_cast<uint>(oInfo.nTaskId), 8, 16, QLatin1Char('0')));
    if (oInfo.nSourcePort != -1)
        Value("lSourcePort")->setText(QString::number(oInfo.nSourcePort));
    if (oInfo.nFrameRate != -1)
        Value("lFrameRate")->setText(QString::number(oInfo.nFrameRate));
    if (oInfo.nWidth != -1 && oInfo.nHeight != -1)
        Value("lResolution")->setText(QStringLiteral("%1X%2").arg(oInfo.nWidth).arg(oInfo.nHeight));
    // The cast cuts off the fraction, which avoids comparing floats for equality. A rate of 0.5
    // becomes 0 in the test and is shown as 0.50%.
    if (static_cast<int>(oInfo.fPacketLossRate) != -1)
        Value("lPacketLossRate")->setText(QString::number(static_cast<double>(oInfo.fPacketLossRate), 'f', 2) + QLatin1Char('%'));
    Value("lStreamStatus")->setText(StreamStatusText(oInfo.nStreamStatus));
}

void WallWndInfo::OnRefresh()
{
    // isVisible is true only while the dialog itself is on screen as well; otherwise the pane
    // given at construction is asked for.
    const int sub = m_pCombo->isVisible() ? m_pCombo->currentIndex() : m_oSubWnd.nSubWndId;
    CVideoWallWndDeCodeInfo info;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallGetWndDecodeInfo(m_lWallId, m_oWnd.nWndId, sub, info) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    // Cleared only after a successful answer, so a failed refresh leaves the last values on
    // screen.
    ClearInfo();
    ShowDecodeInfo(info);
}

void WallWndInfo::OnCurIndexChanged(int nIndex)
{
    CVideoWallWndDeCodeInfo info;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->VideoWallGetWndDecodeInfo(m_lWallId, m_oWnd.nWndId, nIndex, info));
    // Unlike OnRefresh, this clears after a failure too: the chosen pane has already changed, and
    // the old pane's values must not stand under the new number.
    ClearInfo();
    ShowDecodeInfo(info);
}
