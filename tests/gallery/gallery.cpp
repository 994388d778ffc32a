// Screenshots of the client's look in both skins, for people to compare:
//
//   QT_QPA_PLATFORM=offscreen build/bin/corvane-gallery <output folder>
//
// Writes, per skin (White, Black): the login dialog, a sampler of plain Qt
// widgets under the skin's style sheet, and sheets of the compiled pictures;
// and side_<name>.png with both skins next to each other.

#include "video/video_play.h"
#include "video/videoplaystatus.h"

#include "testenv.h"

#include "core/single_application.h"
#include "core/style_sheet.h"
#include "devices/devsearchform.h"
#include "framework/logicdevicepanel.h"
#include "framework/treeviewex.h"
#include "login/aboutdlg.h"
#include "login/cversiondlg.h"
#include "login/loginclouddevice.h"
#include "login/logindlg.h"
#include "login/loginprogress.h"
#include "mainwindow/guideadddev.h"
#include "widgets/calendardate.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_doublecalendar.h"
#include "widgets/custom_doublemonth.h"
#include "widgets/customtimeedit.h"
#include "widgets/picture_enlarge.h"
#include "framework/commonpagecontrolwdt.h"
#include "framework/commonpagewdt.h"
#include "framework/commontipwdt.h"
#include "framework/progressbardialog.h"
#include "framework/sidebar.h"
#include "framework/widgetform.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "corvane_version.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <QtGui/QImageReader>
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
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

namespace {

QString g_out;

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SimControl::WaitIdle(2000);
    QCoreApplication::processEvents();
}

QImage Save(const QImage& image, const QString& name)
{
    image.save(g_out + name + QStringLiteral(".png"));
    std::printf("%s\n", qPrintable(g_out + name + QStringLiteral(".png")));
    return image;
}

QIcon StyleIcon(int id)
{
    return QIcon(StyleSheet::GetInstance()->GetStyle(id));
}

// Plain Qt widgets with the object names and properties the style sheets know.
QWidget* BuildSampler()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("DialogBK"));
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
    auto* date = new QDateEdit(QDate(2024, 5, 18));
    spinRow->addWidget(date);
    inputs->addLayout(spinRow);
    auto* checks = new QGridLayout;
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
    auto* r1 = new QRadioButton(QStringLiteral("Center"));
    auto* r2 = new QRadioButton(QStringLiteral("Device"));
    r2->setChecked(true);
    checks->addWidget(r1, 2, 0);
    checks->addWidget(r2, 2, 1);
    inputs->addLayout(checks);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(new QPushButton(QStringLiteral("Cancel")));
    auto* off = new QPushButton(QStringLiteral("Apply"));
    off->setEnabled(false);
    buttons->addWidget(off);
    inputs->addLayout(buttons);
    auto* progress = new QProgressBar;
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
    inputs->addStretch();
    grid->addLayout(inputs, 0, 0);

    // Column 2: a device tree and a table.
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    tree->setIconSize(QSize(16, 16));
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("root (5/7)")});
    root->setIcon(0, StyleIcon(152));
    auto* nvr = new QTreeWidgetItem(root, {QStringLiteral("NVR Hall (3/4)")});
    nvr->setIcon(0, StyleIcon(166));
    const QList<QPair<QString, int>> chans = {{QStringLiteral("Entrance"), 194}, {QStringLiteral("Parking PTZ"), 198},
                                              {QStringLiteral("Lobby fisheye"), 200}, {QStringLiteral("Stairs"), 195}};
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
    tree->expandAll();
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
        status->setForeground(StyleSheet::GetInstance()->GetColor(r % 4 ? 656 : 657));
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
    text->setPlainText(QStringLiteral("Operators stare at this client all day.\n\n监控中心 — 报警记录"));
    tabs->addTab(text, QStringLiteral("Live View"));
    tabs->addTab(new QWidget, QStringLiteral("Playback"));
    tabs->addTab(new QWidget, QStringLiteral("E-map"));
    grid->addWidget(tabs, 0, 2);

    auto* group = new QGroupBox(QStringLiteral("Style table colours"));
    auto* swatches = new QGridLayout(group);
    const int ids[] = {86, 87, 88, 94, 554, 555, 556, 558, 620, 656, 657, 532};
    for (int i = 0; i < 12; ++i) {
        auto* s = new QLabel(QString::number(ids[i]));
        s->setAlignment(Qt::AlignCenter);
        s->setMinimumSize(52, 28);
        s->setStyleSheet(QStringLiteral("QLabel{background-color:%1;border:1px solid #888888;color:#888888;}")
                             .arg(StyleSheet::GetInstance()->GetColor(ids[i]).name(QColor::HexArgb)));
        swatches->addWidget(s, i / 4, i % 4);
    }
    grid->addWidget(group, 1, 2);

    auto* leftBottom = new QVBoxLayout;
    auto* menuHolder = new QLabel;
    menuHolder->setObjectName(QStringLiteral("menuHolder"));
    leftBottom->addWidget(menuHolder);
    auto* tipHolder = new QLabel;
    tipHolder->setObjectName(QStringLiteral("tipHolder"));
    leftBottom->addWidget(tipHolder);
    leftBottom->addStretch();
    grid->addLayout(leftBottom, 1, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return w;
}

