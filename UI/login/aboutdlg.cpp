/*
 * Builds the About dialog in code and fills it from the customisation record that the service
 * returns. The constructor lays out the widgets, then reads the record and lets it decide which
 * parts stay visible. What it caches on the way (m_oUpgradeInfo, m_bUpgrade and the finished
 * version line) is what OpenUpdates later hands to CVersionDlg. A click on the link takes another
 * path: openUrl reads the record afresh, and LinkAddress decides whether there is anything to
 * open.
 */
#include "aboutdlg.h"
#include "cversiondlg.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"
#include "corvane_version.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// CVersionDlg::IsClientPackage tests for the same text. The two must agree, or this dialog
// announces a package whose events the other one ignores.
const char kPackageType[] = "corvane";

// The size is given in bytes, so an embedded NUL does not cut the text short. "Zoë" is 4 bytes of
// UTF-8 and comes out as 3 characters.
QString AboutText(const std::string& str)
{
    return QString::fromUtf8(str.c_str(), static_cast<int>(str.size()));
}

} // namespace

// The order of the steps matters: the record must be read before the link, QR code and upgrade
// parts are judged, and the link goes in at an index that relies on the layout built first.
AboutDlg::AboutDlg(QWidget* parent) : DialogEx(parent), ui(new Form)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setFixedSize(540, 230);
    QIcon icon;
    icon.addFile(QStringLiteral(":/pic/app.png"), QSize(), QIcon::Normal, QIcon::Off);
    setWindowIcon(icon);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 6);
    outer->addSpacing(30); // the title bar

    auto* mainRow = new QHBoxLayout;
    mainRow->setSpacing(2);
    int left = 0, top = 0, right = 0, bottom = 0;
    mainRow->getContentsMargins(&left, &top, &right, &bottom);
    // Only the left and right margins are replaced; top and bottom go back as the layout reported
    // them.
    mainRow->setContentsMargins(20, top, 10, bottom);
    auto* infoRow = new QHBoxLayout;
    infoRow->setSpacing(20);
    ui->pushButton = new QPushButton(this);
    ui->pushButton->setObjectName(QStringLiteral("pushButton"));
    infoRow->addWidget(ui->pushButton, 0, Qt::AlignTop);
    auto* infoColumn = new QVBoxLayout;
    infoColumn->setSpacing(6);
    auto* nameRow = new QHBoxLayout;
    ui->label = new QLabel(this);
    ui->label->setObjectName(QStringLiteral("label"));
    ui->label->setFixedWidth(50);
    ui->lblAppName = new QLabel(this);
    // The name comes from the customisation record, so tags in it are shown as typed and not taken
    // as markup.
    ui->lblAppName->setTextFormat(Qt::PlainText);
    ui->lblAppName->setObjectName(QStringLiteral("lblAppName"));
    ui->lblAppName->setMinimumHeight(25);
    ui->lblAppName->setWordWrap(true);
    nameRow->addWidget(ui->label);
    nameRow->addWidget(ui->lblAppName, 1);
    infoColumn->addLayout(nameRow);
    auto* versionRow = new QHBoxLayout;
    versionRow->setSpacing(6);
    ui->lblVersion = new QLabel(this);
    ui->lblVersion->setObjectName(QStringLiteral("lblVersion"));
    ui->lblVersion->setFixedWidth(50);
    ui->oAppVersionBtn = new CustomLinkBtn(this);
    ui->oAppVersionBtn->setObjectName(QStringLiteral("oAppVersionBtn"));
    ui->oNewVerFrm = new QFrame(this);
    ui->oNewVerFrm->setObjectName(QStringLiteral("oNewVerFrm"));
    ui->oNewVerFrm->setFrameShape(QFrame::StyledPanel);
    ui->oNewVerFrm->setFrameShadow(QFrame::Raised);
    ui->oCheckFrm = new QFrame(this);
    ui->oCheckFrm->setObjectName(QStringLiteral("oCheckFrm"));
    ui->oCheckFrm->setFrameShape(QFrame::StyledPanel);
    ui->oCheckFrm->setFrameShadow(QFrame::Raised);
    versionRow->addWidget(ui->lblVersion);
    versionRow->addWidget(ui->oAppVersionBtn);
    versionRow->addWidget(ui->oNewVerFrm);
    versionRow->addWidget(ui->oCheckFrm);
    versionRow->addStretch();
    infoColumn->addLayout(versionRow);
    ui->lblBuildTime = new QLabel(this);
    ui->lblBuildTime->setObjectName(QStringLiteral("lblBuildTime"));
    ui->lblBuildTime->setWordWrap(true);
    ui->lblBuildTime->hide();
    infoColumn->addWidget(ui->lblBuildTime);
    infoRow->addLayout(infoColumn, 1);
    mainRow->addLayout(infoRow, 1);
    auto* appColumn = new QVBoxLayout;
    appColumn->setSpacing(0);
    ui->lblApp = new QLabel(this);
    ui->lblApp->setObjectName(QStringLiteral("lblApp"));
    ui->lblApp->setAlignment(Qt::AlignCenter);
    ui->QRCode = new QPushButton(this);
    ui->QRCode->setObjectName(QStringLiteral("QRCode"));
    appColumn->addWidget(ui->lblApp);
    appColumn->addWidget(ui->QRCode);
    mainRow->addLayout(appColumn);
    outer->addLayout(mainRow);
    outer->addStretch();

    ui->bottomFrame = new QFrame(this);
    ui->bottomFrame->setObjectName(QStringLiteral("bottomFrame"));
    ui->bottomFrame->setFrameShape(QFrame::StyledPanel);
    auto* bottomOuter = new QHBoxLayout(ui->bottomFrame);
    bottomOuter->setContentsMargins(10, 8, 10, 10);
    ui->leftBottomLayout = new QHBoxLayout;
    ui->leftBottomLayout->setObjectName(QStringLiteral("leftBottomLayout"));
    ui->leftBottomLayout->setSpacing(6);
    ui->copyright = new QPushButton(ui->bottomFrame);
    ui->copyright->setObjectName(QStringLiteral("copyright"));
    ui->leftBottomLayout->addWidget(ui->copyright);
    ui->leftBottomLayout->addStretch();
    ui->okBtn = new CustomMainBtn(ui->bottomFrame);
    ui->okBtn->setObjectName(QStringLiteral("okBtn"));
    ui->okBtn->setFixedHeight(20);
    ui->okBtn->setMaximumWidth(500);
    ui->leftBottomLayout->addWidget(ui->okBtn);
    bottomOuter->addLayout(ui->leftBottomLayout);
    outer->addWidget(ui->bottomFrame);

    ui->label->setText(tr("Name:"));
    ui->lblVersion->setText(tr("Version:"));
    ui->lblApp->setText(tr("Mobile APP"));
    ui->okBtn->setText(tr("OK"));

    // 1. Names the style sheets address; OK is the default button.
    ui->copyright->setObjectName(QStringLiteral("CopyrightIcon"));
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
    ui->bottomFrame->setObjectName(QStringLiteral("DialogBottomFrame"));
    // The product mark, square like its place (the wide logo belongs to the
    // dark login banner and was cut and invisible here).
    ui->pushButton->setStyleSheet(QStringLiteral("QPushButton{    background-image:url(\"%1\");    max-height:48px;"
                                                 "    max-width:48px;    min-height:48px;    min-width:48px;    border:0px;}")
                                      .arg(QDir(CCommonUtil::GetModulePath()).filePath(QStringLiteral("res/custom/about_logo.png"))));
    TxtRc::SetDefaultBtn(ui->okBtn);

    // 2. The customisation record.
    CServiceManager* svc = Svc();
    // Without a service the record keeps its constructed values, and the dialog still opens with
    // those.
    CCustomizedInfo custom;
    if (svc)
        ShowSvcFailure(svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom));
    ui->oAppVersionBtn->setCursor(Qt::PointingHandCursor);

    // 3. The link.
    if (!custom.strLinkText.empty()) {
        auto* link = new CustomLinkBtn(this);
        link->setObjectName(QStringLiteral("linkBtn"));
        link->setText(AboutText(custom.strLinkText));
        connect(link, &QPushButton::clicked, this, &AboutDlg::openUrl);
        ui->leftBottomLayout->insertWidget(1, link);
    } else {
        ui->copyright->hide();
    }

    // 4. The mobile app.
    if (custom.nShowAppQRCode == 0) {
        ui->lblApp->hide();
        ui->QRCode->hide();
    }

    // 5. The result of the last upgrade check, read once.
    m_bUpgrade = custom.nUpgrade != 0;
    if (m_bUpgrade) {
        // Read into the member and not a local, because OpenUpdates passes the same data on later.
        if (svc)
            ShowSvcFailure(svc->GetCheckUpgradeInfo(m_oUpgradeInfo));
        ShowUpgradeInfo(m_oUpgradeInfo);
    } else {
        ui->oCheckFrm->hide();
        ui->oNewVerFrm->hide();
    }

    // 6. The current-version line handed to the Updates dialog.
    m_strVersionLine = QStringLiteral("%1(%2 %3 %4)")
                           .arg(tr("Updates"), QStringLiteral(CORVANE_VERSION), tr("Built on"),
                                BuildDateText(QStringLiteral(__DATE__)));

    // 7. Name and title.
    const QString appName = AboutText(custom.strAppName);
    ui->lblAppName->setText(appName);
    setWindowTitle(tr("About %1").arg(appName));

    // 8.
    connect(ui->okBtn, &QPushButton::clicked, this, &QWidget::close);

    // 9.
    ui->oAppVersionBtn->setText(AboutText(custom.strVersion));

    // 10. Build time, shown on a double click.
    ui->lblBuildTime->setText(tr("%1 Built on %2 %3")
                                  .arg(QStringLiteral(CORVANE_VERSION), QStringLiteral(__DATE__), QStringLiteral(__TIME__)));
    ui->lblBuildTime->hide();

    // 11. The updates open on the version's click, by the mouse or by keys.
    ui->lblVersion->installEventFilter(this);
    // The filter sits on the caption and on the button. It lets the events through, so the button
    // still emits clicked.
    ui->oAppVersionBtn->installEventFilter(this);
    connect(ui->oAppVersionBtn, &QPushButton::clicked, this, &AboutDlg::OpenUpdates);

    // 12.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    adjustSize();
}

