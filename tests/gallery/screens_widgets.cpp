// Gallery screens of plain Qt widgets under the skins' style sheets and of
// the widget kit: edits, buttons, check boxes, trees, tables, tabs, menus,
// the date and time pickers and the picture widgets.

#include "gallery.h"

#include "core/style_sheet.h"
#include "widgets/calendardate.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/ctimeselectwgt.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_doublecalendar.h"
#include "widgets/custom_doublemonth.h"
#include "widgets/custommenu.h"
#include "widgets/customtimeedit.h"
#include "widgets/picture_enlarge.h"

#include "SvcTypes.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// The style table's entry for the id is read once, when the icon is made; the tree items below
// keep that icon as it is.
QIcon StyleIcon(int id)
{
    return QIcon(StyleSheet::GetInstance()->GetStyle(id));
}

// Plain Qt widgets with the object names and properties the style sheets know.
QWidget* BuildSampler()
{
    // The page has no parent, so whoever receives it must take charge of it. Its grid has three
    // columns and two rows: inputs on the left, tree over table in the middle, tabs over swatches
    // on the right.
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("DialogBK"));
    // The object name is what an id selector in a sheet matches, and this attribute tells Qt to
    // paint the background that the sheet gives the widget.
    w->setAttribute(Qt::WA_StyledBackground);
    w->resize(1180, 660);
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(10);

    // Column 1: inputs and buttons.
    auto* inputs = new QVBoxLayout;
    inputs->setSpacing(8);
    inputs->addWidget(new QLabel(QStringLiteral("Device name")));
    auto* edit = new QLineEdit(QStringLiteral("Lobby camera 01"));
    inputs->addWidget(edit);
    auto* placeholder = new QLineEdit;
    placeholder->setPlaceholderText(QStringLiteral("Enter Keywords"));
    inputs->addWidget(placeholder);
    auto* error = new QLineEdit(QStringLiteral("192.168.1.300"));
    // The address is past the range of an octet, but nothing validates it: the error look comes
    // from this dynamic property alone. It is set before the widget is first shown, so a selector
    // such as [state="error"] already holds when the style is applied. Changing it later would
    // need a re-polish.
    error->setProperty("state", QStringLiteral("error"));
    inputs->addWidget(error);
    auto* disabledEdit = new QLineEdit(QStringLiteral("Disabled"));
    disabledEdit->setEnabled(false);
    inputs->addWidget(disabledEdit);
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Main stream"), QStringLiteral("Sub stream"), QStringLiteral("Third stream")});
    inputs->addWidget(combo);
    auto* spinRow = new QHBoxLayout;
    auto* spin = new QSpinBox;
    spin->setRange(1, 64);
    spin->setValue(16);
    spinRow->addWidget(spin);
    // A fixed date keeps the shot the same on whatever day it is taken.
    auto* date = new QDateEdit(QDate(2024, 5, 18));
    spinRow->addWidget(date);
    inputs->addLayout(spinRow);
    auto* checks = new QGridLayout;
    // The four boxes cover checked and unchecked, each both enabled and disabled, so each
    // combination has its own box in the shot.
    auto* c1 = new QCheckBox(QStringLiteral("Save Password"));
    auto* c2 = new QCheckBox(QStringLiteral("Auto Login"));
    c2->setChecked(true);
    auto* c3 = new QCheckBox(QStringLiteral("Disabled"));
    c3->setEnabled(false);
    auto* c4 = new QCheckBox(QStringLiteral("Checked, disabled"));
    c4->setChecked(true);
    c4->setEnabled(false);
    checks->addWidget(c1, 0, 0);
    checks->addWidget(c2, 0, 1);
    checks->addWidget(c3, 1, 0);
    checks->addWidget(c4, 1, 1);
    // Radio buttons exclude each other among siblings. These two become siblings once the layout
    // hands them to the page, so another radio button placed directly on the page would join their
    // group.
    auto* r1 = new QRadioButton(QStringLiteral("Center"));
    auto* r2 = new QRadioButton(QStringLiteral("Device"));
    r2->setChecked(true);
    checks->addWidget(r1, 2, 0);
    checks->addWidget(r2, 2, 1);
    inputs->addLayout(checks);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    // The flag is what the :default pseudo-state reads. The page is a plain widget and not a
    // dialog, so the button gets the look without Enter being bound to it here.
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(new QPushButton(QStringLiteral("Cancel")));
    auto* off = new QPushButton(QStringLiteral("Apply"));
    off->setEnabled(false);
    buttons->addWidget(off);
    inputs->addLayout(buttons);
    auto* progress = new QProgressBar;
    // The bar keeps Qt's default range of 0 to 100, so this reads as 62 percent.
    progress->setValue(62);
    inputs->addWidget(progress);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setValue(40);
    inputs->addWidget(slider);
    auto* icons = new QHBoxLayout;
    for (int id : {12, 13, 14, 15, 18, 290, 291, 292, 281, 487}) {
        auto* b = new QLabel;
        b->setPixmap(QPixmap(StyleSheet::GetInstance()->GetStyle(id)));
        icons->addWidget(b);
    }
    icons->addStretch();
    inputs->addLayout(icons);
    // The stretch takes the spare height, so the controls stay packed at the top at their natural
    // heights.
    inputs->addStretch();
    // Adding the finished column to the page's grid also makes the page the parent of the widgets
    // in it, which is why they were created without one.
    grid->addLayout(inputs, 0, 0);

    // Column 2: a device tree and a table.
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    tree->setIconSize(QSize(16, 16));
    // The counts in brackets here and below are plain text; they aren't worked out from the items
    // and don't follow them.
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("root (5/7)")});
    root->setIcon(0, StyleIcon(152));
    auto* nvr = new QTreeWidgetItem(root, {QStringLiteral("NVR Hall (3/4)")});
    nvr->setIcon(0, StyleIcon(166));
    // clang-format off
    const QList<QPair<QString, int>> chans = {{QStringLiteral("Entrance"), 194}, {QStringLiteral("Parking PTZ"), 198},
                                              {QStringLiteral("Lobby fisheye"), 200}, {QStringLiteral("Stairs"), 195}};
    // clang-format on
    for (const auto& c : chans)
        (new QTreeWidgetItem(nvr, {c.first}))->setIcon(0, StyleIcon(c.second));
    auto* ipc = new QTreeWidgetItem(root, {QStringLiteral("IPC Gate")});
    ipc->setIcon(0, StyleIcon(169));
    auto* dec = new QTreeWidgetItem(root, {QStringLiteral("Decoder 1")});
    dec->setIcon(0, StyleIcon(180));
    for (int id : {226, 222, 224})
        (new QTreeWidgetItem(dec, {QStringLiteral("Output")}))->setIcon(0, StyleIcon(id));
    auto* alarms = new QTreeWidgetItem(root, {QStringLiteral("Alarm inputs")});
    alarms->setIcon(0, StyleIcon(151));
    for (int i = 0; i < 6; ++i)
        (new QTreeWidgetItem(alarms, {QStringLiteral("Alarm input %1").arg(i + 1)}))->setIcon(0, StyleIcon(234));
    // This comes after the last item is added, because expandAll opens the items that exist at the
    // time and later branches would stay closed.
    tree->expandAll();
    // Child 1 is the second entry of the channel list, "Parking PTZ". Reordering that list moves
    // the selection, and the list needs at least two entries.
    tree->setCurrentItem(nvr->child(1));
    grid->addWidget(tree, 0, 1);

    auto* table = new QTableWidget(12, 4);
    table->setHorizontalHeaderLabels({QStringLiteral("   Name"), QStringLiteral("   IP Address"), QStringLiteral("   Type"),
                                      QStringLiteral("   Status")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setShowGrid(false);
    for (int r = 0; r < 12; ++r) {
        table->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Camera %1").arg(r + 1)));
        table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("10.0.0.%1").arg(r + 10)));
        table->setItem(r, 2, new QTableWidgetItem(r % 3 ? QStringLiteral("IPC") : QStringLiteral("NVR")));
        auto* status = new QTableWidgetItem(r % 4 ? QStringLiteral("Online") : QStringLiteral("Offline"));
        // The colour repeats the test that chose the text above, so the two must change together
        // or a row would say one state in the other's colour.
        status->setForeground(StyleSheet::GetInstance()->GetColor(r % 4 ? STYLE_ONLINE : STYLE_OFFLINE));
        table->setItem(r, 3, status);
        table->setRowHeight(r, 30);
    }
    table->selectRow(2);
    table->setColumnWidth(0, 110);
    table->setColumnWidth(1, 110);
    grid->addWidget(table, 1, 1);

    // Column 3: tabs, a group box and the style table's colours.
    auto* tabs = new QTabWidget;
    auto* text = new QTextEdit;
    // Latin and Chinese text in one edit puts the font fallback between the scripts into the shot.
    // This tab is added first and so is the current one; the other two pages can stay empty.
    text->setPlainText(QStringLiteral("Operators stare at this client all day.\n\n监控中心 — 报警记录"));
    tabs->addTab(text, QStringLiteral("Live View"));
    tabs->addTab(new QWidget, QStringLiteral("Playback"));
    tabs->addTab(new QWidget, QStringLiteral("E-map"));
    grid->addWidget(tabs, 0, 2);

    auto* group = new QGroupBox(QStringLiteral("Style table colours"));
    auto* swatches = new QGridLayout(group);
    // The loop below runs to a fixed 12, so its bound must change with the length of this list.
    const int ids[] = {86, 87, 88, 94, 554, 555, 556, 558, 620, 656, 657, 532};
    for (int i = 0; i < 12; ++i) {
        auto* s = new QLabel(QString::number(ids[i]));
        s->setAlignment(Qt::AlignCenter);
        s->setMinimumSize(52, 28);
        // HexArgb writes the colour as #AARRGGBB, so a translucent entry keeps its alpha, which
        // the plain name() would drop. The fixed grey border and number still mark out a swatch
        // whose colour is fully transparent.
        s->setStyleSheet(QStringLiteral("QLabel{background-color:%1;border:1px solid #888888;color:#888888;}")
                             .arg(StyleSheet::GetInstance()->GetColor(ids[i]).name(QColor::HexArgb)));
        // Four to a row: index 6, id 556, lands in row 1, column 2.
        swatches->addWidget(s, i / 4, i % 4);
    }
    grid->addWidget(group, 1, 2);

    auto* leftBottom = new QVBoxLayout;
    leftBottom->addStretch();
    grid->addLayout(leftBottom, 1, 0);
    // Columns 1 and 2 share the spare width equally, while the input column has no stretch and
    // stays near the width it needs.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return w;
}

