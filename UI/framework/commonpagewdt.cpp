/*
 * Draws the paging bar and turns clicks and typed numbers into page requests. The current page and
 * the page count are the shared state: UpdatePageBtns picks one of twelve layouts from them and
 * redraws the buttons from a table. Page buttons, arrows and the go-to field lead to GoTo, which
 * redraws and then emits sigPageChange. SetTotalCount takes in the new total, works out the page
 * count and redraws without emitting. Fill the per-page list before the first total, because
 * without a page size the page count stays as it was.
 */
#include "commonpagewdt.h"

#include "core/style_sheet.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include <QtGui/QIcon>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

#include <algorithm>

namespace {

// Text of each button per layout: a number, 0 for a gap button, -1 unused.
// Values below 0 other than -1 are relative: -100 - k means N - k, and
// 1000 + k means c + k.
const int GAP = 0;
const int NONE = -1;
// FromEnd(2) is -102, and with 20 pages UpdatePageBtns turns it into 20 - (-100 + 102) = 18. Only
// cells at or below -100 are read this way, so k must not be negative.
int FromEnd(int k) { return -100 - k; }
// Here k may be negative: FromCur(-2) is 998, so the decoding takes everything from 900 up as
// relative to the current page. Fixed page numbers in the table must stay below 900.
int FromCur(int k) { return 1000 + k; }

// Rows 0 to 6 list every page of a result with 1 to 7 pages, so the row is the page count minus
// one. The rest serve 8 pages or more: 7 for pages 1 to 3, 9 for page 4, 10 for page N - 3, 8 for
// the last three, 11 in between. With 20 pages and page 10, row 11 reads 1, gap, 8 to 12, gap, 20.
// A changed row needs matching changes to the visible and checked buttons in UpdatePageBtns.
const int kLayouts[12][9] = {
    {1, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE},
    {1, 2, NONE, NONE, NONE, NONE, NONE, NONE, NONE},
    {1, 2, 3, NONE, NONE, NONE, NONE, NONE, NONE},
    {1, 2, 3, 4, NONE, NONE, NONE, NONE, NONE},
    {1, 2, 3, 4, 5, NONE, NONE, NONE, NONE},
    {1, 2, 3, 4, 5, 6, NONE, NONE, NONE},
    {1, 2, 3, 4, 5, 6, 7, NONE, NONE},
    {1, 2, 3, 4, 5, GAP, FromEnd(0), NONE, NONE},
    {1, GAP, FromEnd(4), FromEnd(3), FromEnd(2), FromEnd(1), FromEnd(0), NONE, NONE},
    {1, 2, 3, 4, 5, 6, GAP, FromEnd(0), NONE},
    {1, GAP, FromEnd(5), FromEnd(4), FromEnd(3), FromEnd(2), FromEnd(1), FromEnd(0), NONE},
    {1, GAP, FromCur(-2), FromCur(-1), FromCur(0), FromCur(1), FromCur(2), GAP, FromEnd(0)},
};

QPushButton* MakeButton(QWidget* parent, const char* szName)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(szName));
    button->setFixedSize(32, 32);
    return button;
}

} // namespace

