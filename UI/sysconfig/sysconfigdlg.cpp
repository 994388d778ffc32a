/*
 * Puts the settings pages into one stack, chosen from a tree of titles, with Default, OK, Cancel
 * and Apply below. A click or key in the tree leads to ShowPageOf, which looks up the row's text
 * in m_mapTitle and kTitlePages to find the page index. OK and Apply both go through Save, which
 * runs CheckInput, then SaveAllConfig, then names the pages that could not be read. Pages read and
 * write their own records; the dialog decides order, stopping and messages. A separate delegate
 * paints the tree rows.
 */
#include "sysconfigdlg.h"
#include "video/video_pagedialogs.h"

#include "sysconfig_common.h"
#include "sysconfig_maintenance.h"
#include "sysconfigalarm.h"
#include "sysconfigattribute.h"
#include "sysconfiglog.h"
#include "sysconfigmail.h"
#include "sysconfigpic.h"
#include "sysconfigprevention.h"
#include "sysconfigrec.h"
#include "sysconfigservice.h"
#include "sysconfigstart.h"
#include "sysconfigvideo.h"

#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/pop_info.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {
// Tree row keys of the title table.
enum TitleKey
{
    // These keys identify titles, not pages; kTitlePages translates them. Group titles such as
    // this one have keys too, so that clicking a group also shows a page.
    KEY_AUDIO_VIDEO = 0,
    KEY_VIDEO = 1,
    KEY_SNAPSHOT = 2,
    KEY_RECORDING = 3,
    KEY_SYSTEM = 4,
    KEY_STARTUP = 5,
    KEY_ALARM = 6,
    KEY_OPERATION = 7,
    KEY_LOG = 8,
    KEY_MAINTENANCE = 9,
    KEY_SERVICE = 10,
    KEY_EMAIL = 11,
    KEY_EPIDEMIC = 12,
    KEY_ATTRIBUTE = 13
};

// The page each title shows, in the order the rows are matched.
const std::pair<int, int> kTitlePages[] = {
    // clang-format off
    {KEY_VIDEO, SYSCFG_PAGE_VIDEO},         {KEY_AUDIO_VIDEO, SYSCFG_PAGE_VIDEO}, {KEY_RECORDING, SYSCFG_PAGE_RECORDING},
    {KEY_SNAPSHOT, SYSCFG_PAGE_SNAPSHOT},   {KEY_STARTUP, SYSCFG_PAGE_STARTUP},   {KEY_SYSTEM, SYSCFG_PAGE_STARTUP},
    {KEY_ALARM, SYSCFG_PAGE_ALARM},         {KEY_OPERATION, SYSCFG_PAGE_ALARM},   {KEY_LOG, SYSCFG_PAGE_LOG},
    {KEY_MAINTENANCE, SYSCFG_PAGE_MAINTENANCE}, {KEY_SERVICE, SYSCFG_PAGE_SERVICE}, {KEY_EMAIL, SYSCFG_PAGE_EMAIL},
    {KEY_EPIDEMIC, SYSCFG_PAGE_PREVENTION}, {KEY_ATTRIBUTE, SYSCFG_PAGE_ATTRIBUTE}};
// clang-format on

const int kTreeIndent = 20;
} // namespace

