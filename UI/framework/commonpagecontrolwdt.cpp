#include "commonpagecontrolwdt.h"

#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include <QtGui/QIntValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace {

QPushButton* MakePagingButton(QWidget* parent, const char* szName, QHBoxLayout* layout)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(szName));
    layout->addWidget(button);
    return button;
}

} // namespace

CommonPageControlWdt::CommonPageControlWdt(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CommonPageControlWdt"));
    resize(643, 29);

    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFocusPolicy(Qt::StrongFocus);
    m_pFrame->setLineWidth(0);
    outer->addWidget(m_pFrame);

    auto* row = new QHBoxLayout(m_pFrame);
    row->setObjectName(QStringLiteral("horizontalLayout_10"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLabelTotal = new QLabel(m_pFrame);
    m_pLabelTotal->setObjectName(QStringLiteral("labelTotal"));
    row->addWidget(m_pLabelTotal);

    auto* groups = new QHBoxLayout;
    groups->setObjectName(QStringLiteral("horizontalLayout_15"));
    groups->setSpacing(40);
    auto* perPage = new QHBoxLayout;
    perPage->setObjectName(QStringLiteral("horizontalLayout_7"));
    perPage->setSpacing(3);
    perPage->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pPageNumber = new QLineEdit(m_pFrame);
    m_pPageNumber->setObjectName(QStringLiteral("PageNumber"));
    m_pPageNumber->setReadOnly(true);
    m_pPageNumber->setMaximumWidth(50);
    perPage->addWidget(m_pPageNumber);
    m_pCombo = new CustomBaseComboBox(m_pFrame);
    m_pCombo->setObjectName(QStringLiteral("perPageNumberCombo"));
    m_pCombo->setMaximumWidth(50);
    perPage->addWidget(m_pCombo);
    m_pLabelPerPage = new QLabel(tr("Per Page"), m_pFrame);
    m_pLabelPerPage->setObjectName(QStringLiteral("labelPerPage"));
    perPage->addWidget(m_pLabelPerPage);
    groups->addLayout(perPage);

    auto* paging = new QHBoxLayout;
    paging->setObjectName(QStringLiteral("horizontalLayout_14"));
    paging->setSpacing(15);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_11"));
    buttons->setSpacing(2);
    m_pHome = MakePagingButton(m_pFrame, "homeBtn", buttons);
    m_pPrev = MakePagingButton(m_pFrame, "prevBtn", buttons);
    m_pNext = MakePagingButton(m_pFrame, "nextBtn", buttons);
    m_pLast = MakePagingButton(m_pFrame, "lastBtn", buttons);
    // Pictures only: the tips name them, for a screen reader too.
    m_pHome->setToolTip(tr("First Page"));
    m_pPrev->setToolTip(tr("Previous Page"));
    m_pNext->setToolTip(tr("Next Page"));
    m_pLast->setToolTip(tr("Last Page"));
    paging->addLayout(buttons);
    auto* pageNumber = new QHBoxLayout;
    pageNumber->setObjectName(QStringLiteral("horizontalLayout_13"));
    pageNumber->setSpacing(3);
    m_pPageEdit = new CustomEdit(m_pFrame);
    m_pPageEdit->setObjectName(QStringLiteral("pageEdit"));
    pageNumber->addWidget(m_pPageEdit);
    m_pLabelPageNumber = new QLabel(m_pFrame);
    m_pLabelPageNumber->setObjectName(QStringLiteral("labelPageNumber"));
    m_pLabelPageNumber->setMinimumWidth(30);
    pageNumber->addWidget(m_pLabelPageNumber);
    paging->addLayout(pageNumber);
    groups->addLayout(paging);
    row->addLayout(groups);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pLabelTotal->setText(tr("Total 0"));
    m_pLabelPageNumber->setText(QStringLiteral("/1"));
    m_pPageEdit->setText(QStringLiteral("1"));
    m_pPageEdit->setValidator(new QIntValidator(this));
    m_pPageEdit->setMinimumWidth(40);
    m_pPageNumber->hide();
    m_nCurPage = 1;
    SetBtnEnabled(false);
    connect(m_pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CommonPageControlWdt::OnPerPageNumChanged);
    connect(m_pPageEdit, &QLineEdit::editingFinished, this, &CommonPageControlWdt::OnCurrentPageEdit);
    connect(m_pHome, &QPushButton::clicked, this, &CommonPageControlWdt::OnHomeBtnClicked);
    connect(m_pLast, &QPushButton::clicked, this, &CommonPageControlWdt::OnLastBtnClicked);
    connect(m_pNext, &QPushButton::clicked, this, &CommonPageControlWdt::OnNextBtnClicked);
    connect(m_pPrev, &QPushButton::clicked, this, &CommonPageControlWdt::OnPerBtnClicked);

    m_pFrame->setObjectName(QStringLiteral("PanelBackgroud5_1"));
    m_pHome->setObjectName(QStringLiteral("FirstPage"));
    m_pPrev->setObjectName(QStringLiteral("PrevPage"));
    m_pNext->setObjectName(QStringLiteral("NextPage"));
    m_pLast->setObjectName(QStringLiteral("LastPage"));
}

CommonPageControlWdt::~CommonPageControlWdt() = default;

void CommonPageControlWdt::SetPerPageMap(const QMap<QString, quint32>& mapPerPage)
{
    m_pCombo->clear();
    if (mapPerPage.size() > 1) {
        m_bComboHidden = false;
        m_pPageNumber->hide();
        m_pCombo->show();
        for (auto it = mapPerPage.cbegin(); it != mapPerPage.cend(); ++it)
            m_pCombo->addItem(it.key(), it.value());
        m_pCombo->setCurrentIndex(m_pCombo->findData(mapPerPage.first()));
        return;
    }
    m_bComboHidden = true;
    m_pCombo->hide();
    m_pPageNumber->setText(mapPerPage.isEmpty() ? QString() : QString::number(mapPerPage.first()));
}

void CommonPageControlWdt::SetPerPageNum(quint32 nPerPage)
{
    if (m_bComboHidden)
        m_pPageNumber->setText(QString::number(nPerPage));
    else
        m_pCombo->setCurrentIndex(m_pCombo->findData(nPerPage));
}

void CommonPageControlWdt::ResetPage(quint32 nPerPage)
{
    m_pLabelTotal->setText(tr("Total 0"));
    m_pLabelPageNumber->setText(QStringLiteral("/1"));
    m_pPageEdit->setText(QStringLiteral("1"));
    SetPerPageNum(nPerPage);
    m_nCurPage = 1;
    m_nTotal = 0;
    SetBtnEnabled(false);
}

void CommonPageControlWdt::SetPageInfo(quint32 nStart, quint32 nCount, quint32 nTotal)
{
    if (nStart != 0 || nTotal != 0)
        m_pLabelTotal->setText(tr("%1 - %2 Total %3").arg(quint64(nStart) + 1).arg(quint64(nStart) + nCount).arg(nTotal));
    else
        m_pLabelTotal->setText(tr("Total 0"));
    m_nTotal = nTotal;

    const quint32 perPage = (m_bComboHidden ? m_pPageNumber->text() : m_pCombo->currentText()).toUInt();
    quint32 pages = 1;
    if (perPage != 0 && nTotal != 0 && nTotal + perPage - 1 >= nTotal)
        pages = (nTotal + perPage - 1) / perPage;
    m_pPageEdit->setText(QString::number(m_nCurPage));
    m_pLabelPageNumber->setText(QStringLiteral("/") + QString::number(pages));
    if (pages < EditPage())
        m_pPageEdit->setText(QString::number(pages));

    m_nCurPage = EditPage();
    const bool atFirst = m_nCurPage == 1;
    const bool atLast = m_nCurPage == pages;
    m_pHome->setEnabled(!atFirst);
    m_pPrev->setEnabled(!atFirst);
    m_pNext->setEnabled(!atLast);
    m_pLast->setEnabled(!atLast);
}

quint32 CommonPageControlWdt::GetPerPageNum() const
{
    if (m_bComboHidden)
        return m_pPageNumber->text().toUInt();
    return m_pCombo->currentIndex() < 0 ? 0 : m_pCombo->currentData().toUInt();
}

quint32 CommonPageControlWdt::GetStartIndex() const
{
    return GetPerPageNum() * (m_nCurPage - 1);
}

void CommonPageControlWdt::SetPerPageVisible(bool bVisible)
{
    m_pCombo->setVisible(bVisible);
    m_pLabelPerPage->setVisible(bVisible);
}

void CommonPageControlWdt::SetBtnEnabled(bool bEnabled)
{
    m_pHome->setEnabled(bEnabled);
    m_pPrev->setEnabled(bEnabled);
    m_pNext->setEnabled(bEnabled);
    m_pLast->setEnabled(bEnabled);
}

quint32 CommonPageControlWdt::PageCount() const
{
    return m_pLabelPageNumber->text().remove(QLatin1Char('/')).toUInt();
}

quint32 CommonPageControlWdt::EditPage() const
{
    return m_pPageEdit->text().toUInt();
}

void CommonPageControlWdt::Ask()
{
    const quint32 perPage = GetPerPageNum();
    emit page_search(perPage * (m_nCurPage - 1), perPage);
}

void CommonPageControlWdt::OnPerPageNumChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    m_nCurPage = 1;
    Ask();
}

void CommonPageControlWdt::OnHomeBtnClicked()
{
    if (EditPage() == 1)
        return;
    m_nCurPage = 1;
    Ask();
}

void CommonPageControlWdt::OnLastBtnClicked()
{
    const quint32 pages = PageCount();
    if (EditPage() == pages)
        return;
    m_nCurPage = pages;
    Ask();
}

void CommonPageControlWdt::OnNextBtnClicked()
{
    const quint32 page = EditPage();
    if (page >= PageCount())
        return;
    m_nCurPage = page + 1;
    Ask();
}

void CommonPageControlWdt::OnPerBtnClicked()
{
    const quint32 page = EditPage();
    if (page < 2)
        return;
    m_nCurPage = page - 1;
    Ask();
}

void CommonPageControlWdt::OnCurrentPageEdit()
{
    const int typed = m_pPageEdit->text().toInt();
    const quint32 pages = PageCount();
    quint32 page = typed < 1 ? 1 : quint32(typed);
    if (page > pages)
        page = pages;
    if (page != m_nCurPage) {
        m_nCurPage = page;
        Ask();
    } else {
        m_pPageEdit->setText(QString::number(m_nCurPage));
    }
}