// Grabs a popup menu and a tool tip, which only exist as their own windows.
void AddPopups(QWidget* sampler)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Open Live View"));
    QAction* checked = menu.addAction(QStringLiteral("Full Screen"));
    checked->setCheckable(true);
    checked->setChecked(true);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Snapshot"));
    menu.addAction(QStringLiteral("Close All"))->setEnabled(false);
    menu.popup(QPoint(0, 0));
    menu.setActiveAction(menu.actions().first());
    Settle();
    sampler->findChild<QLabel*>(QStringLiteral("menuHolder"))->setPixmap(menu.grab());
    menu.hide();

    QToolTip::showText(QPoint(10, 10), QStringLiteral("Double-click to play the channel"), sampler);
    Settle();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            sampler->findChild<QLabel*>(QStringLiteral("tipHolder"))->setPixmap(top->grab());
    QToolTip::hideText();
}

// Paging bar and control, side bar, preview window, progress dialog and the
// painted tool tip, laid out on one sheet.
QImage FrameworkSheet()
{
    QWidget page;
    page.setObjectName(QStringLiteral("DialogBK"));
    page.resize(1000, 560);
    auto* column = new QVBoxLayout(&page);
    auto* bar = new CommonPageWdt(&page);
    bar->SetPerPageList({10, 20, 30});
    bar->SetTotalCount(200);
    bar->SetCurPage(10);
    bar->UpdatePageBtns();
    column->addWidget(bar);
    auto* control = new CommonPageControlWdt(&page);
    control->SetPerPageMap({{"20", 20}, {"30", 30}, {"50", 50}});
    control->SetPageInfo(20, 20, 135);
    column->addWidget(control);
    auto* row = new QHBoxLayout;
    auto* sideFrame = new QFrame(&page);
    sideFrame->setFixedSize(200, 300);
    auto* side = new Sidebar(sideFrame);
    for (SIDEBAR_BTN_E c : {SIDEBAR_BTN_VIDEO_CHANNEL, SIDEBAR_BTN_VIEW, SIDEBAR_BTN_SEQUENCE_RESOURCE})
        side->SetItemVisible(c, true);
    side->SetCurItem(SIDEBAR_BTN_VIEW);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(side->findChild<QFrame*>(QStringLiteral("barFrame")), &enter);
    side->move(0, 0);
    side->resize(200, 300);
    row->addWidget(sideFrame);
    auto* preview = new WidgetForm(false, &page);
    preview->SetTitle(QStringLiteral("Camera 1 (preview)"));
    preview->setFixedSize(405, 305);
    row->addWidget(preview);
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    page.setStyleSheet(QString());
    page.show();
    Settle();
    QImage sheet = page.grab().toImage();

    ProgressBarDialog progress(&page, 100);
    progress.show();
    progress.OnChangeProgressByCurrentPos(64);
    Settle();
    const QImage dialog = progress.grab().toImage();
    CommonTipWdt tip(0, true, nullptr);
    tip.SetText(QStringLiteral("Value: 57"));
    QImage tipImage(tip.size(), QImage::Format_ARGB32);
    tipImage.fill(Qt::transparent);
    tip.render(&tipImage, QPoint(), QRegion(), QWidget::DrawChildren);
    QPainter p(&sheet);
    p.drawImage(sheet.width() - dialog.width() - 10, sheet.height() - dialog.height() - 10, dialog);
    p.drawImage(sheet.width() - tipImage.width() - 40, 230, tipImage);
    return sheet;
}

