#include "testenv.h"
#include "testmain.h"
#include "testzone.h"

#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "playback/playbackform.h"
#include "playback/playbackpictureview.h"
#include "playback/playbackrightpanel.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/customdatetimeedit.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

CHN_ID PicChn(long long dev, int idx) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

CSnapBean Snap(CHN_ID chn, N_TIME_T t, const char* szPath)
{
    CSnapBean s;
    s.nChnIdLow = static_cast<int>(chn & 0xFFFFFFFF);
    s.lChnIdHigh = chn >> 32;
    s.nTime = t;
    s.strPicPath = szPath;
    return s;
}

// The picture rows under a channel row, as (channel, position).
QList<QPair<CHN_ID, int>> PicRows(PlaybackPictureView& view, TreeItem* channel)
{
    QList<QPair<CHN_ID, int>> rows;
    for (TreeItem* row : channel->children) {
        CHN_ID chn = 0;
        int pos = -1;
        if (view.PictureOfItem(row, chn, pos))
            rows << qMakePair(chn, pos);
    }
    return rows;
}

} // namespace

// The picture list: channels and pictures as the search found them, a press
// shows the picture in the viewer, the viewer's previous and next select the
// matching row.
class TestPlaybackPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void rowsFollowTheMap()
    {
        const TestZone::Scope zone("Asia/Shanghai"); // a row reads its picture's time on this machine's clock
        PlaybackPictureView view;
        const CHN_ID a = PicChn(1, 1), b = PicChn(1, 2), empty = PicChn(1, 3), unknown = PicChn(999, 1);
        std::map<CHN_ID, SNAP_LIST> map;
        // Times out of order stay in list order; ids at or above 2^31 keep their high half.
        map[b] = SNAP_LIST{Snap(b, 3000, "b3"), Snap(b, 1000, "b1")};
        map[a] = SNAP_LIST{Snap(a, 2000, "a2")};
        map[empty] = SNAP_LIST();
        map[unknown] = SNAP_LIST{Snap(unknown, 1, "x")};
        view.SetPictureMap(map);
        TreeModel* model = view.GetModel();
        QCOMPARE(model->Root()->children.size(), 2);
        QCOMPARE(TreeModel::IdOf(model->Root()->children.at(0)->bean.id), a);
        QCOMPARE(TreeModel::IdOf(model->Root()->children.at(1)->bean.id), b);
        TreeItem* rowsB = model->Root()->children.at(1);
        QCOMPARE(PicRows(view, rowsB), (QList<QPair<CHN_ID, int>>{{b, 0}, {b, 1}}));
        QCOMPARE(rowsB->children.at(0)->bean.name, QStringLiteral("1970-01-01 08:50:00"));

        // Only an empty channel: an empty tree.
        view.SetPictureMap({{empty, SNAP_LIST()}});
        QCOMPARE(model->Root()->children.size(), 0);
        view.SetPictureMap(map);
        view.Clear();
        QCOMPARE(model->Root()->children.size(), 0);
    }

    void pressesAndViewerChanges()
    {
        PlaybackPictureView view;
        const CHN_ID a = PicChn(1, 1);
        const CSnapBean twin = Snap(a, 2000, "same");
        std::map<CHN_ID, SNAP_LIST> map;
        map[a] = SNAP_LIST{Snap(a, 1000, "one"), twin, Snap(a, 3000, "three"), twin};
        view.SetPictureMap(map);
        TreeModel* model = view.GetModel();
        TreeItem* channel = model->Root()->children.at(0);
        QCOMPARE(channel->children.size(), 4);

        QList<QPair<CHN_ID, int>> previews;
        connect(&view, &PlaybackPictureView::picture_preview, this, [&](CHN_ID chn, int pos) { previews << qMakePair(chn, pos); });
        QModelIndex third = model->IndexOf(channel->children.at(2));
        emit view.GetTreeView()->click_left_button(-1, third);
        emit view.GetTreeView()->mouse_double_click(third);
        QModelIndex channelRow = model->IndexOf(channel);
        emit view.GetTreeView()->click_left_button(-1, channelRow);
        QModelIndex invalid;
        emit view.GetTreeView()->click_left_button(-1, invalid);
        QCOMPARE(previews, (QList<QPair<CHN_ID, int>>{{a, 2}, {a, 2}}));

        // The viewer shows the second twin: the first of the equal rows is current.
        view.PictureChanged(a, 3);
        QCOMPARE(model->GetCurItem(), channel->children.at(1));
        view.PictureChanged(a, 2);
        QCOMPARE(model->GetCurItem(), channel->children.at(2));
        // Outside the list or another channel: nothing changes.
        view.PictureChanged(a, 4);
        view.PictureChanged(PicChn(1, 9), 0);
        QCOMPARE(model->GetCurItem(), channel->children.at(2));
    }

    // On the page: the search fills list and viewer; a press shows that
    // picture; the viewer's next moves the list's current row.
    void pageLinksListAndViewer()
    {
        PlayBackForm page(1);
        page.resize(1280, 800);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        page.GetLocalButton()->click();
        const QList<QRadioButton*> radios = page.findChildren<QRadioButton*>();
        radios.at(1)->click();
        QCOMPARE(page.GetPlaybackType(), 2001);
        PlaybackRightPanel* panel = page.GetRightPanel();
        QVERIFY(!panel->PictureSection()->isHidden());
        QVERIFY(panel->FileSection()->isHidden());
        QVERIFY(panel->PictureButton()->isChecked());
        const QList<CHN_ID> channels{PicChn(1, 1), PicChn(1, 2), PicChn(1, 3), PicChn(1, 4)};
        page.SetCheckedChnList(channels);
        page.GetStartTimeEdit()->setDateTime(QDateTime(QDate::currentDate().addDays(-6), QTime(0, 0)));
        page.GetEndTimeEdit()->setDateTime(QDateTime::currentDateTime());
        page.GetQueryButton()->click();
        PlaybackPictureView* list = panel->oPlayback_PicView;
        TreeModel* model = list->GetModel();
        QTRY_VERIFY_WITH_TIMEOUT(model->Root()->HasChild(), 10000);
        CShowPictureWidget* viewer = page.GetPicturePanel();
        TreeItem* channel = nullptr;
        for (TreeItem* c : model->Root()->children)
            if (c->children.size() >= 2)
                channel = c;
        QVERIFY2(channel, "a channel with two pictures");
        QModelIndex second = model->IndexOf(channel->children.at(1));
        emit list->GetTreeView()->click_left_button(-1, second);
        QCOMPARE(viewer->CurrentChannel(), TreeModel::IdOf(channel->bean.id));
        QCOMPARE(viewer->CurrentIndex(), 1);
        viewer->PrevButton()->click();
        QCOMPARE(viewer->CurrentIndex(), 0);
        QCOMPARE(model->GetCurItem(), channel->children.at(0));
        viewer->NextButton()->click();
        QCOMPARE(model->GetCurItem(), channel->children.at(1));

        // Back to recordings: list and viewer are emptied together.
        radios.at(0)->click();
        QCOMPARE(model->Root()->children.size(), 0);
        QVERIFY(viewer->SourcePicture().isNull());
        MyMessagBox::SetTestResponder(nullptr);
    }
};

CORVANE_TEST(TestPlaybackPictures)
#include "tst_pictures.moc"
