#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>

namespace {

const int kWhite = 0;
const int kBlack = 1;

CCustomMainColor ThemeRecord()
{
    CCustomMainColor theme;
    if (const int rc = CServiceManager::GetInstance()->GetSysConfig(1101, &theme); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("GetSysConfig answered %1").arg(rc)), __FILE__, __LINE__);
    return theme;
}

// Stores the theme number and rebuilds the table, as a theme switch does.
void StyleSwitchTheme(int nTheme)
{
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(1100, &nTheme), 0);
    StyleSheet::GetInstance()->InitStyle();
}

// The expected text with the accent colours of the skin in force.
QString Expand(QString strText)
{
    for (const auto& kv : ThemeRecord().mapColor)
        strText.replace(QLatin1Char('$') + QString::fromStdString(kv.first) + QLatin1Char('$'),
                        QString::fromStdString(kv.second));
    // The recoloured copies are the user's, reached through their search path.
    strText.replace(QLatin1String("res/custom_pic/svg/"), QLatin1String("skinsvg:"));
    return strText;
}

int CountDefinedIds()
{
    int count = 0;
    for (int id = 0; id <= 700; ++id)
        count += StyleSheet::GetInstance()->GetStyle(id).isEmpty() ? 0 : 1;
    return count;
}

} // namespace