// The date and time pickers and the picture widgets, laid out flat (their
// pop-ups as plain children) so one shot shows them all.
QWidget* BuildPickers()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DialogBK"));
    auto* grid = new QGridLayout(page);
    grid->setSpacing(16);

    // The pickers are given the page as parent and go into its grid, so they are laid out in place
    // like ordinary children.
    auto* calendar = new CustomCalendar(page, false);
    calendar->SetMode(2);
    QDateTime dt(QDate(2024, 2, 14), QTime(9, 5, 30));
    calendar->PrepareShow(dt);
    CRecMonthResult marks;
    // The marks name the same year and month as the date passed to PrepareShow. If one moves to
    // another month, move the other with it.
    marks.nYear = 2024;
    marks.nMonth = 2;
    marks.nDayStatus[5] = 1;
    marks.nDayStatus[20] = 2;
    calendar->SetRecMonthResult(marks);
    calendar->setFixedSize(239, 330);
    grid->addWidget(calendar, 0, 0);

    auto* range = new CDoubleCalendar(page);
    // The range crosses the end of a leap-year February, so its two ends fall in different months.
    // The same two values are given to the scope field below, so both widgets show one range.
    QDateTime b(QDate(2024, 2, 10), QTime(8, 0, 0));
    QDateTime e(QDate(2024, 3, 5), QTime(18, 30, 0));
    range->SetDateTimeRange(b, e);
    range->setFixedSize(480, 330);
    grid->addWidget(range, 0, 1, 1, 2);

    auto* months = new CDoubleMonth(page);
    // March 2024 to February 2025 is twelve months with both ends counted, and it crosses a year
    // boundary.
    months->SetMonthRange(QDate(2024, 3, 1), QDate(2025, 2, 1));
    months->setFixedSize(400, 200);
    grid->addWidget(months, 1, 0, 1, 2);

    auto* column = new QVBoxLayout;
    auto* field = new CScopeSelectWgt(page);
    field->SetTimeRange(b, e);
    column->addWidget(field);
    auto* hovered = new CScopeSelectWgt(page);
    // The slot is called directly because no pointer event reaches the widget during a shot. This
    // second field also gets no range, unlike the one above.
    hovered->Frame()->slotSetProperty(false);
    column->addWidget(hovered);
    auto* time = new CustomTimeEdit(page);
    time->SetTimeType(0);
    time->setTime(QTime(9, 5, 30));
    column->addWidget(time);
    auto* wheels = new CTimeSelectWgt(page);
    wheels->setFixedSize(140, 180);
    // The same 09:05:30 as in the calendar and the time edit, here as text. Its single-digit hour
    // and minute show whether the widgets pad with zeros.
    wheels->SetTime(QStringLiteral("09:05:30"));
    column->addWidget(wheels);
    grid->addLayout(column, 1, 2);

    auto* viewer = new CShowPictureWidget(page);
    viewer->setFixedSize(320, 200);
    // The picture is drawn in memory, so the screen needs no image file. At 640 by 400 it has the
    // same proportions as the 320 by 200 viewer.
    QImage picture(640, 400, QImage::Format_RGB32);
    picture.fill(QColor(0x3D, 0x8E, 0xEB));
    QPainter painter(&picture);
    // The block is off centre, with margins of 100 left, 240 right, 80 above and 120 below, so a
    // flipped or shifted picture can be told from a correct one.
    painter.fillRect(100, 80, 300, 200, QColor(0xF5, 0xA6, 0x23));
    // Painting has to end before the image is saved below, as the painter would otherwise stay
    // active on it until the function returns.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // The viewer receives the encoded PNG bytes, not the image, so it goes through its own
    // decoding as it would with a picture file's contents.
    viewer->SetPictureData(0, bytes);
    grid->addWidget(viewer, 2, 0, 1, 2);

    auto* placeholder = new PictureEnlarge(page);
    placeholder->SetDefaultPicture(0);
    grid->addWidget(placeholder, 2, 2);
    return page;
}

} // namespace

