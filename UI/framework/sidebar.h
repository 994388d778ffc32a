#pragma once
// Narrow vertical bar of resource categories beside a page's resource area:
// 40 px wide with pictures only, 200 px with texts while the pointer is over
// it. A page makes visible the categories it offers, selects one, and
// switches its resource panel on sigSidebarMousePress. By keys the current
// entry is the bar's Tab stop, with the texts shown while it has the
// keyboard; Up and Down choose the entry above or below, Home and End the
// first and the last.

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtWidgets/QWidget>

class QFrame;
class SidebarItem;

// Resource categories; the value is also the order in which the bar walks
// its entries.
enum SIDEBAR_BTN_E
{
    SIDEBAR_BTN_NONE = -1,
    SIDEBAR_BTN_VIDEO_CHANNEL = 0,
    SIDEBAR_BTN_FAVORITES = 1,
    SIDEBAR_BTN_HISTORY = 2,
    SIDEBAR_BTN_VIEW = 3,
    SIDEBAR_BTN_SEQUENCE_RESOURCE = 4,
    SIDEBAR_BTN_VIEW_SEQUENCE = 5,
    SIDEBAR_BTN_ALARM_INPUT = 6,
    SIDEBAR_BTN_DEVICE = 7,
    SIDEBAR_BTN_DOOR = 8,
    SIDEBAR_BTN_SIGNAL_SOURCE = 9,
    SIDEBAR_BTN_SCENE = 10,
    SIDEBAR_BTN_SCENE_SEQUENCE = 11,
    SIDEBAR_BTN_ALARM_OUTPUT = 12
};
Q_DECLARE_METATYPE(SIDEBAR_BTN_E)

struct SidebarEntry
{
    SidebarItem* item = nullptr;
    QString text;    // full translated text
    QString picture; // picture path
    bool visible = false;
};

class Sidebar : public QWidget
{
    Q_OBJECT
public:
    explicit Sidebar(QWidget* parent = nullptr);
    ~Sidebar() override;

    void SetItemVisible(SIDEBAR_BTN_E eCategory, bool bVisible);
    void SetCurItem(SIDEBAR_BTN_E eCategory);
    void ReloadItems();
    // Stands the entries top to bottom in category value order rather than
    // the bar's screen order (where "Alarm Output" comes before "Device"),
    // for a page whose categories are listed in that order.
    void SetValueOrder();

    SIDEBAR_BTN_E GetCurItem() const { return m_eCurrent; }
    const QMap<int, SidebarEntry>& Entries() const { return m_mapEntry; }

signals:
    void sigSidebarMousePress(SIDEBAR_BTN_E eCategory);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Expand(bool bExpand);
    void InitItems();
    void ShowItemText(bool bShow);
    // Up, Down, Home or End on an entry; false for any other key.
    bool MoveByKey(SidebarItem* pFrom, int nKey);
    QList<SidebarItem*> ShownItems() const;

    QFrame* m_pBarFrame = nullptr;
    // Form entries by category.
    QMap<int, SidebarItem*> m_mapFormItem;
    QMap<int, SidebarEntry> m_mapEntry;
    SIDEBAR_BTN_E m_eCurrent = SIDEBAR_BTN_NONE;
    // Set by a press on an entry: the bar stays narrow until the pointer
    // has left it.
    bool m_bChosen = false;
};