// Order matters here: BuildForm creates the tree, stack and buttons, the titles must exist before
// AddGroup reads them, and the first row is made current before currentItemChanged is connected,
// so no page is asked for while the stack is still empty.
SysConfigDlg::SysConfigDlg(int nPage, QWidget* parent) : DialogEx(parent)
{
    BuildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultBtn(m_pBtnOK);
    setWindowTitle(tr("System Configuration"));

    m_pTree->setRootIsDecorated(false);
    m_pTree->setObjectName(QStringLiteral("SysConfigTree"));
    connect(m_pTree, &QTreeWidget::itemClicked, this, &SysConfigDlg::showSelectedView);

    // clang-format off
    m_mapTitle = {{KEY_AUDIO_VIDEO, tr("Audio & Video")}, {KEY_VIDEO, tr("Video")},
                  {KEY_SNAPSHOT, tr("Snapshot")},         {KEY_RECORDING, tr("Recording")},
                  {KEY_SYSTEM, tr("System")},             {KEY_STARTUP, tr("Startup")},
                  {KEY_ALARM, tr("Alarm")},               {KEY_OPERATION, tr("Operation")},
                  {KEY_LOG, tr("Log")},                   {KEY_MAINTENANCE, tr("Maintenance")},
                  {KEY_SERVICE, tr("Service")},           {KEY_EMAIL, tr("Email")},
                  {KEY_EPIDEMIC, tr("Epidemic Control")}, {KEY_ATTRIBUTE, tr("Attribute Display")}};
    // clang-format on
    m_pTree->setItemDelegate(new SysConfigTreeDelegate(m_pTree));

    // The child order given to AddGroup is relied on below: child(0) is Video here, and child(3)
    // and child(4) of the operation group are Epidemic Control and Attribute Display.
    QTreeWidgetItem* av = AddGroup(KEY_AUDIO_VIDEO, {KEY_VIDEO, KEY_SNAPSHOT, KEY_RECORDING});
    m_pTree->insertTopLevelItem(0, av);
    // This page and the two tested below get their row selected, not only current. For other pages
    // MarkCurrentRow sets the current row without selecting it.
    if (nPage == SYSCFG_PAGE_VIDEO)
        m_pTree->setCurrentItem(av->child(0));
    m_pTree->insertTopLevelItem(1, AddGroup(KEY_SYSTEM, {KEY_STARTUP, KEY_LOG, KEY_MAINTENANCE}));
    QTreeWidgetItem* operation = AddGroup(KEY_OPERATION, {KEY_ALARM, KEY_SERVICE, KEY_EMAIL, KEY_EPIDEMIC, KEY_ATTRIBUTE});
    m_pTree->insertTopLevelItem(2, operation);
    if (nPage == SYSCFG_PAGE_PREVENTION)
        m_pTree->setCurrentItem(operation->child(3));
    else if (nPage == SYSCFG_PAGE_ATTRIBUTE)
        m_pTree->setCurrentItem(operation->child(4));
    m_pTree->expandAll();
    if (!m_pTree->currentItem())
        MarkCurrentRow(nPage);
    // By keys the row that becomes current shows its page; a group opens
    // and closes with the arrows, as in any tree.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* pCurrent) { ShowPageOf(pCurrent, 0); });

    {
        // The block limits the notes object to the time in which the pages are built, since pages
        // read their records in their constructors.
        SysConfig::ReadNotes notes;
        // The pages start without a parent; insertWidget below hands them to the stack, which then
        // owns them.
        m_pVideo = new SysConfigVideo(nullptr);
        m_pPic = new SysConfigPic(nullptr);
        m_pRec = new SysConfigRec(nullptr);
        m_pStart = new SysConfigStart(nullptr);
        m_pAlarm = new SysConfigAlarm(nullptr);
        m_pLog = new SysConfigLog(nullptr);
        m_pMaintenance = new sysConfig_Maintenance(nullptr);
        m_pService = new SysConfigService(nullptr);
        m_pMail = new SysConfigMail(nullptr);
        m_pPrevention = new SysConfigPrevention(nullptr);
        m_pAttribute = new SysConfigAttribute(nullptr);
    }
    m_pStack->setObjectName(QStringLiteral("SysConfigStackedWgt"));
    // The position in this list becomes the stack index, so it must follow the SYSCFG_PAGE_
    // constants used by kTitlePages, CheckInput and the Default switch. A page out of place would
    // be shown, checked or reset under another's title.
    const QList<QWidget*> pages = {m_pVideo, m_pPic, m_pRec, m_pStart, m_pAlarm, m_pLog,
                                   m_pMaintenance, m_pService, m_pMail, m_pPrevention, m_pAttribute};
    for (int i = 0; i < pages.size(); ++i)
        m_pStack->insertWidget(i, pages[i]);
    // An index outside the valid range opens the video page instead of leaving the choice to the
    // stack.
    m_pStack->setCurrentIndex(nPage >= 0 && nPage < SYSCFG_PAGE_COUNT ? nPage : SYSCFG_PAGE_VIDEO);
    // Default does nothing on the maintenance page, wherever it was reached from.
    m_pBtnDefault->setVisible(m_pStack->currentIndex() != SYSCFG_PAGE_MAINTENANCE);
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
}