// Every picture below the given resource folders, on the skin's background.
QImage PictureSheet(const QStringList& folders, const QColor& background, const QColor& text)
{
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    files.sort();
    const int cellW = 92, cellH = 58, cols = 16;
    const int rows = (files.size() + cols - 1) / cols;
    QImage sheet(cols * cellW, qMax(1, rows) * cellH, QImage::Format_ARGB32);
    sheet.fill(background);
    QPainter p(&sheet);
    QFont f(QStringLiteral("Noto Sans"));
    f.setPixelSize(9);
    p.setFont(f);
    for (int i = 0; i < files.size(); ++i) {
        const QRect cell((i % cols) * cellW, (i / cols) * cellH, cellW, cellH);
        QImageReader reader(files[i]);
        QImage img = reader.read();
        if (img.width() > 40 || img.height() > 36)
            img = img.scaled(40, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(cell.center().x() - img.width() / 2, cell.top() + 4 + (36 - img.height()) / 2, img);
        p.setPen(text);
        const QString name = QFileInfo(files[i]).completeBaseName();
        p.drawText(QRect(cell.left() + 2, cell.top() + 42, cellW - 4, 14), Qt::AlignCenter,
                   QFontMetrics(f).elidedText(name, Qt::ElideMiddle, cellW - 4));
    }
    return sheet;
}

QImage SideBySide(const QImage& a, const QImage& b)
{
    QImage out(a.width() + b.width() + 8, qMax(a.height(), b.height()), QImage::Format_ARGB32);
    out.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&out);
    p.drawImage(0, 0, a);
    p.drawImage(a.width() + 8, 0, b);
    return out;
}


// The date and time pickers and the picture widgets, laid out flat (their
// pop-ups as plain children) so one shot shows them all.
QWidget* BuildPickers()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DialogBK"));
    auto* grid = new QGridLayout(page);
    grid->setSpacing(16);

    auto* calendar = new CustomCalendar(page, false);
    calendar->SetMode(2);
    QDateTime dt(QDate(2024, 2, 14), QTime(9, 5, 30));
    calendar->PrepareShow(dt);
    CRecMonthResult marks;
    marks.nYear = 2024;
    marks.nMonth = 2;
    marks.nDayStatus[5] = 1;
    marks.nDayStatus[20] = 2;
    calendar->SetRecMonthResult(marks);
    calendar->setFixedSize(239, 330);
    grid->addWidget(calendar, 0, 0);

    auto* range = new CDoubleCalendar(page);
    QDateTime b(QDate(2024, 2, 10), QTime(8, 0, 0));
    QDateTime e(QDate(2024, 3, 5), QTime(18, 30, 0));
    range->SetDateTimeRange(b, e);
    range->setFixedSize(480, 330);
    grid->addWidget(range, 0, 1, 1, 2);

    auto* months = new CDoubleMonth(page);
    months->SetMonthRange(QDate(2024, 3, 1), QDate(2025, 2, 1));
    months->setFixedSize(400, 200);
    grid->addWidget(months, 1, 0, 1, 2);

    auto* column = new QVBoxLayout;
    auto* field = new CScopeSelectWgt(page);
    field->SetTimeRange(b, e);
    column->addWidget(field);
    auto* hovered = new CScopeSelectWgt(page);
    hovered->Frame()->slotSetProperty(false);
    column->addWidget(hovered);
    auto* time = new CustomTimeEdit(page);
    time->SetTimeType(0);
    time->setTime(QTime(9, 5, 30));
    column->addWidget(time);
    auto* wheels = new CTimeSelectWgt(page);
    wheels->setFixedSize(140, 180);
    wheels->SetTime(QStringLiteral("09:05:30"));
    column->addWidget(wheels);
    grid->addLayout(column, 1, 2);

    auto* viewer = new CShowPictureWidget(page);
    viewer->setFixedSize(320, 200);
    QImage picture(640, 400, QImage::Format_RGB32);
    picture.fill(QColor(0x3D, 0x8E, 0xEB));
    QPainter painter(&picture);
    painter.fillRect(100, 80, 300, 200, QColor(0xF5, 0xA6, 0x23));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    viewer->SetPictureData(0, bytes);
    grid->addWidget(viewer, 2, 0, 1, 2);

    auto* placeholder = new PictureEnlarge(page);
    placeholder->SetDefaultPicture(0);
    grid->addWidget(placeholder, 2, 2);
    return page;
}

