/*
 * Edits a copy of one hot spot record and saves it through the service, and holds the icon colour
 * table beside it. The constructor builds the widgets and then fills them from the copy; OK writes
 * name and colour back into the copy, sends it and accepts only when the service reports success.
 * The static methods read the table through ColorsOf, so names, marker colours and combo entries
 * agree on what a code means.
 */
#include "emap/mappointedit.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kMaxName = 64;

// One row of the colour table. The row's index is the colour code, so moving rows would recolour
// hot spots already saved with a code.
struct IconColors
{
    // Source text, not a translation: QT_TRANSLATE_NOOP only marks it, and GetColorName translates
    // it at each call. The context there must stay MapPointEdit, or tr() would not find it.
    const char* szName;
    QColor normalBorder, normalFill, selBorder, selFill;
};

const IconColors& ColorsOf(int nCode)
{
    // Built once, at the first call. The normal fills are translucent, so the map shows through
    // them: Green's alpha of 102 out of 255 is 40 percent. The selected fills are opaque.
    static const IconColors kColors[MapPointEdit::kColorCount] = {
        {QT_TRANSLATE_NOOP("MapPointEdit", "Green"), QColor(115, 203, 72), QColor(114, 193, 75, 102), QColor(69, 152, 29), QColor(94, 188, 47)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "White"), QColor(255, 255, 255), QColor(255, 255, 255, 178), QColor(255, 255, 255), QColor(255, 255, 255)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Red"), QColor(230, 0, 0), QColor(241, 142, 137, 127), QColor(234, 61, 61), QColor(235, 108, 101)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Yellow"), QColor(242, 211, 5), QColor(231, 202, 5, 127), QColor(216, 190, 20), QColor(238, 210, 23)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Blue"), QColor(103, 178, 255), QColor(61, 139, 220, 166), QColor(68, 125, 249), QColor(120, 186, 255)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Gray"), QColor(153, 153, 153), QColor(96, 100, 104, 127), QColor(101, 101, 101), QColor(154, 154, 154)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Black"), QColor(94, 94, 94), QColor(57, 56, 56, 127), QColor(51, 51, 51), QColor(77, 77, 77)},
    };
    // A code outside the table takes row 0, so -1 and 7 both come out as Green and the index stays
    // within 0..6.
    return kColors[nCode >= 0 && nCode < MapPointEdit::kColorCount ? nCode : 0];
}

} // namespace

QString MapPointEdit::GetColorName(int nCode)
{
    return tr(ColorsOf(nCode).szName);
}

void MapPointEdit::GetItemColors(int nCode, QColor& normalBorder, QColor& normalFill, QColor& selBorder, QColor& selFill)
{
    const IconColors& c = ColorsOf(nCode);
    normalBorder = c.normalBorder;
    normalFill = c.normalFill;
    selBorder = c.selBorder;
    selFill = c.selFill;
}

void MapPointEdit::FillColorCombo(CustomBaseComboBox* pCombo)
{
    // The code travels as item data because saving reads the data, not the translated text.
    // Nothing is cleared first, so a second call on the same combo would list the colours twice.
    for (int code = 0; code < kColorCount; ++code)
        pCombo->addItem(GetColorName(code), code);
}