// The table as the client sees it after a light and then a dark build.
class TestStyleTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void styleById_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("white");
        QTest::addColumn<QString>("black");
        QTest::newRow("2") << 2 << QStringLiteral("")
                           << QStringLiteral("");
        QTest::newRow("12") << 12 << QStringLiteral(":/picwhite/button/add_normal.png")
                            << QStringLiteral(":/picblack/button/add_normal.png");
        QTest::newRow("13") << 13 << QStringLiteral(":/picwhite/button/add_active.png")
                            << QStringLiteral(":/picblack/button/add_active.png");
        QTest::newRow("14") << 14 << QStringLiteral(":/picwhite/button/add_disable.png")
                            << QStringLiteral(":/picblack/button/add_disable.png");
        QTest::newRow("22") << 22 << QStringLiteral(":/piccommon/button/playscreen_hover.png")
                            << QStringLiteral(":/piccommon/button/playscreen_hover.png");
        QTest::newRow("25") << 25 << QStringLiteral(":/picwhite/button/playwall_active.png")
                            << QStringLiteral(":/picblack/button/playwall_active.png");
        QTest::newRow("28") << 28 << QStringLiteral(":/picwhite/button/email_disabled.png")
                            << QStringLiteral(":/picblack/button/email_disabled.png");
        QTest::newRow("55") << 55 << QStringLiteral(":/picwhite/button/refresh_disabled.png")
                            << QStringLiteral(":/picblack/button/refresh_disabled.png");
        QTest::newRow("73") << 73 << QStringLiteral(":/picwhite/gif/downloading.gif")
                            << QStringLiteral(":/picblack/gif/downloading.gif");
        QTest::newRow("74") << 74 << QStringLiteral(":/picwhite/gif/loading_circle.gif")
                            << QStringLiteral(":/picblack/gif/loading_circle.gif");
        QTest::newRow("75") << 75 << QStringLiteral("#666666")
                            << QStringLiteral("#FFFFFF");
        QTest::newRow("77") << 77 << QStringLiteral("QLineEdit{font-size:10px;color:#666666;}")
                            << QStringLiteral("QLineEdit{font-size:10px;color:#999999;}");
        QTest::newRow("86") << 86 << QStringLiteral("#F5F5F5")
                            << QStringLiteral("#282D32");
        QTest::newRow("87") << 87 << QStringLiteral("#33$CustomColor4$")
                            << QStringLiteral("#1A1E21");
        QTest::newRow("88") << 88 << QStringLiteral("#1A$CustomColor4$")
                            << QStringLiteral("#2D3338");
        QTest::newRow("92") << 92 << QStringLiteral("TreeViewEx{background-color:%1;color:#FFFFFF;border:none;}")
                            << QStringLiteral("TreeViewEx{background-color:%1;color:#FFFFFF;border:none;}");
        QTest::newRow("93") << 93 << QStringLiteral("QFrame{background-color:%1;}")
                            << QStringLiteral("QFrame{background-color:%1;}");
        QTest::newRow("94") << 94 << QStringLiteral("#FFFFFF")
                            << QStringLiteral("#21262A");
        QTest::newRow("118") << 118 << QStringLiteral("#0D131414")
                             << QStringLiteral("#0DEBEBEB");
        QTest::newRow("151") << 151 << QStringLiteral(":/piccommon/tree/folder_unexpand.png")
                             << QStringLiteral(":/piccommon/tree/folder_unexpand.png");
        QTest::newRow("153") << 153 << QStringLiteral("res/custom_pic/svg/checkbox_checked.svg")
                             << QStringLiteral("res/custom_pic/svg/checkbox_checked.svg");
        QTest::newRow("155") << 155 << QStringLiteral(":/picwhite/widget/checkbox_normal.png")
                             << QStringLiteral(":/picblack/widget/checkbox_normal.png");
        QTest::newRow("156") << 156 << QStringLiteral("res/custom_pic/svg/checkbox_hover.svg")
                             << QStringLiteral("res/custom_pic/svg/checkbox_hover.svg");
        QTest::newRow("298") << 298 << QStringLiteral("#VideoFrame{border:2px solid #FFB94B;background-color: #19191A;}")
                             << QStringLiteral("#VideoFrame{border:2px solid #FFB94B;background-color: #19191A;}");
        QTest::newRow("303") << 303 << QStringLiteral("border: 2px solid #FFB94B;")
                             << QStringLiteral("border: 2px solid #FFB94B;");
        QTest::newRow("304") << 304 << QStringLiteral("background-color: #131314;")
                             << QStringLiteral("background-color: #131314;");
        QTest::newRow("306") << 306 << QStringLiteral("WallGrid{%1 %2}")
                             << QStringLiteral("WallGrid{%1 %2}");
        QTest::newRow("312") << 312 << QStringLiteral(":/picwhite/button/del_normal.png")
                             << QStringLiteral(":/picblack/button/delete_normal.png");
        QTest::newRow("331") << 331 << QStringLiteral("color:#333333;")
                             << QStringLiteral("color:#FFFFFF;");
        QTest::newRow("423") << 423 << QStringLiteral("QPushButton{background-color: #$CustomColor3$; color:#$CustomColor1$;}  \t\t\t\tQFrame{background-color: #$CustomColor3$;}")
                             << QStringLiteral("QPushButton{background-color: #$CustomColor3$; color:#$CustomColor1$;}  \t\t\t\tQFrame{background-color: #$CustomColor3$;}");
        QTest::newRow("425") << 425 << QStringLiteral("QPushButton{background-color: #212122; color:#C7C7C7;}  \t\t\t\tQFrame{background-color: #212122;}")
                             << QStringLiteral("QPushButton{background-color: #212122; color:#C7C7C7;}  \t\t\t\tQFrame{background-color: #212122;}");
        QTest::newRow("462") << 462 << QStringLiteral(":/picwhite/button/lockuser_normal.png")
                             << QStringLiteral(":/picblack/button/lockuser_hover.png");
        QTest::newRow("466") << 466 << QStringLiteral(":/piccommon/minibtn/menu_hover.png")
                             << QStringLiteral(":/picblack/minibtn/menu_normal.png");
        QTest::newRow("488") << 488 << QStringLiteral(":/picwhite/button/export_active.png")
                             << QStringLiteral(":/picblack/button/export_active.png");
        QTest::newRow("508") << 508 << QStringLiteral(":/piccommon/button/alarmrecord_goto_disabled.png")
                             << QStringLiteral(":/piccommon/button/alarmrecord_goto_normal.png");
        QTest::newRow("509") << 509 << QStringLiteral(":/piccommon/button/alarmrecord_goto_active.png")
                             << QStringLiteral(":/piccommon/button/alarmrecord_goto_active.png");
        QTest::newRow("510") << 510 << QStringLiteral(":/piccommon/button/alarmrecord_goto_normal.png")
                             << QStringLiteral(":/piccommon/button/alarmrecord_goto_disabled.png");
        QTest::newRow("511") << 511 << QStringLiteral("QPushButton{background-image: url(:/picwhite/video/sound_on_normal.png);background-position: center;}QPushButton:hover{background-image: url(:/piccommon/video/sound_on_active.png);background-position: center;}")
                             << QStringLiteral("QPushButton{background-image: url(:/picblack/video/sound_on_normal.png);background-position: center;}QPushButton:hover{background-image: url(:/piccommon/video/sound_on_active.png);background-position: center;}");
        QTest::newRow("524") << 524 << QStringLiteral(":/picwhite/tree/tree_unfold_normal.png")
                             << QStringLiteral(":/picblack/tree/tree_unfold_normal.png");
        QTest::newRow("525") << 525 << QStringLiteral(":/picwhite/tree/tree_fold_normal.png")
                             << QStringLiteral(":/picblack/tree/tree_fold_normal.png");
        QTest::newRow("535") << 535 << QStringLiteral("#CCFFFFFF")
                             << QStringLiteral("#CC000000");
        QTest::newRow("538") << 538 << QStringLiteral("QPushButton{background-image:url(:/picwhite/button/step_normal.png);background-position:center;background-repeat:no-repeat;border:none;font-size:15.4px;color:#85878B;}")
                             << QStringLiteral("QPushButton{background-image:url(:/picblack/button/step_normal.png);background-position:center;background-repeat:no-repeat;border:none;font-size:15.4px;color:#7A838F;}");
        QTest::newRow("539") << 539 << QStringLiteral("QPushButton{background-image:url(res/custom_pic/svg/step_hover.svg);background-position:center;background-repeat:no-repeat;border:none;font-size:15.4px;color:#FFFFFF;}")
                             << QStringLiteral("QPushButton{background-image:url(res/custom_pic/svg/step_hover.svg);background-position:center;background-repeat:no-repeat;border:none;font-size:15.4px;color:#FFFFFF;}");
        QTest::newRow("540") << 540 << QStringLiteral("QPushButton{background-image:url(res/custom_pic/svg/step_hover.svg);background-position:center;background-repeat:no-repeat;border:none;font-size:15.4px;color:#FFFFFF;}")
                             << QStringLiteral("QPushButton{background-image:url(res/custom_pic/svg/step_hover.svg);background-position:center;background-repeat:no-repeat;border:none;font-size:15.4px;color:#FFFFFF;}");
        QTest::newRow("542") << 542 << QStringLiteral("QFrame{border:none;background-color:#D1D1D1;max-height:1px;min-height:1px}")
                             << QStringLiteral("QFrame{border:none;background-color:#5B636E;max-height:1px;min-height:1px}");
        QTest::newRow("543") << 543 << QStringLiteral("QFrame{border:none;background-color:#$CustomColor4$;max-height:1px;min-height:1px}")
                             << QStringLiteral("QFrame{border:none;background-color:#$CustomColor3$;max-height:1px;min-height:1px}");
        QTest::newRow("551") << 551 << QStringLiteral("#33$CustomColor2$")
                             << QStringLiteral("#363A40");
        QTest::newRow("559") << 559 << QStringLiteral("#000000")
                             << QStringLiteral("#000000"); // kept from the light build
        QTest::newRow("561") << 561 << QStringLiteral("#19191A")
                             << QStringLiteral("#19191A");
        QTest::newRow("601") << 601 << QStringLiteral(":/picwhite/face/face_unknown_snap_lib.png")
                             << QStringLiteral(":/picblack/face/face_unknown_snap_detail.png");
        QTest::newRow("612") << 612 << QStringLiteral(":/picwhite/button/pic_enlarge_disable.png")
                             << QStringLiteral(":/picblack/button/pic_enlarge_disable.png");
        QTest::newRow("614") << 614 << QStringLiteral(":/picwhite/face/access_recore_unknown.png")
                             << QStringLiteral(":/picblack/face/face_unknown_snap_detail.png");
        QTest::newRow("620") << 620 << QStringLiteral("#ffffff")
                             << QStringLiteral("#21262A");
        QTest::newRow("656") << 656 << QStringLiteral("#32C577")
                             << QStringLiteral("#32C577");
        QTest::newRow("657") << 657 << QStringLiteral("#C2C2C2")
                             << QStringLiteral("#666666");
        QTest::newRow("658") << 658 << QStringLiteral("#$CustomColor2$")
                             << QStringLiteral("#4D$CustomColor2$");
        QTest::newRow("668") << 668 << QStringLiteral("QDialog{border:1px solid #E1E1E1;background:#FFFFFF;}QPushButton {min-width:80px;min-height:26px;background-color:#FFFFFF;border:1px solid #E1E1E1;border-radius:2px; padding:1px 10px;color:#666666;} QPushButton:hover{background-color:#1A$CustomColor3$;border:1px solid #$CustomColor3$;color:#$CustomColor3$;} QPushButton:pressed{background-color:#33$CustomColor3$;border:1px solid #$CustomColor3$;color:#$CustomColor3$;} QPushButton:checked{background-color:#1A$CustomColor3$;border: 1px solid #$CustomColor3$;color: #$CustomColor3$;}QPushButton:disabled{background-color:#EBEBEB;color:#C2C2C2;}")
                             << QStringLiteral("QDialog{border:1px solid #2F363C;background:#21262B;}QPushButton {min-width:80px;min-height:26px;background-color:#2C3036;border:1px solid #35393D;border-radius:2px; padding:1px 10px;color:#CDCDCD;} QPushButton:hover{background-color:#4D$CustomColor2$;border:1px solid #$CustomColor3$;color:#$CustomColor1$;} QPushButton:pressed{background-color:#4D$CustomColor4$;border:1px solid #$CustomColor4$;color:#$CustomColor1$;} QPushButton:checked{background-color:#4D$CustomColor2$;border: 1px solid #$CustomColor3$;color: #$CustomColor1$;}QPushButton:disabled{background-color:#2C3036;color:#666666;}");
        QTest::newRow("670") << 670 << QStringLiteral("res/custom_pic/svg/custom_action_check_hover.svg")
                             << QStringLiteral(":/picblack/widget/custom_action_check_hover.png");
        QTest::newRow("671") << 671 << QStringLiteral("")
                             << QStringLiteral("");
    }

    void styleById()
    {
        QFETCH(int, id);
        QFETCH(QString, white);
        QFETCH(QString, black);
        StyleSwitchTheme(kWhite);
        QCOMPARE(StyleSheet::GetInstance()->GetStyle(id), Expand(white));
        StyleSwitchTheme(kBlack);
        QCOMPARE(StyleSheet::GetInstance()->GetStyle(id), Expand(black));
    }

    void everyIdIsDefinedAndFullyReplaced_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("White") << kWhite;
        QTest::newRow("Black") << kBlack;
    }

    void everyIdIsDefinedAndFullyReplaced()
    {
        QFETCH(int, theme);
        StyleSwitchTheme(theme);
        // 458 ids in both skins: the dark build keeps 559 from the light one.
        QCOMPARE(CountDefinedIds(), 458);
        for (int id = 0; id <= 700; ++id) {
            const QString text = StyleSheet::GetInstance()->GetStyle(id);
            QVERIFY2(!text.contains(QLatin1Char('$')), qPrintable(QStringLiteral("%1: %2").arg(id).arg(text)));
            if (id < 12 || id > 670)
                QVERIFY2(text.isEmpty(), qPrintable(QString::number(id)));
        }
    }

    void colours_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("argb");
        QTest::newRow("535 White") << kWhite << 535 << QStringLiteral("#ccffffff");
        QTest::newRow("535 Black") << kBlack << 535 << QStringLiteral("#cc000000");
        QTest::newRow("656 White") << kWhite << 656 << QStringLiteral("#ff32c577");
        QTest::newRow("656 Black") << kBlack << 656 << QStringLiteral("#ff32c577");
        QTest::newRow("657 White") << kWhite << 657 << QStringLiteral("#ffc2c2c2");
        QTest::newRow("657 Black") << kBlack << 657 << QStringLiteral("#ff666666");
        QTest::newRow("118 alpha first") << kWhite << 118 << QStringLiteral("#0d131414");
        QTest::newRow("620 lower case") << kWhite << 620 << QStringLiteral("#ffffffff");
        QTest::newRow("88 Black") << kBlack << 88 << QStringLiteral("#ff2d3338");
    }

    void colours()
    {
        QFETCH(int, theme);
        QFETCH(int, id);
        QFETCH(QString, argb);
        StyleSwitchTheme(theme);
        const QColor colour = StyleSheet::GetInstance()->GetColor(id);
        QVERIFY(colour.isValid());
        QCOMPARE(colour.name(QColor::HexArgb), argb);
    }

    void accentColourKeepsItsAlphaPrefix()
    {
        StyleSwitchTheme(kWhite);
        const std::string accent = ThemeRecord().mapColor.at("CustomColor4");
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-Fa-f]{6}$")).match(QString::fromStdString(accent)).hasMatch());
        const QColor colour = StyleSheet::GetInstance()->GetColor(STYLE_TREE_SELECTED);
        QCOMPARE(colour.alpha(), 0x1A);
        QCOMPARE(colour.name(QColor::HexRgb).mid(1).toUpper(), QString::fromStdString(accent).toUpper());
    }

    void noEntryGivesEmptyTextAndInvalidColour()
    {
        StyleSwitchTheme(kWhite);
        for (int id : {2, 58, 671, 10000, -1}) {
            QVERIFY(StyleSheet::GetInstance()->GetStyle(id).isEmpty());
            QVERIFY(!StyleSheet::GetInstance()->GetColor(id).isValid());
        }
        // A snippet is no colour.
        QVERIFY(!StyleSheet::GetInstance()->GetColor(STYLE_LOGIN_TEXT).isValid());
    }

    void wallGridCompletedFromItsParts()
    {
        StyleSwitchTheme(kBlack);
        StyleSheet* s = StyleSheet::GetInstance();
        QCOMPARE(s->GetStyle(STYLE_WALL_GRID_SHEET).arg(s->GetStyle(STYLE_WALL_GRID_BORDER), s->GetStyle(STYLE_WALL_GRID_BACKGROUND)),
                 QStringLiteral("WallGrid{border: 2px solid #FFB94B; background-color: #131314;}"));
    }

    void addWallRulesAreSeparatedByBlanksAndTabs()
    {
        const QString text = StyleSheet::GetInstance()->GetStyle(STYLE_DARK_BAR);
        const QRegularExpression two(QStringLiteral("^(QPushButton\\{[^}]*\\})([ \\t]+)(QFrame\\{[^}]*\\})$"));
        const QRegularExpressionMatch m = two.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QVERIFY(m.captured(2).contains(QLatin1Char('\t')) && m.captured(2).contains(QLatin1Char(' ')));
    }

    void replaceColorFillsKnownKeysAndLeavesOthers()
    {
        StyleSwitchTheme(kBlack);
        const CCustomMainColor theme = ThemeRecord();
        QString svg = QStringLiteral("<path fill=\"#$CustomColor3$\" stroke=\"#33$CustomColor2$\" x=\"$CustomColor9$\"/>");
        StyleSheet::GetInstance()->ReplaceColor(svg);
        QCOMPARE(svg, QStringLiteral("<path fill=\"#%1\" stroke=\"#33%2\" x=\"$CustomColor9$\"/>")
                          .arg(QString::fromStdString(theme.mapColor.at("CustomColor3")),
                               QString::fromStdString(theme.mapColor.at("CustomColor2"))));
        // Keys are case-sensitive.
        QString lower = QStringLiteral("#$customcolor3$");
        StyleSheet::GetInstance()->ReplaceColor(lower);
        QCOMPARE(lower, QStringLiteral("#$customcolor3$"));
    }
};