// Form holds nothing but pointers. The widgets belong to their Qt parents and are destroyed by the
// base class after this.
AboutDlg::~AboutDlg()
{
    delete ui;
}

// Takes the form of __DATE__, whose month names are English, hence the C locale: under another
// system language "Dec" might not parse. "Jan  5 2022" is simplified to "Jan 5 2022", becomes
// "220105" and returns as "22/01/05".
QString AboutDlg::BuildDateText(const QString& strCompilerDate)
{
    // "Dec 31 2021" (a day below 10 comes padded with a blank) as yyMMdd.
    const QDate date = QLocale::c().toDate(strCompilerDate.simplified(), QStringLiteral("MMM d yyyy"));
    // An unreadable date gives an empty string, which leaves the version line with nothing after
    // "Built on".
    if (!date.isValid())
        return QString();
    const QString yyMMdd = date.toString(QStringLiteral("yyMMdd")).right(6);
    // With a two-digit year Qt assumes the 1900s, so "211231" is held as 1921. The output prints
    // two digits again, so the century never shows; do not use this date for anything else.
    const QDate parsed = QDate::fromString(yyMMdd, QStringLiteral("yyMMdd"));
    return parsed.isValid() ? parsed.toString(QStringLiteral("yy/MM/dd")) : QString();
}