SysConfigDlg::~SysConfigDlg() = default;

// Creates the frame of the dialog: the tree on the left, and on the right the stack above the
// button bar. The pages are added later by the constructor.
void SysConfigDlg::BuildForm()
{
    setObjectName(QStringLiteral("SysConfigDlg"));
    resize(800, 632);
    setMinimumSize(800, 632);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_4"));
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Room for the dialog's own title bar.
    column->addItem(new QSpacerItem(661, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    column->addLayout(row, 1);

    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("frame"));
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    leftColumn->setSpacing(0);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    m_pTree = new QTreeWidget(left);
    m_pTree->setObjectName(QStringLiteral("oTreeWidget"));
    m_pTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pTree->setMinimumSize(199, 594);
    m_pTree->setFixedWidth(199);
    // A Tab stop: the pages are chosen here, by keys too.
    m_pTree->setFocusPolicy(Qt::StrongFocus);
    m_pTree->setAccessibleName(tr("Categories"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setFrameShadow(QFrame::Plain);
    m_pTree->setLineWidth(0);
    m_pTree->setHeaderLabel(QString());
    m_pTree->header()->setVisible(false);
    // The delegate uses the same constant to paint child rows back to the left edge; with a
    // different indentation their background would start in the wrong place.
    m_pTree->setIndentation(kTreeIndent);
    leftColumn->addWidget(m_pTree);
    row->addWidget(left);

    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("frame_2"));
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    rightColumn->setSpacing(0);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QVBoxLayout();
    inner->setObjectName(QStringLiteral("verticalLayout"));
    rightColumn->addLayout(inner);
    m_pStack = new QStackedWidget(right);
    m_pStack->setObjectName(QStringLiteral("oStackedWidget"));
    m_pStack->setFocusPolicy(Qt::NoFocus);
    m_pStack->setFrameShape(QFrame::Box);
    m_pStack->setLineWidth(0);
    inner->addWidget(m_pStack, 1);

    auto* bar = new QFrame(right);
    bar->setObjectName(QStringLiteral("SysCtrFrm"));
    auto* buttons = new QHBoxLayout(bar);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(8);
    buttons->setContentsMargins(8, 8, 9, 8);
    m_pBtnDefault = new CustomSecBtn(bar);
    m_pBtnDefault->setObjectName(QStringLiteral("btnDefault"));
    m_pBtnDefault->setText(tr("Default"));
    buttons->addWidget(m_pBtnDefault);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOK = new CustomMainBtn(bar);
    m_pBtnOK->setObjectName(QStringLiteral("btnOK"));
    m_pBtnOK->setText(tr("OK"));
    buttons->addWidget(m_pBtnOK);
    m_pBtnCancel = new CustomComBtn(bar);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBtnCancel->setText(tr("Cancel"));
    buttons->addWidget(m_pBtnCancel);
    m_pBtnApply = new CustomMainBtn(bar);
    m_pBtnApply->setObjectName(QStringLiteral("btnApply"));
    m_pBtnApply->setText(tr("Apply"));
    buttons->addWidget(m_pBtnApply);
    inner->addWidget(bar);
    row->addWidget(right, 1);

    setTabOrder(m_pStack, m_pBtnOK);
    setTabOrder(m_pBtnOK, m_pBtnCancel);
    setTabOrder(m_pBtnCancel, m_pBtnApply);
    // Connects the four buttons to their on_..._clicked slots by object name, so it has to follow
    // the setObjectName calls above.
    QMetaObject::connectSlotsByName(this);
}

// Returns a group that is in no tree yet; the caller inserts it and the tree then takes ownership,
// children included. A key missing from m_mapTitle would give a row with an empty title.
QTreeWidgetItem* SysConfigDlg::AddGroup(int nGroupKey, const std::vector<int>& vecItemKeys)
{
    auto* group = new QTreeWidgetItem(QStringList(m_mapTitle.value(nGroupKey)));
    for (int key : vecItemKeys)
        group->addChild(new QTreeWidgetItem(QStringList(m_mapTitle.value(key))));
    return group;
}

QWidget* SysConfigDlg::Page(int nIndex) const
{
    // Gives null for an index that has no page.
    return m_pStack->widget(nIndex);
}

QString SysConfigDlg::GetItemTitle(int nKey) const
{
    return m_mapTitle.value(nKey);
}

bool SysConfigDlg::CheckInput()
{
    // The cause is shown on its page.
    const std::pair<int, std::function<bool()>> checks[] = {
        {SYSCFG_PAGE_RECORDING, [this] { return m_pRec->CheckInput(); }},
        {SYSCFG_PAGE_STARTUP, [this] { return m_pStart->CheckInput(); }},
        {SYSCFG_PAGE_ALARM, [this] { return m_pAlarm->CheckInput(); }},
        {SYSCFG_PAGE_EMAIL, [this] { return m_pMail->CheckInput(); }}};
    // Stops at the first page that refuses, so the user sees one note at a time. The page's own
    // CheckInput has already shown the reason.
    for (const auto& check : checks) {
        if (check.second())
            continue;
        m_pStack->setCurrentIndex(check.first);
        // The button may be hidden because the user pressed OK on the maintenance page; the page
        // now shown is one of the four above, where Default applies.
        m_pBtnDefault->show();
        return false;
    }
    return true;
}

// Saves in two independent groups, each stopping at its first failure. If the snapshot page fails,
// recording, startup and alarm are skipped, but the group from log to attribute is still saved.
// Nothing already written is rolled back.
int SysConfigDlg::SaveAllConfig()
{
    int groupA = 0;
    for (const std::function<int()>& save : std::vector<std::function<int()>>{
             [this] { return m_pVideo->SaveConfig(); }, [this] { return m_pPic->SaveConfig(); },
             [this] { return m_pRec->SaveConfig(); }, [this] { return m_pStart->SaveConfig(); },
             [this] { return m_pAlarm->SaveConfig(); }}) {
        if ((groupA = save()) != 0)
            break;
    }
    int groupB = 0;
    for (const std::function<int()>& save : std::vector<std::function<int()>>{
             [this] { return m_pLog->SaveConfig(); }, [this] { return m_pService->SaveConfig(); },
             [this] { return m_pMail->SaveConfig(); }, [this] { return m_pPrevention->SaveConfig(); },
             [this] { return m_pAttribute->SaveConfig(); }}) {
        if ((groupB = save()) != 0)
            break;
    }
    // When both groups fail, the first group's code is the one returned; a failure in the second
    // alone is returned as it is.
    return groupA != 0 ? groupA : groupB;
}

// Lists the titles of pages whose records could not be read, in page order. Save needs this
// because such pages can report success without having written anything, as the alarm and
// attribute pages do.
QStringList SysConfigDlg::UnreadPages() const
{
    QStringList titles;
    for (int page = 0; page < SYSCFG_PAGE_COUNT; ++page) {
        if (!SysConfig::PageUnread(Page(page)))
            continue;
        // The first title of a page is its own row's.
        for (const auto& entry : kTitlePages) {
            // Video stands before Audio & Video in the table, so an unread video page is named
            // "Video" and not by its group; the break keeps it from being listed twice.
            if (entry.second == page) {
                titles << m_mapTitle.value(entry.first);
                break;
            }
        }
    }
    return titles;
}

// Returns 0 when the saving reported no error, -1 when a page refused its input, otherwise the
// failing code. Unread pages change only the note, not the result, so OK still closes the dialog
// then.
int SysConfigDlg::Save()
{
    if (!CheckInput())
        return -1;
    // Runs only after the checks have passed, so refused input on one page keeps the other pages
    // from being written too.
    const int rc = SaveAllConfig();
    if (rc != 0) {
        ShowNotice(MSG_KIND_INFO, SysConfig::FailedText());
        return rc;
    }
    // Pages that could not be read saved nothing: the note claims only the rest.
    const QStringList unread = UnreadPages();
    if (unread.isEmpty())
        ShowNotice(MSG_KIND_INFO, SysConfig::SavedText());
    else if (unread.size() == SYSCFG_PAGE_COUNT - 1) // all but Maintenance, which has no record
        ShowNotice(MSG_KIND_ERROR, tr("The system configurations could not be read; nothing was saved."));
    else
        ShowNotice(MSG_KIND_INFO, tr("Saved, except the pages that could not be read: %1.").arg(unread.join(QStringLiteral(", "))));
    return rc;
}

void SysConfigDlg::on_btnOK_clicked()
{
    // On refused input or a failed save the dialog stays open, so the entries are not lost.
    if (Save() == 0)
        accept();
}

void SysConfigDlg::on_btnApply_clicked()
{
    // The result is not needed: Save has shown its note, and the dialog stays open either way.
    Save();
}

void SysConfigDlg::on_btnCancel_clicked()
{
    reject();
}

void SysConfigDlg::on_btnDefault_clicked()
{
    // Resets only the page on show. Maintenance has no case because it has no record, and its
    // Default button is hidden.
    switch (m_pStack->currentIndex()) {
    case SYSCFG_PAGE_VIDEO: m_pVideo->RestoreDefault(); break;
    case SYSCFG_PAGE_SNAPSHOT: m_pPic->RestoreDefault(); break;
    case SYSCFG_PAGE_RECORDING: m_pRec->RestoreDefault(); break;
    case SYSCFG_PAGE_STARTUP: m_pStart->RestoreDefault(); break;
    case SYSCFG_PAGE_ALARM: m_pAlarm->RestoreDefault(); break;
    case SYSCFG_PAGE_LOG: m_pLog->RestoreDefault(); break;
    case SYSCFG_PAGE_SERVICE: m_pService->RestoreDefault(); break;
    case SYSCFG_PAGE_EMAIL: m_pMail->RestoreDefault(); break;
    case SYSCFG_PAGE_PREVENTION: m_pPrevention->RestoreDefault(); break;
    case SYSCFG_PAGE_ATTRIBUTE: m_pAttribute->RestoreDefault(); break;
    default: break;
    }
}

// Handles mouse clicks: a group row is opened or closed and its page shown as well. Keys reach
// ShowPageOf directly, so moving onto a group with the arrows does not toggle it.
void SysConfigDlg::showSelectedView(QTreeWidgetItem* pItem, int nColumn)
{
    if (!pItem)
        return;
    if (pItem->childCount() > 0)
        pItem->setExpanded(!pItem->isExpanded());
    ShowPageOf(pItem, nColumn);
}

void SysConfigDlg::MarkCurrentRow(int nPage)
{
    // Current, not selected: Tab into the tree stays on the page shown
    // instead of going to the first row's.
    for (const auto& entry : kTitlePages) {
        if (entry.second != nPage)
            continue;
        // Only the first table entry of a page is tried: for the alarm page that is "Alarm", not
        // its group "Operation". The search has to be recursive because the page rows are children
        // of the groups.
        const QList<QTreeWidgetItem*> rows = m_pTree->findItems(m_mapTitle.value(entry.first), Qt::MatchExactly | Qt::MatchRecursive);
        if (!rows.isEmpty())
            m_pTree->setCurrentItem(rows.first(), 0, QItemSelectionModel::NoUpdate);
        return;
    }
}

void SysConfigDlg::ShowPageOf(QTreeWidgetItem* pItem, int nColumn)
{
    // currentItemChanged passes null when the tree no longer has a current row; the page on show
    // then stays.
    if (!pItem)
        return;
    const QString text = pItem->text(nColumn);
    // Brings Default back when leaving Maintenance; the loop below hides it again only for that
    // page.
    if (text != m_mapTitle.value(KEY_MAINTENANCE))
        m_pBtnDefault->show();
    for (const auto& entry : kTitlePages) {
        // Rows are recognised by their translated text, so the titles must differ from each other
        // in every language. With two equal titles, the earlier table entry would win for both
        // rows.
        if (text != m_mapTitle.value(entry.first))
            continue;
        m_pStack->setCurrentIndex(entry.second);
        if (entry.second == SYSCFG_PAGE_MAINTENANCE)
            m_pBtnDefault->hide();
        return;
    }
}

SysConfigTreeDelegate::SysConfigTreeDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize SysConfigTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // QRect::right() is left + width - 1, so the added 1 gives the full width: left 20 and right
    // 198 make 179. The height is 40 for groups and children alike.
    return QSize(option.rect.right() - option.rect.left() + 1, 40);
}

void SysConfigTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const StyleSheet* style = StyleSheet::GetInstance();
    const QRect& r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hover = option.state & QStyle::State_MouseOver;
    // A leaf is a row with a parent and no children. A top-level row without children is therefore
    // painted like a group, without the shift to the left.
    const bool leaf = index.isValid() && !index.model()->hasChildren(index) && index.parent().isValid();
    // Selected takes precedence over hover, both here and for the text colour below.
    const QColor background = style->GetColor(selected ? STYLE_MENU_ITEM_SELECTED : hover ? STYLE_MENU_ITEM_HOVER
                                                                                          : STYLE_MENU_ITEM);
    // Pen, font and brush are changed below and the painter is shared with the following rows; the
    // restore at the end keeps these settings from carrying over.
    painter->save();
    // A child's rectangle starts after the indentation, so the fill begins kTreeIndent further
    // left: with left at 20 it starts at 0. This fits the single level of children the tree has.
    if (leaf)
        painter->fillRect(QRect(QPoint(r.left() - kTreeIndent, r.top()), QPoint(r.right(), r.bottom())), background);
    else
        painter->fillRect(r, background);
    if (index.isValid() && index.model()->hasChildren(index)) {
        // The cast gives null when the widget is not a tree view; the row then gets the folded
        // picture.
        const auto* tree = qobject_cast<const QTreeView*>(option.widget);
        const bool expanded = tree && tree->isExpanded(index);
        const QPixmap fold(style->GetStyle(expanded ? STYLE_PIC_UNFOLD : STYLE_PIC_FOLD));
        // For a row 40 high with top 0 the bottom is 39, so the picture is drawn at y = (39 - 11)
        // / 2 - 5 = 9.
        painter->drawPixmap(r.right() - 31, r.top() + (r.bottom() - r.top() - 11) / 2 - 5, fold);
    }
    painter->setPen(style->GetColor(selected ? STYLE_MENU_TEXT_SELECTED : hover ? STYLE_MENU_TEXT_HOVER
                                                                                : STYLE_MENU_TEXT));
    painter->setFont(option.font);
    // In the same row the text area starts at (39 - 11) / 2 - 16 = -2 and ends at 39, so the
    // vertically centred text sits slightly above the middle of the row.
    const QRect textRect(QPoint(r.left() + 16, r.top() + (r.bottom() - r.top() - 11) / 2 - 16), QPoint(r.right(), r.bottom()));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    // Painted after the background, which would otherwise cover this strip, two pixels wide at the
    // left edge.
    if (selected)
        painter->fillRect(leaf ? QRect(r.left() - kTreeIndent, r.top(), 2, r.height()) : QRect(r.left(), r.top(), 2, r.height()),
                          style->GetColor(STYLE_ACCENT));
    // The row the keyboard is on, framed in the accent while the tree has it.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(style->GetColor(STYLE_ACCENT));
        painter->setBrush(Qt::NoBrush);
        // drawRect() with a thin pen reaches one pixel past the rectangle's right and bottom, so
        // both are reduced by 1 to keep the frame inside the row.
        painter->drawRect(QRect(QPoint(leaf ? r.left() - kTreeIndent : r.left(), r.top()), QPoint(r.right() - 1, r.bottom() - 1)));
    }
    painter->restore();
}

// A video window's menu opens the system settings on their first page.
[[maybe_unused]] static const bool g_systemSettingsForVideo = [] {
    // Runs during static initialization and only stores the function, which lets the video code
    // open this dialog without including its header. The dialog itself is created at each call and
    // lives until exec() returns.
    VideoPageDialogs::Instance().fnSystemSettings = [](QWidget* pParent) {
        SysConfigDlg dlg(0, pParent);
        dlg.exec();
    };
    return true;
}();
