#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "core/txt_rc.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "playback/fileitemdelegate.h"
#include "playback/playbackcustomtag.h"
#include "playback/playbackfileview.h"
#include "playback/playbackrightpanel.h"
#include "playback/playbacktagview.h"
#include "widgets/customedit.h"
#include "widgets/customheightlabel.h"

#include "ServiceManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QPushButton>

namespace {

CHN_ID RpChn(long long dev, int idx) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

QString RpPopText()
{
    auto* label = PopInfo::GetInstance()->findChild<CustomHeightLabel*>(QStringLiteral("Infolabel"));
    return label ? label->text() : QString();
}

CRecordBean Rec(CHN_ID chn, N_TIME_T begin, N_TIME_T end, int src)
{
    CRecordBean r;
    r.lChnId = chn;
    r.nBeginTime = begin;
    r.nEndTime = end;
    r.nRecordSrc = src;
    return r;
}

CPlaybackTagInfo Tag(CHN_ID chn, const char* szId, N_TIME_T t, const char* szName)
{
    CPlaybackTagInfo tag;
    tag.lChnId = chn;
    tag.strTagId = szId;
    tag.nTagTime = t;
    tag.strTagName = szName;
    return tag;
}

// The direct children of a node (top-level rows without one).
QList<TreeItem*> Rows(TreeModel* model, TreeItem* parent = nullptr)
{
    return (parent ? parent : model->Root())->children;
}

// The panel with its rename dialog answered: the name typed, then OK or Cancel.
class AnsweredPanel : public PlaybackRightPanel
{
public:
    QString strName;
    int nAnswer = 1;
    QString strShownTime;

protected:
    int ExecTagDialog(PlaybackCustomTag& dialog) override
    {
        strShownTime = dialog.TimeEdit()->text();
        dialog.NameEdit()->setText(strName);
        return nAnswer;
    }
};

} // namespace