// Exactly one of the two frames is visible afterwards: oNewVerFrm for a named client package,
// oCheckFrm for anything else. The argument is a copy, so the constructor can pass m_oUpgradeInfo
// itself.
void AboutDlg::ShowUpgradeInfo(CDeviceBean oInfo)
{
    m_oUpgradeInfo = oInfo;
    if (oInfo.strPackageType == kPackageType && !oInfo.strPackageName.empty()) {
        ui->oNewVerFrm->show();
        ui->oCheckFrm->hide();
        return;
    }
    ui->oCheckFrm->show();
    ui->oNewVerFrm->hide();
    // Asks the service to query again. Just the return code is looked at here, so the frames stay
    // as set above.
    if (oInfo.nUpgradeState == 20)
        if (CServiceManager* svc = Svc())
            ShowSvcFailure(svc->QueryUpgradeInfo());
}

// Reveals the build time on a double click on the version caption or number. It returns false in
// every case, because true would swallow the event before the widget saw it.
bool AboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    const bool onVersion = watched == ui->lblVersion || watched == ui->oAppVersionBtn;
    if (onVersion && event->type() == QEvent::MouseButtonDblClick) {
        ui->lblBuildTime->show();
        adjustSize();
    }
    return false;
}

// Does nothing when the record has upgrades switched off, although the button still looks
// clickable. Otherwise it runs a modal dialog in mode 2, which has no download controls, and
// deletes it after exec; as a child of this dialog it would otherwise stay until About itself is
// destroyed.
void AboutDlg::OpenUpdates()
{
    if (!m_bUpgrade)
        return;
    auto* updates = new CVersionDlg(this);
    updates->SetVersionInfo(2, m_strVersionLine, m_oUpgradeInfo);
    updates->exec();
    delete updates;
}

QString AboutDlg::LinkAddress(const std::string& strLinkUrl)
{
    const QString address = AboutText(strLinkUrl).trimmed();
    if (address.isEmpty())
        return QString();
    // An address that names its scheme keeps it (only web links are
    // opened); any other gets "http://" in front.
    const bool hasScheme = address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                           || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    // Strict mode rejects malformed characters where the tolerant mode would try to repair them.
    const QUrl url(hasScheme ? address : QStringLiteral("http://") + address, QUrl::StrictMode);
    // The host is tested as well, since a scheme with nothing behind it names no site to open.
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    return url.toString();
}

// Reads the record again at each click, so a link address changed since the dialog opened is the
// one used.
void AboutDlg::openUrl()
{
    CCustomizedInfo custom;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom));
    const QString address = LinkAddress(custom.strLinkUrl);
    if (address.isEmpty()) {
        // Logs the text as configured, because address is empty at this point and would tell the
        // reader nothing.
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid link address [%1]").arg(AboutText(custom.strLinkUrl)));
        return;
    }
    // LinkAddress lets through http and https results only. This call would hand other schemes to
    // whatever program is registered for them.
    QDesktopServices::openUrl(QUrl(address));
}