CommonPageWdt::CommonPageWdt(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CommonPageWdt"));
    resize(684, 126);
    setWindowTitle(QStringLiteral("CommonPageWdt"));

    auto* row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(8);
    row->setContentsMargins(0, 14, 0, 14);
    // This stretch and its twin at the end of the row share the spare width, which keeps the bar
    // centred.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLabTotal = new QLabel(this);
    m_pLabTotal->setObjectName(QStringLiteral("LabTotal"));
    m_pLabTotal->setFixedHeight(32);
    m_pLabTotal->setAlignment(Qt::AlignCenter);
    row->addWidget(m_pLabTotal);
    m_pBtnPre = MakeButton(this, "BtnPre");
    row->addWidget(m_pBtnPre);
    static const char* const names[9] = {"Btn0", "Btn1", "Btn2", "Btn3", "Btn4", "Btn5", "Btn6", "Btn7", "Btn8"};
    for (int i = 0; i < 9; ++i) {
        m_pageBtns[i] = MakeButton(this, names[i]);
        row->addWidget(m_pageBtns[i]);
    }
    m_pBtnNext = MakeButton(this, "BtnNext");
    // Arrows only: the tips name them, for a screen reader too.
    m_pBtnPre->setToolTip(tr("Previous Page"));
    m_pBtnNext->setToolTip(tr("Next Page"));
    row->addWidget(m_pBtnNext);
    m_pCombo = new CustomBaseComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("comboBox"));
    m_pCombo->setAccessibleName(tr("Per Page"));
    m_pCombo->setMinimumWidth(50);
    m_pCombo->setFixedHeight(32);
    row->addWidget(m_pCombo);
    m_pLabGo = new QLabel(tr("Go To"), this);
    m_pLabGo->setObjectName(QStringLiteral("label"));
    m_pLabGo->setMinimumWidth(25);
    m_pLabGo->setFixedHeight(32);
    m_pLabGo->setAlignment(Qt::AlignCenter);
    row->addWidget(m_pLabGo);
    m_pEdit = new CustomEdit(this);
    m_pEdit->setObjectName(QStringLiteral("lineEdit"));
    m_pEdit->setFixedSize(50, 32);
    m_pEdit->setAlignment(Qt::AlignCenter);
    row->addWidget(m_pEdit);
    m_pLabPage = new QLabel(tr("Page"), this);
    m_pLabPage->setObjectName(QStringLiteral("label_2"));
    m_pLabPage->setMinimumWidth(25);
    m_pLabPage->setFixedHeight(32);
    m_pLabPage->setAlignment(Qt::AlignCenter);
    row->addWidget(m_pLabPage);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The style sheet's selectors.
    m_pLabTotal->setObjectName(QStringLiteral("PageLabel"));
    m_pBtnPre->setObjectName(QStringLiteral("PrePageBtn"));
    for (QPushButton* button : m_pageBtns)
        button->setObjectName(QStringLiteral("PageBtn"));
    m_pBtnNext->setObjectName(QStringLiteral("NextPageBtn"));
    m_pCombo->setObjectName(QStringLiteral("PerPageComb"));
    m_pLabGo->setObjectName(QStringLiteral("PageLabel"));
    m_pLabPage->setObjectName(QStringLiteral("PageLabel"));
    m_pCombo->setView(new QListView(m_pCombo));
    // Digits only, at least one. QLineEdit does not emit editingFinished while the validator finds
    // the text incomplete, so an emptied field starts no page change.
    m_pEdit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]{1,}")), m_pEdit));

    m_nCurPage = 1;
    m_nPageCount = 1;
    // The first draw also makes the page buttons checkable, through SetBtnState.
    UpdatePageBtns();
    m_pEdit->setText(QStringLiteral("1"));

    connect(m_pageBtns[0], &QPushButton::clicked, this, &CommonPageWdt::slotBtn0Clicked);
    connect(m_pageBtns[1], &QPushButton::clicked, this, &CommonPageWdt::slotBtn1Clicked);
    connect(m_pageBtns[2], &QPushButton::clicked, this, &CommonPageWdt::slotBtn2Clicked);
    connect(m_pageBtns[3], &QPushButton::clicked, this, &CommonPageWdt::slotBtn3Clicked);
    connect(m_pageBtns[4], &QPushButton::clicked, this, &CommonPageWdt::slotBtn4Clicked);
    connect(m_pageBtns[5], &QPushButton::clicked, this, &CommonPageWdt::slotBtn5Clicked);
    connect(m_pageBtns[6], &QPushButton::clicked, this, &CommonPageWdt::slotBtn6Clicked);
    connect(m_pageBtns[7], &QPushButton::clicked, this, &CommonPageWdt::slotBtn7Clicked);
    connect(m_pageBtns[8], &QPushButton::clicked, this, &CommonPageWdt::slotBtn8Clicked);
    connect(m_pBtnPre, &QPushButton::clicked, this, &CommonPageWdt::slotBtnPreClicked);
    connect(m_pBtnNext, &QPushButton::clicked, this, &CommonPageWdt::slotBtnNextClicked);
    connect(m_pEdit, &QLineEdit::editingFinished, this, &CommonPageWdt::slotCurrentPageEdit);
    // Forwarded as it is: the bar neither returns to page 1 nor recounts the pages on a new page
    // size, so that is left to the receiver.
    connect(m_pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CommonPageWdt::sigPerNumberChange);
    // An explicit hide keeps the bar out of sight even when its parent is shown, until
    // SetTotalCount gets a total of 1 or more.
    hide();
}

