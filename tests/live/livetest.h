#pragma once
// Small fixture of the live page tests: channels of the default site, live
// pages shown on their own, and finding tree nodes.

#include "framework/treemodel.h"
#include "live/liveform.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"
#include "widgets/pop_info.h"

#include "SimControl.h"
#include "SvcTypes.h"

#include <QtTest/QtTest>

#include <memory>

namespace LiveTest {

// Video channel idx of device dev in the default site (ids carry the device
// in the low 32 bits and the channel's index above them).
inline CHN_ID Chn(long long dev, int idx = 1)
{
    return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev);
}

const long long kNvrA = 1;
const long long kDome = 3;
const long long kCounter = 5;
const long long kOffline = 10;

// A live page of one play area, shown at a usable size.
struct Page
{
    explicit Page(int nScreenId)
    {
        form.reset(new LiveForm(nScreenId, nullptr));
        form->resize(1280, 760);
        form->show();
        // As the main window does when the page opens: the channel tree loads.
        form->InitPage();
    }
    ~Page()
    {
        for (int i = 0; i < 64; ++i)
            if (VideoPlay* p = form->GetVideoManager()->GetPane(i))
                p->StopPlay();
    }
    VideoPlay* Pane(int i) const { return form->GetVideoManager()->GetPane(i); }
    CHN_ID Channel(int i) const { return Pane(i) ? Pane(i)->GetPlayStatus().lChnId : -1; }
    bool Playing(int i) const { return Pane(i) && Pane(i)->GetPlayStatus().nPlayType == 2; }

    std::unique_ptr<LiveForm> form;
};

// The first node of a node type whose id is the given one (or, with an id of
// -1, whose name starts with the text), depth first.
inline TreeItem* FindNode(const TreeItem* pFrom, int nNodeType, qint64 lId, const QString& strName = QString())
{
    for (TreeItem* child : pFrom->children) {
        if (child->bean.nodeType == nNodeType
            && (lId == -1 ? child->bean.name.startsWith(strName) : TreeModel::IdOf(child->bean.id) == lId))
            return child;
        if (TreeItem* found = FindNode(child, nNodeType, lId, strName))
            return found;
    }
    return nullptr;
}

// The texts popped while the test runs, over a host window of their own.
class Pops : public QObject
{
public:
    Pops()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { texts << msg.strText; });
    }
    ~Pops() override { PopInfo::GetInstance()->pMainFrame = nullptr; }
    // Every note asked for so far has been shown: a marker asked for after
    // them has come out.
    bool Flush()
    {
        static int n = 0;
        const QString marker = QStringLiteral("marker %1").arg(++n);
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_INFO, marker));
        const bool shown = QTest::qWaitFor([this, &marker] { return texts.contains(marker); }, 20000);
        texts.removeAll(marker);
        return shown;
    }
    QStringList texts;

private:
    QWidget m_host;
};

inline int Calls(const char* szOp, int nCode)
{
    int n = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        n += r.strOp == szOp && r.nCode == nCode ? 1 : 0;
    return n;
}

} // namespace LiveTest
