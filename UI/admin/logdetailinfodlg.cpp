/*
 * Lays out a small dialog in code and fills it with the three texts of one log record. The
 * constructor creates and arranges the widgets and connects the button; SetLogInfo then puts the
 * texts in, so it is called on the finished object before the dialog is shown. DescriptionShown
 * reads the description back from the widget itself, and the button simply closes the dialog.
 */
#include "admin/logdetailinfodlg.h"

#include "core/txt_rc.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

LogDetailInfoDlg::LogDetailInfoDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("LogDetailInfoDlg"));
    resize(412, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    // A margin of -1 leaves that side at the style's default, so the top follows the platform
    // while the other sides sit flush.
    outer->setContentsMargins(0, -1, 0, 0);
    outer->addSpacerItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(12, -1, 15, -1);
    auto* label = new QLabel(tr("Username"), this);
    label->setObjectName(QStringLiteral("label"));
    userNameEdit = new QLineEdit(this);
    userNameEdit->setObjectName(QStringLiteral("userNameEdit"));
    auto* label2 = new QLabel(tr("Log Time"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    logTimeEdit = new QLineEdit(this);
    logTimeEdit->setObjectName(QStringLiteral("logTimeEdit"));
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    auto* label3 = new QLabel(tr("Description"), this);
    label3->setObjectName(QStringLiteral("label_3"));
    column->addWidget(label3);
    // The stretch pushes the label to the top, level with the first line of the taller text box.
    column->addStretch();
    detailEdit = new QTextEdit(this);
    detailEdit->setObjectName(QStringLiteral("detailEdit"));
    // What users and devices are called is text, never markup.
    detailEdit->setAcceptRichText(false);
    // The casts give the braced list a single element type, which the loop needs for pointers to
    // different classes. Disabling the fields, not just making them read only, also keeps them out
    // of the tab order.
    for (QWidget* w : {static_cast<QWidget*>(userNameEdit), static_cast<QWidget*>(logTimeEdit), static_cast<QWidget*>(detailEdit)}) {
        w->setEnabled(false);
        w->setMinimumWidth(250);
    }
    grid->addWidget(label, 0, 0);
    grid->addWidget(userNameEdit, 0, 1);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(logTimeEdit, 1, 1);
    grid->addLayout(column, 2, 0);
    grid->addWidget(detailEdit, 2, 1);
    outer->addLayout(grid);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("BottomFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 8, 5, 8);
    row->addStretch();
    pushButton = new CustomComBtn(frame);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setText(tr("Close"));
    row->addWidget(pushButton);
    outer->addWidget(frame);

    setWindowTitle(tr("Log Details"));
    SetTitle(tr("Log Details"));
    // Clears this one bit and keeps the other window flags; Qt may otherwise put a help button in
    // a dialog's title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(pushButton, &QAbstractButton::clicked, this, &LogDetailInfoDlg::on_pushButton_clicked);
    TxtRc::SetDefaultBtn(pushButton);
}

void LogDetailInfoDlg::SetLogInfo(const QString& strTime, const QString& strUser, const QString& strDescription)
{
    m_strTime = strTime;
    m_strUser = strUser;
    m_strDescription = strDescription;
    logTimeEdit->setText(strTime);
    userNameEdit->setText(strUser);
    // setPlainText, unlike setText, does not look for markup, so a name such as <b>x</b> appears
    // letter by letter.
    detailEdit->setPlainText(strDescription);
}

QString LogDetailInfoDlg::DescriptionShown() const
{
    return detailEdit->toPlainText();
}

void LogDetailInfoDlg::on_pushButton_clicked()
{
    close();
}
