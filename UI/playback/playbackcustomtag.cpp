/*
 * Builds the tag dialog in code and guards its result. SetTagInfo fills both fields before the
 * dialog is shown, and GetTagName reads the name back afterwards. OK accepts the dialog once there
 * is a name; Cancel and the title bar's close button share one slot that closes it. Each time it
 * is shown, the window is activated and the keyboard goes to the name.
 */
#include "playbackcustomtag.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/txt_rc.h"
#include "framework/widgettitle.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kTagNameMax = 12;
} // namespace

PlaybackCustomTag::PlaybackCustomTag(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PlaybackCustomTag"));
    resize(389, 176);
    setWindowTitle(QStringLiteral("PlaybackCustomTag"));
    auto* box = new QVBoxLayout(this);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    widgetTitle = new WidgetTitle(this);
    widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
    widgetTitle->setFixedHeight(30);
    box->addWidget(widgetTitle);

    auto* center = new QFrame(this);
    center->setObjectName(QStringLiteral("frame_center"));
    auto* form = new QFormLayout(center);
    auto* timeLabel = new QLabel(tr("Tag time"), center);
    timeLabel->setObjectName(QStringLiteral("label"));
    lineEdit_tagTime = new QLineEdit(center);
    lineEdit_tagTime->setObjectName(QStringLiteral("lineEdit_tagTime"));
    lineEdit_tagTime->setMinimumWidth(200);
    form->addRow(timeLabel, lineEdit_tagTime);
    auto* nameLabel = new QLabel(tr("Tag Name"), center);
    nameLabel->setObjectName(QStringLiteral("label_2"));
    lineEdit_tagName = new CustomEdit(center);
    lineEdit_tagName->setObjectName(QStringLiteral("lineEdit_tagName"));
    form->addRow(nameLabel, lineEdit_tagName);
    box->addWidget(center, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("frame_bottom"));
    auto* row = new QHBoxLayout(bottom);
    row->addStretch(1);
    btnOK = new CustomMainBtn(bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    row->addWidget(btnOK);
    row->addWidget(btnCancel);
    box->addWidget(bottom);

    // The window has no system frame, so widgetTitle supplies the title and the close button.
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint);
    // Disabled for the user; SetTagInfo can still set the text from code.
    lineEdit_tagTime->setEnabled(false);
    lineEdit_tagName->SetInputRule(1, kTagNameMax, 1);
    widgetTitle->HideMaxRestoreBtn();
    widgetTitle->SetTitle(tr("Add Tag"));
    connect(btnOK, &QPushButton::clicked, this, &PlaybackCustomTag::OnBtnOk);
    connect(btnCancel, &QPushButton::clicked, this, &PlaybackCustomTag::OnCancel);
    connect(widgetTitle, &WidgetTitle::closeWdtSig, this, &PlaybackCustomTag::OnCancel);
}

PlaybackCustomTag::~PlaybackCustomTag() = default;

void PlaybackCustomTag::SetTagInfo(const QString& strName, const QString& strTime)
{
    lineEdit_tagTime->setText(strTime);
    lineEdit_tagName->setText(strName);
}

void PlaybackCustomTag::GetTagName(QString& strName) const
{
    strName = lineEdit_tagName->text();
}

void PlaybackCustomTag::OnBtnOk()
{
    // An empty name leaves the dialog open after the notice, so an accepted result means that the
    // name field held some text.
    if (lineEdit_tagName->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the tag name."));
        return;
    }
    accept();
}

void PlaybackCustomTag::OnCancel()
{
    // QDialog turns the closing of a visible dialog into a rejection, so the caller sees a result
    // other than accepted.
    close();
}

void PlaybackCustomTag::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // On X11 a window that bypasses the window manager gets no keyboard input until it is
    // activated explicitly.
    activateWindow();
    // Set on each showing, so a dialog used again does not start on the button pressed last.
    lineEdit_tagName->setFocus(Qt::OtherFocusReason);
    TxtRc::SetDefaultBtn(btnOK);
}