GALLERY_SCREEN(widgets)
{
    // The page is built anew for each run of the screen, so its icons and swatches are read from
    // the style table at that moment.
    return GalleryShot(BuildSampler());
}

GALLERY_SCREEN(pickers)
{
    return GalleryShot(BuildPickers());
}

// A context menu of the kit, open.
GALLERY_SCREEN(menu)
{
    // The host window is the menu's parent and also the origin for the position given to popup
    // below.
    auto* menu = new CustomMenu(Gallery::Host());
    menu->addAction(QStringLiteral("Open Live View"));
    QAction* checked = menu->addAction(QStringLiteral("Full Screen"));
    // A check mark is drawn for checkable actions, so this has to be set along with the checked
    // state.
    checked->setCheckable(true);
    checked->setChecked(true);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Snapshot"));
    menu->addAction(QStringLiteral("Close All"))->setEnabled(false);
    // popup returns at once, where exec would block until the menu closed and the shot would never
    // be returned. It takes global coordinates, hence the mapping from the host's.
    menu->popup(Gallery::Host()->mapToGlobal(QPoint(200, 120)));
    // Highlights "Open Live View" without a pointer over it, so the shot includes the look of a
    // selected item.
    menu->setActiveAction(menu->actions().first());
    return GalleryShot(menu);
}