// The logical tree panel with the cameras and alarm inputs of every device,
// as a channel page fills it.
class GalleryPanel : public LogicDevicePanel
{
protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override
    {
        std::map<DEV_ID, std::list<CChannelBean>> inputs;
        CServiceManager::GetInstance()->DevGetChannelList(setDev, CHN_TYPE_VIDEO, 1, mapChn);
        CServiceManager::GetInstance()->DevGetChannelList(setDev, CHN_TYPE_ALARM_IN, 0, inputs);
        for (auto& entry : inputs)
            mapChn[entry.first].splice(mapChn[entry.first].end(), entry.second);
    }
};

QImage TreePanelShot()
{
    GalleryPanel panel;
    panel.resize(300, 640);
    panel.InitTree(true, true, false, false);
    TreeModel* model = panel.GetModel();
    QList<TreeItem*> all;
    model->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.name.startsWith(QStringLiteral("Building A")) || item->bean.name.startsWith(QStringLiteral("NVR Building A")))
            panel.GetTreeView()->expand(model->IndexOf(item));
        if (item->bean.name == QStringLiteral("A-Cam 02") || item->bean.name == QStringLiteral("A-Cam 03"))
            model->setData(model->IndexOf(item), Qt::Checked, Qt::CheckStateRole);
        if (item->bean.name == QStringLiteral("A-Cam 05"))
            panel.GetTreeView()->setCurrentIndex(model->IndexOf(item));
    }
    panel.show();
    Settle();
    return panel.grab().toImage();
}

// The add-device guide over the discovered devices of the simulated network.
QImage GuideShot()
{
    GuideAddDev guide;
    guide.show();
    QElapsedTimer wait;
    wait.start();
    while (guide.SearchForm()->DisplayedRows().isEmpty() && wait.elapsed() < 3000)
        Settle();
    Settle();
    return guide.grab().toImage();
}

// Video windows: live with its toolbar and status strip, an offline camera's
// error, and an idle window.
QImage VideoWindowShot()
{
    QWidget host;
    host.resize(3 * 360 + 20, 250);
    auto* layout = new QHBoxLayout(&host);
    VideoPlay* live = new VideoPlay(true, 0, 0, &host);
    VideoPlay* offline = new VideoPlay(true, 1, 0, &host);
    VideoPlay* idle = new VideoPlay(true, 2, 0, &host);
    for (VideoPlay* w : {live, offline, idle}) {
        w->setFixedSize(360, 230);
        layout->addWidget(w);
    }
    host.show();
    Settle();
    live->StartLive(static_cast<CHN_ID>((1LL << 32) | 3), 1, false, true, static_cast<PLAY_TYPE_E>(3));
    offline->StartLive(static_cast<CHN_ID>((1LL << 32) | 10), 1, false, true, static_cast<PLAY_TYPE_E>(3));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(live, &enter);
    live->GetStatusWidget()->SetRecording(true);
    Settle();
    const QImage shot = host.grab().toImage();
    live->StopPlay();
    offline->StopPlay();
    Settle();
    return shot;
}

} // namespace