// The record-file list, the tag list, the tag dialog and the right panel.
class TestRightPanel : public QObject
{
    Q_OBJECT
private:
    CHN_ID m_chn = RpChn(1, 1);
    QDate m_day = QDate(2026, 3, 10);
    int m_dayBegin = 0;
    int m_dayEnd = 0;
    QWidget m_frame; // notifications show over it

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        TxtRc::GetDevDayBeginEndTime(m_chn, m_day, m_dayBegin, m_dayEnd, static_cast<RECORD_SRC_E>(0));
        QVERIFY(m_dayEnd > m_dayBegin);
        m_frame.resize(800, 600);
        m_frame.show();
        PopInfo::GetInstance()->pMainFrame = &m_frame;
    }
    void cleanupTestCase() { PopInfo::DestroyInstance(); }

    // A new search's list starts at its first file, wherever the last list
    // was scrolled to (a double click then plays what the user sees first).
    void aNewSearchShowsTheListFromTheTop()
    {
        PlaybackFileView view;
        view.resize(260, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QMap<RECORD_SRC_E, RECORD_LIST> day;
        for (int i = 0; i < 60; ++i)
            day[RECORD_SRC_DEVICE].push_back(Rec(m_chn, m_dayBegin + i * 600, m_dayBegin + i * 600 + 300, RECORD_SRC_DEVICE));
        view.SetRecords(m_chn, m_day, day);
        view.GetTreeView()->expandAll();
        QScrollBar* bar = view.GetTreeView()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QCOMPARE(bar->value(), bar->maximum());
        view.SetRecords(m_chn, m_day, day);
        view.GetTreeView()->expandAll();
        QCOMPARE(bar->value(), 0);
    }

    // Recordings are clipped to the day; one that only touches its start is not listed.
    void fileListClipsToTheDay()
    {
        PlaybackFileView view;
        QMap<RECORD_SRC_E, RECORD_LIST> day;
        day[RECORD_SRC_DEVICE] = {Rec(m_chn, m_dayBegin - 3600, m_dayBegin + 3600, RECORD_SRC_DEVICE),
                                  Rec(m_chn, m_dayBegin - 600, m_dayBegin, RECORD_SRC_DEVICE),
                                  Rec(m_chn, m_dayEnd - 60, m_dayEnd + 7200, RECORD_SRC_DEVICE)};
        day[RECORD_SRC_CENTER] = {Rec(m_chn, m_dayBegin - 600, m_dayBegin - 1, RECORD_SRC_CENTER)};
        view.SetRecords(m_chn, m_day, day);
        QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> kept;
        view.GetRecords(kept);
        const RECORD_LIST device = kept.value(m_chn).value(RECORD_SRC_DEVICE);
        QCOMPARE(int(device.size()), 2);
        QCOMPARE(device.front().nBeginTime, N_TIME_T(m_dayBegin));
        QCOMPARE(device.front().nEndTime, N_TIME_T(m_dayBegin + 3600));
        QCOMPARE(device.back().nEndTime, N_TIME_T(m_dayEnd));
        // A source with nothing left keeps its empty entry.
        QVERIFY(kept.value(m_chn).contains(RECORD_SRC_CENTER));
        QVERIFY(kept.value(m_chn).value(RECORD_SRC_CENTER).empty());

        const QList<TreeItem*> channels = Rows(view.GetModel());
        QCOMPARE(channels.size(), 1);
        const QList<TreeItem*> files = Rows(view.GetModel(), channels.first());
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.first()->bean.name, QStringLiteral("2026/03/10  00:00:00~2026/03/10  01:00:00"));
        QCOMPARE(files.first()->icon, PlaybackFileView::GetRecordSrcIcon(RECORD_SRC_DEVICE));
    }

    // A row plays a copy of its recording: the list may change under the
    // receiver, the recording it got stays whole. Playing moves the sign.
    void fileRowPlaysACopy()
    {
        PlaybackFileView view;
        QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> results;
        results[m_chn][RECORD_SRC_DEVICE] = {Rec(m_chn, m_dayBegin + 100, m_dayBegin + 200, RECORD_SRC_DEVICE),
                                             Rec(m_chn, m_dayBegin + 300, m_dayBegin + 400, RECORD_SRC_DEVICE)};
        results[m_chn][RECORD_SRC_CENTER] = {Rec(m_chn, m_dayBegin + 300, m_dayBegin + 400, RECORD_SRC_CENTER)};
        view.SetAlarmRecords(results);
        CRecordBean got;
        QMetaObject::Connection clearing =
            connect(&view, &PlaybackFileView::sigPlayRecordByFile, &view, [&](CRecordBean* p) {
                view.Clear(); // the list's own records go while the receiver holds the pointer
                got = *p;
            });
        TreeItem* channel = Rows(view.GetModel()).first();
        // Centre rows come first (source 1), then the device's.
        TreeItem* second = Rows(view.GetModel(), channel).at(2);
        QModelIndex index = view.GetModel()->IndexOf(second);
        emit view.GetTreeView()->click_left_button(0, index);
        QCOMPARE(got, results[m_chn][RECORD_SRC_DEVICE].back());
        disconnect(clearing);
        connect(&view, &PlaybackFileView::sigPlayRecordByFile, &view, [&](CRecordBean* p) { got = *p; });

        // The sign: the chosen file while nothing plays by time, else the
        // recordings of the play source holding the play time.
        view.SetAlarmRecords(results);
        channel = Rows(view.GetModel()).first();
        index = view.GetModel()->IndexOf(Rows(view.GetModel(), channel).at(1));
        emit view.GetTreeView()->click_left_button(0, index);
        auto signs = [&] {
            QList<int> rows;
            const QList<TreeItem*> all = Rows(view.GetModel(), Rows(view.GetModel()).first());
            for (int i = 0; i < all.size(); ++i)
                if (!all.at(i)->overlayIcons.isEmpty())
                    rows << i;
            return rows;
        };
        QCOMPARE(signs(), QList<int>{1});
        view.SetPlaySrc(RECORD_SRC_CENTER);
        view.SetPlayPos(m_dayBegin + 350);
        QCOMPARE(signs(), QList<int>{0});
        view.ResetFile();
        view.SetPlayPos(-1);
        QCOMPARE(signs(), QList<int>{});
        // A button other than play, and a channel row, play nothing.
        got = CRecordBean();
        index = view.GetModel()->IndexOf(Rows(view.GetModel()).first());
        emit view.GetTreeView()->click_left_button(0, index);
        index = view.GetModel()->IndexOf(Rows(view.GetModel(), Rows(view.GetModel()).first()).first());
        emit view.GetTreeView()->click_left_button(1, index);
        QCOMPARE(got, CRecordBean());
    }

    // Painter geometry of a 48-px row: name over time, buttons from the right.
    void twoLineRowRectangles()
    {
        const QRect cell(30, 100, 192, 48);
        const QRect first = FileItemDelegate::FirstLineRect(cell, 16);
        const QRect second = FileItemDelegate::SecondLineRect(cell, 16);
        QCOMPARE(first.top(), 104);
        QCOMPARE(first.bottom(), 125);
        QCOMPARE(second.top(), 128);
        QCOMPARE(second.bottom(), 137);
        QCOMPARE(first.left(), 16);
        QCOMPARE(second.right(), cell.right());
    }

    // Only tags strictly inside the day are listed.
    void tagListKeepsTheDay()
    {
        PlaybackTagView view;
        RECORDTAG_LIST tags{Tag(m_chn, "a", m_dayBegin, "first second"), Tag(m_chn, "b", m_dayBegin + 1, "inside"),
                            Tag(m_chn, "c", m_dayEnd, "last second"), Tag(m_chn, "d", m_dayEnd - 1, "inside too")};
        view.SetTagList(m_chn, m_day, tags);
        std::map<CHN_ID, RECORDTAG_LIST> kept;
        view.GetTagMap(kept);
        QCOMPARE(int(kept[m_chn].size()), 2);
        const QList<TreeItem*> rows = Rows(view.GetModel(), Rows(view.GetModel()).first());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->bean.name, QStringLiteral("inside"));
        QCOMPARE(rows.at(0)->bean.extraTexts.value(0), QStringLiteral("2026-03-10 00:00:01"));
    }

    // Playing a tag as a clip highlights it; tags all outside the day leave an
    // empty channel row and the highlight; an empty list clears it.
    void tagHighlightAndEmptyDays()
    {
        PlaybackTagView view;
        view.SetPlaybackType(100);
        RECORDTAG_LIST tags{Tag(m_chn, "id$with$dollars", m_dayBegin + 500, "door")};
        view.SetTagList(m_chn, m_day, tags);
        CPlaybackTagInfo played;
        connect(&view, &PlaybackTagView::play_RecTag, &view, [&](CPlaybackTagInfo* p) { played = *p; });
        TreeItem* row = Rows(view.GetModel(), Rows(view.GetModel()).first()).first();
        QModelIndex index = view.GetModel()->IndexOf(row);
        emit view.GetTreeView()->mouse_double_click(index);
        // The identifier with "$" in it and the time as delivered come back whole.
        QCOMPARE(played.strTagId, std::string("id$with$dollars"));
        QCOMPARE(played.nTagTime, N_TIME_T(m_dayBegin + 500));
        QCOMPARE(view.GetPlayingTag().strTagId, std::string("id$with$dollars"));
        QVERIFY(Rows(view.GetModel(), Rows(view.GetModel()).first()).first()->flag);

        RECORDTAG_LIST outside{Tag(m_chn, "x", m_dayEnd + 100, "tomorrow")};
        view.SetTagList(m_chn, m_day, outside);
        QCOMPARE(Rows(view.GetModel()).size(), 1);
        QVERIFY(Rows(view.GetModel(), Rows(view.GetModel()).first()).isEmpty());
        QCOMPARE(view.GetPlayingTag().strTagId, std::string("id$with$dollars"));
        RECORDTAG_LIST none;
        view.SetTagList(m_chn, m_day, none);
        QCOMPARE(Rows(view.GetModel()).size(), 1);
        QVERIFY(view.GetPlayingTag().strTagId.empty());

        // Other playback types play nothing.
        view.SetTagList(m_chn, m_day, tags);
        QSignalSpy clips(&view, &PlaybackTagView::play_RecTag);
        QList<qlonglong> times;
        connect(&view, &PlaybackTagView::playRecTag, &view, [&](N_TIME_T t) { times << t; });
        for (int type : {300, 1000, 2000, 2001, 3000}) {
            view.SetPlaybackType(type);
            index = view.GetModel()->IndexOf(Rows(view.GetModel(), Rows(view.GetModel()).first()).first());
            emit view.GetTreeView()->mouse_double_click(index);
        }
        QCOMPARE(clips.count() + times.count(), 0);
        view.SetPlaybackType(0);
        emit view.GetTreeView()->mouse_double_click(index);
        QCOMPARE(times.count(), 1);
        QCOMPARE(times.at(0), qlonglong(m_dayBegin + 500));
    }

    // Rename and delete apply what the service finished; the current row and
    // a pending key behave as the page relies on.
    void tagFinishAndPendingKey()
    {
        PlaybackTagView view;
        RECORDTAG_LIST tags{Tag(m_chn, "1", m_dayBegin + 10, "one"), Tag(m_chn, "2", m_dayBegin + 20, "two")};
        view.SetTagList(m_chn, m_day, tags);
        CPlaybackTagInfo cur;
        QVERIFY(!view.GetCurTag(cur));
        QTRY_VERIFY_WITH_TIMEOUT(RpPopText().endsWith(QStringLiteral("Please select a tag.")), 8000);

        CPlaybackTagInfo second = Tag(m_chn, "2", m_dayBegin + 20, "two");
        view.SetCurTagKey(second);
        view.RefreshTree(false);
        QVERIFY(view.GetCurTag(cur));
        QCOMPARE(cur.strTagId, std::string("2"));

        CPlaybackTagInfo renamed = Tag(m_chn, "2", m_dayBegin + 20, "renamed");
        view.FinishTagModifyDel(renamed, false);
        QVERIFY(view.GetCurTag(cur));
        QCOMPARE(cur.strTagName, std::string("renamed"));
        // No tag of that identifier: still rebuilt, nothing changed.
        CPlaybackTagInfo unknown = Tag(m_chn, "9", m_dayBegin + 30, "nine");
        view.FinishTagModifyDel(unknown, false);
        QCOMPARE(Rows(view.GetModel(), Rows(view.GetModel()).first()).size(), 2);
        // A channel not in the list: nothing at all.
        CPlaybackTagInfo elsewhere = Tag(RpChn(2, 1), "1", m_dayBegin + 10, "x");
        view.FinishTagModifyDel(elsewhere, true);
        QCOMPARE(Rows(view.GetModel(), Rows(view.GetModel()).first()).size(), 2);

        CPlaybackTagInfo first = Tag(m_chn, "1", m_dayBegin + 10, "one");
        view.FinishTagModifyDel(first, true);
        const QList<TreeItem*> left = Rows(view.GetModel(), Rows(view.GetModel()).first());
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first()->bean.name, QStringLiteral("renamed"));

        // A pending key without its row is dropped; the next rebuild is not affected.
        CPlaybackTagInfo gone = Tag(m_chn, "7", m_dayBegin + 70, "gone");
        view.SetCurTagKey(gone);
        view.RefreshTree(true);
        QVERIFY(!view.GetCurTag(cur));
    }

    void tagDialogNames()
    {
        PlaybackCustomTag dialog;
        dialog.SetTagInfo(QString(), QStringLiteral("2026-03-10 12:00:00"));
        QVERIFY(!dialog.TimeEdit()->isEnabled());
        QCOMPARE(dialog.TimeEdit()->text(), QStringLiteral("2026-03-10 12:00:00"));
        dialog.OnBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QTRY_VERIFY_WITH_TIMEOUT(RpPopText().endsWith(QStringLiteral("Please enter the tag name.")), 8000);
        dialog.NameEdit()->setFocus();
        QTest::keyClicks(dialog.NameEdit(), QStringLiteral("abcdefghijklmnop"));
        QCOMPARE(dialog.NameEdit()->text().size(), 12);
        dialog.NameEdit()->setText(QStringLiteral("   "));
        dialog.OnBtnOk();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QString name;
        dialog.GetTagName(name);
        QCOMPARE(name, QStringLiteral("   "));
    }

    // Sections per type; tag clips use Before and After; a type change resets them.
    void panelPlaysTagsAndResets()
    {
        AnsweredPanel panel;
        panel.show();
        QVERIFY(panel.FileSection()->isVisible());
        QVERIFY(panel.RecordFileButton()->isChecked());
        QVERIFY(panel.DelayEdit()->isHidden());

        panel.SetPlaybackType(100);
        QVERIFY(!panel.FileSection()->isVisible());
        QVERIFY(panel.TagListButton()->isChecked());
        QVERIFY(panel.tag_listView->isVisible());
        panel.AdvanceEdit()->setText(QStringLiteral("30"));
        panel.DelayEdit()->setText(QStringLiteral("45"));
        CRecordBean clip;
        connect(&panel, &PlaybackRightPanel::sigPlayRecordByTime, &panel, [&](CRecordBean* p) { clip = *p; });
        CPlaybackTagInfo tag = Tag(m_chn, "t", m_dayBegin + 1000, "T");
        panel.OnPlayRecordTag(&tag);
        QCOMPARE(clip.nBeginTime, N_TIME_T(m_dayBegin + 970));
        QCOMPARE(clip.nEndTime, N_TIME_T(m_dayBegin + 1045));
        QCOMPARE(clip.nRecordSrc, int(RECORD_SRC_CENTER));
        QCOMPARE(clip.lChnId, m_chn);

        // Smart playback keeps the sections but not edited times.
        panel.SetPlaybackType(300);
        QVERIFY(panel.TagListButton()->isChecked());
        QCOMPARE(panel.DelayEdit()->text(), QStringLiteral("30"));

        panel.SetPlaybackType(0);
        QList<QPair<qlonglong, int>> around;
        connect(&panel, &PlaybackRightPanel::play_tagtime, &panel, [&](N_TIME_T t, int n) { around << qMakePair(qlonglong(t), n); });
        panel.AdvanceEdit()->setText(QStringLiteral("12"));
        panel.OnPlayRecordTag(N_TIME_T(5000));
        QCOMPARE(around.count(), 1);
        QCOMPARE(around.at(0), qMakePair(qlonglong(5000), 12));
    }

    // Rename goes through the dialog with the tag's name and time; Cancel and
    // delete without a current tag send nothing; delete asks nothing.
    void panelRenamesAndDeletes()
    {
        AnsweredPanel panel;
        RECORDTAG_LIST tags{Tag(m_chn, "k", m_dayBegin + 60, "old")};
        panel.tag_listView->SetTagList(m_chn, m_day, tags);
        QSignalSpy changes(&panel, &PlaybackRightPanel::modify_del_tag);
        panel.OnBtnTagDel();
        QCOMPARE(changes.count(), 0);
        CPlaybackTagInfo key = tags.front();
        panel.tag_listView->SetCurTagKey(key);
        panel.tag_listView->RefreshTree(false);
        CPlaybackTagInfo sent;
        bool deleted = false;
        connect(&panel, &PlaybackRightPanel::modify_del_tag, &panel, [&](CPlaybackTagInfo& t, bool d) {
            sent = t;
            deleted = d;
        });
        panel.nAnswer = 0;
        panel.OnBtnTagModify();
        QCOMPARE(changes.count(), 0);
        panel.nAnswer = 1;
        panel.strName = QStringLiteral("new");
        panel.OnBtnTagModify();
        QCOMPARE(panel.strShownTime, QStringLiteral("2026-03-10 00:01:00"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(sent.strTagName, std::string("new"));
        QCOMPARE(sent.nTagTime, N_TIME_T(m_dayBegin + 60));
        QVERIFY(!deleted);
        panel.OnBtnTagDel();
        QCOMPARE(changes.count(), 2);
        QVERIFY(deleted);
        QCOMPARE(sent.strTagId, std::string("k"));
    }
};

CORVANE_TEST(TestRightPanel)
#include "tst_rightpanel.moc"