// A client that starts in the dark skin never had the light-only id.
class TestStyleTableStartBlack : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        int black = kBlack;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(1100, &black), 0);
    }

    void lightOnlyIdIsAbsent()
    {
        StyleSheet* s = StyleSheet::GetInstance();
        QVERIFY(s->GetStyle(STYLE_SEQUENCE_NAME).isEmpty());
        QVERIFY(!s->GetColor(STYLE_SEQUENCE_NAME).isValid());
        QCOMPARE(CountDefinedIds(), 457);
        QCOMPARE(s->GetStyle(STYLE_PIC_ADD), QStringLiteral(":/picblack/button/add_normal.png"));
        // Rebuilding in the same skin changes nothing.
        s->InitStyle();
        QCOMPARE(CountDefinedIds(), 457);
    }

    void switchingToWhiteAndBackKeepsIt()
    {
        StyleSwitchTheme(kWhite);
        QCOMPARE(StyleSheet::GetInstance()->GetStyle(STYLE_SEQUENCE_NAME), QStringLiteral("#000000"));
        StyleSwitchTheme(kBlack);
        QCOMPARE(StyleSheet::GetInstance()->GetStyle(STYLE_SEQUENCE_NAME), QStringLiteral("#000000"));
        QCOMPARE(StyleSheet::GetInstance()->GetColor(STYLE_SEQUENCE_NAME), QColor(Qt::black));
    }
};