// The login side's other windows: the progress window half way, the cloud
// device chooser over the simulated account, About and Updates.
QImage LoginWindowsSheet(LoginDlg* login)
{
    QList<QImage> parts;
    LoginProgress* progress = login->Progress();
    progress->show();
    progress->OnEventReport(14);
    Settle();
    parts << progress->grab().toImage();
    progress->hide();
    progress->ResetProgress();

    CServiceManager* svc = CServiceManager::GetInstance();
    QFile site(TestEnv::BinDir() + QStringLiteral("res/site/default.json"));
    site.open(QIODevice::ReadOnly);
    const std::string cloudPassword = QJsonDocument::fromJson(site.readAll())
                                          .object().value(QStringLiteral("cloud")).toObject()
                                          .value(QStringLiteral("password")).toString().toStdString();
    svc->SessionLogout();
    if (svc->SessionLoginCloud(1, "demo", cloudPassword) == 0) {
        LoginCloudDevice* chooser = login->CloudChooser();
        chooser->SetCloudAccount(QStringLiteral("demo"));
        chooser->show();
        Settle();
        parts << chooser->grab().toImage();
        chooser->hide();
    }
    TestEnv::Login("admin");

    AboutDlg about(nullptr);
    about.show();
    Settle();
    parts << about.grab().toImage();
    CVersionDlg updates(nullptr);
    updates.SetVersionInfo(2, QStringLiteral("Updates(" CORVANE_VERSION " Built on 24/01/05)"), CDeviceBean());
    updates.show();
    Settle();
    parts << updates.grab().toImage();

    int width = 0, height = 0;
    for (const QImage& part : parts) {
        width += part.width() + 10;
        height = qMax(height, part.height());
    }
    QImage sheet(qMax(1, width), qMax(1, height), QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    int x = 0;
    for (const QImage& part : parts) {
        painter.drawImage(x, 0, part);
        x += part.width() + 10;
    }
    return sheet;
}

int main(int argc, char** argv)
{
    TestEnv::PrepareProcess();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SingleApplication app(argc, argv);
    g_out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery")).absolutePath() + QLatin1Char('/');
    QDir().mkpath(g_out);
    // Style texts name the recoloured pictures relative to the application folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (TestEnv::FreshService() != 0 || TestEnv::Login("admin") != 0) {
        std::fprintf(stderr, "corvane-gallery: the service did not start\n");
        return 1;
    }

    QMap<QString, QImage> shots[2];
    for (int theme = 0; theme < 2; ++theme) {
        const QString skin = theme == 0 ? QStringLiteral("White") : QStringLiteral("Black");
        CServiceManager::GetInstance()->SetSysConfig(1100, &theme);
        app.LoadStyleSheet();
        CServiceManager::GetInstance()->ReportEvent(CEventBean(134, 0, 0, -1));
        Settle();

        LoginDlg* login = LoginDlg::GetInstance();
        login->show();
        Settle();
        shots[theme][QStringLiteral("login")] = Save(login->grab().toImage(), QStringLiteral("login_") + skin);
        login->hide();
        shots[theme][QStringLiteral("login_windows")] = Save(LoginWindowsSheet(login), QStringLiteral("login_windows_") + skin);

        QWidget* sampler = BuildSampler();
        sampler->show();
        Settle();
        AddPopups(sampler);
        Settle();
        shots[theme][QStringLiteral("widgets")] = Save(sampler->grab().toImage(), QStringLiteral("widgets_") + skin);
        delete sampler;
        shots[theme][QStringLiteral("framework")] = Save(FrameworkSheet(), QStringLiteral("framework_") + skin);

        QWidget* pickers = BuildPickers();
        pickers->show();
        Settle();
        shots[theme][QStringLiteral("pickers")] = Save(pickers->grab().toImage(), QStringLiteral("pickers_") + skin);
        delete pickers;

        shots[theme][QStringLiteral("tree_panel")] = Save(TreePanelShot(), QStringLiteral("tree_panel_") + skin);
        shots[theme][QStringLiteral("video_window")] = Save(VideoWindowShot(), QStringLiteral("video_window_") + skin);
        shots[theme][QStringLiteral("guide_discovery")] = Save(GuideShot(), QStringLiteral("guide_discovery_") + skin);

        const QColor bg = StyleSheet::GetInstance()->GetColor(620);
        const QColor fg = theme == 0 ? QColor(0x66, 0x66, 0x66) : QColor(0xBF, 0xBF, 0xBF);
        shots[theme][QStringLiteral("pictures_skin")] =
            Save(PictureSheet({theme == 0 ? QStringLiteral(":/picwhite") : QStringLiteral(":/picblack")}, bg, fg),
                 QStringLiteral("pictures_skin_") + skin);
        shots[theme][QStringLiteral("pictures_common")] =
            Save(PictureSheet({QStringLiteral(":/piccommon"), QStringLiteral(":/pic"), QStringLiteral(":/png")}, bg, fg),
                 QStringLiteral("pictures_common_") + skin);
    }
    for (const QString& name : shots[0].keys())
        Save(SideBySide(shots[0][name], shots[1][name]), QStringLiteral("side_") + name);
    LoginDlg::DeleteInstance();
    CServiceManager::GetInstance()->CleanupService();
    return 0;
}