CommonPageWdt::~CommonPageWdt() = default;

// The number is stored as item data, since the visible text is translated and cannot be read back
// reliably. Clearing a filled list and adding the first item both change the current index, so
// sigPerNumberChange fires while the list is being filled.
void CommonPageWdt::SetPerPageList(const QList<int>& listPerPage)
{
    m_pCombo->clear();
    for (int count : listPerPage)
        m_pCombo->addItem(tr("%1 per page").arg(count), count);
}

// Returns 0 while the list is empty, which SetTotalCount checks before it divides.
int CommonPageWdt::GetPerPageNum() const
{
    if (m_pCombo->count() == 0)
        return 0;
    return m_pCombo->currentData(Qt::UserRole).toInt();
}

void CommonPageWdt::SetTotalCount(int nTotal)
{
    if (nTotal < 1) {
        hide();
        m_pLabTotal->setText(tr("Total 0"));
        m_nTotal = 0;
    } else {
        show();
        m_pLabTotal->setText(tr("Total %1").arg(nTotal));
        m_nTotal = nTotal;
    }
    // Rounds up: 135 records at 20 per page give (135 + 19) / 20 = 7 pages. The sum is made in 64
    // bits so that a total near the int limit does not overflow. A total of 0 gives 0 pages, while
    // the current page still stays at 1.
    const int perPage = GetPerPageNum();
    if (perPage > 0)
        m_nPageCount = int((qint64(m_nTotal) + perPage - 1) / perPage);
    // A shrunken result must not leave the bar on a page that no longer
    // exists (the buttons would show pages past the end).
    m_nCurPage = std::max(1, std::min(m_nCurPage, m_nPageCount));
    UpdatePageBtns();
}

// Moves the number and the go-to text only. Nothing is emitted, and the page buttons follow at the
// next UpdatePageBtns.
void CommonPageWdt::SetFirstPage()
{
    m_nCurPage = 1;
    m_pEdit->setText(QStringLiteral("1"));
}

void CommonPageWdt::ResetPaging()
{
    SetBtnState();
    SetFirstPage();
}

void CommonPageWdt::SetPerPageVisible(bool bVisible)
{
    m_pCombo->setVisible(bVisible);
}

void CommonPageWdt::UpdatePageBtns()
{
    const int n = m_nPageCount;
    const int c = m_nCurPage;
    // From 8 pages up these cases cannot overlap: with 8 pages, page 4 takes row 9 and page 5,
    // which is n - 3, takes row 10. Row 11 first appears with 9 pages, on page 5.
    if (n <= 7)
        m_nLayout = (n >= 2) ? n - 1 : 0;
    else if (c >= 1 && c <= 3)
        m_nLayout = 7;
    else if (c == 4)
        m_nLayout = 9;
    else if (c == n - 3)
        m_nLayout = 10;
    else if (c == n - 2 || c == n - 1 || c == n)
        m_nLayout = 8;
    else
        m_nLayout = 11;

    // Index of the last button the row uses: 5 pages give row 4 and buttons 0 to 4, while row 11
    // needs all nine.
    int last = 8;
    if (m_nLayout <= 5)
        last = m_nLayout;
    else if (m_nLayout <= 8)
        last = 6;
    else if (m_nLayout <= 10)
        last = 7;
    for (int i = 0; i < 9; ++i)
        m_pageBtns[i]->setVisible(i <= last);

    const QIcon gap(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_PAGE_BUTTON));
    for (int i = 0; i < 9; ++i) {
        QPushButton* button = m_pageBtns[i];
        // Cleared before the cell is read, so unused and gap buttons keep no old number.
        // PageBtnClicked takes its target from this text.
        button->setIcon(QIcon());
        button->setText(QString());
        button->setAccessibleName(QString());
        const int cell = kLayouts[m_nLayout][i];
        if (cell == NONE)
            continue;
        if (cell == GAP) {
            // Its picture ("…") names nothing to a screen reader.
            button->setIcon(gap);
            button->setAccessibleName(tr("More Pages"));
            continue;
        }
        int number = cell;
        if (cell <= -100)
            number = n - (-100 - cell);
        else if (cell >= 1000 - 100)
            number = c + (cell - 1000);
        button->setText(QString::number(number));
    }

    m_pEdit->setText(QString::number(c));
    // Enables every button and clears every check mark, so it has to run before the gaps are
    // switched off and the current page is checked.
    SetBtnState();
    for (QPushButton* button : m_pageBtns) {
        bool ok = false;
        const int number = button->text().toInt(&ok);
        if (!ok || number < 1)
            button->setEnabled(false);
    }

    // In rows 0 to 7 the current page c sits on button c - 1. The later rows start their run
    // elsewhere: in row 8 buttons 4, 5 and 6 hold N - 2, N - 1 and N, and in rows 10 and 11 button
    // 4 holds the current page.
    int checked = c - 1;
    if (m_nLayout == 8)
        checked = (c == n) ? 6 : (c == n - 1 ? 5 : 4);
    else if (m_nLayout == 9)
        checked = 3;
    else if (m_nLayout == 10 || m_nLayout == 11)
        checked = 4;
    if (checked >= 0 && checked < 9)
        m_pageBtns[checked]->setChecked(true);
}