// A theme record that cannot be read has no skin name: only the common
// entries are set and the placeholders stay.
class TestStyleTableUnknownSkin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void onlyCommonEntries()
    {
        SimControl::FailNext("GetSysConfig", 1001);
        StyleSheet* s = StyleSheet::GetInstance();
        QCOMPARE(s->GetStyle(STYLE_PIC_PLAY_WALL_HOVER), QStringLiteral(":/piccommon/button/playwall_hover.png"));
        QCOMPARE(s->GetStyle(STYLE_PIC_EXPORT_ACTIVE), QStringLiteral(":/piccommon/button/export_active.png"));
        QCOMPARE(s->GetStyle(STYLE_PIC_PLAY_SCREEN_HOVER), QStringLiteral(":/piccommon/button/playscreen_hover.png"));
        QCOMPARE(s->GetStyle(STYLE_ONLINE), QStringLiteral("#32C577"));
        QVERIFY(s->GetStyle(STYLE_PIC_ADD).isEmpty());
        QVERIFY(s->GetStyle(STYLE_PIC_FOLD).isEmpty());
        QVERIFY(!s->GetColor(STYLE_OFFLINE).isValid());
        // Common texts keep their colour placeholders when the map is empty.
        QCOMPARE(s->GetStyle(STYLE_ACCENT_BAR).left(50), QStringLiteral("QPushButton{background-color: #$CustomColor3$; col"));
        int common = 0;
        for (int id = 0; id <= 700; ++id)
            common += s->GetStyle(id).isEmpty() ? 0 : 1;
        QCOMPARE(common, 206);
    }

    void skinEntriesWinAfterwards()
    {
        StyleSwitchTheme(kWhite);
        QCOMPARE(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_PLAY_WALL_HOVER), QStringLiteral(":/picwhite/button/playwall_active.png"));
        QCOMPARE(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_EXPORT_ACTIVE), QStringLiteral(":/picwhite/button/export_active.png"));
        QCOMPARE(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FOLD), QStringLiteral(":/picwhite/tree/tree_unfold_normal.png"));
    }
};

CORVANE_TEST(TestStyleTable)
CORVANE_TEST(TestStyleTableStartBlack)
CORVANE_TEST(TestStyleTableUnknownSkin)
#include "tst_style_sheet.moc"