MapPointEdit::MapPointEdit(const CEmapPointBean& oPoint, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapPointEdit"));
    resize(585, 167);
    setFixedWidth(585);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    outer->setSpacing(10);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("topFrame"));
    top->setFrameShape(QFrame::StyledPanel);
    top->setFrameShadow(QFrame::Raised);
    auto* grid = new QGridLayout(top);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(10, 10, 10, 0);
    // Even columns hold labels and get stretch 1, odd ones hold fields and get 2: 1, 2, 1, 2.
    for (int col = 0; col < 4; ++col)
        grid->setColumnStretch(col, col % 2 ? 2 : 1);
    auto* chnLabel = new QLabel(tr("Link Channel"), top);
    chnLabel->setObjectName(QStringLiteral("label_3"));
    oChnEdit = new QLineEdit(top);
    oChnEdit->setObjectName(QStringLiteral("oChnEdit"));
    // For display only: this dialog does not change the link to the channel.
    oChnEdit->setEnabled(false);
    auto* nameLabel = new QLabel(tr("Name"), top);
    nameLabel->setObjectName(QStringLiteral("label"));
    oNameEdit = new CustomEdit(top);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    auto* colorLabel = new QLabel(tr("Color"), top);
    colorLabel->setObjectName(QStringLiteral("label_2"));
    colorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cbxColor = new CustomBaseComboBox(top);
    cbxColor->setObjectName(QStringLiteral("cbxColor"));
    for (QWidget* w : {static_cast<QWidget*>(oChnEdit), static_cast<QWidget*>(oNameEdit)}) {
        w->setMinimumWidth(180);
        w->setMaximumWidth(220);
    }
    cbxColor->setMinimumWidth(200);
    cbxColor->setMaximumWidth(220);
    grid->addWidget(chnLabel, 0, 0);
    grid->addWidget(oChnEdit, 0, 1);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(oNameEdit, 1, 1);
    grid->addWidget(colorLabel, 1, 2);
    grid->addWidget(cbxColor, 1, 3);
    outer->addWidget(top);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("bottomFrame"));
    bottom->setFrameShape(QFrame::StyledPanel);
    bottom->setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(bottom);
    row->addStretch();
    btnOK = new CustomMainBtn(bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    row->addWidget(btnOK);
    row->addWidget(btnCancel);
    outer->addWidget(bottom);
    connect(btnOK, &QPushButton::clicked, this, &MapPointEdit::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &MapPointEdit::on_btnCancel_clicked);

    oNameEdit->SetInputRule(1, kMaxName, 1);
    setWindowTitle(tr("Hot Spot Info"));
    SetTitle(tr("Hot Spot Info"));
    cbxColor->setView(new QListView(cbxColor));
    TxtRc::SetDefaultBtn(btnOK);
    // These names replace topFrame and bottomFrame set above; a style sheet or findChild sees only
    // the last name given.
    top->setObjectName(QStringLiteral("NoBorderFrame"));
    bottom->setObjectName(QStringLiteral("DialogBottomFrame"));

    m_oPoint = oPoint;
    CChannelBean chn;
    chn.nChnType = m_oPoint.nChnType;
    CServiceManager* svc = Svc();
    // A failed lookup just leaves the channel field empty; name and colour can still be edited.
    if (svc && svc->GetChnInfo(m_oPoint.lLinkId, chn) == SVC_OK)
        oChnEdit->setText(QString::fromUtf8(chn.strChnName.c_str()));
    oNameEdit->setText(QString::fromUtf8(m_oPoint.strName.c_str()));
    FillColorCombo(cbxColor);
    // The combo must be filled before this. For a code not in the list findData gives -1, which
    // leaves nothing selected.
    cbxColor->setCurrentIndex(cbxColor->findData(m_oPoint.nColor));
}

MapPointEdit::~MapPointEdit() = default;

void MapPointEdit::on_btnOK_clicked()
{
    if (oNameEdit->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the hot spot name."));
        return;
    }
    m_oPoint.strName = oNameEdit->text().toUtf8().toStdString();
    // With nothing selected the colour is saved as 0, the same row ColorsOf falls back to.
    m_oPoint.nColor = cbxColor->currentIndex() < 0 ? 0 : cbxColor->currentData().toInt();
    CServiceManager* svc = Svc();
    // A missing service gets its own code and so takes the same error path as a refused save.
    const int rc = svc ? svc->EmapModifyElement(m_oPoint) : kSvcMissing;
    // On an error the dialog stays open with what was typed, so OK can be pressed again.
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    accept();
}

void MapPointEdit::on_btnCancel_clicked()
{
    reject();
}