void CommonPageWdt::SetBtnState()
{
    for (QPushButton* button : m_pageBtns) {
        // Must come before setChecked, which does nothing on a button that is not checkable.
        button->setCheckable(true);
        button->setChecked(false);
        button->setEnabled(true);
    }
    m_pBtnPre->setEnabled(true);
    m_pBtnNext->setEnabled(true);
    if (m_nCurPage >= m_nPageCount)
        m_pBtnNext->setEnabled(false);
    if (m_nCurPage <= 1)
        m_pBtnPre->setEnabled(false);
}

// Expects a page already within range, as it does no clamping. The bar is redrawn before the
// signal goes out, so a receiver sees the new page. The start is counted from 0: page 3 at 20 per
// page emits (40, 20).
void CommonPageWdt::GoTo(int nPage)
{
    m_nCurPage = nPage;
    UpdatePageBtns();
    const int perPage = GetPerPageNum();
    emit sigPageChange(perPage * (m_nCurPage - 1), perPage);
}

// The target is the number drawn on the button, so the text must stay a bare number. A click on
// the current page asks for it again, and the redraw restores the check mark that the click
// toggled off.
void CommonPageWdt::PageBtnClicked(int nIndex)
{
    bool ok = false;
    const int number = m_pageBtns[nIndex]->text().toInt(&ok);
    if (!ok || number < 1) {
        // A gap button: nothing changes (restore its unchecked look).
        m_pageBtns[nIndex]->setChecked(false);
        return;
    }
    GoTo(number);
}

void CommonPageWdt::slotBtn0Clicked() { PageBtnClicked(0); }
void CommonPageWdt::slotBtn1Clicked() { PageBtnClicked(1); }
void CommonPageWdt::slotBtn2Clicked() { PageBtnClicked(2); }
void CommonPageWdt::slotBtn3Clicked() { PageBtnClicked(3); }
void CommonPageWdt::slotBtn4Clicked() { PageBtnClicked(4); }
void CommonPageWdt::slotBtn5Clicked() { PageBtnClicked(5); }
void CommonPageWdt::slotBtn6Clicked() { PageBtnClicked(6); }
void CommonPageWdt::slotBtn7Clicked() { PageBtnClicked(7); }
void CommonPageWdt::slotBtn8Clicked() { PageBtnClicked(8); }

void CommonPageWdt::slotBtnPreClicked()
{
    if (m_nCurPage < 2)
        return;
    GoTo(m_nCurPage - 1);
}

void CommonPageWdt::slotBtnNextClicked()
{
    if (m_nCurPage >= m_nPageCount)
        return;
    GoTo(m_nCurPage + 1);
}

// A typed number is clamped to the existing pages: 50 with 7 pages goes to page 7, and 0 goes to
// page 1.
void CommonPageWdt::slotCurrentPageEdit()
{
    const int value = m_pEdit->text().toInt();
    // editingFinished comes on Enter and again when the field loses focus. This test keeps the
    // second one from repeating the request.
    if (value == m_nCurPage)
        return;
    int page = value;
    if (value < 1) {
        page = 1;
    } else if (value > m_nPageCount) {
        page = std::max(1, m_nPageCount);
    }
    m_pEdit->setText(QString::number(page));
    GoTo(page);
}
